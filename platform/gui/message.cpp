// Message boxes of the GUI library: a box is collected line by line and written to standard
// error with its title. On a screen it is also shown as a sheet (OK; Ja and Nein for a question)
// unless the script answers it first; without one, questions take their default answer.
#include "gui/zeb.h"

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "render/screen_fonts.h"

#include <algorithm>

#include <optional>
#include <string>

#include <cstdio>
#include <cstring>

namespace {
struct Message_Box {
    char title[ZEB_MESSAGE_LINE_SIZE];
    char lines[ZEB_MESSAGE_MAX_LINES][ZEB_MESSAGE_LINE_SIZE];
    int count;
    int symbol;
};
Message_Box Box = {};
Pixel_Block Shown_Box;  // the screen under a box that stays up

constexpr int Box_Line_H = 16;
constexpr int Code_Yes = 1, Code_No = 2;

// The box's rectangle, centred on the screen.
Pixel_Rect Box_Rect(void)
{
    int w = std::max(240, Screen_Text_Width(0x11000, Box.title, -1) + 40);
    for (int i = 0; i < Box.count; ++i) w = std::max(w, Screen_Text_Width(ZEB_FONT_NORMAL, Box.lines[i], -1) + 40);
    return Centred_Sheet_Rect(w, PS_TITLE_HEIGHT + Box.count * Box_Line_H + 64);
}

void Draw_Box_Lines(const Pixel_Rect& r)
{
    Pop_RFont(ZEB_FONT_NORMAL);
    pxFgc(BLACK_CI);
    for (int i = 0; i < Box.count; ++i) pxText(r.x1 + 20, r.y1 + PS_TITLE_HEIGHT + 20 + i * Box_Line_H, Box.lines[i]);
    Push_RFont();
}

// A modal box on the screen: 1 for OK or Ja, 0 for Nein (Esc, the close button); a message's Esc
// is its OK.
int Run_Box(bool question)
{
    const Pixel_Rect r = Box_Rect();
    Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 1, Box.title[0] ? Box.title : "Meldung", 4, 1);
    const int by = r.y2 - 32, mid = (r.x1 + r.x2) / 2;
    const int yes = Add_Single_Button_to_PS(question ? mid - 50 : mid - 16, by, 1, Code_Yes, 0, SYMBOLIC_OK_RASTER, 0);
    if (question) Add_Single_Button_to_PS(mid + 18, by, 1, Code_No, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Windows_OK_Button(question ? Code_No : Code_Yes);
    // Esc closes the box as its cancel or close button does; what else is typed while it stands
    // waits for the field behind it.
    Top_Sheet()->keeps_keys = true;
    Move_Mouse_Cursor_to_Button_of_PS(yes, 0, 0);
    Activate_Prop_Sheet();
    Draw_Box_Lines(r);
    if (question) {
        pxFgc(BLACK_CI);
        pxText(mid - 50 - 20, by + 15, "Ja");
        pxText(mid + 18 + 36, by + 15, "Nein");
    }
    const int answer = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    return answer == Code_Yes ? 1 : 0;
}

void Copy_Bounded(char *dest, const char *src)
{
    std::snprintf(dest, ZEB_MESSAGE_LINE_SIZE, "%s", src ? src : "");
}

void Write_Box(const char *kind)
{
    if (Box.title[0] != '\0')
        std::fprintf(stderr, "[%s] %s\n", kind, Box.title);
    else
        std::fprintf(stderr, "[%s]\n", kind);
    for (int i = 0; i < Box.count; ++i)
        std::fprintf(stderr, "  %s\n", Box.lines[i]);
}
}

// A message of one text with its lines separated by line feeds: written to standard error and the
// transcript, and shown as a modal box with OK to the person at a window. A script may answer it
// (the answer is taken); one that does not goes on, as its callers never use the result.
void PrintMessage(const char *text)
{
    std::fprintf(stderr, "[Meldung]\n");
    Transcript(std::string("box Meldung ") + (text ? text : ""));
    Message_Box shown{};
    const char *line = text ? text : "";
    for (;;) {
        const char *end = std::strchr(line, '\n');
        int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        std::fprintf(stderr, "  %.*s\n", n, line);
        if (shown.count < ZEB_MESSAGE_MAX_LINES)
            std::snprintf(shown.lines[shown.count++], ZEB_MESSAGE_LINE_SIZE, "%.*s", n, line);
        if (end == nullptr || end[1] == '\0')
            break;
        line = end + 1;
    }
    std::fflush(stderr);
    if (Current_Event_Source().take_answer() || !Current_Event_Source().has_screen()) return;
    if (std::string(Current_Event_Source().name()) == "script") return;
    // The box being collected by Init_Message/Fill_Message stays as it was.
    const Message_Box collected = Box;
    Box = shown;
    Run_Box(false);
    Box = collected;
}

void Init_Message(void) { Box = Message_Box{}; }

void Set_Message_Title(const char *title) { Copy_Bounded(Box.title, title); }

// Lines beyond the box's capacity are dropped, as a box of fixed height would cut them off.
void Fill_Message(const char *line)
{
    if (Box.count < ZEB_MESSAGE_MAX_LINES)
        Copy_Bounded(Box.lines[Box.count++], line);
}

void Set_Message_Symbol(int symbol, int a, int b, int c)
{
    (void)a;
    (void)b;
    (void)c;
    Box.symbol = symbol;
}

void Draw_Message(void)
{
    Write_Box("Meldung");
    Transcript(std::string("box Meldung ") + Box.title);
    if (!Current_Event_Source().take_answer() && Current_Event_Source().has_screen()) Run_Box(false);
    std::fflush(stderr);
}

void Show_Message(void)
{
    Write_Box("Hinweis");
    Transcript(std::string("box Hinweis ") + Box.title);
    std::fflush(stderr);
    if (!Current_Event_Source().has_screen()) return;
    const Screen_Lock lock;
    const Pixel_Rect r = Box_Rect();
    if (Shown_Box.r.x2 >= Shown_Box.r.x1) Screen_Canvas().restore(Shown_Box);
    Shown_Box = Screen_Canvas().save(r.x1, r.y1, r.x2, r.y2);
    const int keep = pxQFgc();
    Draw_Sheet_Face(r, Box.title);
    Draw_Box_Lines(r);
    pxFgc(keep);
}

void Quit_Message(void)
{
    const Screen_Lock lock;
    if (Shown_Box.r.x2 >= Shown_Box.r.x1) Screen_Canvas().restore(Shown_Box);
    Shown_Box = Pixel_Block{};
    Box = Message_Box{};
}

int Answer_is_Yes(int default_yes)
{
    Write_Box("Frage");
    // The script's answer, else the person's at the screen, else the default.
    int yes = default_yes ? 1 : 0;
    bool asked = true;
    if (std::optional<std::string> answer = Current_Event_Source().take_answer())
        yes = *answer == "yes" || *answer == "ok" ? 1 : 0;
    else if (Current_Event_Source().has_screen()) yes = Run_Box(true);
    else asked = false;
    Transcript(std::string("box Frage ") + Box.title + " -> " + (!asked ? "Vorgabe" : yes ? "Ja" : "Nein"));
    std::fprintf(stderr, "  -> %s%s\n", yes ? "Ja" : "Nein", asked ? "" : " (Vorgabe)");
    std::fflush(stderr);
    return yes;
}
