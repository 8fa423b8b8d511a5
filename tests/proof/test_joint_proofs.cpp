// Proofs of a joint side against hand calculations to EN 1993-1-8 6.2.7 and Table 3.4: bending
// with the 5 % rule of 6.2.7.1(2), the missing resistance, the near-1 rule, the bolt-shear
// reduction for the actual bending utilisation and the M-N-V branch.
#include <gtest/gtest.h>

#include <cmath>

#include "joint/joint_datacheck.h"
#include "joint/side_case_model.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"
#include "proof/joint_proofs.h"
#include "proof/proof_clauses.h"
#include "proof_fixtures.h"
#include "graphics/oli_heading.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "support/oli_capture.h"
#include "base/utilisation_rule.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// The default HE 280 A end-plate joint (right side only), one load case, bending proof only.
struct Proof_Case {
    Proof_Joint p;
    Joint_Side_Result_Record& r = p.Side(0);
    Proof_Case()
    {
        Set_Joint_Geometry_Defaults(&p.j.geometry);
        p.j.geometry.sides = JOINT_SIDE_RIGHT;
        p.j.bending_resistance = 1;
        p.j.shear_bolts = 1;
        p.j.partial_forces = p.j.weld_proofs = p.j.web_stiffener_proof = 0;
        p.j.shear_field_proof = p.j.plate_buckling_proof = 0;
        p.j.nonzero_case_count = 1;
        Fill_Side_Case_Model(&p.j, 0, 0, &p.j.results[0], 0);
        r.M_j_Rd = 200 * kNm;
        r.N_j_t_Rd = 500 * kN;
        r.N_j_c_Rd = 800 * kN;
    }
    int Run(FILE* list = nullptr, int depth = 0)
    {
        Joint_Heading_Level = 1;
        return Check_Joint_Proofs(&p.j, 0, &p.j.results[0], 0, nullptr, list, depth, 0);
    }
    double z_bu()
    {
        double z = 0;
        Calc_Inner_Lever_Arm(&p.j.geometry, 0, &r, nullptr, &z, nullptr, 0);
        return z;
    }
};

}  // namespace

TEST(JointProofs, BendingAlone)
{
    Proof_Case c;
    c.r.M_d = 100 * kNm;
    EXPECT_EQ(c.Run(), 0);
    EXPECT_DOUBLE_EQ(c.r.U_Bending, 0.5);
    EXPECT_DOUBLE_EQ(c.r.U_Side, 0.5);
    EXPECT_DOUBLE_EQ(c.p.j.results[0].U_Joint, 0.5);
}

// HE 280 A: A = 9726 mm2 (9.73e3 by the table), f_y 235, gamma_M0 1.0: 5 % N_pl,Rd = 114.3 kN.
TEST(JointProofs, NormalForceUpToFivePercentIsNeglected)
{
    Proof_Case section;
    const Profile_Record& b = section.r.beam_data.joint_section;
    const double N5 = 0.05 * b.A * b.Material.Fy / 1.0;
    ASSERT_NEAR(N5, 0.05 * 9726 * 235, 0.01 * N5);
    {
        Proof_Case c;
        c.p.j.gamma_m.Gamma_M0 = 1.0;
        c.r.M_d = 100 * kNm;
        c.r.N_d = -100 * kN;     // tension below 5 %: moment about the centre of compression
        c.Run();
        EXPECT_NEAR(c.r.U_Bending, (100 * kNm + 100 * kN * c.z_bu()) / (200 * kNm), 1e-9);
    }
    {
        Proof_Case c;
        c.p.j.gamma_m.Gamma_M0 = 1.0;
        c.r.M_d = 100 * kNm;
        c.r.N_d = -150 * kN;     // above 5 %: M_Ed = M_d and N_Ed / N_j,t,Rd added (6.2.7.1(3))
        c.Run();
        EXPECT_NEAR(c.r.U_Bending, 0.5 + 150.0 / 500.0, 1e-9);
    }
}

TEST(JointProofs, MissingResistanceFailsAndTheFailureStays)
{
    Proof_Case c;
    c.r.M_d = 100 * kNm;
    c.r.M_j_Rd = 0.0;
    c.r.U_Side = 0.4;
    EXPECT_EQ(c.Run(), 1);
    EXPECT_EQ(c.r.U_Bending, -1.0);
    EXPECT_EQ(c.r.U_Side, -1.0);
    EXPECT_EQ(c.p.j.results[0].U_Joint, -1.0);
}

// M_j,Rd = 200 kNm: M = 200.0001 kNm (U = 1.0000005, within a millionth) is stored as 1; 200.1 kNm
// (1.0005) and 200.2 kNm (1.001) are kept as they are and fail.
TEST(JointProofs, UtilisationJustAboveOneIsStoredAsOne)
{
    struct Case { double M, U; } cases[] = {{200.0001 * kNm, 1.0}, {200.1 * kNm, 1.0005}, {200.2 * kNm, 1.001}};
    for (const Case& x : cases) {
        Proof_Case c;
        c.r.M_d = x.M;
        c.Run();
        EXPECT_NEAR(c.r.U_Bending, x.U, 1e-12);
    }
}

// Three rows, the last one in shear: F_v,Rd 100 kN per row, F_tr,Rd 50 kN in that row, two bolts
// M20 10.9 with F_t,Rd 141.1 kN each. U_m 0.5: f_v = 1 - 0.5 * 50 / (1.4 * 282.2) = 0.93672,
// V_j,Rd = 93.672 kN, V_Ed 50 kN: U_v = 0.53378.
TEST(JointProofs, BoltShearIsReducedForTheActualBendingUtilisation)
{
    Proof_Case c;
    c.r.M_d = 100 * kNm;
    c.r.V_d = 50 * kN;
    c.r.V_j_Rd = 100 * kN;
    c.r.shear_rows = 1;
    for (int i = 0; i < 3; ++i) c.r.F_vr_Rd_unreduced[i] = 100 * kN;
    c.r.F_tr_Rd[2] = 50 * kN;
    c.r.F_t_Rd_row_bolts = 282.2 * kN;
    EXPECT_EQ(c.Run(), 0);
    const double f_v = 1.0 - 0.5 * 50.0 / (1.4 * 282.2);
    EXPECT_NEAR(c.r.V_j_Rd, 100 * kN * f_v, 1e-6);
    EXPECT_NEAR(c.r.U_Bolt_Shear, 50.0 / (100.0 * f_v), 1e-9);
    EXPECT_NEAR(c.r.U_Bolt_Shear, 0.53378, 5e-5);
    // Without shear rows nothing divides by zero: V_j,Rd 0 and no bolt-shear utilisation.
    Proof_Case d;
    d.r.M_d = 100 * kNm;
    d.r.V_d = 50 * kN;
    d.r.V_j_Rd = 100 * kN;
    d.r.shear_rows = 0;
    d.r.F_tr_Rd[2] = 50 * kN;
    for (int i = 0; i < 3; ++i) d.r.F_vr_Rd_unreduced[i] = 100 * kN;
    d.Run();
    EXPECT_DOUBLE_EQ(d.r.U_Bolt_Shear, 0.5);
}

// A row in shear is reduced by the tension resistance of its own bolts (EN 1993-1-8 Table 3.4), as
// the component method reduces it. Four bolts per row M20 8.8, F_t,Rd = 0.9*800*245/1.25 = 141.12 kN
// per bolt: 564.48 kN a full row, 282.24 kN the last row of two bolts, the one in shear. F_v,Rd and
// F_tr,Rd 200 kN, U_m = 160/200 = 0.8, V_Ed = 150 kN:
// f_v = 1 - 0.8*200/(1.4*282.24) = 0.59508, V_j,Rd = 119.02 kN, U = 1.260 (with the full row's
// 564.48 kN: f_v = 0.79754, V_j,Rd = 159.51 kN, U = 0.940 passed). A row of four keeps the full row.
TEST(JointProofs, BoltShearIsReducedByTheTensionOfTheRowsOwnBolts)
{
    const struct {
        int last_row_bolts;
        double F_t_Rd;
    } cases[] = {{2, 282.24}, {4, 564.48}};
    for (const auto& k : cases) {
        Proof_Case c;
        c.p.j.geometry.side[0].bolts_per_row = 4;
        const int bolts[3] = {4, 4, k.last_row_bolts};
        for (int i = 0; i < 3; ++i) {
            c.r.row_bolts[i] = bolts[i];
            c.r.F_vr_Rd_unreduced[i] = 200 * kN;
            c.r.F_tr_Rd[i] = 200 * kN;
        }
        c.r.M_d = 160 * kNm;
        c.r.V_d = 150 * kN;
        c.r.V_j_Rd = 200 * kN;
        c.r.shear_rows = 1;
        c.r.F_t_Rd_row_bolts = 4 * 141.12 * kN;
        Joint_Heading_Level = 1;
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(c.Run(list.file, 2), 0);
        const double f_v = 1.0 - 0.8 * 200.0 / (1.4 * k.F_t_Rd);
        EXPECT_NEAR(c.r.V_j_Rd, 200 * kN * f_v, 1e-6) << k.last_row_bolts;
        EXPECT_NEAR(c.r.U_Bolt_Shear, 150.0 / (200.0 * f_v), 1e-9) << k.last_row_bolts;
        // The row's own sum is printed where the rows differ.
        EXPECT_EQ(list.Text().find("F\xCE\\t,Rd\xCEr = 282.2 kN\n") != std::string::npos, k.last_row_bolts == 2)
            << list.Text();
    }
    EXPECT_NEAR(150.0 / (200.0 * (1.0 - 0.8 * 200.0 / (1.4 * 282.24))), 1.260, 5e-4);
    EXPECT_NEAR(150.0 / (200.0 * (1.0 - 0.8 * 200.0 / (1.4 * 564.48))), 0.940, 5e-4);
}

TEST(JointProofs, MNVTakesTheComponentMethodsUtilisation)
{
    Proof_Case c;
    c.p.j.geometry.opt_mnv_interaction = 1;
    c.r.M_d = 100 * kNm;
    c.r.U_mnv = 0.77;
    c.r.V_d = 50 * kN;
    c.r.V_j_Rd = 100 * kN;
    c.Run();
    EXPECT_DOUBLE_EQ(c.r.U_Bending, 0.77);
    EXPECT_EQ(c.r.U_Bolt_Shear, 0.0);    // no bolt-shear check in the M-N-V branch
    EXPECT_DOUBLE_EQ(c.r.U_Side, 0.77);
}

TEST(JointProofs, NoLoadedCaseWritesOneLineAndKeepsTheLevel)
{
    Proof_Case c;
    c.p.j.nonzero_case_count = 0;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(c.Run(list.file, 1), 0);
    EXPECT_EQ(Joint_Heading_Level, 1);
    EXPECT_NE(list.Text().find("keine Belastung vorhanden  \x88  Nachweise werden nicht gef\x81hrt"), std::string::npos);
}

// A check cites its clause beside its verdict when the print control asks for the code
// references ("Vorschriften"), and only then: M_Ed/M_j,Rd is EN 1993-1-8, 6.2.7.1(1), Eq. (6.22).
TEST(JointProofs, ChecksCiteTheirClauseWhenTheCodesAreAskedFor)
{
    for (int rules : {1, 0}) {
        Proof_Case c;
        c.p.j.print_control.rules = rules;
        c.r.M_d = 150 * kNm;
        Restart_OLI_Writer();
        List_Capture list;
        c.Run(list.file, 1);
        const std::string text = list.Text();
        const std::size_t at = text.find("M\xCE\\Ed\xCEr/M\xCE\\j,Rd\xCEr = 0.750  <  1  ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(line.find("\xCEr  (DIN EN 1993-1-8, 6.2.7.1(1), Gl. (6.22))") != std::string::npos, rules == 1) << line;
    }
}

// The M-N-V branch's line U_MNV with its clause, cited on, as the branch writes it in paragraphs of
// style 4 from the left edge and from an indent of 4 cm: where the whole line fits the list's width
// it stands with its clause (0.851 ok and 1.001 nicht ok !! from the edge); where it would not (from
// the indent, 1.001 nicht ok !! and 1.001 ok with a tolerance's note), the clause stands on a line of
// its own under it. The pages set every line at the paragraph's natural size: none in smaller type
// to fit, as they set a line a little too wide.
TEST(JointProofs, RatioLineWithItsClauseKeepsTheTypeOfTheLinesAroundIt)
{
    const struct {
        double U, tolerance, indent;
        bool beside;
    } cases[] = {{0.851, 0.0, 0.0, true}, {1.001, 0.0, 0.0, true}, {1.001, 0.0, 4.0, false}, {1.001, 2.0, 4.0, false}};
    const std::string clause = "(DIN EN 1993-1-8, 6.2.7; MNV-Interaktion nach Vandermeer)";
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.U) + " from " + std::to_string(k.indent) + " cm");
        Joint_Record joint{};
        joint.print_control.rules = 1;
        Restart_OLI_Writer();
        List_Capture list;
        Set_OLI_Para_Indent(k.indent);
        {
            const Utilisation_Tolerance_Scope tolerance(k.tolerance);
            Printf_OLI(list.file, "Gesamttragfähigkeit\n");
            Print_Proof_Line(&joint, list.file, CLAUSE_MNV, "U" OLI_SUB "MNV" OLI_RST " = %s",
                             Get_Utilisation_Proof_Text(k.U).c_str());
            Printf_OLI(list.file, "Nächste Zeile\n");
        }
        End_OLI_Paragraph(list.file);
        const std::string text = list.Text();
        const std::size_t at = text.find(" U\xCE\\MNV\xCEr = ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(line.find(clause) != std::string::npos, k.beside) << line;
        if (!k.beside) {
            EXPECT_NE(text.find(line + "\n " + clause + "\n"), std::string::npos) << text;
        }
        OLI_Document document;
        std::string error;
        ASSERT_EQ(Parse_OLI_Document(text, &document, &error), 0) << error;
        OLI_Pages pages;
        Layout_OLI_Pages(document, "", &pages);
        // Every text of the paragraph but the index is set at the style's em.
        const double em = OLI_Style_Em_CM(4);
        int checked = 0;
        for (const Page& page : pages.pages)
            for (const Page_Item& item : page.items)
                if (item.kind == Page_Item_Kind::Text && item.text != "MNV" && item.y > 2.4 && item.y < 28.2) {
                    EXPECT_NEAR(item.size, em, 1e-9) << item.text;
                    ++checked;
                }
        EXPECT_GE(checked, 5);
    }
}

TEST(JointProofs, ResultSectionListsFailuresAtDepthZero)
{
    Proof_Case c;
    c.r.M_d = 250 * kNm;
    Restart_OLI_Writer();
    Init_OLI_Headings(0, 0, 1);  // numbered headings with the number before the text, as the program sets them
    List_Capture list;
    c.Run(list.file, 0);
    EXPECT_EQ(Joint_Heading_Level, 1);
    list.Text();
    const std::string not_ok = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";
    EXPECT_NE(list.Blocks().find(". Nachweis der Anschlusstragf\x84higkeit\n#END_OF_TEXT\n0x0\n-1\n\n"
                                 "#SHOWPARA\n0x40\n4\n0x2\n2 13\n-1\n"
                                 " M\xCE\\Ed\xCEr = M\xCE\\d\xCEr = 250.00 kNm\n"
                                 " M\xCE\\Ed\xCEr/M\xCE\\j,Rd\xCEr = 1.250  >  1  " + not_ok +
                                 "\xCEr  (DIN EN 1993-1-8, 6.2.7.1(1), Gl. (6.22))\n"),
              std::string::npos)
        << list.Blocks();
    EXPECT_NE(list.Blocks().find(". Nachweisergebnis\n#END_OF_TEXT\n0x0\n-1\n\n#SHOWPARA\n0x0\n4\n-1\n"
                                 " Maximale Ausnutzung: max U = 1.250  >  1  " + not_ok + "\n#END_OF_TEXT\n"),
              std::string::npos)
        << list.Blocks();
}

TEST(JointProofs, ResultSectionListsFailuresAndErrors)
{
    {
        Proof_Case c;
        c.r.M_d = 250 * kNm;
        Restart_OLI_Writer();
        List_Capture list;
        c.Run(list.file, 1);
        EXPECT_NE(list.Text().find(" Versagen beim Nachweis f\x81r Biegung: U = 1.250\n"), std::string::npos);
    }
    {
        // A failed calculation: the short list names it (the intermediate plate as well).
        Proof_Case c;
        c.r.M_d = 250 * kNm;
        c.r.M_j_Rd = 0;
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(c.Run(list.file, 1), 1);
        const std::string text = list.Text();
        EXPECT_NE(text.find("\xCEHTragf\x84higkeit nicht vorhanden !!"), std::string::npos);
        EXPECT_NE(text.find("Fehler bei Berechnung der Biegetragf\x84higkeit !!"), std::string::npos);
    }
}

// A welded beam splice whose intermediate plate has no width: the plate's data check fails in the
// normal-force part; the shear part that follows does not hide it, and the short error list of a
// failed side names the plate.
TEST(JointProofs, FailedIntermediatePlateIsNamedInTheShortList)
{
    Proof_Case c;
    Joint_Geometry_Record& g = c.p.j.geometry;
    g.config = JOINT_BEAM_SPLICE;
    g.side[0].joint_type = JOINT_WELDED;
    g.intermediate_plate.T = 20;
    g.intermediate_plate.B = 0;
    g.intermediate_plate.L = 400;
    c.p.j.bending_resistance = 0;
    c.r.V_bt = 10 * kN;
    c.r.U_Side = -1.0;           // a failed section check before the proofs
    c.r.U_Stress_Beam = 0.5;
    Restart_OLI_Writer();
    List_Capture list;
    Joint_Heading_Level = 1;
    EXPECT_EQ(Check_Joint_Proofs(&c.p.j, 0, &c.p.j.results[0], 1, nullptr, list.file, 1, 0), 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Fehler beim Datencheck"), std::string::npos);
    EXPECT_NE(text.find("Fehler bei Berechnung des Zwischenblechs !!"), std::string::npos);
}

// HE 280 A with its root radii: A = 2 * 280 * 13 + 244 * 8 + (4 - pi) 24² = 9726.44 mm², gamma_M0 = 1.0:
// 5 % N_pl,Rd = 0.05 * 9726.44 * 235 = 114.2857 kN. A tension 2.2 N above it is beyond the 5 %
// (M_Ed = M_d and N_Ed counts); both figures print 114.29 at two decimals, so they take a third:
// 114.288 > 114.286.
TEST(JointProofs, NormalForceJustBeyondFivePercentPartsItsFigures)
{
    Proof_Case c;
    const Profile_Record& b = c.r.beam_data.joint_section;
    const double A = 2 * 280 * 13 + 244 * 8 + (4 - M_PI) * 24 * 24;
    ASSERT_NEAR(b.A, A, 1e-3);
    c.p.j.gamma_m.Gamma_M0 = 1.0;
    c.r.M_d = 100 * kNm;
    c.r.N_d = -(0.05 * A * 235 + 2.2);
    Restart_OLI_Writer();
    List_Capture list;
    c.Run(list.file, 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find(" = 114.288 kN  >  5%" + std::string(OLI_Times_Sign) + "N\xCE\\pl,Rd\xCEr = 114.286 kN"), std::string::npos)
        << text;
    EXPECT_NEAR(c.r.U_Bending, 0.5 + -c.r.N_d / (500 * kN), 1e-9);
}
