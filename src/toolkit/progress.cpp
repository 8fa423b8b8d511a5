// Progress window: one property sheet holding one view area, redrawn from the bar slots after
// every change. The window's place is kept between windows, so a run of actions shows each of
// its windows where the user last saw one.
#include "toolkit/progress.h"
#include "toolkit/model_view.h"

#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "toolkit/colour_lightness.h"
#include "toolkit/labels.h"
#include "toolkit/view_lines.h"
#include "widgets/view_area.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int Progress_Enabled = 1;
int Progress_View_Area = -1;

namespace {

struct Progress_Slot {
    int value;
    int maximum;  // -1: switched off
    char text[PROGRESS_TEXT_SIZE];
};

Progress_Record *Open_Record = nullptr;
// The sheet is on the screen: closed by Close_Progress_Window even when the window was
// disabled meanwhile, so that it never stays behind on the sheet stack.
bool Sheet_Defined = false;
Progress_Slot Slots[PROGRESS_BARS];
int Content_Width = 200;
int Centre_X = 0, Centre_Y = 0;
bool Centre_Known = false;
int Bar_Colour = 0, Window_Colour = 0;
int Displacement_X = 0, Displacement_Y = 0;

constexpr int PROGRESS_TEXT_LINE = 33;  // baseline of a bar's text below its label's

bool Is_Slot(int i) { return i >= 0 && i < PROGRESS_BARS; }

int Clamp_Bar_Count(int n) { return n < 0 ? 0 : n > PROGRESS_BARS ? PROGRESS_BARS : n; }

// Copies at most size − 1 bytes and always ends the copy.
void Copy_Text(char *to, const char *from, std::size_t size)
{
    std::snprintf(to, size, "%.*s", static_cast<int>(size - 1), from);
}

void Redraw_If_Open(void)
{
    if (Is_Progress_Window_Open())
        Draw_Progress_Window();
}

// The filled part of a bar: value / maximum of the inner width, within the bar.
int Filled_Width(const Progress_Slot &slot, int inner)
{
    const int p = Round_To_Pixel(static_cast<double>(slot.value) / slot.maximum * inner);
    return p < 0 ? 0 : p > inner ? inner : p;
}

void Draw_Running_Bar(const Progress_Slot &slot, int style, int y, int W)
{
    if (slot.text[0] != '\0') {
        char text[PROGRESS_TEXT_SIZE];
        Copy_Text(text, slot.text, sizeof text);
        // The line under the bar: the bar ends at y + 22, the next label stands at y + 47.
        Set_Text_Font_Flags(0x1002);
        Add_Aligned_Text(Round_To_Pixel((W - 60) / 2.0 + 20), y + PROGRESS_TEXT_LINE, text, 1, 4, &Toolkit_Always_Active);
    }
    char counter[64];
    std::snprintf(counter, sizeof counter, style == 1 ? "%d von maximal %d" : "%d von %d", slot.value, slot.maximum);
    Set_Text_Font_Flags(0);
    Add_Aligned_Text(W - 40, y, counter, 1, 1, &Toolkit_Always_Active);

    Set_Back_Colour(Nearest_RGB_Color(255, 255, 225));
    Add_Filled_Box(20, y + 7, W - 40, y + 22);
    Set_Text_Colour(Nearest_RGB_Color(0, 0, 0));
    Add_Box_Outline(20, y + 7, W - 40, y + 22);
    // Seven nested boxes, each 10 % lighter: the bar shades lighter towards its middle line.
    const int p = Filled_Width(slot, W - 64);
    for (int j = 0; j < 7; j++) {
        Set_Back_Colour(j == 0 ? Bar_Colour : Scale_Colour_Lightness(Bar_Colour, 10.0 * j));
        Add_Filled_Box(22, y + 9 + j, p + 22, y + 20 - j);
    }
}

void Draw_Switched_Off_Bar(int y, int W)
{
    Set_Text_Colour(Nearest_RGB_Color(80, 80, 80));
    Add_Box_Outline(20, y + 7, W - 40, y + 22);
    Set_Back_Colour(Nearest_RGB_Color(225, 225, 225));
    Add_Filled_Box(22, y + 9, W - 42, y + 20);
}

} // namespace

void Enable_Progress_Window(void) { Progress_Enabled = 1; }
void Disable_Progress_Window(void) { Progress_Enabled = 0; }

void Init_Progress_Record(Progress_Record *record, int n)
{
    record->title[0] = '\0';
    record->text2[0] = '\0';
    record->width = -1;
    record->n = Clamp_Bar_Count(n);
    for (int i = 0; i < record->n; i++) {
        record->bars[i].label[0] = '\0';
        record->bars[i].maximum = 0;
        record->bars[i].counter_style = 0;
    }
}

void Open_Progress_Window(Progress_Record *record)
{
    if (Progress_Enabled == 0 || record == nullptr)
        return;
    if (Sheet_Defined)
        Close_Progress_Window();
    Open_Record = record;
    Bar_Colour = Nearest_RGB_Color(0, 88, 176);
    Window_Colour = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < PROGRESS_BARS; i++) {
        Slots[i].maximum = record->bars[i].maximum;
        Slots[i].value = 0;
        Slots[i].text[0] = '\0';
    }
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    const int buffer_mode = pxBuff(-1);

    int w = record->width < 200 ? 200 : record->width;
    if (w > NPIXEL_X - 44)
        w = NPIXEL_X - 44;
    int h = 48 * Clamp_Bar_Count(record->n) + 31;
    if (h > NPIXEL_Y - 87)
        h = NPIXEL_Y - 87;
    Content_Width = w;
    const int W = w + 14, H = h + 42;
    int x1 = Centre_X - W / 2, y1 = Centre_Y - H / 2;
    int x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The centre from which the same frame comes back: a window of the same size reopens on the
    // same pixels.
    Centre_X = x1 + W / 2;
    Centre_Y = y1 + H / 2;

    char title[PROGRESS_TEXT_SIZE];
    Copy_Text(title, record->title, sizeof title);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 40, 1);
    Sheet_Defined = true;
    Progress_View_Area = Create_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    Prop_Sheet_Displacement(&Displacement_X, &Displacement_Y);
    Draw_Progress_Window();
}

int Is_Progress_Window_Open(void) { return Open_Record != nullptr && Progress_Enabled == 1 ? 1 : 0; }

void Close_Progress_Window(void)
{
    if (Sheet_Defined) {
        Delete_View_Area(Progress_View_Area);
        Undefine_Prop_Sheet();
        Sheet_Defined = false;
    }
    Progress_View_Area = -1;
    Open_Record = nullptr;
}

void Draw_Progress_Window(void)
{
    if (Open_Record == nullptr || Progress_View_Area < 0)
        return;
    const int area = Progress_View_Area;
    const int W = Content_Width;
    Clear_View_Area(area);
    Begin_View_Area_Output(area);
    Set_View_Area_Color(area, Window_Colour);
    const int n = Clamp_Bar_Count(Open_Record->n);
    for (int i = 0; i < n; i++) {
        const int y = 30 + 47 * i;
        const Progress_Slot &slot = Slots[i];
        char label[PROGRESS_TEXT_SIZE];
        Copy_Text(label, Open_Record->bars[i].label, sizeof label);
        Set_Text_Font_Flags(0x1000);
        Set_Text_Colour(slot.maximum < 1 ? Nearest_RGB_Color(120, 120, 120) : Nearest_RGB_Color(0, 0, 0));
        Add_Text_Run_to_View_Area(20, y, label, &Toolkit_Always_Active);
        if (slot.maximum >= 1)
            Draw_Running_Bar(slot, Open_Record->bars[i].counter_style, y, W);
        else
            Draw_Switched_Off_Bar(y, W);
    }
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
}

void Set_Progress_Text(int i, const char *text)
{
    if (!Is_Slot(i) || text == nullptr)
        return;
    Copy_Text(Slots[i].text, text, sizeof Slots[i].text);
    Redraw_If_Open();
}

void Reset_Progress_Bar(int i, int max)
{
    if (!Is_Slot(i))
        return;
    Slots[i].maximum = max;
    Slots[i].value = 0;
    Redraw_If_Open();
}

void Step_Progress_Bar(int i)
{
    if (!Is_Slot(i))
        return;
    if (Slots[i].maximum > 0)
        Slots[i].value++;
    Redraw_If_Open();
}

void Step_Progress_Bar_With_Text(int i, const char *text)
{
    if (!Is_Slot(i))
        return;
    if (text)
        Copy_Text(Slots[i].text, text, sizeof Slots[i].text);
    Step_Progress_Bar(i);
}

void Set_Progress_Value(int i, int value)
{
    if (!Is_Slot(i))
        return;
    if (Slots[i].maximum > 0)
        Slots[i].value = value;
    Redraw_If_Open();
}

void Switch_Off_Progress_Bar(int i)
{
    if (!Is_Slot(i))
        return;
    Slots[i].value = 0;
    Slots[i].maximum = -1;
    Redraw_If_Open();
}
