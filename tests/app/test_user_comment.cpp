// The comment printing: word wrapping at a pixel width of the list font, empty lines, words wider
// than the width, the logo block of the printed comment; and the small page widgets' clamps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/sheet_widgets.h"
#include "frame/user_comment.h"
#include "text/cp850.h"
#include "base/oli.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/oli_capture.h"
#include "widgets/text_editor.h"
#include "widgets/view_area.h"

#include <vector>

namespace {

int Width(const std::string& text)
{
    int box[4];
    pxQTxX(text.c_str(), static_cast<int>(text.size()), box);
    return box[1] - box[0];
}

std::string Wrapped(const std::string& text, int width)
{
    Restart_OLI_Writer();
    const int saved = Comment_Wrap_Width;
    Comment_Wrap_Width = width;
    List_Capture list;
    Wrap_OLI_Comment_Text(list.file, text.c_str());
    End_OLI_Paragraph(list.file);
    Comment_Wrap_Width = saved;
    return Convert_CP850_To_UTF8(list.Blocks());
}

}  // namespace

// Two line feeds in a row give a list line holding one blank (the paragraph's lines start with
// its blank); text without line feeds that fits stays one line.
TEST(UserComment, EmptyLinesStayInTheList)
{
    Init_RFont();
    const std::string out = Wrapped("Erste Zeile\n\nDritte Zeile", 600);
    EXPECT_NE(out.find(" Erste Zeile\n  \n Dritte Zeile\n"), std::string::npos) << out;
}

// A line wider than the width ends after the last blank that fits, or after the blank that makes
// it too wide (the blank stays on the line); a word wider than the width is cut at the width. The
// widths come from the list font itself.
TEST(UserComment, WrapsAtTheLastBlankOrCutsALongWord)
{
    Init_RFont();
    const std::string words = "Stahlbau Anschluss Stirnplatte";
    const int width = Width("Stahlbau Anschluss ");   // the first two words and their blank fit
    const std::string out = Wrapped(words, width);
    EXPECT_NE(out.find(" Stahlbau Anschluss \n Stirnplatte\n"), std::string::npos) << out;
    // The two words fit but not their blank: the blank that overflows ends the line, which keeps
    // both words (not only the first).
    const std::string tight = Wrapped(words, Width("Stahlbau Anschluss"));
    EXPECT_NE(tight.find(" Stahlbau Anschluss \n Stirnplatte\n"), std::string::npos) << tight;

    const std::string word = "Stirnplattenanschlussberechnung";
    const int narrow = Width("Stirnplatten");
    std::string cut = Wrapped(word, narrow);
    cut = cut.substr(cut.find("\n " + word.substr(0, 3)) + 2);
    // The first line is the longest prefix that is not wider than the width.
    size_t n = 1;
    while (n < word.size() && Width(word.substr(0, n + 1)) <= narrow) ++n;
    EXPECT_EQ(cut.substr(0, n + 1), word.substr(0, n) + "\n") << cut;
}

// A word of capital umlauts wider than the width is cut between its letters, never inside the
// bytes of one (the list would print half a letter): each line is the longest run of whole letters
// not wider than the width, here one pixel short of four letters.
TEST(UserComment, LongWordOfUmlautsIsCutBetweenLetters)
{
    Init_RFont();
    const std::string out = Wrapped("ÖÜÖÜÖÜÖÜÖÜ", Width("ÖÜÖÜ") - 1);
    EXPECT_NE(out.find(" ÖÜÖ\n ÜÖÜ\n ÖÜÖ\n Ü\n"), std::string::npos) << out;
}

// The remark the engineer wrote of: 131 characters that the editor, the print settings' count and
// the list break alike, by the one line rule at the list's 600 px: after "angeschlossen " (597 px in
// the list font, DejaVu Sans at 12 px; with " und" the line would pass 600 px), the second line from
// "und". The editor of the comment sheet (font and wrapping width of the list: its width less its
// 20 px margin) lays out the same two lines, and the list prints them, two, "und" beginning the
// second: no word alone between the width's break and a break of the text.
TEST(UserComment, EditorCountAndListBreakARemarkAlike)
{
    Init_RFont();
    const std::string first = "Die Stirnplatten der Riegel werden mit Schrauben M20 10.9 an die Stützenflansche "
                              "angeschlossen ",
                      second = "und Schweißnähte sind zu überprüfen.", remark = first + second + "\n";
    EXPECT_EQ(Width(first), 597);
    EXPECT_GT(Width(first + "und"), COMMENT_WRAP_WIDTH);
    EXPECT_EQ(Count_OLI_Comment_Lines(remark.c_str()), 2);
    EXPECT_NE(Wrapped(remark, COMMENT_WRAP_WIDTH).find(" " + first + "\n " + second + "\n"), std::string::npos);

    Reset_Screen(1280, 1024);
    std::vector<char> buffer(remark.begin(), remark.end());
    buffer.resize(remark.size() + 100, '\0');
    const int area = Reserve_View_Area();
    const int x1 = 10, x2 = x1 + COMMENT_WRAP_WIDTH + EDITOR_WRAP_MARGIN;
    Add_Text_Editor_to_View_Area(area, x1, 10, x2, 200, buffer.data(), static_cast<int>(buffer.size()) - 1, 0, 15, 0,
                                 nullptr);
    Set_View_Item_Editor_Font(area, COMMENT_LIST_FONT);
    View_Area_Item_Record* item = Get_View_Area_Record(area)->last_item;
    Draw_Editor_Text(item, x1, 10, x2, 200);
    const Text_Editor_State* editor = static_cast<const Text_Editor_State*>(item->user2);
    ASSERT_EQ(editor->line_count, 3);   // the two lines and the empty one after the final line feed
    EXPECT_EQ(editor->line_starts[1] - buffer.data(), static_cast<long>(first.size()));
    Delete_All_View_Areas();
}

// A remark's line count is the number of lines the list prints: none for no remarks, one for a line
// without a final line feed, an empty line between two line feeds counted as the list prints it.
TEST(UserComment, LinesCountedAsTheListPrintsThem)
{
    Init_RFont();
    const struct {
        const char* text;
        int lines;
    } cases[] = {{nullptr, 0}, {"", 0}, {"Eine Zeile ohne Zeilenende", 1}, {"Erste Zeile\n\nDritte Zeile\n", 3},
                 {"Prüfstatik Halle 3\nAnschlüsse der Rahmenecken\n", 2}};
    for (const auto& c : cases) EXPECT_EQ(Count_OLI_Comment_Lines(c.text), c.lines) << (c.text ? c.text : "none");
}

// The printed comment: the logo figure, the comment at 1.4 cm, its lines wrapped at 600 px; an
// empty comment, a single blank or a single line feed print nothing.
TEST(UserComment, PrintedWithTheLogo)
{
    Init_RFont();
    for (const char* empty : {"", " ", "\n"}) {
        List_Capture list;
        Print_OLI_User_Comment(list.file, empty);
        EXPECT_EQ(list.Bytes(), "") << empty;
    }
    Restart_OLI_Writer();
    List_Capture list;
    Print_OLI_User_Comment(list.file, "Hinweis zur Montage");
    const std::string bytes = list.Bytes();
    EXPECT_NE(bytes.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find(" Hinweis zur Montage\n"), std::string::npos);
    EXPECT_LT(bytes.find("#SHOWGRAFIC"), bytes.find("setMarginsCM 0x1 1.4 0"));
    EXPECT_EQ(Comment_Wrap_Width, 600);
    List_Capture plain;
    Print_OLI_User_Comment_Plain(plain.file, "Hinweis");
    EXPECT_EQ(plain.Bytes().find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Comment_Wrap_Width, 675);
    Comment_Wrap_Width = 600;
}

TEST(SheetWidgets, Clamps)
{
    const struct {
        double* (*clamp)(double*);
        double in, out;
    } cases[] = {
        {Clamp_Float_Non_Negative, -3.0, 0.0}, {Clamp_Float_Non_Negative, 2.5, 2.5},
        {Clamp_Float_Min_One, 0.4, 1.0},       {Clamp_Float_Min_One, 7.0, 7.0},
        {Clamp_Float_Unit_Range, 1.5, 1.0},    {Clamp_Float_Unit_Range, -0.2, 0.0},
        {Clamp_Float_Unit_Range, 0.3, 0.3},    {Make_Float_Absolute, -4.0, 4.0},
    };
    for (const auto& c : cases) {
        double v = c.in;
        EXPECT_EQ(c.clamp(&v), &v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
    EXPECT_EQ(Clamp_Float_Min_One(nullptr), nullptr);
}
