// The utilisation table: columns shown by load, the failed case, the markers and the legend,
// pinned as list text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "text/cp850.h"
#include "proof/result_table.h"
#include "proof/splice_table.h"
#include "proof/utilisation_table.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"

namespace {

std::string List(const std::string& utf8) { return Convert_UTF8_To_CP850(utf8); }

std::string Table_Of(Proof_Joint& p, const char* title = "")
{
    Restart_OLI_Writer();
    List_Capture list;
    Print_Utilisation_Table(&p.j, list.file, title);
    return list.Text();
}

// Cases 1 to n with the bending check at U = 0.5 and the stiffnesses given.
void Set_Rotation_Cases(Proof_Joint& p, int n, double S_j_ini, double S_j)
{
    for (int k = 0; k < n; ++k) {
        p.Summary(k)->U_Bending = 0.5;
        p.Summary(k)->U_Side = 0.5;
        p.Summary(k)->S_j_ini = S_j_ini;
        p.Summary(k)->S_j = S_j;
    }
}

}  // namespace

TEST(UtilisationTable, FailedCaseIsRedFehlerAndMaximumIsStarred)
{
    Proof_Joint p(3);
    p.Summary(0)->U_Bending = 0.6;
    p.Summary(0)->U_Bolt_Shear = 0.3;
    p.Summary(0)->U_Side = 0.6;
    p.Summary(2)->U_Bending = -1.0;
    p.Summary(2)->U_Side = -1.0;
    p.Summary(2)->U_Bolt_Shear = 1.2;
    const std::string red = "\xCE{C 1 230 0 0}", blue = "\xCE{C 1 40 140 255}", reset = "\xCE{C 768}";
    const std::string expected =
        "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHAusnutzung\n#END_OF_TEXT\n0x0\n-1\n"
        "#LAYOUT setFlags 0x280\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n"
        "4.4 4.6 4.4 4.6 20.5 28.5 28.5 28.5\n"
        " Lk    U\xCE\\m\xCEr      U\xCE\\v\xCEr       U    \n"
        " --    ---     ---     ---   \n"
        " 1    \xCEu  0.600\xCEr   0.300" + blue + "  0.600\xCEH*\xCEr" + reset + "\n"
        " 2      ---     ---    ---   \n"
        " 3   " + red + "  Fehler" + reset + " " + red + "  1.200" + reset + "  ---   \n"
        "#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.5\n#LAYOUT setFlags 0x380\n"
        "\n#SHOWPARA\n0x0\n3\n-1\n"
        " U\xCE\\m\xCEr: Ausnutzung aus Biegung;  U\xCE\\v\xCEr: Ausnutzung aus Abscheren/Lochleibung;  "
        "U: Ausnutzung der Verbindung\n \xCEH*\xCEr) maximale Ausnutzung\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
    EXPECT_EQ(Table_Of(p), expected);
}

TEST(UtilisationTable, CalcErrorMarksNothingAndOneCheckShowsUAlone)
{
    Proof_Joint p(2);
    p.j.results_flag = 1;
    p.Summary(0)->U_Bending = 0.6;
    p.Summary(0)->U_Side = 0.6;
    p.Summary(1)->U_Bending = 1.5;
    p.Summary(1)->U_Side = 1.5;
    std::string text = Table_Of(p, "X");
    EXPECT_NE(text.find("4.4 4.6 4.4 4.6 4.5 12.5 12.5 12.5\n Lk     U    \n --    ---   \n"), std::string::npos);
    EXPECT_NE(text.find(" 1     0.600 \xCE{C 768}\n"), std::string::npos);
    EXPECT_NE(text.find(" 2   \xCE{C 1 230 0 0}  1.500\xCEH!\xCEr\xCE{C 768}\n"), std::string::npos);
    EXPECT_EQ(text.find("Ausnutzung X"), std::string::npos);   // a one-character title adds nothing
    EXPECT_EQ(text.find("Biegung"), std::string::npos);
}

TEST(UtilisationTable, RotationColumnsRigidAndZeroRotation)
{
    Proof_Joint p(21);
    Set_Rotation_Cases(p, 21, 1e20, 25e9);
    std::string text = Table_Of(p, "Stirnblechstoß");
    EXPECT_NE(text.find(List("Ausnutzung/Rotation Stirnblechstoß")), std::string::npos);
    EXPECT_NE(text.find("1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 4.4 4.6 12.5 20.5 20.5 44.5\n"), std::string::npos);
    EXPECT_NE(text.find("   \xEC       25.0    0    \n"), std::string::npos);
}

// Under the M-N-V interaction the side has no M_j,Rd: S_j = S_j,ini / mu with mu = (1.5 M_j,Ed /
// M_j,Rd)^psi is not determined and neither is phi_j = M_j,Ed / S_j. S_j,ini stays; S_j and phi_j
// show "---" in the width of the cells beside them, never 0.0 (a pinned joint).
TEST(UtilisationTable, StiffnessWithoutMomentResistanceIsNotDetermined)
{
    Proof_Joint p(2);
    Set_Rotation_Cases(p, 2, 30e9, 0.0);   // S_j,ini 30 MNm/rad
    // Case 1 without interaction (6.3.1(6)): M_j,Ed = 150 kNm > 2/3 * 200 kNm, mu = (1.5 * 150 / 200)^2.7
    // = 1.125^2.7 = 1.3744, S_j = 30 / 1.3744 = 21.83 MNm/rad, phi_j = 150e6 / 21.83e9 rad = 0.3937 deg.
    p.Summary(0)->M_j_Rd = 200e6;
    const double S_j = 30e9 / std::pow(1.125, 2.7);
    p.Summary(0)->S_j = S_j;
    p.Summary(0)->phi_j_Ed = 150e6 / S_j;
    // Case 2 under the interaction: M_j,Rd = 0, the stiffness left S_j and phi_j at 0.
    const std::string text = Table_Of(p);
    const std::string determined = "   30.0    21.8   0.394 \n";
    const std::string undetermined = "   30.0     ---     --- \n";
    const size_t at_1 = text.find(determined), at_2 = text.find(undetermined);
    ASSERT_NE(at_1, std::string::npos);
    ASSERT_NE(at_2, std::string::npos);
    // The two rows are equally long: the column stays aligned.
    const size_t row_1 = text.rfind("\n 1 ", at_1), row_2 = text.rfind("\n 2 ", at_2);
    EXPECT_EQ(at_1 + determined.size() - row_1, at_2 + undetermined.size() - row_2);
    EXPECT_EQ(text.find("    0.0 "), std::string::npos);
}

// The c/t ratio of a section at the cut counts for U as every check does; its column stands in the
// section group, after the stresses, only where it gives a case its U, with its legend item. Case
// 1: stresses 0.40, c/t 0.90, bending 0.70: U = 0.90 is the c/t's. Case 2: c/t 0.30 below the
// bending's 0.80. Without case 1 no c/t reaches U and no c/t column stands.
TEST(UtilisationTable, CTColumnStandsWhereItGivesU)
{
    Proof_Joint p(2);
    const double stress[] = {0.4, 0.5}, ct[] = {0.9, 0.3}, bending[] = {0.7, 0.8};
    for (int k = 0; k < 2; ++k) {
        p.Summary(k)->U_Stress_Beam = stress[k];
        p.Summary(k)->U_CT_Beam = ct[k];
        p.Summary(k)->U_Bending = bending[k];
        p.Summary(k)->U_Side = std::fmax(ct[k], bending[k]);
    }
    const std::string blue = "\xCE{C 1 40 140 255}", reset = "\xCE{C 768}";
    const std::string text = Table_Of(p);
    // Two section columns (8.0 x 2 + 4.4/4.6), three checks in all.
    EXPECT_NE(text.find("4.4 4.6 20.4 20.6 28.5 36.5 36.5 36.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Lk    U\xCE\\\xCC,b\xCEr    U\xCE\\c/t,b\xCEr  U\xCE\\m\xCEr       U    \n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" 1      0.400 \xCEu  0.900\xCEr   0.700" + blue + "  0.900\xCEH*\xCEr" + reset + "\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find(" 2      0.500   0.300 \xCEu  0.800\xCEr  0.800 " + reset + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("U\xCE\\c/t,b\xCEr: c/t-Ausnutzung am Tr\x84ger"), std::string::npos) << text;

    p.Summary(0)->U_CT_Beam = 0.2;
    p.Summary(0)->U_Side = 0.7;
    const std::string without = Table_Of(p);
    EXPECT_EQ(without.find("c/t"), std::string::npos) << without;
    EXPECT_NE(without.find(" Lk    U\xCE\\\xCC,b\xCEr    U\xCE\\m\xCEr       U    \n"), std::string::npos) << without;
    // With the c/t at the end of the haunch giving case 2 its U, the beam's c/t is the one at the cut.
    p.Summary(0)->U_CT_Beam = 0.9;
    p.Summary(0)->U_Side = 0.9;
    p.Summary(1)->U_CT_Haunch = 0.95;
    p.Summary(1)->U_Side = 0.95;
    const std::string haunch = Table_Of(p);
    EXPECT_NE(haunch.find("U\xCE\\c/t,b\xCEr: c/t-Ausnutzung am Tr\x84ger (Anschnitt)"), std::string::npos) << haunch;
    EXPECT_NE(haunch.find("U\xCE\\c/t,v\xCEr: c/t-Ausnutzung am Tr\x84ger (Voutenanschnitt)"), std::string::npos) << haunch;
    p.Summary(1)->U_CT_Haunch = 0.0;
    p.Summary(1)->U_Side = 0.8;
    // A case that failed has no U for a c/t to give.
    p.Summary(0)->U_CT_Beam = 0.9;
    p.Summary(0)->U_Bending = -1.0;
    p.Summary(0)->U_Side = -1.0;
    EXPECT_EQ(Table_Of(p).find("c/t"), std::string::npos);
}

// Every mark a table's U column uses stands in its legend with what it means: "*" the largest U,
// "!" a case whose U the verdict does not carry (red). The welded column's three cases of sample 1
// at 0.8 of its loads with 2 mm neck welds: U = 1.526 (the welds' stress), 1.500 and 1.500 (their
// throat, 3/2): the largest starred and, failing, marked "!", the other two marked "!". Two sides
// star nothing; a case within 1 marks nothing; a tolerance of 5 % carries 1.03 without a mark.
TEST(UtilisationTable, EveryMarkOfATableStandsInItsLegend)
{
    enum Writer { SIDES, SPLICE, JOINT };
    const std::string star = "\xCEH*\xCEr) maximale Ausnutzung", alert = "\xCEH!\xCEr) Nachweis nicht erf\x81llt";
    const struct {
        const char* name;
        Writer writer;
        int both;
        double U[3];
        double tolerance;
        std::string marks;   // the legend's line of marks
    } cases[] = {
        {"one side, two failed cases below the largest", SIDES, 0, {1.526, 1.5, 1.5}, 0.0, star + ";  " + alert},
        {"one side, every case within 1", SIDES, 0, {0.9, 0.5, 0.7}, 0.0, star},
        // 1.2, the largest, fails: starred and marked "!".
        {"one side, 1.03 within a tolerance of 5 %", SIDES, 0, {1.2, 1.03, 0.7}, 5.0, star + ";  " + alert},
        {"two sides", SIDES, 1, {1.526, 1.5, 0.5}, 0.0, alert},
        {"splice table", SPLICE, 0, {1.526, 1.5, 0.5}, 0.0, ", " + star + ";  " + alert},
        {"splice table within 1", SPLICE, 0, {0.9, 0.5, 0.5}, 0.0, ", " + star},
        {"result table of two sides", JOINT, 1, {1.526, 1.5, 0.5}, 0.0, star + ";  " + alert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Proof_Joint p(3);
        p.j.print_control.tolerance = c.tolerance;
        p.j.geometry.sides = c.both ? JOINT_SIDES_BOTH : JOINT_SIDE_RIGHT;
        for (int k = 0; k < 3; ++k) {
            for (int s = 0; s <= c.both; ++s) {
                p.Summary(k, s)->U_Neck_Welds = c.U[k];
                p.Summary(k, s)->U_Side = c.U[k];
                p.Summary(k, s)->U_Splice_Plates = c.U[k];
            }
            Set_Case_U_Joint(p.j, k, c.U[k]);
        }
        Restart_OLI_Writer();
        List_Capture list;
        if (c.writer == SIDES) {
            Print_Utilisation_Table(&p.j, list.file, "");
        } else if (c.writer == SPLICE) {
            p.j.geometry.splice_offset = 0.5;
            Print_Splice_Utilisation(&p.j, list.file);
        } else {
            p.j.geometry.config = JOINT_BEAM_TO_COLUMN;
            p.j.input_state = 1;
            Print_Result_Table(&p.j, list.file);
        }
        const std::string text = list.Text();
        const size_t table = text.find("#SHOWTABLE"), legend = text.find("#END_OF_TEXT", table);
        ASSERT_NE(legend, std::string::npos) << text;
        const std::string rows = text.substr(table, legend - table), after = text.substr(legend);
        // A failing maximum carries both marks ("*!").
        const bool starred = rows.find("\xCEH*") != std::string::npos, alerted = rows.find("!\xCEr") != std::string::npos;
        EXPECT_EQ(starred, !c.both || c.writer == JOINT) << rows;
        EXPECT_EQ(alerted, c.marks.find(alert) != std::string::npos) << rows;
        EXPECT_NE(after.find(c.marks + "\n"), std::string::npos) << after;
        if (!alerted) {
            EXPECT_EQ(after.find("\xCEH!\xCEr)"), std::string::npos) << after;
        }
    }
}

namespace {

enum Marks_Writer { MARKS_SIDES, MARKS_SPLICE, MARKS_JOINT };

// The list text of one of the three tables with a governing U column, for three cases of one side
// whose U are given, after a computation that failed or not.
std::string Marks_Table_Of(Marks_Writer writer, const double U[3], bool failed_run)
{
    Proof_Joint p(3);
    p.j.results_flag = failed_run ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        p.Summary(k)->U_Neck_Welds = U[k];
        p.Summary(k)->U_Side = U[k];
        p.Summary(k)->U_Splice_Plates = U[k];
        Set_Case_U_Joint(p.j, k, U[k]);
    }
    Restart_OLI_Writer();
    List_Capture list;
    if (writer == MARKS_SIDES) {
        Print_Utilisation_Table(&p.j, list.file, "");
    } else if (writer == MARKS_SPLICE) {
        p.j.geometry.splice_offset = 0.5;
        Print_Splice_Utilisation(&p.j, list.file);
    } else {
        p.j.geometry.config = JOINT_BEAM_TO_COLUMN;
        p.j.geometry.sides = JOINT_SIDES_BOTH;
        p.j.input_state = 1;
        Print_Result_Table(&p.j, list.file);
    }
    return list.Text();
}

}  // namespace

// One marking rule in every table: the largest U carries "*", a U the verdict fails carries "!",
// and the largest U that fails carries both ("1.526*!", red as every failing cell, the figure one
// place to the left so that the cell keeps its eight characters); the legend explains both.
TEST(UtilisationTable, FailingMaximumCarriesBothMarks)
{
    const double U[3] = {1.526, 1.5, 0.5};
    const std::string red = "\xCE{C 1 230 0 0}", reset = "\xCE{C 768}";
    for (Marks_Writer writer : {MARKS_SIDES, MARKS_SPLICE, MARKS_JOINT}) {
        SCOPED_TRACE(writer);
        const std::string text = Marks_Table_Of(writer, U, false);
        EXPECT_NE(text.find(red + " 1.526\xCEH*!\xCEr" + reset), std::string::npos) << text;
        EXPECT_NE(text.find(red + "  1.500\xCEH!\xCEr" + reset), std::string::npos) << text;
        EXPECT_NE(text.find("\xCEH*\xCEr) maximale Ausnutzung;  \xCEH!\xCEr) Nachweis nicht erf\x81llt\n"), std::string::npos)
            << text;
    }
}

// A legend explains only the marks that stand: after a failed computation no U is the maximum and
// none is starred, so "*) maximale Ausnutzung" stands in no legend; a failing case keeps its "!"
// and its line of the legend, and a table without any mark has no line of marks.
TEST(UtilisationTable, FailedComputationLegendHasNoStar)
{
    const double failing[3] = {0.6, 1.5, 0.5}, within[3] = {0.6, 0.5, 0.4};
    for (Marks_Writer writer : {MARKS_SIDES, MARKS_SPLICE, MARKS_JOINT}) {
        SCOPED_TRACE(writer);
        const std::string one = Marks_Table_Of(writer, failing, true);
        EXPECT_EQ(one.find("\xCEH*"), std::string::npos) << one;
        EXPECT_EQ(one.find("maximale Ausnutzung"), std::string::npos) << one;
        EXPECT_NE(one.find("\xCEH!\xCEr) Nachweis nicht erf\x81llt\n"), std::string::npos) << one;
        const std::string none = Marks_Table_Of(writer, within, true);
        EXPECT_EQ(none.find("maximale Ausnutzung"), std::string::npos) << none;
        EXPECT_EQ(none.find("Nachweis nicht erf\x81llt"), std::string::npos) << none;
        EXPECT_EQ(none.find(", \n"), std::string::npos) << none;
    }
}
