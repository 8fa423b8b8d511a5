// Showing collected message lists: the console, the GUI library's box, the toolkit's own box run
// as a one-page wizard (with the optional check box), the yes/no question and the output list.
#include "frame/message_show.h"
#include "toolkit/input_fields.h"
#include "toolkit/message.h"
#include "toolkit/labels.h"
#include "toolkit/wizard.h"
#include "base/quoted.h"
#include "graphics/oli_block.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Carries a collected message list from its stored entries to the screen or the output list.
// Display_Message_List sets the message mode and picks the output by kind; the yes/no questions
// fill the GUI library's box themselves. The toolkit's box draws through a callback that is given
// no list, so the list's index, the box's width and the check box's caption and state are shared
// in these globals. They must be set before the sheet runs, and the tick is read after it returns.
int Message_Box_Colour = -1;
int Message_Box_List = -1;
int Message_Box_Width = 0;
int Message_Box_Hint_Option = 0;
const char *Message_Box_Check_Text = nullptr;
int Message_Box_Check_State = 0;

namespace {

Wizard_Sheet_Desc Box_Desc;
Wizard_Page_Record Box_Page;
bool Box_Page_Set = false;

const int Line_Height = 16;
const int Box_Extra_Height = 50;
const int Check_Box_Height = 20;
const int Check_Box_Gap = 25;
const int Check_Box_Width = 245;
const int Box_Margin = 15;
const int Text_Font = 0x1000;
const int Text_Block_Slot = 4;
const char *const Hint_Text = "Diesen Hinweis nicht nochmal anzeigen";

// Checks the range before indexing, so a negative or too large index counts as closed.
bool Is_Open(int i) { return i >= 0 && i < MESSAGE_LIST_SLOTS && !Message_Lists[i].free; }

// Entries lie in one block at a fixed stride, entry 2 at 2 * MESSAGE_BUFFER_SIZE. Nothing is
// checked here: the list must be open and n below its count.
char *Entry(int i, int n) { return Message_Lists[i].entries + n * MESSAGE_BUFFER_SIZE; }

void Cut_Final_Line_Feed(char *entry)
{
    const size_t n = std::strlen(entry);
    if (n > 0 && entry[n - 1] == '\n')
        entry[n - 1] = '\0';
}

// Code pairs ("^" and one character) that lead an entry.
const char *Skip_Codes(const char *text)
{
    // "^b^rText" gives "Text"; a lone "^" at the end stays, as stepping over two characters would
    // pass the terminator.
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

// The entries as lines of the GUI library's box, each without its line feed and leading codes;
// the stored entries lose their line feeds.
void Fill_Box_Lines(int i)
{
    Init_Message();
    for (int n = 0; n < Message_Lists[i].count; ++n) {
        char *entry = Entry(i, n);
        Cut_Final_Line_Feed(entry);
        Fill_Message(Skip_Codes(entry));
    }
}

bool Has_Check_Box(void) { return Message_Box_Hint_Option || Message_Box_Check_Text != nullptr; }

// The caller's caption wins over the standard hint if both are set.
const char *Check_Box_Label(void) { return Message_Box_Check_Text != nullptr ? Message_Box_Check_Text : Hint_Text; }

// The box is placed (W − 245)/2 from the left; the box must be wide enough that its label, bold
// once ticked, ends a margin before the vertical slider, or the label is cut off.
int Check_Box_Min_Width(void)
{
    // Measured in bold because the ticked label is the wider one. The label starts 20 after the
    // box's left edge, so (W − 245)/2 + 20 + label + margin + slider <= W, solved for W. A label
    // of 260 needs 345 plus twice the slider width.
    const int label = Get_Text_Width_In_Font(Check_Box_Label(), Text_Font | TOOLKIT_FONT_BOLD);
    return 2 * (20 + label + Box_Margin + PS_SLIDER_WIDTH) - Check_Box_Width;
}

int Widest_Entry(int i)
{
    int widest = 0;
    for (int n = 0; n < Message_Lists[i].count; ++n)
        widest = std::max(widest, Get_Text_Width_In_Font(Entry(i, n), Text_Font));
    return widest;
}

void Run_Toolkit_Box(int i)
{
    Message_X = 15;
    Message_Y = 20;
    Init_Wizard_Sheet_Desc(&Box_Desc);
    // The page record is initialised once and reused; the fields set below are renewed for each
    // box, while the sheet description is initialised every time.
    if (!Box_Page_Set) {
        Init_Wizard_Pages(1, &Box_Page);
        Box_Page_Set = true;
    }
    // Tells Draw_Message_Box_Callback which list to draw.
    Message_Box_List = i;
    Box_Desc.kind = 1;
    Copy_String_Trimmed(Message_Lists[i].title, Box_Desc.title, sizeof Box_Desc.title, 0);  // cut to the field
    // Three entries with a check box give 16 * 3 + 50 + 20 = 118.
    Box_Desc.height = Line_Height * Message_Lists[i].count + Box_Extra_Height + (Has_Check_Box() ? Check_Box_Height : 0);
    Message_Box_Width = Widest_Entry(i) + 40;
    if (Has_Check_Box())
        Message_Box_Width = std::max(Message_Box_Width, Check_Box_Min_Width());
    // Must be decided before the width is capped: 830 turns the horizontal slider on and becomes
    // 800, whereas after the cap the test could never be true.
    Box_Page.h_slider = Message_Box_Width > MESSAGE_BOX_MAX_WIDTH ? 1 : 0;
    Message_Box_Width = std::min(Message_Box_Width, MESSAGE_BOX_MAX_WIDTH);
    Box_Desc.width = Message_Box_Width;
    Box_Page.v_slider = 1;
    Box_Page.draw = Draw_Message_Box_Callback;
    // Waits for the left button to be released, so that a press still held down does not carry
    // over into the new sheet.
    while (M_LEFT)
        Get_Mouse_Event();
    Run_Wizard_Sheet(&Box_Desc, 1, &Box_Page);
}

bool Current_List_Shown(void) { return Messages_Enabled && Is_Open(Current_Message_List); }

int Ask_Current(int default_yes)
{
    // Without a question the answer is 0, even for the variant whose default is yes.
    if (!Messages_Enabled || !Is_Open(Current_Message_List) || Message_Mode == MESSAGE_MODE_CONSOLE)
        return 0;
    Fill_Box_Lines(Current_Message_List);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_yes);
}

} // namespace

void Set_Message_Box_Colour(int colour) { Message_Box_Colour = colour; }

void Display_Message_List(int i, int kind)
{
    // The mode changes even if the list turns out to be closed; Show_Message_List checks first and
    // then leaves it alone.
    Set_Message_Mode(kind);
    if (!Is_Open(i))
        return;
    if (kind == MESSAGE_SHOW_CONSOLE) {
        for (int n = 0; n < Message_Lists[i].count; ++n)
            Print_Message_Formatted("%s", Entry(i, n));
    } else if (kind == MESSAGE_SHOW_TOOLKIT_BOX) {
        Run_Toolkit_Box(i);
    } else {
        Fill_Box_Lines(i);
        if (Message_Lists[i].symbol > 0)
            Set_Message_Symbol(Message_Lists[i].symbol, 1, 0, 0);
        Draw_Message();
    }
}

void Show_Message_List(int i, int kind)
{
    if (Messages_Enabled && Is_Open(i))
        Display_Message_List(i, kind);
}

void Show_Current_Message_List(int kind) { Show_Message_List(Current_Message_List, kind); }

int Show_Current_Message_List_With_Hint_Option(void)
{
    // Raised only for this one box and lowered again below, or later toolkit boxes would get the
    // check box too. The result is the tick inverted, and stays 1 when nothing was shown.
    Message_Box_Hint_Option = 1;
    Message_Box_Check_State = 0;
    int again = 1;
    if (Current_List_Shown()) {
        Display_Message_List(Current_Message_List, MESSAGE_SHOW_TOOLKIT_BOX);
        again = Message_Box_Check_State ? 0 : 1;
    }
    Message_Box_Hint_Option = 0;
    return again;
}

int Show_Current_Message_List_With_Check_Box(const char *text)
{
    // Only the pointer is kept, until the box has closed. A null text means no check box, so the
    // result is 0 unless something else sets the state.
    Message_Box_Check_Text = text;
    Message_Box_Check_State = 0;
    int ticked = 0;
    if (Current_List_Shown()) {
        Display_Message_List(Current_Message_List, MESSAGE_SHOW_TOOLKIT_BOX);
        ticked = Message_Box_Check_State ? 1 : 0;
    }
    Message_Box_Check_Text = nullptr;
    return ticked;
}

int Ask_Current_Message_List_Default_Yes(void) { return Ask_Current(1); }
int Ask_Current_Message_List_Default_No(void) { return Ask_Current(0); }

// A closed list has no entries left to read: nothing is written for it.
void Print_Current_Message_List_to_OLI(FILE *file)
{
    const int i = Current_Message_List;
    if (!Is_Open(i))
        return;
    Open_OLI_Text_Block(Text_Block_Slot);
    for (int n = 0; n < Message_Lists[i].count; ++n) {
        const char *entry = Entry(i, n);
        // The line feed is left out by length alone, so the stored entry stays unchanged, unlike
        // in Fill_Box_Lines.
        size_t length = std::strlen(entry);
        if (length > 0 && entry[length - 1] == '\n')
            --length;
        // The literal is split because "b" is a hex digit and would otherwise be read as part of
        // the \xCE escape. Passing the entry as an argument keeps its percent signs plain text.
        Printf_OLI_Text_Block(Text_Block_Slot, "\xCE" "b%.*s", static_cast<int>(length), entry);
    }
    Flush_OLI_Text_Block(file, Text_Block_Slot, -1.0);
}

void Draw_Message_Box_Callback(int area, int)
{
    Begin_View_Area_Output(area);
    Set_Back_Colour(Message_Box_Colour >= 0 ? Message_Box_Colour : Nearest_RGB_Color(255, 245, 220));
    Set_View_Area_Color(area, Get_Back_Colour());
    const int black = Nearest_RGB_Color(0, 0, 0);
    Set_Text_Colour(black);
    // Starts from the same corner on every redraw; otherwise the text would continue from wherever
    // Message_Y was left.
    Message_X = 15;
    Message_Y = 20;
    if (Is_Open(Message_Box_List))
        for (int n = 0; n < Message_Lists[Message_Box_List].count; ++n)
            Print_Message_Formatted("%s", Entry(Message_Box_List, n));
    if (Has_Check_Box()) {
        Message_Y += Check_Box_Gap;
        // Centres the check box: a width of 800 gives 277.5, rounded to 278. Check_Box_Min_Width
        // relies on this same placement.
        const int x = static_cast<int>(std::lround((Message_Box_Width - Check_Box_Width) / 2.0));
        Set_Text_Colour(Message_Box_Check_Text != nullptr ? black : Nearest_RGB_Color(130, 130, 130));
        // The field gets the state's address, which is how the tick reaches the functions that
        // opened the box.
        Add_Check_Box_Field(x, Message_Y, Check_Box_Label(), &Message_Box_Check_State,
                            &Toolkit_Always_Active);
    }
    Set_Text_Colour(black);
}
