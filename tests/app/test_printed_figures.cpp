// The lists read as a checking engineer reads them: every line whose printed terms make its printed
// result gives it within its last digit, and every line that prints a load, a resistance and U is
// true of its figures, in the sample positions and in welded columns; and one rule for a load a
// little above its strength, whether the strength stands on the load's line or above it.
#include "typv_fixture.h"

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/typv_calc.h"
#include "base/zeb_mem.h"
#include "position_cases.h"
#include "support/oli_capture.h"
#include "support/printed_figures.h"
#include "support/verdict_lines.h"

using namespace printed_figures;

namespace {

// The reader of the sweep, on lines of the list's own bytes. Hand arithmetic:
// - 0.255 + 0.746 = 1.001, printed 1.000: a miss by its last digit; 0.2546 + 0.746 = 1.0006 is above
//   1: "1.000 ≤ 1 ok" beside it is not true of its figures, "1.001 > 1 nicht ok" is; 0.2546 + 0.756 =
//   1.0106 is 1.011, not 1.010.
// - c/t = 5.28 against max c/t = 17.45: 5.28/17.45 = 0.30258, U_c/t = 0.303, not 0.302.
// - "max U = 1.001 > 1" beside "ok" without a tolerance: a verdict its figure does not give.
// - 809.49 + 0.991·497.66 = 1302.67 against 1302.46; with 0.99058, 1302.462.
// - 2·228.38 = 456.76 against 456.75; 2·228.376 = 456.752.
// - 135.677·20.0·248.6 = 674586 N = 674.59 kN; 135.7·20.0·248.6 = 674.70 kN.
// - 10.7 + 2·√2·5.0 + 5·19.0 + 22.9 = 142.742, not 142.8; with 22.93, 142.772.
// - 218.07 kN / 142.8 mm = 1.52710 kN/mm: 1.527.
// - F_Ed = 275.27 kN > F_Rd = 275.21 kN: U = 1.000218, which three decimals print as 1.000: printed
//   "1.0002 (als kleinste Zahl über 1: 1.001) > 1 nicht ok" it is true; "1.001" alone is not the
//   value its figures give, "1.000 ≤ 1 ok" beside it is not true, nor "<" between the two (which
//   beside "1.001" alone is the second fault of its line).
// - σ = 360.1 N/mm² over f = 360.0 N/mm² printed above it: 360.1/360.0 = 1.000278, "1.0003 (als
//   kleinste Zahl über 1: 1.001)"; U = 1.000 beside it fails, and so does 1.001 alone.
// - 0.265 + 0.7354 = 1.0004: "1.0004 (als kleinste Zahl über 1: 1.001) > 1 nicht ok" holds; "1.001"
//   alone, "1.00040" (a decimal more than shows it above 1), "1.0005" (not the sum), "≤", "ok"
//   without a tolerance and a judged figure of 1.002 fail; "ok (1% Toleranz)" holds.
// - "max U = 1.010 > 1 ok (1% Toleranz)" holds (1.010 ≤ 1.01); 1.020 is beyond 1 %.
// - M_Ed = 118.53 kNm over M_j,Rd = 118.4 kNm printed above: 118.53/118.4 = 1.001098, so "1.000 ≤ 1
//   ok" fails and "1.001 > 1 nicht ok" holds; over 118.43: 1.000844, 1.001; over 118.49:
//   1.000338, "1.0003 (als kleinste Zahl über 1: 1.001)", not 1.001; over 118.6: 0.99941, 0.999,
//   not 1.000.
// - V_Ed = 25.0 kN over half of V_pl,Rd = 348.4 kN printed above: 25.0/174.2 = 0.143513, 0.144,
//   not 0.143; where 0.5·V_pl,Rd is printed as a whole it is that figure: 25.0/174.22 = 0.143497,
//   0.143; 25.0/174.2 again 0.144.
// - U_MNV prints no terms: its verdict alone, "1.0004 (...) > 1 nicht ok" holds, "1.001 > 1 ok" not.
// - Web buckling (EN 1993-1-5 7.1(1)) from η_3 = 0.700, η_1 = 0.850, η_1,lim = 0.600 printed above:
//   0.850 + (1 - 0.600)·(2·0.700 - 1)² = 0.850 + 0.4·0.16 = 0.914, not 0.913; with η_1 = 0.937,
//   1.001: "1.000 ≤ 1 ok" fails; with η_1 = 0.936, η_1,lim = 0 printed "(η_1,lim = 0)" and η_3 =
//   0.7005: 0.936 + 1·0.401² = 1.096801, 1.097; with η_1,lim = 0.600 and η_3 = 0.7005: 0.936 +
//   0.4·0.160801 = 1.0003204, "1.0003 (als kleinste Zahl über 1: 1.001)", not "1.000 ≤ 1 ok".
// - c/t = 17.455 over max c/t = 17.45: 1.0002865, "1.0003 (...)", not "1.001" alone.
TEST(Printed_Figures, TheSweepReadsWhatAChecker)
{
    const std::string times = "\xCE/.\xCEr", ok = Listed_Ok, not_ok = Listed_Not_Ok, le = "\xF3", arrow = "\x88";
    // The list's own words and symbols: the value before the smallest figure above 1, the sum of the
    // interaction, the joint's moment, resistance and ratio, the η of the web's buckling.
    const std::string least = " (als kleinste Zahl \x81" "ber 1: 1.001)", sum = "N/F + M/M = 0.265 + 0.7354 = ";
    const std::string moments = "M\xCE\\Ed\xCEr = M\xCE\\d\xCEr = 118.53 kNm\nM\xCE\\j,Rd\xCEr = \xB2(F\xCE\\tr,Rd\xCEr" + times +
                                "h\xCE\\r\xCEr) = ",
                      bending = "M\xCE\\Ed\xCEr/M\xCE\\j,Rd\xCEr = ";
    const std::string shear = "V\xCE\\pl,Rd\xCEr = A\xCE\\v\xCEr" + times + "(f\xCE\\y\xCEr/3\xCE/1/2\xCEr) / \xC0\xCE\\M0\xCEr = 348.4 kN\n"
                                 "Zur Ber\x81" "cksichtigung der Momenten-Querkraft-Interaktion V\xCE\\Ed\xCEr = 25.0 kN\n",
                      half = "0.5" + times + "V\xCE\\pl,Rd\xCEr = 0.5 " + times + " A\xCE\\v\xCEr" + times + "(f\xCE\\y\xCEr/3\xCE/1/2\xCEr) / \xC0\xCE\\M0\xCEr = ";
    const std::string eta_3 = "Ausnutzung aus Schubbeulen des Stegs \xC1\xCE\\3\xCEr = V\xCE\\Ed\xCEr/V\xCE\\bw,Rd\xCEr = ",
                      eta_1 = "Ausnutzung aus Plattenbeulen \xC1\xCE\\1\xCEr = M\xCE\\Ed\xCEr/M\xCE\\pl,Rd\xCEr = ",
                      eta_1_lim = "\xC1\xCE\\1,lim\xCEr = M\xCE\\f,Rd\xCEr/M\xCE\\pl,Rd\xCEr = ",
                      buckling = "Nachweis: \xC1\xCE\\1\xCEr + (1-\xC1\xCE\\1,lim\xCEr)" + times + "(2" + times + "\xC1\xCE\\3\xCEr-1)\xFD = ";
    const struct {
        std::string line;
        size_t failing;
    } cases[] = {
        {"N/F + M/M = 0.255 + 0.746 = 1.000  " + le + "  1  " + ok, 1},
        {"N/F + M/M = 0.2546 + 0.746 = 1.000  " + le + "  1  " + ok, 1},
        {"N/F + M/M = 0.2546 + 0.746 = 1.001  >  1  " + not_ok, 0},
        {"N/F + M/M = 0.2546 + 0.746 = 1.001  >  1  " + ok, 1},
        {"N/F + M/M = 0.2546 + 0.746 = 1.001  >  1  " + ok + "  (5% Toleranz)", 0},
        {"\xCEtc/t = 5.28,  max c/t = 17.45:  U\xCE\\c/t\xCEr = 0.302  <  1  " + ok, 1},
        {"\xCEtc/t = 5.28,  max c/t = 17.45:  U\xCE\\c/t\xCEr = 0.303  <  1  " + ok, 0},
        {"\xCEtc/t = 5.28,  max c/t = 0.81" + times + "\xBE = 0.81" + times + "21.54 = 17.45:  U\xCE\\c/t\xCEr = 0.302  <  1  " + ok, 1},
        {"Maximale Ausnutzung [Lk 1]:  max U = 1.001  >  1  " + ok, 1},
        {"Maximale Ausnutzung [Lk 1]:  max U = 1.001  >  1  " + not_ok, 0},
        {"N/F + M/M = 0.2546 + 0.756 = 1.010  >  1  " + ok + "  (1% Toleranz)", 1},
        {"W = W + x" + times + "W = 809.49 + 0.991" + times + "497.66 = 1302.46 cm\xFA,  f = 355.0 N/mm\xFD", 1},
        {"W = W + x" + times + "W = 809.49 + 0.99058" + times + "497.66 = 1302.46 cm\xFA,  f = 355.0 N/mm\xFD", 0},
        {" 2" + times + "F\xCE\\b,Rd\xCEr = 2" + times + "228.38 kN = 456.75 kN", 1},
        {" 2" + times + "F\xCE\\b,Rd\xCEr = 2" + times + "228.376 kN = 456.75 kN", 0},
        {"V = t" + times + "t" + times + "d = 135.7" + times + "20.0" + times + "248.6 = 674.59 kN", 1},
        {"V = t" + times + "t" + times + "d = 135.677" + times + "20.0" + times + "248.6 = 674.59 kN", 0},
        {"b = t + 2" + times + "2\xCE/1/2\xCEr" + times + "a = 10.7 + 2" + times + "2\xCE/1/2\xCEr" + times + "5.0 + 5" + times +
             "19.0 + 22.9 = 142.8 mm", 1},
        {"b = t + 2" + times + "2\xCE/1/2\xCEr" + times + "a = 10.7 + 2" + times + "2\xCE/1/2\xCEr" + times + "5.0 + 5" + times +
             "19.0 + 22.93 = 142.8 mm", 0},
        {"q = F/b = 218.07 kN / 142.8 mm = 1.527 kN/mm  (Lk 1)", 0},
        {"F\xCE\\Ed\xCEr = 275.27 kN  >  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.001  >  1  " + not_ok, 1},
        {"F\xCE\\Ed\xCEr = 275.27 kN  >  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.0002" + least + "  >  1  " + not_ok, 0},
        {"F\xCE\\Ed\xCEr = 275.27 kN  >  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.000  " + le + "  1  " + ok, 1},
        {"F\xCE\\Ed\xCEr = 275.27 kN  <  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.001  >  1  " + not_ok, 2},
        {"F\xCE\\Ed\xCEr = 100.00 kN  <  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 0.364  <  1  " + ok, 1},
        {"f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD\n\xCC\xCE\\1,w,Ed\xCEr = q/a = 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.000  " +
             le + "  1  " + ok, 1},
        {"f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD\n\xCC\xCE\\1,w,Ed\xCEr = q/a = 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.001  >  1  " +
             not_ok, 1},
        {"f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD\n\xCC\xCE\\1,w,Ed\xCEr = q/a = 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.0003" +
             least + "  >  1  " + not_ok, 0},
        {sum + "1.0004" + least + "  >  1  " + not_ok, 0},
        {sum + "1.001  >  1  " + not_ok, 1},
        {sum + "1.00040" + least + "  >  1  " + not_ok, 1},
        {sum + "1.0005" + least + "  >  1  " + not_ok, 1},
        {sum + "1.0004" + least + "  " + le + "  1  " + not_ok, 1},
        {sum + "1.0004" + least + "  >  1  " + ok, 1},
        {sum + "1.0004" + least + "  >  1  " + ok + "  (1% Toleranz)", 0},
        {sum + "1.0004 (als kleinste Zahl \x81" "ber 1: 1.002)  >  1  " + not_ok, 1},
        {"Maximale Ausnutzung [Lk 1]:  max U = 1.010  >  1  " + ok + "  (1% Toleranz)", 0},
        {"Maximale Ausnutzung [Lk 1]:  max U = 1.020  >  1  " + ok + "  (1% Toleranz)", 1},
        {moments + "118.4 kNm\n" + bending + "1.000  " + le + "  1  " + ok, 1},
        {moments + "118.4 kNm\n" + bending + "1.001  >  1  " + not_ok, 0},
        {moments + "118.43 kNm\n" + bending + "1.001  >  1  " + not_ok, 0},
        {moments + "118.49 kNm\n" + bending + "1.001  >  1  " + not_ok, 1},
        {moments + "118.49 kNm\n" + bending + "1.0003" + least + "  >  1  " + not_ok, 0},
        {moments + "118.6 kNm\n" + bending + "0.999  <  1  " + ok, 0},
        {moments + "118.6 kNm\n" + bending + "1.000  " + le + "  1  " + ok, 1},
        {shear + "V\xCE\\Ed\xCEr/(0.5" + times + "V\xCE\\pl,Rd\xCEr) = 0.143  <  1  " + ok, 1},
        {shear + half + "174.22 kN\nV\xCE\\Ed\xCEr/(0.5" + times + "V\xCE\\pl,Rd\xCEr) = 0.143  <  1  " + ok, 0},
        {shear + half + "174.2 kN\nV\xCE\\Ed\xCEr/(0.5" + times + "V\xCE\\pl,Rd\xCEr) = 0.143  <  1  " + ok, 1},
        {"U\xCE\\MNV\xCEr = 1.0004" + least + "  >  1  " + not_ok, 0},
        {"U\xCE\\MNV\xCEr = 1.001  >  1  " + ok, 1},
        {eta_3 + "0.700  >  0.5\n" + eta_1 + "0.850  \xF2  " + eta_1_lim + "0.600\n" + buckling + "0.914  <  1  " + ok, 0},
        {eta_3 + "0.700  >  0.5\n" + eta_1 + "0.850  \xF2  " + eta_1_lim + "0.600\n" + buckling + "0.913  <  1  " + ok, 1},
        {eta_3 + "0.700  >  0.5\n" + eta_1 + "0.937  \xF2  " + eta_1_lim + "0.600\n" + buckling + "1.000  " + le + "  1  " + ok, 1},
        {eta_3 + "0.700  >  0.5\n" + eta_1 + "0.937  \xF2  " + eta_1_lim + "0.600\n" + buckling + "1.001  >  1  " + not_ok, 0},
        {eta_3 + "0.7005  >  0.5\nAusnutzung aus Plattenbeulen \xC1\xCE\\1\xCEr = 0.936  (\xC1\xCE\\1,lim\xCEr = 0)\n" + buckling +
             "1.097  >  1  " + not_ok, 0},
        {eta_3 + "0.7005  >  0.5\n" + eta_1 + "0.936  \xF2  " + eta_1_lim + "0.600\n" + buckling + "1.0003" + least + "  >  1  " + not_ok, 0},
        {eta_3 + "0.7005  >  0.5\n" + eta_1 + "0.936  \xF2  " + eta_1_lim + "0.600\n" + buckling + "1.000  " + le + "  1  " + ok, 1},
        {"\xCEtc/t = 17.455,  max c/t = 17.45:  U\xCE\\c/t\xCEr = 1.0003" + least + "  >  1  " + not_ok, 0},
        {"\xCEtc/t = 17.455,  max c/t = 17.45:  U\xCE\\c/t\xCEr = 1.001  >  1  " + not_ok, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Figure_Sweep sweep = Sweep_Printed_Figures(c.line);
        EXPECT_EQ(sweep.failing.size(), c.failing);
        EXPECT_GE(sweep.formula_lines + sweep.relation_lines + sweep.ratio_lines + sweep.verdict_lines, 1);
    }
}

// Each failing line of a list, for the test's message.
std::string Failures(const std::string& name, const Figure_Sweep& sweep)
{
    std::string text;
    for (const Failing_Line& f : sweep.failing)
        text += name + ":" + std::to_string(f.number) + ": " + f.why + "\n    " + f.text + "\n";
    return text;
}

class Printed_Figures_Of_Positions : public TypV_Test {
protected:
    // The sample's position as its file holds it.
    void Load_Sample(int id)
    {
        FILE* in = File_With(Read_File(PROJECT_DATA_DIR "/sample/TV01_0" + std::to_string(id) + ".INP"));
        ASSERT_EQ(Read_TypV_IM_Input(in, &record), 0);
        std::fclose(in);
    }
    // Every internal force of every combination times factor.
    void Scale_Loads(double factor)
    {
        for (int i = 0; i < record.loads.count; ++i)
            for (double& v : Get_Active_Load_Cases(&record.loads)[i].values) v *= factor;
    }
    // The list of the computation, its bytes.
    std::string Listed()
    {
        Restart_OLI_Writer();
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        return list.Text();
    }
    // The list swept: every failing line named, and the kinds of lines it read counted.
    void Expect_None_Failing(const std::string& name, const std::string& list, Figure_Sweep* total)
    {
        const Figure_Sweep sweep = Sweep_Printed_Figures(list);
        EXPECT_TRUE(sweep.failing.empty()) << Failures(name, sweep);
        total->formula_lines += sweep.formula_lines;
        total->relation_lines += sweep.relation_lines;
        total->ratio_lines += sweep.ratio_lines;
        total->verdict_lines += sweep.verdict_lines;
    }
};

}  // namespace

// The four samples as they are shipped, with the intermediate results, and with the detailed
// results and the intermediate results; sample 4 with its loads times 0.9228 (the column stiffener's flange section at
// 275.27 kN against 275.21 kN); sample 1's column welded from HE 300 B's plates with neck welds
// of 2.999, 2.5, 3 and 5 mm, under its loads times 0.8 and 1, and at 2.999 mm with M = 67.88 kNm in
// Lk 1. No line of them fails its figures, and each kind of line is read in hundreds.
TEST_F(Printed_Figures_Of_Positions, NoLineOfTheListsFailsItsFigures)
{
    Figure_Sweep total;
    const auto next = [&](int id) {
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(id);
    };
    for (int id = 1; id <= 4; ++id) {
        const std::string name = "TV01_0" + std::to_string(id);
        next(id);
        Expect_None_Failing(name, Listed(), &total);
        next(id);
        record.print_control.intermediate_results = 1;
        Expect_None_Failing(name + " (Zwischenergebnisse)", Listed(), &total);
        next(id);
        record.print_control.result_mode = 2;
        record.print_control.intermediate_results = 1;
        Expect_None_Failing(name + " (ausführlich)", Listed(), &total);
    }
    next(4);
    Scale_Loads(0.9228);
    Expect_None_Failing("TV01_04 x 0.9228", Listed(), &total);
    const struct {
        double a, factor, M_1;  // throat (mm), loads times factor, M of Lk 1 (kNm, 0: as scaled)
    } welded[] = {{2.999, 1.0, 67.88}, {2.999, 0.8, 0}, {2.5, 1.0, 0}, {3.0, 0.8, 0}, {5.0, 1.0, 0}, {5.0, 0.8, 0}};
    for (const auto& w : welded) {
        next(1);
        Weld_Column(record.column, w.a);
        record.print_control.result_mode = 2;
        record.print_control.intermediate_results = 1;
        Scale_Loads(w.factor);
        if (w.M_1 > 0) Get_Active_Load_Cases(&record.loads)[0].values[1] = w.M_1 * 1e6;
        char name[64];
        std::snprintf(name, sizeof name, "welded column a = %.3f mm, loads x %.1f", w.a, w.factor);
        Expect_None_Failing(name, Listed(), &total);
    }
    EXPECT_GT(total.formula_lines, 500);
    EXPECT_GT(total.relation_lines, 300);
    EXPECT_GT(total.ratio_lines, 20);
}

// The lists a checking engineer reads besides: sample 1's column welded from HE 300 B's plates
// (`0 5 300 11 300 19 300 19 0 0 a a`) for its resistances only (load kind 3), with neck welds of
// 2.5 to 6 mm, without a tolerance and with 5 %, and sample 3 in every result mode, each with the
// intermediate results. No line of them fails its figures or its verdict.
TEST_F(Printed_Figures_Of_Positions, NoLineOfTheResistanceListsFailsItsFigures)
{
    Figure_Sweep total;
    for (const double a : {2.5, 2.9, 2.999, 3.0, 5.0, 6.0})
        for (const double tolerance : {0.0, 5.0}) {
            Free_TypV_IM_Record(&record);
            Init_TypV_IM_Record(&record);
            Load_Sample(1);
            Weld_Column(record.column, a);
            position_cases::Set_Load_Kind(record, LOAD_KIND_NONE);
            record.print_control.tolerance = tolerance;
            record.print_control.intermediate_results = 1;
            char name[80];
            std::snprintf(name, sizeof name, "welded column a = %.3f mm, resistances, %.0f %%", a, tolerance);
            Expect_None_Failing(name, Listed(), &total);
        }
    for (int mode = 0; mode <= 5; ++mode) {
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(3);
        record.print_control.result_mode = mode;
        record.print_control.intermediate_results = 1;
        Expect_None_Failing("TV01_03 result mode " + std::to_string(mode), Listed(), &total);
    }
    EXPECT_GT(total.formula_lines, 500);
    EXPECT_GT(total.verdict_lines, 20);
}

// The positions the round trip generates over every field of the position file, each read from the
// file its writer wrote and computed: no line of a list the input check lets through fails its
// figures or its verdict.
class Printed_Figures_Of_Generated_Positions : public Printed_Figures_Of_Positions,
                                               public testing::WithParamInterface<position_cases::Position_Case> {};

TEST_P(Printed_Figures_Of_Generated_Positions, NoLineOfTheListFailsItsFigures)
{
    const position_cases::Position_Case& c = GetParam();
    const std::string position = position_cases::Make_Position(c);
    ASSERT_FALSE(position.empty());
    FILE* in = File_With(position);
    const bool read = Read_TypV_IM_Input(in, &record) == 0;
    std::fclose(in);
    ASSERT_TRUE(read);
    Figure_Sweep total;
    Expect_None_Failing(c.name, Listed(), &total);
    EXPECT_GT(total.formula_lines + total.relation_lines + total.verdict_lines, 0);
}

// The cases the input check lets through.
std::vector<position_cases::Position_Case> Computed_Positions()
{
    std::vector<position_cases::Position_Case> cases;
    for (const position_cases::Position_Case& c : position_cases::Position_Cases())
        if (!c.refused) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Round_Trip_Positions, Printed_Figures_Of_Generated_Positions, testing::ValuesIn(Computed_Positions()),
                         [](const testing::TestParamInfo<position_cases::Position_Case>& info) { return info.param.name; });

// A result whose terms another line prints ("V_c,w,Ed = M_d/z - (V_c1-V_c2)/2 = 413.46 kN,  z =
// 200.71 mm" over "mit M_d = ..., V_c1 = ..., V_c2 = ..."): the pattern of its lines, the group of
// the result's figure, and the value its printed terms give from every group's figure.
struct Linked_Result {
    std::string name;
    std::regex lines;
    size_t result;                                        // the result's group, from 1
    double (*value)(const std::vector<double>& figures);  // figures[g - 1]: group g
};

// The results of the column's and the plates' lines whose terms stand on another line, in the
// samples with their intermediate results and sample 1's welded column at 2.999 mm under M = 67.88
// kNm in Lk 1, each worked again from its printed terms:
// - V_c,w,Ed = M_d/z - (V_c1 - V_c2)/2 (EN 1993-1-8 5.3(3)), z in mm: M_d·1000/z - (V_c1 - V_c2)/2;
// - M_pl,Rd = 0.25·Σl_eff·t_f²·f_y/γ_M0 (Table 6.2), N mm into kNm;
// - ρ = (λ_p - 0.2)/λ_p² (6.2.6.2(1));
// - σ_1,w,Ed = q/(√2·a) of the neck welds (4.5.3.2), q in kN/mm into N/mm.
TEST_F(Printed_Figures_Of_Positions, TheTermsPrintedBesideAResultGiveIt)
{
    const std::string n = R"((-?\d+(?:\.\d+)?))", sigma = "\xCC", lambda = "\xC5", rho = "\xCB", sum = "\xB2", gamma = "\xC0";
    const std::vector<Linked_Result> linked = {
        {"V_c,w,Ed",
         std::regex("V_c,w,Ed = [^\\n]*?/2 = " + n + " kN[^\\n]*?(?:\\n[^\\n]*?)?z(?: = z_\\w+)? = " + n + " mm\\n[^\\n]*?mit M_d = " +
                    n + " kNm,  V_c1 = V_c = " + n + " kN,  V_c2 = " + n + " kN"),
         1, [](const std::vector<double>& f) { return f[2] * 1000.0 / f[1] - (f[3] - f[4]) / 2.0; }},
        {"M_pl,Rd",
         std::regex("M_pl,1,Rd = M_pl,2,Rd = " + n + " kNm[^\\n]*\\n[^\\n]*mit M_pl,Rd = [^\\n]*?:  " + sum + "l_eff = " + n +
                    " mm,  t_f = " + n + " mm,  f_\\w = " + n + " N/mm\xFD,  " + gamma + "_M\\d = " + n),
         1, [](const std::vector<double>& f) { return 0.25 * f[1] * f[2] * f[2] * f[3] / f[4] * 1e-6; }},
        {"rho",
         std::regex(lambda + "_p = 0\\.932[^\\n]*? = " + n + "[^\\n]*\\n[^\\n]*" + rho + " = \\(" + lambda + "_p-0\\.2\\) / " + lambda +
                    "_p\\^\\(2\\) = " + n),
         2, [](const std::vector<double>& f) { return (f[0] - 0.2) / (f[0] * f[0]); }},
        {"sigma_1,w,Ed",
         std::regex(" a = " + n + " mm, nachgewiesen[\\s\\S]*?q = [^\\n]*= " + n + " kN/mm[^\\n]*\\n[^\\n]*" + sigma +
                    "_1,w,Ed = [^\\n]*q/\\(2\\^\\(1/2\\)\\*a\\) = " + n + " N/mm"),
         3, [](const std::vector<double>& f) { return f[1] * 1000.0 / (std::sqrt(2.0) * f[0]); }},
    };
    std::vector<int> seen(linked.size(), 0);
    const auto check = [&](const std::string& name, const std::string& list) {
        std::string text;
        for (const std::string& l : Figure_Lines(list)) text += l + "\n";
        for (size_t k = 0; k < linked.size(); ++k)
            for (std::sregex_iterator m(text.begin(), text.end(), linked[k].lines), end; m != end; ++m) {
                ++seen[k];
                std::vector<double> figures;
                for (size_t g = 1; g < m->size(); ++g) figures.push_back(std::stod((*m)[g]));
                const std::optional<Figure> result = Leading_Figure((*m)[linked[k].result]);
                ASSERT_TRUE(result);
                const double v = linked[k].value(figures);
                EXPECT_TRUE(Prints_As(v, *result))
                    << name << ": " << linked[k].name << " gives " << v << ", not " << (*m)[linked[k].result] << "\n" << m->str();
            }
    };
    for (int id = 1; id <= 4; ++id)
        for (const int mode : {0, 2}) {
            Free_TypV_IM_Record(&record);
            Init_TypV_IM_Record(&record);
            Load_Sample(id);
            record.print_control.result_mode = mode;
            record.print_control.intermediate_results = 1;
            check("TV01_0" + std::to_string(id) + " mode " + std::to_string(mode), Listed());
        }
    Free_TypV_IM_Record(&record);
    Init_TypV_IM_Record(&record);
    Load_Sample(1);
    Weld_Column(record.column, 2.999);
    Get_Active_Load_Cases(&record.loads)[0].values[1] = 67.88e6;
    check("welded column a = 2.999 mm", Listed());
    for (size_t k = 0; k < linked.size(); ++k) EXPECT_GT(seen[k], 0) << linked[k].name;
}

// One rule for a load a little above its strength, where the strength stands on the line above:
// sample 1's column welded from HE 300 B's plates, M = 67.88 kNm in Lk 1 (N = -20 kN, V = 95 kN).
// By hand (EN 1993-1-8 4.5.3.2): M'_d = 67.88 - 95·0.020 = 65.98 kNm, N_b,c = 65.98/0.2893 - 20/2 =
// 218.07 kN over b = 10.7 + 2√2·5 + 5·19 + 22.929 = 142.771 mm, q = 1.52740 kN/mm;
// f_1w,d = 360/(0.8·1.25) = 360.0 N/mm². At a = 2.999 mm σ_1,w,Ed = q/(√2·a) = 360.13 N/mm²: U =
// 1.00036, above 1 by less than three decimals show, so the line prints the value its figures give
// (360.1/360.0 = 1.00028, 360.13/360.0 = 1.00036) before the smallest figure above 1, fails, and the
// joint with it, as a load printed above its resistance fails on every line. At a = 3 mm σ_1,w,Ed =
// 360.01 N/mm² against 360.0: U = 1.00003 fails as well, σ printed with the digits that show it
// above f_1w,d and U as "1.00003 (als kleinste Zahl über 1: 1.001)".
TEST_F(Printed_Figures_Of_Positions, AStressPrintedAboveItsStrengthFailsItsLine)
{
    static const std::regex line("= (\\d+\\.\\d+) N/mm\xFD:  U = \xCC_1,w,Ed/f_1w,d = (" + U_FIGURE + ")  (\\S+)  1  ([^\\n]*)");
    const struct {
        double a;
        std::string sigma, U;  // as the line prints them; empty: any that give each other
    } cases[] = {
        {2.999, "", ""},
        {3.0, "360.01", "1.00003 (als kleinste Zahl \x81" "ber 1: 1.001)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(1);
        Weld_Column(record.column, c.a);
        Get_Active_Load_Cases(&record.loads)[0].values[1] = 67.88e6;
        const std::string list = Listed();
        std::string text;
        for (const std::string& l : Figure_Lines(list)) text += l + "\n";
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, line)) << text.substr(0, 12000);
        const std::optional<U_Figure> U = Read_U_Figure(m[2]);
        ASSERT_TRUE(U && U->value) << m[0];
        EXPECT_TRUE(Gives_U(std::stod(m[1]) / 360.0, *U)) << m[0];
        if (!c.sigma.empty()) { EXPECT_EQ(m[1].str(), c.sigma); }
        if (!c.U.empty()) { EXPECT_EQ(m[2].str(), c.U); }
        EXPECT_EQ(m[3].str(), ">");
        EXPECT_NE(m[4].str().find("nicht ok"), std::string::npos) << m[0];
        EXPECT_NE(list.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos);
    }
}

// Sample 2 under its loads times 1.5495 to 1.5525 in steps of 0.0001, the M-N-V interaction's U
// about 1 (a checking engineer found "U_MNV = 1.000 ≤ 1 ok" at 1.5515 where the scaling puts U at
// 1.0007 to 1.001). The line prints U_MNV without terms, so it is read across the lists: U_MNV is
// 1/λ, λ the factor on the loads that reaches the interaction's limit, so every combination's U is
// proportional to the factor, U(f) = f·U(1), and each printed figure bounds U(1) from both sides
// ("1.000" at f: U(1) ≤ (1 + 10⁻⁶)/f; "1.002" at f: U(1) ≥ 1.0015/f); all the figures of a
// combination hold one U(1). No line of the lists fails its figures.
TEST_F(Printed_Figures_Of_Positions, TheMNVFiguresOfSampleTwoAroundOneHoldOneUtilisation)
{
    static const std::regex U_MNV("U_MNV = (" + U_FIGURE + ")");
    std::vector<std::pair<double, double>> bounds;  // of U(1), per U_MNV line in the list's order
    std::vector<std::string> seen;
    Figure_Sweep total;
    for (int step = 0; step <= 30; ++step) {
        const double factor = 1.5495 + 0.0001 * step;
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(2);
        Scale_Loads(factor);
        char name[48];
        std::snprintf(name, sizeof name, "TV01_02 x %.4f", factor);
        const std::string list = Listed();
        Expect_None_Failing(name, list, &total);
        size_t line = 0;
        for (const std::string& text : Figure_Lines(list)) {
            std::smatch m;
            if (!std::regex_search(text, m, U_MNV)) continue;
            const std::optional<U_Figure> u = Read_U_Figure(m[1]);
            ASSERT_TRUE(u) << m[1];
            // The interaction's optimum holds its factor to far better than the least decimal.
            const auto [low, high] = U_Range(*u);
            const std::pair<double, double> of_one{low / factor - 1e-8, high / factor + 1e-8};
            if (line == bounds.size()) bounds.push_back(of_one), seen.emplace_back();
            bounds[line].first = std::fmax(bounds[line].first, of_one.first);
            bounds[line].second = std::fmin(bounds[line].second, of_one.second);
            seen[line] += std::string(name) + ": " + m[1].str() + "\n";
            ++line;
        }
        EXPECT_EQ(line, bounds.size()) << name;
    }
    ASSERT_FALSE(bounds.empty());
    for (size_t line = 0; line < bounds.size(); ++line)
        EXPECT_LE(bounds[line].first, bounds[line].second) << "U_MNV line " << line + 1 << " of the lists:\n" << seen[line];
    // The steps lie about U = 1: the governing combination's U(1) within 1/1.5525 and 1/1.5495.
    double most = 0.0;
    for (const auto& b : bounds) most = std::fmax(most, b.first);
    EXPECT_GT(most * 1.5525, 1.0);
    EXPECT_LT(most * 1.5495, 1.0);
}
