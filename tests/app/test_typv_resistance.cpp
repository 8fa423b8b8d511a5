// Resistances of a run without loads: each one the summary states is the largest load of its
// action that the complete proofs of a computation with loads carry (99 % carried, 101 % not),
// named with the check that limits it and printed beside the component method's value.
#include "typv_actions.h"
#include "typv_fixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>
#include <vector>

#include "app/typv_calc.h"
#include "text/cp850.h"
#include "material/profile_library.h"
#include "support/oli_capture.h"

namespace {
using Accepted = TypV_Test;

// Every resistance the run states is stated to 0.1 kN or kNm, carried at exactly that value and
// not carried 0.5 % above it; returns how many it states.
int Check_Stated_Resistances(TypV_IM_Record *r)
{
    Compute_Resistances(r);
    double stated[std::size(TypV_Actions)];
    for (size_t i = 0; i < std::size(TypV_Actions); ++i) stated[i] = r->*TypV_Actions[i].field;
    int count = 0;
    for (size_t i = 0; i < std::size(TypV_Actions); ++i) {
        if (stated[i] <= 0.001) continue;
        ++count;
        EXPECT_NEAR(stated[i] * 10.0, std::round(stated[i] * 10.0), 1e-6) << TypV_Actions[i].name << " = " << stated[i];
        EXPECT_TRUE(Carries(r, TypV_Actions[i], stated[i])) << TypV_Actions[i].name << " = " << stated[i];
        EXPECT_FALSE(Carries(r, TypV_Actions[i], 1.005 * stated[i])) << TypV_Actions[i].name << " = " << stated[i];
    }
    return count;
}

// The sample positions as they are shipped, whatever they hold: a position whose column does
// not take the row's gauge states no resistance (the summary says why), the others do.
TEST_F(Accepted, SamplePositionsCarryTheirStatedResistances)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto &entry : std::filesystem::directory_iterator(PROJECT_DATA_DIR "/sample"))
        if (entry.path().extension() == ".INP") inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty());
    int stated = 0;
    for (const auto &path : inputs) {
        SCOPED_TRACE(path.filename().string());
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        const int read = Read_TypV_IM_Input(f, &record);
        std::fclose(f);
        ASSERT_EQ(read, 0);
        stated += Check_Stated_Resistances(&record);
    }
    EXPECT_GE(stated, 4);
}

struct Position {
    int id, grade, bolt_class, connection_type;
    const char *column;
};

// Positions from catalogue rows: beam-to-column on columns whose flange takes the row's gauge,
// and splices, in S235 and S355 with bolts 8.8 and 10.9.
TEST_F(Accepted, CataloguePositionsCarryTheirStatedResistances)
{
    const Position positions[] = {
        {10050, 0, 6, 0, "HE180B"},   // IPE 300 extended, M20 10.9, w = 70 mm
        {10049, 0, 6, 0, "HE180A"},   // IPE 300 flush
        {10049, 0, 6, 1, ""},         // IPE 300 flush splice
        {10051, 0, 6, 1, ""},         // IPE 300 extended at both ends, splice
        {10050, 2, 6, 0, "HE180B"},   // S355 IPE 300 extended, M24 10.9, w = 80 mm
        {10049, 2, 5, 1, ""},         // S355 IPE 330 flush splice, M24 8.8
        {10049, 0, 6, 0, "HEB160"},   // the positions worked by hand in test_whole_positions.cpp
        {10099, 0, 6, 0, "HEB280"},
        {10086, 0, 6, 0, "HEB300"},
        {10084, 0, 6, 0, "HEA180"},
    };
    for (const Position &p : positions) {
        SCOPED_TRACE(testing::Message() << p.id << " grade " << p.grade << " column " << p.column);
        Choose_Row(p.id, p.grade, p.bolt_class);
        record.connection_type = p.connection_type;
        if (*p.column) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, p.column), 0);
            record.column.Material.Grade_Index = p.grade;
        }
        EXPECT_GE(Check_Stated_Resistances(&record), 4);
    }
}
}

namespace {
struct Listed : TypV_Test {
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
    }
    std::string Compute_Listed()
    {
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        return Convert_CP850_To_UTF8(list.Text());
    }
    static int Count(const std::string &text, const std::string &part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

// IPE 300 splice extended at both ends (row 10051, S235, M20 10.9), resistances only. The shear resistance the proofs
// accept is half the beam's plastic shear resistance (EN 1993-1-1 6.2.8: above it the bending
// resistance is reduced, and the proofs with loads take V_Ed <= 0.5 V_pl,Rd):
//   A_v = A - 2 b t_f + (t_w + 2 r) t_f = 5381 - 2*150*10.7 + (7.1 + 2*15)*10.7 = 2568.0 mm²
//   V_pl,Rd = A_v f_y / (sqrt(3) gamma_M0) = 2568.0 * 235 / 1.7321 = 348.41 kN;  0.5 V_pl,Rd = 174.21 kN,
// stated rounded down to 174.2 kN (a proof counts U up to 1.001 as 1, the stated value stays below).
// The component method's V_j,Rd beside it is the smaller of the web weld (EN 1993-1-8 4.5.3.3,
// a_w = 4 mm on both faces of the straight web h - 2 t_f - 2 r = 300 - 21.4 - 30 = 248.6 mm):
//   f_vw,d = f_u / (sqrt(3) beta_w gamma_M2) = 360 / (1.7321*0.8*1.25) = 207.85 N/mm²
//   F_w,Rd = 207.85 * 4 * 2 * 248.6 = 413.4 kN
// and the bolts of the five rows (two M20 10.9 each, the shank in the shear plane, every row
// keeping 1 - 1/1.4 = 0.2857 of its shear resistance beside full tension, Table 3.4):
//   F_v,Rd = 0.6 * 1000 * 314.16 / 1.25 = 150.8 kN;  rows 2-4: 2 * 0.2857 * 150.8 = 86.2 kN each
//   the end rows bear at an end of a plate (e_1 = 35, e_2 = (160 - 105)/2 = 27.5, d_0 = 22,
//   t_p = 20): row 1 on this beam's plate towards its upper edge, row 5 on the other beam's plate
//   towards its lower edge (EN 1993-1-8 3.7(1): each bolt with the weaker plate):
//   k_1 = min(2.8*27.5/22 - 1.7, 2.5) = 1.8, alpha_b = 35/66 = 0.530,
//   F_b,Rd = 1.8 * 0.530 * 360 * 20 * 20 / 1.25 = 110.0 kN;  rows 1 and 5: 2 * 0.2857 * 110.0 = 62.8 kN
//   sum F_vr,Rd = 2 * 62.8 + 3 * 86.2 = 384.2 kN < 413.4 kN
TEST_F(Listed, SpliceShearIsHalfThePlasticShearResistance)
{
    Choose_Row(10051);
    record.connection_type = 1;
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_NONE);
    const std::string text = Compute_Listed();
    EXPECT_NEAR(record.V_j_Rd, 174.2, 1e-9);
    const std::string summary = text.substr(text.rfind("Endergebnis"));
    // Every unit case with shear gives the same rows; the first of them is named.
    EXPECT_NE(summary.find(",  Komponentenmethode 384.2 kN (Lk 1)\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("begrenzt durch U╬\\pl╬r: Ausnutzung aus Schub (plastisch)\n"), std::string::npos) << summary;
}

// A resistance run judges its unit loads first: that section says so, and "Endergebnis" is the
// summary of resistances alone. The head states the grade each part is computed with: beam and
// end plate (IPE 300, 20 mm) the joint's S235, the column (HE 180 B, t_f = 14 mm) and its
// stiffeners (t = t_fb = 10.7 mm) the column's grade of the input, the joint's where it names
// none; f_y and f_u of the range t <= 40 mm (EN 1993-1-1 Table 3.1: S235 235/360, S355 355/490).
TEST_F(Listed, UnitLoadResultAndColumnGrade)
{
    const std::string joint = "  ╬tTräger: ╬tS235,  f╬\\y╬r = 235 N/mm²,  f╬\\u╬r = 360 N/mm²  (Stahlgüte des Anschlusses)\n"
                              "  ╬tStirnplatte: ╬tS235,  f╬\\y╬r = 235 N/mm²,  f╬\\u╬r = 360 N/mm²  (Stahlgüte des Anschlusses)\n";
    struct Case {
        int column_grade, user_values, stiffeners;
        std::string column;   // the lines of column and stiffeners
    };
    const Case cases[] = {
        {0, 0, 0, "  ╬tStütze: ╬tS235,  f╬\\y╬r = 235 N/mm²,  f╬\\u╬r = 360 N/mm²  (Eingabe der Stütze)\n"},
        {2, 0, 1,
         "  ╬tStütze: ╬tS355,  f╬\\y╬r = 355 N/mm²,  f╬\\u╬r = 490 N/mm²  (Eingabe der Stütze)\n"
         "  ╬tStegsteifen: ╬tS235,  f╬\\y╬r = 235 N/mm²,  f╬\\u╬r = 360 N/mm²  (die kleinere der Güten von Stütze und "
         "Anschluss: die des Anschlusses)\n"},
        // Row 27 of the grade table exists only with the engineer's values: no grade is named.
        {27, 0, 0,
         "  ╬tStütze: ╬tS235,  f╬\\y╬r = 235 N/mm²,  f╬\\u╬r = 360 N/mm²  (Stahlgüte des Anschlusses, die Eingabe der "
         "Stütze nennt keine)\n"},
        {0, 1, 0, "  ╬tStütze: ╬tStahlparameter,  f╬\\y╬r = 300 N/mm²,  f╬\\u╬r = 440 N/mm²  (Eingabe der Stütze)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        Choose_Row(10050);
        record.connection_type = 0;
        ASSERT_EQ(Set_Profile_By_Name(&record.column, "HE180B"), 0);
        record.stiffeners = c.stiffeners;
        Material_Record &m = record.column.Material;
        m.Grade_Index = c.column_grade;
        m.User_Values = c.user_values;
        if (c.user_values) m.Fy_40 = 300, m.Fu_40 = 440;
        Init_Load_Cases(&record.loads, 1, LOAD_KIND_NONE);
        const std::string text = Compute_Listed();
        EXPECT_NE(text.find(" Gerechnet wird mit den Stahlgüten:\n" + joint + c.column), std::string::npos) << text.substr(0, 3000);
        // Headings, not their bookmarks, end with the reset "╬r".
        EXPECT_EQ(Count(text, "Ergebnis der Einheitslastfälle╬r"), 1);
        EXPECT_EQ(Count(text, "Endergebnis╬r"), 1);
        EXPECT_LT(text.find("Ergebnis der Einheitslastfälle╬r"), text.find("Endergebnis╬r"));
        // Every resistance has its line, also one the component method could not give.
        const std::string summary = text.substr(text.find("Endergebnis╬r"));
        for (const char *label : {"Momententragfähigkeit (M+):", "Momententragfähigkeit (M-):", "Zugtragfähigkeit:", "Drucktragfähigkeit:", "Querkrafttragfähigkeit:"})
            EXPECT_EQ(Count(summary, label), 1) << label << "\n" << summary;
        // The two-line label of the section's moment resistance resets its emphasis; an escape
        // byte alone at a line end shows as a damaged escape in the list.
        EXPECT_EQ(Count(summary, "Momententragfähigkeit╬r\n"), 1) << summary;
        EXPECT_EQ(text.find("╬\n"), std::string::npos);
    }
}

// A list of resistances alone ends its proof with its final result, as a list with loads does:
// "Endergebnis" follows the unit cases' result and stands before the closing sections (rules and
// literature), in every result mode. Under unit loads no combination governs: the modes that show
// the governing combination (table with detail 1, "maßgebende Lastkombination") name none so and
// list every unit case instead.
TEST_F(Listed, ResultsOnlyListEndsItsProofWithTheFinalResult)
{
    for (int mode : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        Choose_Row(10051);
        record.connection_type = 1;
        record.print_control.result_mode = mode;
        record.print_control.detail = 1;
        record.print_control.rules = 1;
        Init_Load_Cases(&record.loads, 1, LOAD_KIND_NONE);
        const std::string text = Compute_Listed();
        const size_t unit = text.find("Ergebnis der Einheitslastfälle╬r"), final = text.find("Endergebnis╬r"),
                     rules = text.find("Vorschriften╬r");
        ASSERT_NE(unit, std::string::npos);
        ASSERT_NE(final, std::string::npos);
        ASSERT_NE(rules, std::string::npos);
        EXPECT_LT(unit, final);
        EXPECT_LT(final, rules);
        EXPECT_EQ(Count(text, "Endergebnis╬r"), 1);
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(Lk \d+ \(maßgebend\))"))) << text.substr(rules);
        for (int k = 1; k <= 6; ++k)
            EXPECT_NE(text.find("Lk " + std::to_string(k) + ": "), std::string::npos) << k;
    }
}

// IPE 300 splice (row 10049) under V_d = 360 kN alone: the compression flange's component
// (EN 1993-1-1 6.2.8) has no yield strength left,
//   rho = (2 V_Ed / V_pl,Rd - 1)² = (2*360/348.4 - 1)² = 1.138,  f_y* = (1 - rho) f_y = -32.4 N/mm² <= 0,
// so the joint's resistances cannot be computed. The case still ends with its result: the
// reason, the utilisation of the plastic section check at the cut made before it, and the verdict.
//   V_pl,Rd = A_v f_y / (sqrt 3 gamma_M0) = 2568 * 235 / 1.732 = 348.4 kN (EN 1993-1-1 6.2.6),
//   U = 360 / 348.4 = 1.033
TEST_F(Listed, CaseWithoutResistancesEndsWithAVerdict)
{
    Choose_Row(10049);
    record.connection_type = 1;
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_PLANE);
    record.loads.plane_cases[0].values[2] = 360e3;
    const std::string text = Compute_Listed();
    EXPECT_EQ(record.error_flag, 1);
    const size_t result = text.rfind("Nachweisergebnis");
    ASSERT_NE(result, std::string::npos);
    const std::string tail = text.substr(result);
    EXPECT_NE(tail.find("Nachweise nicht möglich: Fehler bei der Berechnung der Grundkomponente(n) 7"
                        " (V╬\\Ed╬r ‗ V╬\\pl,Rd╬r: f╬\\y╬r* = (1-╦)╬/.╬rf╬\\y╬r ¾ 0)"), std::string::npos) << tail;
    const std::string max_U = "Maximale Ausnutzung: max U ‗ ";
    const size_t at = tail.find(max_U);
    ASSERT_NE(at, std::string::npos) << tail;
    EXPECT_NEAR(std::stod(tail.substr(at + max_U.size(), 5)), 1.033, 0.005) << tail;
    const std::string verdict = " (geführte Nachweise)  ê  nicht erfüllt";
    EXPECT_EQ(tail.substr(at + max_U.size() + 5, verdict.size()), verdict) << tail;
    EXPECT_NE(tail.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos) << tail;
}
}
