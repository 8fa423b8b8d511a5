// The multi-line editor item: line layout by the wrapping rule (the one the list prints typed texts
// by), keys, clipboard, caret placement.
// The editor's font is the fixed font 0, in which n characters measure 8 n − 3 pixels while the
// editor is current; the editor spans (10, 10)-(110, 80): wrapping width 100 − 20 = 80 px, so ten
// characters fit (77 px) and eleven do not (85 px); visible lines (70 − 22) / 14 = 3.
#include "widgets/text_editor.h"
#include "widgets/view_area.h"
#include "gui/desktop_files.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "support/golden.h"
#include "sheet_script.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include <string>
#include <vector>

namespace {

struct Editor_Fixture {
    int area;
    std::vector<char> buffer;
    Text_Editor_State* s = nullptr;

    Editor_Fixture(const std::string& text, int capacity) : buffer(static_cast<size_t>(capacity) + 1, '\0')
    {
        Reset_Screen(300, 200);
        text.copy(buffer.data(), text.size());
        area = Reserve_View_Area();
        Add_Text_Editor_to_View_Area(area, 10, 10, 110, 80, buffer.data(), capacity, Nearest_RGB_Color(0, 0, 0),
                                     Nearest_RGB_Color(255, 255, 255), 0, nullptr);
        Set_View_Item_Editor_Font(area, 0);
        View_Area_Item_Record* item = Get_View_Area_Record(area)->last_item;
        Set_Current_Editor(item, 10, 10, 110, 80);
        s = Get_Current_Editor();
        Draw_Editor_Text(item, 10, 10, 110, 80);
    }
    ~Editor_Fixture()
    {
        Set_Current_Editor(nullptr, 0, 0, 0, 0);
        Delete_All_View_Areas();
        Reset_Screen(1280, 1024);
    }
    std::string Text() const { return std::string(buffer.data()); }
    std::vector<int> Line_Offsets() const
    {
        std::vector<int> offsets;
        for (int i = 0; i < s->line_count; ++i)
            offsets.push_back(static_cast<int>(s->line_starts[i] - buffer.data()));
        return offsets;
    }
    int Caret() const { return static_cast<int>(s->caret - buffer.data()); }
    void Keys(std::initializer_list<int> keys)
    {
        for (int k : keys)
            Handle_Editor_Key(s, k);
    }
};

} // namespace

TEST(TextEditor, ItemFieldsAndExtent)
{
    Editor_Fixture e("abc\n", 20);
    const View_Area_Item_Record* item = Get_View_Area_Record(e.area)->last_item;
    EXPECT_EQ(item->type, VIEW_ITEM_TEXT_EDITOR);
    EXPECT_EQ(item->text, e.buffer.data());
    int w = 0, h = 0;
    Get_View_Area_Extent(e.area, &w, &h);
    EXPECT_EQ(w, 114);
    EXPECT_EQ(h, 84);
    EXPECT_EQ(e.s->font, 0);
    EXPECT_EQ(e.s->line_capacity, EDITOR_FIRST_LINE_CAPACITY);
    EXPECT_EQ(e.s->visible_lines, 3);
    EXPECT_EQ(Get_Editor_Text_Width("abc", 3), 21);
    EXPECT_EQ(Get_Editor_Text_Width("abc", 0), 0);
}

TEST(TextEditor, LayoutWrapsAtBlanksOrAtTheWidth)
{
    const struct {
        const char* text;
        std::vector<int> starts;
    } cases[] = {
        // A word longer than the line: prefixes grow while they measure at most 80 px, so the 11th
        // character (85 px) is too wide; no blank before it, the line is cut before it: 10
        // characters. "klmnopqrst" likewise; "uvwxyz\n" ends at its newline.
        {"abcdefghijklmnopqrstuvwxyz\n", {0, 10, 20, 27}},
        // Blanks: the 11th character ('c' at 10) is too wide; back from it the blank at 9 ends the
        // line.
        {"aaaa bbbb cccc\n", {0, 10, 15}},
        // The 11th character is the last 'b' of "bbbbbb": the word does not fit, the line ends after
        // the blank at 4 and the word begins the next line, where "bbbbbb ccc" fits (77 px).
        {"aaaa bbbbbb ccc\n", {0, 5, 16}},
        // The blank at 10 is the character that makes the line too wide: it ends the line whose
        // words fit and stays on it.
        {"aaaa bbbbb ccc\n", {0, 11, 15}},
        {"\n\nx\n", {0, 1, 2, 4}},
        {"ab\n", {0, 3}},
        {"a", {0, 1}},
    };
    for (const auto& c : cases) {
        Editor_Fixture e(c.text, 100);
        EXPECT_EQ(e.Line_Offsets(), c.starts) << c.text;
    }
}

TEST(TextEditor, LineTableGrowsFourfold)
{
    Editor_Fixture e(std::string(60, '\n'), 100);
    EXPECT_EQ(e.s->line_count, 61);
    EXPECT_EQ(e.s->line_capacity, 200);
}

// The capacity counts the bytes of the text's UTF-8: ä typed as the sheet font's byte E4 goes in
// as its two bytes, Enter as a newline; the seven bytes fill the buffer.
TEST(TextEditor, TypingInsertsAtTheCaretUntilTheCapacity)
{
    Editor_Fixture e("ac\n", 7);
    e.s->caret = e.buffer.data() + 1;
    e.Keys({'b', 0xE4, ZEB_KEY_ENTER});
    EXPECT_EQ(e.Text(), "ab\xC3\xA4\nc\n");
    EXPECT_EQ(e.Caret(), 5);
    EXPECT_EQ(e.s->length, 7);
    e.Keys({'x'});  // full: nothing
    EXPECT_EQ(e.Text(), "ab\xC3\xA4\nc\n");
}

// The keys step over characters, never into the bytes of one: "Größe Łódź" (umlauts, ß and
// letters cp850 lacks, in UTF-8). Caret offsets are bytes: G 0, r 1, ö 2, ß 4, e 6, blank 7, Ł 8,
// ó 10, d 12, ź 13, the newline 15.
TEST(TextEditor, KeysStepOverWholeCharacters)
{
    const struct {
        std::vector<int> keys;
        const char *text;
        int caret;
    } cases[] = {
        {{ZEB_KEY_RIGHT, ZEB_KEY_RIGHT, ZEB_KEY_RIGHT}, "Größe Łódź\n", 4},
        {{ZEB_KEY_RIGHT, ZEB_KEY_RIGHT, ZEB_KEY_RIGHT, ZEB_KEY_BS}, "Grße Łódź\n", 2},
        {{ZEB_KEY_RIGHT, ZEB_KEY_RIGHT, ZEB_KEY_DEL}, "Grße Łódź\n", 2},
        {{ZEB_KEY_END}, "Größe Łódź\n", 15},
        {{ZEB_KEY_END, ZEB_KEY_BS}, "Größe Łód\n", 13},
        {{ZEB_KEY_END, ZEB_KEY_LEFT, ZEB_KEY_LEFT, ZEB_KEY_LEFT, ZEB_KEY_BS, 'L'}, "Größe Lódź\n", 9},
        {{ZEB_KEY_END, ZEB_KEY_LEFT, ZEB_KEY_LEFT, ZEB_KEY_LEFT, 0xF3}, "Größe Łóódź\n", 12},
        {{1, ZEB_KEY_DEL}, "\n", 0},
    };
    for (const auto &c : cases) {
        Editor_Fixture e("Größe Łódź\n", 40);
        for (int key : c.keys)
            Handle_Editor_Key(e.s, key);
        EXPECT_EQ(e.Text(), c.text) << c.keys.size();
        EXPECT_EQ(e.Caret(), c.caret) << c.text;
    }
}

// Characters of UTF-8 are measured and placed as characters: "äöü" in the fixed font has its
// boundaries at 19, 24, 32, 40 (as "abc" has) and the caret goes before a whole character; a line
// of eleven characters, "a" and ten ä, wraps after its tenth character, "a" and nine ä (19 bytes),
// never inside the ä after them.
TEST(TextEditor, UmlautsAreMeasuredAndWrappedWhole)
{
    Editor_Fixture e("\xC3\xA4\xC3\xB6\xC3\xBC\n", 20);
    EXPECT_EQ(Get_Editor_Text_Width(e.buffer.data(), 6), 21);
    const struct {
        int x, caret;
    } cases[] = {{27, 2}, {30, 4}, {38, 6}, {300, 6}};
    for (const auto &c : cases) {
        Set_Editor_Caret_From_Mouse(e.s, c.x, 20);
        EXPECT_EQ(e.Caret(), c.caret) << c.x;
    }
    Editor_Fixture w("a\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\n", 40);
    EXPECT_EQ(w.Line_Offsets(), (std::vector<int>{0, 19, 22}));
}

TEST(TextEditor, BackspaceAndDeleteAtTheEnds)
{
    Editor_Fixture e("ab\n", 10);
    e.Keys({ZEB_KEY_BS});  // at the start: nothing
    EXPECT_EQ(e.Text(), "ab\n");
    e.s->caret = e.buffer.data() + 2;  // before the final newline
    e.Keys({ZEB_KEY_DEL});
    EXPECT_EQ(e.Text(), "ab\n");
    e.Keys({ZEB_KEY_BS});
    EXPECT_EQ(e.Text(), "a\n");
    EXPECT_EQ(e.Caret(), 1);
    EXPECT_EQ(e.buffer[2], '\0');
    e.s->caret = e.buffer.data();
    e.Keys({ZEB_KEY_DEL});
    EXPECT_EQ(e.Text(), "\n");
    EXPECT_EQ(e.s->length, 1);
}

TEST(TextEditor, SelectAllCopyCutAndPaste)
{
    Editor_Fixture e("Zeile 1\nZeile 2\n", 40);
    ZEBSetClipboardText("");
    e.Keys({1, 3});  // Ctrl+A, Ctrl+C: the whole text without its final character
    char clip[64];
    ZEBGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "Zeile 1\nZeile 2");
    EXPECT_EQ(e.Caret(), 15);
    e.Keys({24});  // Ctrl+X
    EXPECT_EQ(e.Text(), "\n");
    EXPECT_EQ(e.s->length, 1);
    ZEBSetClipboardText("a\r\nb");
    e.Keys({22});  // a carriage return becomes a newline: the pair gives two
    EXPECT_EQ(e.Text(), "a\n\nb\n");
    ZEBSetClipboardText("");
}

TEST(TextEditor, PasteTakesAtMost5000BytesAndStopsAtTheCapacity)
{
    ZEBSetClipboardText(std::string(6000, 'x').c_str());
    {
        Editor_Fixture e("\n", 10000);
        e.Keys({22});
        EXPECT_EQ(e.s->length, 5001);
        EXPECT_EQ(e.Text(), std::string(5000, 'x') + "\n");
    }
    {
        Editor_Fixture e("\n", 100);
        e.Keys({22});
        EXPECT_EQ(e.s->length, 100);
        EXPECT_EQ(e.Text(), std::string(99, 'x') + "\n");
    }
    ZEBSetClipboardText("");
}

// Lines "abc\n", "def\n" and the empty last line. Widths: d = 5 px for one character.
TEST(TextEditor, CaretKeys)
{
    Editor_Fixture e("abc\ndef\n", 20);
    e.s->caret = e.buffer.data() + 5;  // before 'e'
    e.Keys({ZEB_KEY_HOME});
    EXPECT_EQ(e.Caret(), 4);
    e.Keys({ZEB_KEY_END});
    EXPECT_EQ(e.Caret(), 7);  // before the line's newline
    e.s->caret = e.buffer.data() + 5;
    e.Keys({ZEB_KEY_UP});  // 'a': 0 + 2 < 5 goes on, 'b': 5 + 2 < 5 stops
    EXPECT_EQ(e.Caret(), 1);
    e.Keys({ZEB_KEY_DOWN});
    EXPECT_EQ(e.Caret(), 5);
    e.Keys({ZEB_KEY_DOWN});  // from the second-last line: nothing
    EXPECT_EQ(e.Caret(), 5);
    e.Keys({ZEB_KEY_CTRL_END});
    EXPECT_EQ(e.Caret(), 7);
    e.Keys({ZEB_KEY_RIGHT});  // never past the last character
    EXPECT_EQ(e.Caret(), 7);
    e.Keys({ZEB_KEY_CTRL_HOME, ZEB_KEY_LEFT});
    EXPECT_EQ(e.Caret(), 0);

    Editor_Fixture w("aaaa bbbb cccc\n", 40);
    w.Keys({ZEB_KEY_END});  // a wrapped line: before the blank where it wraps
    EXPECT_EQ(w.Caret(), 9);
    // Shift with the keys (which marks text in a field) moves the caret as the key alone.
    w.Keys({ZEB_KEY_SHIFT_HOME});
    EXPECT_EQ(w.Caret(), 0);
    w.Keys({ZEB_KEY_SHIFT_RIGHT, ZEB_KEY_SHIFT_RIGHT});
    EXPECT_EQ(w.Caret(), 2);
    w.Keys({ZEB_KEY_SHIFT_END, ZEB_KEY_SHIFT_LEFT});
    EXPECT_EQ(w.Caret(), 8);
}

// Boundaries of line 0 at x1 + 7 + width(k) + 2: 19, 24, 32, 40 for k = 0 … 3.
TEST(TextEditor, CaretFromTheMouse)
{
    Editor_Fixture e("abc\ndef\n", 20);
    const struct {
        int x, y, caret;
    } cases[] = {
        {27, 20, 1},   // 27 − 24 = 3 < 32 − 27 = 5: the left boundary
        {30, 20, 2},   // 30 − 24 = 6 > 2: the right one
        {5, 20, 0},
        {300, 20, 3},  // beyond the text: before the newline
        {27, 34, 5},   // second line: (34 − 17)/14 = 1
        {27, 48, 7},   // the empty last line: before the final newline
        {27, 190, 7},  // clamped to the last line
    };
    for (const auto& c : cases) {
        Set_Editor_Caret_From_Mouse(e.s, c.x, c.y);
        EXPECT_EQ(e.Caret(), c.caret) << c.x << "," << c.y;
    }
}

TEST(TextEditor, CaretAndPositionBarsArePainted)
{
    Editor_Fixture e("abc\ndef\n", 16);
    const int blue = Nearest_RGB_Color(0, 0, 255);
    int r = 0, g = 0, b = 0;
    pxQCR(blue, &r, &g, &b);
    const std::uint32_t blue_rgb = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    e.s->caret = e.buffer.data() + 1;
    Draw_Editor_Caret(e.s);
    EXPECT_EQ(e.s->caret_x, 24);  // 10 + 7 + 5 + 2
    EXPECT_EQ(e.s->caret_y, 26);  // 10 + 16
    EXPECT_EQ(Screen_Canvas().pixel(24, 16), blue_rgb);
    EXPECT_EQ(Screen_Canvas().pixel(24, 30), blue_rgb);
    Erase_Editor_Caret(e.s);
    EXPECT_EQ(e.s->caret_x, 0);
    EXPECT_EQ(Screen_Canvas().pixel(24, 30), 0xFFFFFFu);

    // Length 8 of 16: the fill bar runs to 10 + 2 + 0.5 × 93 = 58 (cut) on rows 77 and 78.
    Draw_Editor_Scroll_Marks(e.s);
    pxQCR(Nearest_RGB_Color(255, 140, 140), &r, &g, &b);
    const std::uint32_t fill = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    EXPECT_EQ(Screen_Canvas().pixel(12, 77), fill);
    EXPECT_EQ(Screen_Canvas().pixel(58, 78), fill);
    EXPECT_EQ(Screen_Canvas().pixel(59, 77), 0xFFFFFFu);
    EXPECT_EQ(Screen_Canvas().pixel(107, 40), 0xFFFFFFu);  // 3 lines, 3 visible: no line bar
}

namespace {

// An editor with the text in an area, edited through a scripted session.
struct Editor_Session {
    int area;
    std::vector<char> buffer;
    View_Area_Item_Record* item;

    Editor_Session(const std::string& text, const std::string& script) : buffer(41, '\0')
    {
        text.copy(buffer.data(), text.size());
        Start_Screen_Script(script);
        area = Reserve_View_Area();
        Add_Text_Editor_to_View_Area(area, 0, 0, 200, 100, buffer.data(), 40, Nearest_RGB_Color(0, 0, 0),
                                     Nearest_RGB_Color(255, 255, 255), 1, nullptr);
        Set_View_Item_Editor_Font(area, 0);
        item = Get_View_Area_Record(area)->last_item;
        ZEBSetClipboardText("");
    }
    ~Editor_Session()
    {
        End_Screen_Script();
        ZEBSetClipboardText("");
    }
    int Run(int mouse_x, int mouse_y)
    {
        M_XPOS = mouse_x;
        M_YPOS = mouse_y;
        return Edit_Text_Editor_Item(item, 0, 0, 639, 479, 10, 10, 210, 110);
    }
};

std::string Clipboard()
{
    char clip[128];
    ZEBGetClipboardText(clip, sizeof clip);
    return clip;
}

} // namespace

// Typing with umlauts (in UTF-8), Enter, select all and copy; a click outside ends.
TEST(TextEditorSession, TypingSelectingCopying)
{
    Editor_Session e("\n", "release 12 20\ntype \"Größe\"\nkey Enter\ntype \"x\"\nkey 1\nkey 3\nclick 600 400\n");
    EXPECT_EQ(e.Run(12, 20), 0);
    EXPECT_EQ(std::string(e.buffer.data()), "Gr\xC3\xB6\xC3\x9F" "e\nx\n");
    EXPECT_EQ(Clipboard(), "Gr\xC3\xB6\xC3\x9F" "e\nx");
    EXPECT_EQ(Get_Current_Editor(), nullptr);
    EXPECT_EQ(Get_View_Area_Record(e.area)->last_item->text, e.buffer.data());
}

// Boundaries of line 0 at 19, 24, 32, 40, 48: a press at x 20 puts the caret before 'a', a drag to
// x 45 (nearer 48) selects "abcd"; Ctrl+X cuts it.
TEST(TextEditorSession, DragSelectsAndCutRemoves)
{
    Editor_Session e("abcdef\n", "release 20 20\npress 20 20\nmove 45 20\nrelease 45 20\nkey 24\nclick 600 400\n");
    EXPECT_EQ(e.Run(20, 20), 0);
    EXPECT_EQ(std::string(e.buffer.data()), "ef\n");
    EXPECT_EQ(Clipboard(), "abcd");
}

// A press that moves at most 5 pixels is no drag: no selection, Ctrl+C copies nothing.
TEST(TextEditorSession, SmallMovementIsNoDrag)
{
    Editor_Session e("abcdef\n", "release 20 20\npress 20 20\nmove 24 23\nrelease 24 23\nkey 3\nclick 600 400\n");
    EXPECT_EQ(e.Run(20, 20), 0);
    EXPECT_EQ(Clipboard(), "");
    EXPECT_EQ(std::string(e.buffer.data()), "abcdef\n");
}

// The right button's menu has one entry, "Sonderzeichen"; the picker's first cell is the sheet
// font's byte E0, α, which goes in as its UTF-8. It goes in at the caret (before 'a', from the press at x 20); no entry or no
// character chosen inserts nothing.
TEST(TextEditorSession, SpecialCharacterMenu)
{
    const struct {
        const char* why;
        const char* answers;
        const char* text;
    } cases[] = {
        {"entry and first cell", "answer menu 1\nanswer menu 1\n", "\xCE\xB1" "abcdef\n"},
        {"no entry", "answer menu 0\n", "abcdef\n"},
    };
    for (const auto& c : cases) {
        Editor_Session e("abcdef\n", std::string("release 20 20\nclick 100 60 right\n") + c.answers + "click 600 400\n");
        EXPECT_EQ(e.Run(20, 20), 0) << c.why;
        EXPECT_EQ(std::string(e.buffer.data()), c.text) << c.why;
    }
}

// The editor (10, 10)-(210, 110) after typing two lines with an umlaut and selecting all, looked
// at by a person: the text, the selection and the caret.
TEST(TextEditorSession, EditorGolden)
{
    Editor_Session e("\n", "release 12 20\ntype \"Kopfplatte\"\nkey Enter\ntype \"bündig\"\nkey 1\nscreenshot i31c_editor\nclick 600 400\n");
    EXPECT_EQ(e.Run(12, 20), 0);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31c_editor.png"), "text_editor_selected"));
}
