// Printout of the internal forces of the load cases: text form, table form, the computed column
// line of a frame corner and labels that hold list escapes.
#include <gtest/gtest.h>

#include <cstring>

#include "base/oli_marks.h"
#include "joint/force_print.h"
#include "joint_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

struct Print_Case {
    Joint_Holder h;
    Joint_Record& j = h.j;

    Print_Case(int count, int kind)
    {
        Set_End_Plate_Joint(&j.geometry);
        Init_Load_Cases(&j.load_cases, count, kind);
        j.print_control.sketches = 0;
    }
    Load_Case_Row_Record& Row(int i) { return Get_Active_Load_Cases(&j.load_cases)[i]; }
    std::string Print(int result_mode = 0)
    {
        Set_OLI_Plain_Marks(1);
        Restart_OLI_Writer();
        List_Capture list;
        Print_Load_Cases(&j, list.file, result_mode);
        const std::string text = list.Blocks();
        Set_OLI_Plain_Marks(0);
        return text;
    }
};

// The text lines of a paragraph (they begin with a blank).
std::string Lines(const std::string& blocks)
{
    std::string out;
    for (size_t p = 0, e; (e = blocks.find('\n', p)) != std::string::npos; p = e + 1)
        if (blocks[p] == ' ') out += blocks.substr(p, e - p + 1);
    return out;
}

TEST(Force_Print, Empty_Single_Case_Prints_Nothing)
{
    Print_Case c(1, LOAD_KIND_SECTION);
    EXPECT_EQ(c.Print(), "");
}

// A member end with a value prints N, M and V, the zeros as 0.00, so that each case's values
// stand under those of the others.
TEST(Force_Print, One_Moment_On_A_One_Sided_And_A_Two_Beam_Joint)
{
    Print_Case c(1, LOAD_KIND_SECTION);
    c.Row(0).values[1] = 150 * kNm;
    EXPECT_EQ(Lines(c.Print()),
              In_List(" \xCEHSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"
                      " Lk 1: \xCEtN\xCE\\b,Ed\xCEr = 0.00 kN  M\xCE\\b,Ed\xCEr = 150.00 kNm  V\xCE\\b,Ed\xCEr = 0.00 kN  \n"));
    c.j.geometry.sides = JOINT_SIDES_BOTH;
    EXPECT_EQ(Lines(c.Print()),
              In_List(" \xCEHSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"
                      " Lk 1: \xCEtN\xCE\\b1,Ed\xCEr = 0.00 kN  M\xCE\\b1,Ed\xCEr = 150.00 kNm  "
                      "V\xCE\\b1,Ed\xCEr = 0.00 kN  (rechts)\n"));
}

TEST(Force_Print, Computed_Column_Line_Of_A_Frame_Corner)
{
    Print_Case c(1, LOAD_KIND_NODE);
    c.j.geometry.config = JOINT_FRAME_CORNER;
    c.j.geometry.variant = 1;
    c.j.geometry.side[0].beam_angle = 0.0;
    c.Row(0).values[1] = 100 * kNm;
    c.Row(0).values[2] = 50 * kN;
    // A line after the first begins with its own " \xCEt" behind the line's blank.
    // Column from the beam at alpha = 0: N = cos(0) (V_2 - V_1) = -50 kN, M = M_1 - M_2 = 100 kNm,
    // V = cos(0) (N_1 - N_2) = 0.
    EXPECT_EQ(Lines(c.Print()),
              In_List(" \xCEHSchnittgrößen im Schnittpunkt der Systemachsen\n"
                      " Lk 1: \xCEtN\xCE\\j,b,Ed\xCEr = 0.00 kN  M\xCE\\j,b,Ed\xCEr = 100.00 kNm  V\xCE\\j,b,Ed\xCEr = 50.00 kN  \n"
                      "  \xCEtN\xCE\\j,c1,Ed\xCEr = -50.00 kN  M\xCE\\j,c1,Ed\xCEr = 100.00 kNm  "
                      "V\xCE\\j,c1,Ed\xCEr = 0.00 kN  (berechnet)\n"));
}

TEST(Force_Print, Labels_Never_Start_A_List_Escape)
{
    Print_Case c(1, LOAD_KIND_SECTION);
    std::snprintf(c.Row(0).label, LOAD_CASE_LABEL_SIZE, "  LF \xCE" "H «Wind» ╬b \x1B[2J\x07  ");
    c.Row(0).values[0] = 10 * kN;
    const std::string text = c.Print();
    EXPECT_EQ(text.find("\xCEH "), std::string::npos);
    EXPECT_EQ(text.find("\xCE" "b"), std::string::npos);
    EXPECT_EQ(text.find('\xAE'), std::string::npos);
    EXPECT_EQ(text.find('\x1B'), std::string::npos);
    EXPECT_NE(text.find("LF <U+256C>H \"Wind\" <U+256C>b <U+001B>[2J<U+0007>"), std::string::npos) << text;
    char out[LIST_LABEL_SIZE];
    Make_List_Label("  a«b»c╬  ", out, sizeof out);
    EXPECT_STREQ(out, "a\"b\"c<U+256C>");
    // Result mode 3 leaves the label out of the text form.
    EXPECT_EQ(c.Print(3).find("Wind"), std::string::npos);
}

TEST(Force_Print, Five_Cases_Make_A_Table)
{
    Print_Case c(5, LOAD_KIND_SECTION);
    for (int i = 0; i < 5; i++) {
        c.Row(i).values[1] = (i + 1) * 10 * kNm;
        c.Row(i).values[2] = (i + 1) * 5 * kN;
    }
    c.Row(4).values[6] = 100 * kN;
    std::snprintf(c.Row(2).label, LOAD_CASE_LABEL_SIZE, "Schnee");
    const std::string text = c.Print();
    const std::string table = text.substr(text.find("#SHOWTABLE"));
    EXPECT_EQ(table.substr(0, table.find("#END_OF_TEXT") + 13),
              In_List("#SHOWTABLE\n0 0 1\n"
                      " M\xCE\\b,Ed\xCEr,V\xCE\\b,Ed\xCEr,N\xCE\\c1,Ed\xCEr: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"
                      "1 1 -1 -1 8\n"
                      "4.4 4.6 24.5 24.5 34.5 34.5 34.5 34.5\n"
                      " Lk      M\xCE\\b,Ed\xCEr     V\xCE\\b,Ed\xCEr     N\xCE\\c1,Ed\xCEr\n"
                      " --       kNm       kN        kN   \n"
                      " 1       10.00      5.00      ---  \n"
                      " 2       20.00     10.00      ---  \n"
                      " 3       30.00     15.00      ---    Schnee\n"
                      " 4       40.00     20.00      ---  \n"
                      " 5       50.00     25.00    100.00 \n"
                      "#END_OF_TEXT\n"));
}

}  // namespace
