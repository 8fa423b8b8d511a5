// The lists read as a checking engineer reads them: every line whose printed terms make its printed
// result gives it within its last digit, and every line that prints a load, a resistance and U is
// true of its figures, in the sample positions and in welded columns; and one rule for a load a
// little above its strength, whether the strength stands on the load's line or above it.
#include "typv_fixture.h"

#include <string>

#include "app/typv_calc.h"
#include "support/oli_capture.h"
#include "support/printed_figures.h"
#include "support/verdict_lines.h"

using namespace printed_figures;

namespace {

// The reader of the sweep, on lines of the list's own bytes. Hand arithmetic:
// - 0.255 + 0.746 = 1.001, printed 1.000: a miss by its last digit; 0.2546 + 0.746 = 1.0006 is less
//   than 0.1 % above 1 and counts as 1.000 beside "≤ 1"; 0.2546 + 0.756 = 1.0106 is 1.011, not 1.010.
// - 809.49 + 0.991·497.66 = 1302.67 against 1302.46; with 0.99058, 1302.462.
// - 2·228.38 = 456.76 against 456.75; 2·228.376 = 456.752.
// - 135.677·20.0·248.6 = 674586 N = 674.59 kN; 135.7·20.0·248.6 = 674.70 kN.
// - 10.7 + 2·√2·5.0 + 5·19.0 + 22.9 = 142.742, not 142.8; with 22.93, 142.772.
// - 218.07 kN / 142.8 mm = 1.52710 kN/mm: 1.527.
// - F_Ed = 275.27 kN > F_Rd = 275.21 kN: U = 1.000218, counted 1.000, printed as the smallest figure
//   above 1, 1.001, and failing: true; "1.000 ≤ 1 ok" beside it is not, nor "<" between the two.
// - σ = 360.1 N/mm² over f = 360.0 N/mm² printed above it: U = 1.000 beside it fails, 1.001 holds.
TEST(Printed_Figures, TheSweepReadsWhatAChecker)
{
    const std::string times = "\xCE/.\xCEr", ok = Listed_Ok, not_ok = Listed_Not_Ok, le = "\xF3", arrow = "\x88";
    const struct {
        std::string line;
        size_t failing;
    } cases[] = {
        {"N/F + M/M = 0.255 + 0.746 = 1.000  " + le + "  1  " + ok, 1},
        {"N/F + M/M = 0.2546 + 0.746 = 1.000  " + le + "  1  " + ok, 0},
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
        {"F\xCE\\Ed\xCEr = 275.27 kN  >  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.001  >  1  " + not_ok, 0},
        {"F\xCE\\Ed\xCEr = 275.27 kN  >  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.000  " + le + "  1  " + ok, 1},
        {"F\xCE\\Ed\xCEr = 275.27 kN  <  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 1.001  >  1  " + not_ok, 1},
        {"F\xCE\\Ed\xCEr = 100.00 kN  <  F\xCE\\Rd\xCEr = 275.21 kN  " + arrow + "  U = 0.364  <  1  " + ok, 1},
        {"f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD\n\xCC\xCE\\1,w,Ed\xCEr = q/a = 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.000  " +
             le + "  1  " + ok, 1},
        {"f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD\n\xCC\xCE\\1,w,Ed\xCEr = q/a = 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.001  >  1  " +
             not_ok, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Figure_Sweep sweep = Sweep_Printed_Figures(c.line);
        EXPECT_EQ(sweep.failing.size(), c.failing);
        EXPECT_GE(sweep.formula_lines + sweep.relation_lines + sweep.ratio_lines, 1);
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

// One rule for a load a little above its strength, where the strength stands on the line above:
// sample 1's column welded from HE 300 B's plates, M = 67.88 kNm in Lk 1 (N = -20 kN, V = 95 kN).
// By hand (EN 1993-1-8 4.5.3.2): M'_d = 67.88 - 95·0.020 = 65.98 kNm, N_b,c = 65.98/0.2893 - 20/2 =
// 218.07 kN over b = 10.7 + 2√2·5 + 5·19 + 22.929 = 142.771 mm, q = 1.52740 kN/mm;
// f_1w,d = 360/(0.8·1.25) = 360.0 N/mm². At a = 2.999 mm σ_1,w,Ed = q/(√2·a) = 360.13 N/mm²,
// printed 360.1 above 360.0: the line fails with the smallest figure above 1, and the joint with it,
// as a load printed above its resistance fails on every line. At a = 3 mm σ_1,w,Ed = 360.01 N/mm²
// prints 360.0 like f_1w,d: U = 1.00003 holds by the rule, 1.000 ≤ 1.
TEST_F(Printed_Figures_Of_Positions, AStressPrintedAboveItsStrengthFailsItsLine)
{
    const struct {
        double a;
        std::string line, verdict;
    } cases[] = {
        {2.999, "= 360.1 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.001  >  1  " + Listed_Not_Ok,
         "Tragf\x84higkeit nicht gew\x84hrleistet"},
        {3.0, "= 360.0 N/mm\xFD:  U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = 1.000  \xF3  1  " + Listed_Ok, "Nachweis erbracht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(1);
        Weld_Column(record.column, c.a);
        Get_Active_Load_Cases(&record.loads)[0].values[1] = 67.88e6;
        const std::string list = Listed();
        EXPECT_NE(list.find(c.line), std::string::npos) << list.substr(0, 12000);
        EXPECT_NE(list.find(c.verdict), std::string::npos);
    }
}
