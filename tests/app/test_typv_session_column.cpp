// The sheet proves and saves a welded column's neck welds as the refresh run does, in whole
// sessions on the first sample: the welds keep the throat the file gives or the engineer types,
// below 3 mm too, and are proved with it. The files are compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "typv_session_fixture.h"

namespace {

// The first sample's column line (HE 300 B from the table: h, t_w, b, t_f, b, t_f, rolled, r,
// throats) and its name line.
const std::string Column_Line =
                      " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n",
                  Name_Line = " HE300B~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
// The name line of a name as the position file holds it: padded to 39 characters, blanks as '~'.
std::string Name_Line_Of(const std::string &name)
{
    std::string field = name + std::string(39 - name.size(), ' ');
    for (char &c : field)
        if (c == ' ') c = '~';
    return " " + field + "\n";
}

// The first sample's column parametrised and made a welded one, and the throat field then.
const std::string Column_Parametrised = "click 44 423\n", Column_Welded = "click 66 590\n",
                  Neck_Weld = "click 263 586\n";
// Where the connection page shows U_max (red beyond 1, green up to it).
struct Box {
    int x1, y1, x2, y2;
};
constexpr Box U_Max = {690, 140, 1000, 160};

}  // namespace

// Sample 1 with its column welded at HE 300 B's sizes, neck welds of a = 2.5 mm, and M of Lk 1 =
// 67.88 kNm: the throat fails EN 1993-1-8 4.5.2(2) by U = a_min/a = 3/2.5 = 1.200, and the welds'
// stress as well: z = 300 - 10.7 = 289.3 mm, M' = 67.88 - 95·0.020 = 65.98 kNm, N_b,c = 65.98/0.2893
// - 20/2 = 218.07 kN over b = 142.77 mm, q = 1.527 kN/mm, σ_1,w = q/(√2·a) = 432.0 N/mm², U =
// 432.0/360 = 1.200 (with 3 mm it would be 1.000). The connection page shows U_max in red on opening
// and, after a look at the results (looked at), still; saved without an edit, the position is byte
// for byte as it was and its list fails the joint with the throat given, saying that the column's
// section is computed with 3 mm.
TEST_F(Sheet_Session, NeckWeldsOfThePositionAreProvedAndSavedAsRead)
{
    Prepare(1);
    Replace_Line(Input(), Column_Line + Name_Line,
                 " 0 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 2.500000 2.500000\n" +
                     Name_Line_Of(""));
    Replace_Line(Input(), " -20000.000000 85000000.000000 95000.000000 ", " -20000.000000 67880000.000000 95000.000000 ");
    original = Read_File(Input());
    const Gui_Session_Result r = Run("screenshot neck_opened\n" + Tab_Results + "screenshot neck_results\n" +
                                     Tab_Connection + "screenshot neck_connection\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    for (const char *shot : {"neck_opened", "neck_connection"})
        EXPECT_GT(Red_Pixels(Shot(shot), U_Max.x1, U_Max.y1, U_Max.x2, U_Max.y2), 0) << shot;
    EXPECT_EQ(Read_File(Input()), original);
    const std::string list = Convert_CP850_To_UTF8(Read_File(List()));
    for (const char *line : {"Nahtdicke: ╬ta = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200",
                             "= q/(2╬/1/2╬r╬/.╬ra) = 432.0 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.200",
                             "Querschnittswerte der Stütze mit a = 3.0 mm gerechnet, nachgewiesen ist a = 2.5 mm\n",
                             "max U = 1.200  >  1", "Tragfähigkeit nicht gewährleistet"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
}

// A throat below 3 mm typed into the field of the welded column stays as typed: the field keeps it,
// the position is saved with it, and its list fails the joint by U = 3/a (EN 1993-1-8 4.5.2(2)):
// 3/2.5 = 1.200, 3/0.5 = 6.000.
TEST_F(Sheet_Session, NeckWeldThroatTypedBelowThreeMillimetresStaysAsTyped)
{
    const struct {
        const char *typed;
        double a;
        const char *line;
    } cases[] = {{"2.5", 2.5, "a = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200"},
                 {"0.5", 0.5, "a = 0.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 6.000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Prepare(1);
        const Gui_Session_Result r = Run(Column_Parametrised + Column_Welded + Typed(Neck_Weld, c.typed) +
                                         "screenshot neck_typed\n" + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.r.column.A_O, c.a);
        EXPECT_DOUBLE_EQ(saved.r.column.A_U, c.a);
        const std::string list = Convert_CP850_To_UTF8(Read_File(List()));
        EXPECT_NE(list.find(c.line), std::string::npos) << list.substr(0, 6000);
        EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    }
}
