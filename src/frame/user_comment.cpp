// The comment sheet and the printing of a free text in the output list (see user_comment.h).
#include "frame/user_comment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/stdio_table.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "text/cp850.h"
#include "base/text_block.h"
#include "widgets/text_editor.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

int Comment_Wrap_Width = COMMENT_WRAP_WIDTH;

namespace {

// The sheet is as wide as its editor needs to show a comment's lines as the list prints them: the
// editor wraps at its width less its margin, 5 px in from the view area, itself 5 px in from the
// sheet's sides (inclusive ends). A screen too narrow for it takes a sheet 50 px narrower than the
// screen, whose editor shows narrower lines.
constexpr int AREA_INSET = 5, EDITOR_INSET = 5;
constexpr int SHEET_WIDTH = COMMENT_WRAP_WIDTH + EDITOR_WRAP_MARGIN + 2 * EDITOR_INSET + 2 * AREA_INSET + 1;
constexpr int SHEET_HEIGHT = 400, SCREEN_MARGIN = 50;
constexpr int BUFFER_CHARACTERS = 5000;
constexpr int RESULT_AREA = 1, RESULT_CLOSE = 2;
constexpr int CHOICE_CANCEL = 1, CHOICE_HELP = 2, CHOICE_OK = 3;

int Centre_X = 0, Centre_Y = 0;
bool Centre_Known = false;
int Picture_Key = -1, Editor_Background = -1;

int Text_Width(const char* text, int n)
{
    int box[4];
    pxQTxX(text, n, box);
    return box[1] - box[0];
}

// Calls line(text, n) for each wrapped line of the text (n 0: an empty line), measured in the current
// font by the editor's line rule: the list breaks a comment where the comment sheet showed it broken.
// The text comes from the position's file: a control character and the list's escape character
// are wrapped, counted and written as their stand-ins ("<U+001B>", "<U+256C>"), so that a comment
// neither steers a terminal nor formats the list.
template <typename Line>
void For_Each_Wrapped_Line(const char* text, int wrap_width, Line line)
{
    const std::string visible = Make_Lines_Visible(text);
    const char* p = visible.c_str();
    while (*p) {
        const int n = Get_Wrapped_Line_Length(p, wrap_width, Text_Width);
        line(p, n);
        p += n;
        if (*p == '\n') ++p;
    }
}

bool Is_Printable_Comment(const char* text)
{
    return text != nullptr && *text != '\0' && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

}  // namespace

namespace {

// The wrapped comment as one paragraph in the list font.
void Print_Comment_Paragraph(FILE* file, const char* text)
{
    Pop_RFont(COMMENT_LIST_FONT);
    Reset_OLI_Para_Format();
    Wrap_OLI_Comment_Text(file, text);
    Set_OLI_Open_Para_Flag();
    End_OLI_Paragraph(file);
    Push_RFont();
}

}  // namespace

void Wrap_OLI_Comment_Text(FILE* file, const char* text)
{
    if (!file || !text) return;
    For_Each_Wrapped_Line(text, Comment_Wrap_Width, [&](const char* p, int n) {
        if (n == 0) Printf_OLI(file, " \n");
        else Printf_OLI(file, "%s\n", std::string(p, static_cast<size_t>(n)).c_str());
    });
}

int Count_OLI_Comment_Lines(const char* text)
{
    if (!text) return 0;
    int lines = 0;
    Pop_RFont(COMMENT_LIST_FONT);
    For_Each_Wrapped_Line(text, Comment_Wrap_Width, [&](const char*, int) { ++lines; });
    Push_RFont();
    return lines;
}

void Print_OLI_User_Comment(FILE* file, const char* text)
{
    if (!file || !Is_Printable_Comment(text)) return;
    Comment_Wrap_Width = COMMENT_WRAP_WIDTH;
    OLI_setFlags(file, 0x1000000 | 0x8000000 | 512);
    OLI_storeYPosition(file, 1);
    // The logo is a graphic block of its own, written past the paragraph formatter.
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    io->fprintf(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
    io->fprintf(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4, 0);
    OLI_restoreYPosition(file, 1);
    Print_Comment_Paragraph(file, text);
    OLI_popMargins(file, 0x100000);
    OLI_setYPositionCM(file, 4, 0);
    OLI_setFlags(file, 0x2000000);
}

void Print_OLI_User_Comment_Plain(FILE* file, const char* text)
{
    if (!file || !Is_Printable_Comment(text)) return;
    Comment_Wrap_Width = 675;
    OLI_setFlags(file, 0x1000000 | 0x8000000 | 512);
    Print_Comment_Paragraph(file, text);
    OLI_setFlags(file, 0x2000000);
}

void Draw_Wrapped_Text_to_View_Area(int view_area, int x, int wrap_width, int* y, const char* text, int font,
                                    int colour, int line_step)
{
    if (!y || !text) return;
    Pop_RFont(font);
    For_Each_Wrapped_Line(text, wrap_width, [&](const char* p, int n) {
        if (n > 0) {
            std::string line(p, static_cast<size_t>(n));
            if (line.back() == '\n') line.pop_back();
            if (!line.empty()) Add_Text_to_View_Area(view_area, x, *y, line.c_str(), font, colour, 0);
        }
        *y += line_step;
    });
    Push_RFont();
}

char* Edit_User_Comment(char* text, const char* title)
{
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    if (Picture_Key < 0) {
        Picture_Key = Nearest_Color_Index(255, 251, 240);
        Editor_Background = Nearest_Color_Index(255, 255, 255);
    }
    const int width = std::min(SHEET_WIDTH, NPIXEL_X - SCREEN_MARGIN);
    int x1 = Centre_X - width / 2, x2 = x1 + width - 1;
    int y1 = Centre_Y - SHEET_HEIGHT / 2, y2 = y1 + SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 4, 1);
    // Its help button is a picture of the area: F1 opens the same topic, on the sheet and while
    // the text is edited.
    Set_Help_Topic_of_PS("USER_COMMENT");
    Set_Windows_Break_Button();
    Add_Escape_Area_to_PS(x1 + AREA_INSET, y1 + 34, x2 - AREA_INSET, y2 - 5, 1, RESULT_AREA);
    Set_Escape_Area_to_MouseMoveEvent();
    const int area = Create_View_Area(x1 + AREA_INSET, y1 + 34, x2 - AREA_INSET, y2 - 5, 0, 0);

    // The text as the list prints it: a control character of a remark read from a file (a tab, an
    // ESC) shows as its stand-in ("<U+0009>"), so that the sheet breaks its lines where the list does
    // and the print settings count them. The edit buffer: 5000 characters, four times a longer text's
    // length.
    const std::string shown = text ? Make_Lines_Visible(text) : "";
    const int length = static_cast<int>(shown.size());
    const int capacity = 4 * length >= BUFFER_CHARACTERS - 3 ? 4 * length : BUFFER_CHARACTERS;
    char* buffer = Copy_Text_Alloc(text ? shown.c_str() : nullptr, capacity);
    if (!buffer) Exit_On_Memory_Shortage();

    int choice = 0;
    int active = 1;
    int w = 0, h = 0;
    Activate_Prop_Sheet();
    Get_View_Area_Size(area, &w, &h);
    const int black = Nearest_Color_Index(0, 0, 0);
    Clear_View_Area(area);
    Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, Picture_Key);
    Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier Ihre Anmerkungen ein.", 0x41003, black, 0);
    Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 0x41003, black, 0);
    Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 0x41003, black, 0);
    const char* hints[3] = {"abbrechen", "Hilfe", "bestätigen"};
    for (int k = 0; k < 3; ++k)
        Add_Picture_Button_to_View_Area(area, w - 120 + 40 * k, 15, 36, 36, "Glory3.bmp", 36 * k, Picture_Key, 18,
                                        hints[k], k + 1, &choice, &active);
    // The editor shows the text in the font the list measures its lines in.
    Add_Text_Editor_to_View_Area(area, EDITOR_INSET, 60, w - EDITOR_INSET, h - 5, buffer, capacity, black,
                                 Editor_Background, 1, &active);
    Set_View_Item_Editor_Font(area, COMMENT_LIST_FONT);
    Update_View_Area(area);

    char* result = text;
    for (;;) {
        const int r = Edit_Prop_Sheet();
        if (r == RESULT_CLOSE) break;
        if (!Handle_View_Area_Event(area)) continue;
        const int chosen = choice;
        choice = 0;
        if (chosen == CHOICE_HELP) {
            Helpview("USER_COMMENT");
        } else if (chosen == CHOICE_OK) {
            // The editor gives its text in UTF-8, as the program keeps its texts. What the engineer
            // did not edit keeps the characters its stand-ins stood for (a tab read from a file
            // stays a tab), also beside an edit: only the engineer changes a text.
            const std::string typed = buffer;
            const std::string edited = text ? Restore_Unedited_Stand_Ins(text, typed) : typed;
            char* copy = Copy_Text_Alloc(edited.c_str(), static_cast<int>(edited.size()));
            if (!copy) Exit_On_Memory_Shortage();
            std::free(text);
            result = copy;
            break;
        } else if (chosen == CHOICE_CANCEL) {
            break;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Centre_X += dx;
    Centre_Y += dy;
    std::free(buffer);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}
