// Message boxes of the GUI library: a box is collected line by line and written to standard
// error with its title. On a screen it is also shown as a sheet (OK; Ja and Nein for a question)
// unless the script answers it first; without one, questions take their default answer.
#include "gui/zeb.h"

#include "gui/event_source.h"
#include "gui/message_catch.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "render/screen_fonts.h"
#include "text/cp850.h"

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include <cstdio>
#include <cstring>

namespace {
// Lines are kept whole: standard error gets them as they were given, the screen in rows that
// wrap within the box.
struct Message_Box {
    std::string title;
    std::vector<std::string> lines;
    int symbol = 0;
};
Message_Box Box;
Pixel_Block Shown_Box;  // the screen under a box that stays up

constexpr int Box_Line_H = 16;
constexpr int Code_Yes = 1, Code_No = 2;
// The text of a box wraps at 600 px (the help's page is 640 px wide), or within the screen less
// the box's margins where it is narrower: a line as long as a file's path never makes a box wider
// than the screen.
constexpr int Box_Text_Max_W = 600, Box_Margin = 20;

int Box_Text_Width(void) { return std::max(100, std::min(Box_Text_Max_W, NPIXEL_X - 4 * Box_Margin)); }

// The rows of the box's lines as the screen shows them, each line wrapped as the pages wrap a
// reason; as many as the screen's height holds.
std::vector<std::string> Box_Rows(void)
{
    std::vector<std::string> rows;
    for (const std::string& line : Box.lines)
        for (std::string& row : Wrap_Screen_Text(ZEB_FONT_NORMAL, line, Box_Text_Width())) rows.push_back(std::move(row));
    const int most = std::max(1, (NPIXEL_Y - PS_TITLE_HEIGHT - 64 - 2 * Box_Margin) / Box_Line_H);
    if (static_cast<int>(rows.size()) > most) rows.resize(most);
    return rows;
}

// The box's rectangle, centred on the screen.
Pixel_Rect Box_Rect(const std::vector<std::string>& rows)
{
    int w = std::max(240, Screen_Text_Width(0x11000, Box.title.c_str(), -1) + 2 * Box_Margin);
    for (const std::string& row : rows) w = std::max(w, Screen_Text_Width(ZEB_FONT_NORMAL, row.c_str(), -1) + 2 * Box_Margin);
    return Centred_Sheet_Rect(w, PS_TITLE_HEIGHT + static_cast<int>(rows.size()) * Box_Line_H + 64);
}

void Draw_Box_Lines(const Pixel_Rect& r, const std::vector<std::string>& rows)
{
    Pop_RFont(ZEB_FONT_NORMAL);
    pxFgc(BLACK_CI);
    for (size_t i = 0; i < rows.size(); ++i)
        pxText(r.x1 + Box_Margin, r.y1 + PS_TITLE_HEIGHT + 20 + static_cast<int>(i) * Box_Line_H, rows[i].c_str());
    Push_RFont();
}

// A modal box on the screen: 1 for OK or Ja, 0 for Nein (Esc, the close button); a message's Esc
// is its OK. A question's default answer is its default button: framed, under the pointer, and
// the one Return presses.
int Run_Box(bool question, bool default_yes = true)
{
    const std::vector<std::string> rows = Box_Rows();
    const Pixel_Rect r = Box_Rect(rows);
    Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 1, Box.title.empty() ? "Meldung" : Box.title.c_str(), 4, 1);
    const int by = r.y2 - 32, mid = (r.x1 + r.x2) / 2;
    const int yes = Add_Single_Button_to_PS(question ? mid - 50 : mid - 16, by, 1, Code_Yes, 0, SYMBOLIC_OK_RASTER, 0);
    const int no = question ? Add_Single_Button_to_PS(mid + 18, by, 1, Code_No, 0, SYMBOLIC_BREAK_RASTER, 0) : 0;
    Set_Windows_OK_Button(question ? Code_No : Code_Yes);
    // Esc closes the box as its cancel or close button does; what else is typed while it stands
    // waits for the field behind it.
    Top_Sheet()->keeps_keys = true;
    const int default_button = question && !default_yes ? no : yes;
    Set_Default_Button_PS(default_button);
    Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    Activate_Prop_Sheet();
    Draw_Box_Lines(r, rows);
    if (question) {
        pxFgc(BLACK_CI);
        pxText(mid - 50 - 20, by + 15, "Ja");
        pxText(mid + 18 + 36, by + 15, "Nein");
    }
    const int answer = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    return answer == Code_Yes ? 1 : 0;
}

void Write_Box(const char *kind)
{
    if (!Box.title.empty())
        Print_Visible(stderr, "[%s] %s\n", kind, Box.title.c_str());
    else
        std::fprintf(stderr, "[%s]\n", kind);
    for (const std::string& line : Box.lines)
        Print_Visible(stderr, "  %s\n", line.c_str());
}
}

// A message of one text with its lines separated by line feeds: written to standard error and the
// transcript, and shown as a modal box with OK to the person at a window. A script may answer it
// (the answer is taken); one that does not goes on, as its callers never use the result.
namespace {
Message_Catch *Current_Catch = nullptr;
}

Message_Catch::Message_Catch() : outer(Current_Catch) { Current_Catch = this; }
Message_Catch::~Message_Catch() { Current_Catch = outer; }

void PrintMessage(const char *text)
{
    if (Current_Catch) {
        Current_Catch->Take(text);
        return;
    }
    std::fprintf(stderr, "[Meldung]\n");
    Transcript(std::string("box Meldung ") + (text ? text : ""));
    Message_Box shown{};
    const char *line = text ? text : "";
    for (;;) {
        const char *end = std::strchr(line, '\n');
        int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        Print_Visible(stderr, "  %.*s\n", n, line);
        if (static_cast<int>(shown.lines.size()) < ZEB_MESSAGE_MAX_LINES) shown.lines.emplace_back(line, n);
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

void Set_Message_Title(const char *title) { Box.title = title ? title : ""; }

// Lines beyond the box's capacity are dropped, as a box of fixed height would cut them off; a
// line is kept whole however long it is.
void Fill_Message(const char *line)
{
    if (static_cast<int>(Box.lines.size()) < ZEB_MESSAGE_MAX_LINES) Box.lines.emplace_back(line ? line : "");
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
    Transcript("box Meldung " + Box.title);
    if (!Current_Event_Source().take_answer() && Current_Event_Source().has_screen()) Run_Box(false);
    std::fflush(stderr);
}

void Show_Message(void)
{
    Write_Box("Hinweis");
    Transcript("box Hinweis " + Box.title);
    std::fflush(stderr);
    if (!Current_Event_Source().has_screen()) return;
    const Screen_Lock lock;
    const std::vector<std::string> rows = Box_Rows();
    const Pixel_Rect r = Box_Rect(rows);
    if (Shown_Box.r.x2 >= Shown_Box.r.x1) Screen_Canvas().restore(Shown_Box);
    Shown_Box = Screen_Canvas().save(r.x1, r.y1, r.x2, r.y2);
    const int keep = pxQFgc();
    Draw_Sheet_Face(r, Box.title.c_str());
    Draw_Box_Lines(r, rows);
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
    else if (Current_Event_Source().has_screen()) yes = Run_Box(true, default_yes != 0);
    else asked = false;
    Transcript(std::string("box Frage ") + Box.title + " -> " + (!asked ? "Vorgabe" : yes ? "Ja" : "Nein"));
    std::fprintf(stderr, "  -> %s%s\n", yes ? "Ja" : "Nein", asked ? "" : " (Vorgabe)");
    std::fflush(stderr);
    return yes;
}
