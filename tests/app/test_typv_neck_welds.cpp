// A welded column's neck welds proved (EN 1993-1-8 4.5.3.2 and 4.5.2(2)) on the first sample
// position with its column made a welded one of HE 300 B's sizes: beside the column in the list,
// in every combination's result, in the final verdict, and for the resistances alone at the
// resistances the final result states.
#include "typv_fixture.h"

#include <cmath>
#include <regex>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_datacheck.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {

class Neck_Welds : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
    }
    // Sample 1 (row 10049: IPE 300 flush, t_p = 20 mm, 10 mm of plate below the beam, a_f = 5 mm,
    // S235, M20 10.9) with its column welded at HE 300 B's sizes (h = b = 300, t_w = 11,
    // t_f = 19 mm, S235) with neck welds of throat a, and every load of its three combinations
    // times `scale`; without loads (scale 0) the resistances alone.
    void Load_Sample(double a, double scale)
    {
        FILE *in = File_With(Read_File(PROJECT_DATA_DIR "/sample/TV01_01.INP"));
        ASSERT_EQ(Read_TypV_IM_Input(in, &record), 0);
        std::fclose(in);
        Profile_Record &c = record.column;
        ASSERT_EQ(c.H, 300.0);
        ASSERT_EQ(c.T_W, 11.0);
        ASSERT_EQ(c.T_FO, 19.0);
        Weld_Column(c, a);
        if (scale <= 0.0) {
            record.loads.kind = LOAD_KIND_NONE;
            return;
        }
        ASSERT_EQ(record.loads.count, 3);
        for (int i = 0; i < 3; ++i)
            for (double &v : record.loads.plane_cases[i].values) v *= scale;
    }
    // The list of a computation, as UTF-8.
    std::string Listed()
    {
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        return Convert_CP850_To_UTF8(list.Text());
    }
    // The neck welds' block beside the column: from its first line to the grades of the parts.
    static std::string Neck_Block(const std::string &text)
    {
        const size_t from = text.find(" Halsnähte der Stütze:"), to = text.find("Gerechnet wird mit den Stahlgüten");
        return from == std::string::npos || to == std::string::npos || to < from ? "" : text.substr(from, to - from);
    }
};

}  // namespace

// Hand values by EN 1993-1-8, combination 1 × 0.8 (N_d = -16 kN, M_d = 68 kNm, V_d = 76 kN):
// z_b = 300 - 10.7 = 289.3 mm, the moment at the plate's face M'_d = 68 - 76·0.020 = 66.48 kNm,
// N_b,c = 66.48/0.2893 - 16/2 = 221.80 kN, N_b,t = 229.80 + 8 = 237.80 kN. The compression reaches
// the welds through the column flange only, (6.10) without 5·s: b = t_fb + 2√2·a_p + 5·t_fc + s_p =
// 10.7 + 14.14 + 95 + 22.93 = 142.77 mm (s_p = t_p + min(t_p, 10 - √2·5) = 22.93 mm), not
// b_eff,c,wc = 156.9 mm; q = 221.80/142.77 = 1.5535 kN/mm. Two welds, each q/2 at 45° to its throat:
// σ⊥ = τ⊥ = q/(2√2·a), σ_1,w = (σ⊥² + 3τ⊥²)^½ = q/(√2·a); f_1w,d = 360/(0.8·1.25) = 360 N/mm²,
// f_2w,d = 0.9·360/1.25 = 259.2 N/mm². a = 2 mm: σ_1,w = 1553.5/2.828 = 549.2 N/mm², U = 1.526;
// σ⊥ = 274.6 N/mm², U = 1.0595 = 1.060, printed with the digits that give it beside f_2w,d =
// 259.2 (274.6/259.2 = 1.0594 would give 1.059); and the throat is below 3 mm: U = 3/2 = 1.500.
// q is printed with the digits that give both stresses from a = 2.0: 1553.51/2.828 = 549.24 (1.554
// would give 549.4), and F and b with those that give q: 221.796/142.771 = 1.55351.
// The joint fails with max U = 1.526 in combination 1.
TEST_F(Neck_Welds, TwoMillimetreWeldsOfSampleOneFail)
{
    Load_Sample(2.0, 0.8);
    const std::string text = Listed();
    const std::string block = Neck_Block(text);
    ASSERT_FALSE(block.empty()) << text.substr(0, 5000);
    EXPECT_EQ(block.find("nicht nachgewiesen"), std::string::npos) << block;
    for (const char *line :
         {"Druckzone: ╬tb = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\p╬r + 5╬/.╬rt╬\\fc╬r + s╬\\p╬r = 10.7 + 2╬/.╬r2╬/1/2╬r╬/.╬r5.0 + "
          "5╬/.╬r19.0 + 22.93 = 142.8 mm\n",
          "q = F╬\\c,Ed╬r/b = 221.796 kN / 142.771 mm = 1.55351 kN/mm  (Lk 1)\n",
          "= q/(2╬/1/2╬r╬/.╬ra) = 549.2 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.526",
          "╠╬\\2,w,Ed╬r = ╠╬\\s╬r = 274.624 N/mm²:  U = ╠╬\\2,w,Ed╬r/f╬\\2w,d╬r = 1.060",
          "a = 2.0 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.500"})
        EXPECT_NE(block.find(line), std::string::npos) << line << "\n" << block;
    EXPECT_NEAR(record.max_utilisation, 1.526, 0.0005);
    EXPECT_EQ(record.governing, 0);
    EXPECT_NE(text.find("Versagen beim Nachweis der Halsnähte der Stütze: U = 1.526"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
}

// a = 6 mm (the start throat t_w·f_y·β_w·γ_M2/(√2·f_u·γ_M0) = 5.08, up to 6): the same q over the
// same width 142.8 mm (the weld does not widen it), σ_1,w = 1553.5/(√2·6) = 183.1 N/mm², U = 0.509;
// σ⊥ = 91.5 N/mm², U = 0.353; the throat holds 3 mm. The tension zone of combination 1, N_b,t =
// 237.80 kN over the column flange's length of the three rows together, whose yield lines end at
// the welds (Table 6.4 with the welded column's m = (w - t_w)/2 - 0.8·√2·a = 47 - 6.79 = 40.21 mm,
// e = (300 - 105)/2 = 97.5 mm, p = 105 mm: 2m + 0.625e + 0.5p + 2p = 403.9 mm), 0.589 kN/mm,
// σ_1,w = 588.8/8.485 = 69.4 N/mm², U = 0.193. The welds pass, and so does the joint (its other
// proofs below 1).
TEST_F(Neck_Welds, SixMillimetreWeldsOfSampleOnePass)
{
    Load_Sample(6.0, 0.8);
    const std::string text = Listed();
    const std::string block = Neck_Block(text);
    ASSERT_FALSE(block.empty()) << text.substr(0, 5000);
    for (const char *line : {"= 10.7 + 2╬/.╬r2╬/1/2╬r╬/.╬r5.0 + 5╬/.╬r19.0 + 22.93 = 142.8 mm\n",
                             "q = F╬\\c,Ed╬r/b = 221.80 kN / 142.77 mm = 1.5535 kN/mm  (Lk 1)\n",
                             "= q/(2╬/1/2╬r╬/.╬ra) = 183.1 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 0.509",
                             "╠╬\\2,w,Ed╬r = ╠╬\\s╬r = 91.5 N/mm²:  U = ╠╬\\2,w,Ed╬r/f╬\\2w,d╬r = 0.353",
                             "q = F╬\\t,Ed╬r/b = 237.80 kN / 403.9 mm = 0.589 kN/mm  (Lk 1)\n",
                             "= q/(2╬/1/2╬r╬/.╬ra) = 69.4 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 0.193",
                             "Nahtdicke: ╬ta = 6.0 mm "})
        EXPECT_NE(block.find(line), std::string::npos) << line << "\n" << block;
    EXPECT_EQ(block.find("185.2"), std::string::npos) << block;
    EXPECT_GT(record.max_utilisation, 0.509);
    EXPECT_LT(record.max_utilisation, 1.0);
    EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(text.find("Versagen beim Nachweis der Halsnähte"), std::string::npos);
}

// A throat below 3 mm is no load-carrying fillet weld (EN 1993-1-8 4.5.2(2)), whatever its load:
// under a tenth of the sample's loads q = 27.72/142.77 = 0.194 kN/mm stresses 2.5 mm throats to
// σ_1,w = 194.2/(√2·2.5) = 54.9 N/mm² only (U = 0.153), yet the joint fails by U = 3/2.5 = 1.200;
// 3 mm meet the limit and count no utilisation of their own (σ_1,w = 45.8 N/mm², U = 0.127).
// Every line prints the throat with the digits that show it: 2.96 < 3.0 beside U = 3/2.96 = 1.0135,
// the figure 1.014; 2.94 < 3.0 beside U = 3/2.94 = 1.0204, 1.020 (not "2.9 < 3.0", whose quotient
// 1.034 is not U). A least size is no ratio of a load to a resistance: 2.999 mm is below 3 mm and
// fails, its quotient 3/2.999 = 1.0003 (3/2.9999 = 1.00003) printed with the digits that show it
// above 1 and U standing, by the rule, as the smallest failing figure 1.001, which is not counted as 1; and no tolerance of the final result carries a throat below 3 mm: 2.96 mm with
// 2 % (1.014) and 2.9 mm with 5 % (3/2.9 = 1.0345, 1.034) fail, every line judged without it and
// the list saying why (the list's >= and <= bytes read as '‗' and '¾' in cp850).
// The column's section is computed with a throat below 3 mm as with 3 mm: the list says so beside
// the proof of the throat given, and in the joint's column block under the section's "a = 3.0 mm".
TEST_F(Neck_Welds, ThroatBelowThreeMillimetresFails)
{
    const struct {
        double a;
        double tolerance;
        const char *shown, *line;
        double U;
    } cases[] = {{2.5, 0.0, "2.5", "a = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200  >  1", 1.2},
                 {2.96, 0.0, "2.96", "a = 2.96 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.014  >  1",
                  3.0 / 2.96},
                 {2.96, 2.0, "2.96", "a = 2.96 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.014  >  1",
                  3.0 / 2.96},
                 {2.94, 0.0, "2.94", "a = 2.94 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.020  >  1",
                  3.0 / 2.94},
                 {2.9, 5.0, "2.9", "a = 2.9 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.034  >  1",
                  3.0 / 2.9},
                 {2.999, 0.0, "2.999",
                  "a = 2.999 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.0003 (als kleinste Zahl über "
                  "1: 1.001)  >  1", 1.001},
                 {2.9999, 0.0, "2.9999", "a = 2.9999 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = "
                  "1.00003 (als kleinste Zahl über 1: 1.001)  >  1", 1.001},
                 {3.0, 0.0, "3.0", " a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2))  ", 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mm, tolerance " << c.tolerance << " %");
        Restart_OLI_Writer();
        Load_Sample(c.a, 0.1);
        record.print_control.tolerance = c.tolerance;
        const std::string text = Listed();
        const std::string block = Neck_Block(text);
        const bool fails = c.a < 3.0;
        EXPECT_NE(block.find(c.line), std::string::npos) << block;
        EXPECT_EQ(text.find("nicht ok") == std::string::npos, !fails) << text;
        // Every line that names the throat proved names it as given.
        const std::string a = std::string("a = ") + c.shown + " mm";
        for (const std::string &line : {" Kehlnaht " + a + "\n", "je Flansch zwei Kehlnähte " + a + ", nachgewiesen",
                                        a + " (s. Stütze)"})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text.substr(0, 6000);
        const std::string section = c.a == 3.0 ? "Querschnittswerte"
                                               : std::string("Querschnitt: ╬tQuerschnittswerte der Stütze mit a = 3.0 mm "
                                                             "gerechnet, nachgewiesen ist ") + a + "\n";
        EXPECT_EQ(block.find(section) != std::string::npos, fails) << block;
        // The joint's column block prints the section's throat (3.0 mm) and, beside it, the throat given.
        EXPECT_EQ(text.find(" Querschnittswerte mit a = 3.0 mm gerechnet, die Halsnähte haben " + a + "\n") != std::string::npos,
                  fails)
            << text.substr(0, 8000);
        EXPECT_EQ(block.find("Mindestmaß, keine Ausnutzung: die Toleranz im Endergebnis (" +
                             std::string(c.tolerance == 2.0 ? "2" : "5") + "%) gilt für diesen Anschluss nicht\n") !=
                      std::string::npos,
                  c.tolerance > 0.0) << block;
        EXPECT_EQ(text.find("Toleranz)"), std::string::npos) << text;
        if (fails) {
            EXPECT_NEAR(record.max_utilisation, c.U, 1e-12);
            EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
            EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
        } else {
            EXPECT_LT(record.max_utilisation, 1.0);
            EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
        }
    }
}

// Each combination's summary of the neck welds prints q with the digits that give the U beside it
// (and, as the column's zone line, its stresses). Combination 1 × 0.8035 with 3 mm welds: N_b,c =
// 221.796 · 0.8035/0.8 = 222.766 kN over b = 142.771 mm, q = 1.56031 kN/mm; σ_1,w = 1560.31/(√2·3)
// = 367.77 N/mm², U = 367.77/360 = 1.0216, the figure 1.022. With three decimals q = 1.560 would
// give 1560/(√2·3) = 367.70 and U = 1.0214, 1.021; the summary prints 1.5603 (367.76, 1.0216).
TEST_F(Neck_Welds, SummaryPrintsTheLineForceThatGivesItsU)
{
    Load_Sample(3.0, 0.8035);
    const std::string text = Listed();
    const double q = 221.796 * 0.8035 / 0.8 / 142.771;
    EXPECT_NEAR(q, 1.56031, 0.000005);
    // U from a figure of q at a = 3.0 over f_1w,d = 360.0, as a checker forms it from the line.
    const auto U_of = [](double q_figure) { return std::round(q_figure * 1000 / (std::sqrt(2.0) * 3.0) / 360.0 * 1000) / 1000; };
    EXPECT_NEAR(U_of(q), 1.022, 1e-9);
    EXPECT_NEAR(U_of(1.560), 1.021, 1e-9);
    const std::regex summary(R"(Druckzone q = ([\d.]+) kN/mm,  (Zugzone q = [\d.]+ kN/mm,  )?a = 3\.0 mm \(s\. Stütze\):  U = ([\d.]+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, summary)) << text.substr(0, 5000);
    EXPECT_EQ(m[1].str(), "1.5603");
    EXPECT_EQ(m[3].str(), "1.022");
    // The column's zone line prints the same figure of q.
    EXPECT_NE(Neck_Block(text).find(" = 1.5603 kN/mm  (Lk 1)\n"), std::string::npos) << Neck_Block(text);
    // Every summary whose compression zone governs (U above the tension zone's and the throat's)
    // gives its U from its q.
    int lines = 0;
    for (auto i = std::sregex_iterator(text.begin(), text.end(), summary); i != std::sregex_iterator(); ++i, ++lines) {
        const double U = std::stod((*i)[3]);
        if (U > 0.5) {
            EXPECT_NEAR(U_of(std::stod((*i)[1])), U, 1e-9) << (*i)[0];
        }
    }
    EXPECT_GE(lines, 1);
}

// The column's own grade with the engineer's values (S235's 235/360 N/mm² with beta_w as given)
// proves the neck welds with beta_w from the least of EN 1993-1-8 Table 4.1, 0.8: below it every
// fillet weld's f_1w,d = f_u/(beta_w·gamma_M2) would exceed what the standard allows (0.001 would
// make it 288,000 N/mm²), and the position is refused naming the field. A beta_w the engineer gives
// with more digits prints with them: 0.875 gives f_1w,d = 360/(0.875·1.25) = 329.14 N/mm², and the
// 6 mm welds under combination 1 × 0.8 (σ_1,w = 1553.54/(√2·6) = 183.09 N/mm², worked above) U =
// 183.09/329.14 = 0.556; "0.88" would give 327.3 N/mm². beta_w = 2 gives 144.0 N/mm², and σ_1,w
// prints the digits that give its U: N_b,c = 66.48/0.2893 - 8 = 221.796 kN, q = 221.796/142.771 =
// 1.55352 kN/mm, σ_1,w = 1553.52/(√2·6) = 183.083 N/mm², U = 183.08/144.0 = 1.2714 (183.1/144.0 =
// 1.2715 would give 1.272).
TEST_F(Neck_Welds, ColumnGradeBetaWFromTheLeastOfTheStandard)
{
    const struct {
        double beta_w;
        const char *refused, *strength, *sigma, *U;
    } cases[] = {{0.001, "Stütze: Korrelationsbeiwert beta_w = 0.001 (zulässig: 0.8 bis 2)", nullptr, nullptr, nullptr},
                 {0.79, "Stütze: Korrelationsbeiwert beta_w = 0.79 (zulässig: 0.8 bis 2)", nullptr, nullptr, nullptr},
                 {0.8, nullptr, "= 360/(0.80╬/.╬r1.25) = 360.0 N/mm²", "183.1", "= 0.509"},
                 {0.875, nullptr, "= 360/(0.875╬/.╬r1.25) = 329.1 N/mm²", "183.1", "= 0.556"},
                 {2.0, nullptr, "= 360/(2.00╬/.╬r1.25) = 144.0 N/mm²", "183.08", "= 1.271"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "beta_w = " << c.beta_w);
        Restart_OLI_Writer();
        Load_Sample(6.0, 0.8);
        Material_Record &m = record.column.Material;
        m.User_Values = 1;
        m.Fy_40 = 235, m.Fu_40 = 360, m.Fy_80 = m.Fy_Over_80 = 215, m.Fu_80 = m.Fu_Over_80 = 360;
        m.E = 210000;
        m.Beta_W = c.beta_w;
        std::string problem;
        EXPECT_EQ(Check_TypV_IM_Input(&record, &problem), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(problem, c.refused);
            continue;
        }
        const std::string block = Neck_Block(Listed());
        EXPECT_NE(block.find(std::string("f╬\\1w,d╬r = f╬\\u╬r/(╗╬\\w╬r╬/.╬r└╬\\M2╬r) ") + c.strength), std::string::npos)
            << block;
        EXPECT_NE(block.find(std::string("= q/(2╬/1/2╬r╬/.╬ra) = ") + c.sigma + " N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r " + c.U),
                  std::string::npos)
            << block;
    }
}

// The resistances alone, listed after a computation without the list as the sheet does it: no
// figure of that computation's unit cases (its "Lk 2"), the welds proved at the resistances the
// final result states. With a = 4 mm they limit the compression resistance: pure compression
// loads both flanges with N/2 (z_bo = z_bu), each over b = 142.77 mm; the welds carry
// q_Rd = √2·a·f_1w,d = 5.657·360 = 2036.5 N/mm (condition 2 allows 2√2·a·259.2 = 2932.5), so
// N = 2·142.771·2036.47 = 581.499 kN, stated rounded down to 0.1 kN: N_jc,Rd = 581.4 kN, below the
// component method's value.
TEST_F(Neck_Welds, ResistancesAloneAreProvedAtTheResistanceWithNoEarlierFigure)
{
    Load_Sample(4.0, 0.0);
    Calc_TypV_IM_Connection(&record, nullptr);
    const std::string text = Listed();
    const std::string block = Neck_Block(text);
    ASSERT_FALSE(block.empty()) << text.substr(0, 5000);
    EXPECT_EQ(block.find("(Lk "), std::string::npos) << block;
    EXPECT_NEAR(record.N_jc_Rd, 581.4, 1e-9);
    EXPECT_NE(block.find("(N╬\\jc,Rd╬r = 581.4 kN)"), std::string::npos) << block;
    EXPECT_NE(text.find("begrenzt durch U╬\\hn╬r: Ausnutzung der Halsnähte der Stütze"), std::string::npos);
}

// A throat below 3 mm limits every resistance, whatever the tolerance: 2.999 mm fails by the
// smallest failing figure (3/2.999 = 1.0003 stands as 1.001) and 2.9 mm with a tolerance of 5 % by
// 3/2.9 = 1.0345, 1.034, in every unit case. The unit cases' result names the welds and says that
// the joint carries nothing; the final result states no resistance and gives the welds as its
// reason.
TEST_F(Neck_Welds, ThroatBelowThreeMillimetresLimitsEveryResistance)
{
    const struct {
        double a, tolerance;
        const char *U;
    } cases[] = {{2.999, 0.0, "1.001"}, {2.9, 5.0, "1.034"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mm, tolerance " << c.tolerance << " %");
        Restart_OLI_Writer();
        Load_Sample(c.a, 0.0);
        record.print_control.tolerance = c.tolerance;
        const std::string text = Listed();
        const size_t from = text.rfind("Ergebnis der Einheitslastfälle╬r"), to = text.rfind("Endergebnis╬r");
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        const std::string unit = text.substr(from, to - from), final = text.substr(to);
        EXPECT_NE(unit.find(std::string("Schon unter den Einheitslasten nicht erfüllt [Lk 1]:╬r ╬tU╬\\hn╬r: Ausnutzung der "
                                         "Halsnähte der Stütze,  U = ") + c.U + "  >  1"),
                  std::string::npos)
            << unit;
        EXPECT_NE(unit.find("Tragfähigkeit nicht gewährleistet"), std::string::npos) << unit;
        EXPECT_NE(final.find("Grund: U╬\\hn╬r: Ausnutzung der Halsnähte der Stütze"), std::string::npos) << final;
        EXPECT_EQ(record.N_jc_Rd, 0.0);
        EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    }
}

// The resistances alone judge no load: in no result mode does the list say "Nachweis erbracht".
// 2.5 mm neck welds fail whatever the load (EN 1993-1-8 4.5.2(2): U = 3/2.5 = 1.200 in every unit
// case, the first governing): the unit cases' result names them and says that the joint carries
// nothing, and no resistance is stated (the final result gives the welds as the reason). 6 mm
// welds fail nothing: the unit cases' result gives no verdict at all.
TEST_F(Neck_Welds, ResistancesAloneNeverSayTheProofHolds)
{
    for (const double a : {2.5, 6.0}) {
        for (int mode = 0; mode <= 5; ++mode) {
            SCOPED_TRACE(testing::Message() << "a = " << a << " mm, result mode " << mode);
            Restart_OLI_Writer();
            Load_Sample(a, 0.0);
            record.print_control.result_mode = mode;
            const std::string text = Listed();
            const size_t from = text.rfind("Ergebnis der Einheitslastfälle╬r"), to = text.rfind("Endergebnis╬r");
            ASSERT_NE(from, std::string::npos);
            ASSERT_NE(to, std::string::npos);
            const std::string unit = text.substr(from, to - from), final = text.substr(to);
            EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << unit;
            const bool fails = a < 3.0;
            EXPECT_EQ(unit.find("Schon unter den Einheitslasten nicht erfüllt [Lk 1]:╬r ╬tU╬\\hn╬r: Ausnutzung der "
                                "Halsnähte der Stütze,  U = 1.200  >  1") != std::string::npos,
                      fails) << unit;
            EXPECT_EQ(unit.find("Tragfähigkeit nicht gewährleistet") != std::string::npos, fails) << unit;
            EXPECT_EQ(final.find("Grund: U╬\\hn╬r: Ausnutzung der Halsnähte der Stütze") != std::string::npos, fails)
                << final;
        }
    }
}

// The welded column's utilisation table (result mode "tabellarisch") under 0.8 of sample 1's loads
// with 2 mm neck welds: combination 1 U = 1.526 by the welds' stress (worked above), starred as the
// largest and, as it fails too, marked "!" as well ("*!", red as every failing cell); combinations 2
// and 3 U = 3/2 = 1.500 by the throat, marked "!" as cases that fail; the legend explains both marks.
TEST_F(Neck_Welds, TableOfFailingCombinationsExplainsItsMarks)
{
    Load_Sample(2.0, 0.8);
    record.print_control.result_mode = 3;
    const std::string text = Listed();
    const size_t table = text.find("#SHOWTABLE", text.find("Ergebnistabelle"));
    ASSERT_NE(table, std::string::npos) << text.substr(0, 3000);
    const std::string rows = text.substr(table, text.find("#END_OF_TEXT", table) - table);
    EXPECT_NE(rows.find("╬{C 1 230 0 0} 1.526╬H*!╬r"), std::string::npos) << rows;
    for (const char *row : {"\n 2 ", "\n 3 "}) {
        const size_t at = rows.find(row);
        ASSERT_NE(at, std::string::npos) << rows;
        EXPECT_NE(rows.substr(at, rows.find('\n', at + 1) - at).find("╬{C 1 230 0 0}  1.500╬H!╬r"), std::string::npos)
            << rows;
    }
    EXPECT_NE(text.find("╬H*╬r) maximale Ausnutzung;  ╬H!╬r) Nachweis nicht erfüllt\n", table), std::string::npos)
        << text.substr(table, 2000);
}

// A stress above its strength by less than three decimals show fails, and its line shows it.
// Sample 1's welded column at a = 3.0 mm with M = 67.88 kNm in Lk 1 (N = -20 kN, V = 95 kN), by
// hand (EN 1993-1-8 4.5.3.2): M'_d = 67.88 - 95·0.020 = 65.98 kNm, N_b,c = 65.98/0.2893 - 20/2 =
// 218.068 kN over b = 10.7 + 2√2·5 + 5·19 + 22.929 = 142.771 mm, q = 1.527395 kN/mm; σ_1,w,Ed =
// q/(√2·3.0) = 360.0103 N/mm² against f_1w,d = 360/(0.8·1.25) = 360.0: U = 1.0000287, which three
// decimals would print 1.000. σ is printed with the digits that show it above f_1w,d, 360.01
// (360.01/360.0 = 1.0000278, shown 1.00003 as U is), and the line and the joint fail. At
// M = 67.87 kNm: N_b,c = 218.033 kN, σ_1,w,Ed = 359.953 N/mm², U = 0.99987, figure 1.000, which
// 360.0/360.0 gives: the joint holds.
TEST_F(Neck_Welds, AStressAHundredthAboveItsStrengthFails)
{
    const struct {
        double M_1;  // kNm
        const char *line, *verdict, *not_verdict;
    } cases[] = {
        {67.88,
         "= q/(2╬/1/2╬r╬/.╬ra) = 360.01 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.00003 (als kleinste Zahl über 1: 1.001)  >  1  ",
         "Tragfähigkeit nicht gewährleistet", "Nachweis erbracht"},
        {67.87, "= q/(2╬/1/2╬r╬/.╬ra) = 360.0 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.000  ¾  1  ", "Nachweis erbracht",
         "Tragfähigkeit nicht gewährleistet"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.M_1);
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Load_Sample(3.0, 1.0);
        Get_Active_Load_Cases(&record.loads)[0].values[1] = c.M_1 * 1e6;
        const std::string text = Listed();
        const std::string block = Neck_Block(text);
        EXPECT_NE(block.find(c.line), std::string::npos) << block;
        EXPECT_NE(text.find(c.verdict), std::string::npos);
        EXPECT_EQ(text.find(c.not_verdict), std::string::npos);
    }
}
