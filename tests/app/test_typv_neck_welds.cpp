// A welded column's neck welds proved (EN 1993-1-8 4.5.3.2 and 4.5.2(2)) on the first sample
// position with its column made a welded one of HE 300 B's sizes: beside the column in the list,
// in every combination's result, in the final verdict, and for the resistances alone at the
// resistances the final result states.
#include "typv_fixture.h"

#include <string>

#include "app/typv_calc.h"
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
// b_eff,c,wc = 156.9 mm; q = 221.80/142.77 = 1.554 kN/mm. Two welds, each q/2 at 45° to its throat:
// σ⊥ = τ⊥ = q/(2√2·a), σ_1,w = (σ⊥² + 3τ⊥²)^½ = q/(√2·a); f_1w,d = 360/(0.8·1.25) = 360 N/mm²,
// f_2w,d = 0.9·360/1.25 = 259.2 N/mm². a = 2 mm: σ_1,w = 1553.5/2.828 = 549.2 N/mm², U = 1.526;
// σ⊥ = 274.6 N/mm², U = 1.060; and the throat is below 3 mm: U = 3/2 = 1.500. The joint fails with
// max U = 1.526 in combination 1.
TEST_F(Neck_Welds, TwoMillimetreWeldsOfSampleOneFail)
{
    Load_Sample(2.0, 0.8);
    const std::string text = Listed();
    const std::string block = Neck_Block(text);
    ASSERT_FALSE(block.empty()) << text.substr(0, 5000);
    EXPECT_EQ(block.find("nicht nachgewiesen"), std::string::npos) << block;
    for (const char *line :
         {"Druckzone: ╬tb = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\p╬r + 5╬/.╬rt╬\\fc╬r + s╬\\p╬r = 10.7 + 2╬/.╬r2╬/1/2╬r╬/.╬r5.0 + "
          "5╬/.╬r19.0 + 22.9 = 142.8 mm\n",
          "q = F╬\\c,Ed╬r/b = 221.80 kN / 142.8 mm = 1.554 kN/mm  (Lk 1)\n",
          "= q/(2╬/1/2╬r╬/.╬ra) = 549.2 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.526",
          "╠╬\\2,w,Ed╬r = ╠╬\\s╬r = 274.6 N/mm²:  U = ╠╬\\2,w,Ed╬r/f╬\\2w,d╬r = 1.060",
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
    for (const char *line : {"= 10.7 + 2╬/.╬r2╬/1/2╬r╬/.╬r5.0 + 5╬/.╬r19.0 + 22.9 = 142.8 mm\n",
                             "q = F╬\\c,Ed╬r/b = 221.80 kN / 142.8 mm = 1.554 kN/mm  (Lk 1)\n",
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
// 2.96 mm prints as 3.0 at one decimal: the line gives it and the limit with two, 2.96 < 3.00, and
// U = 3/2.96 = 1.0135, the figure 1.014. 2.94 mm printed 2.9 would give 3.0/2.9 = 1.034 beside
// U = 3/2.94 = 1.0204: it prints 2.94 < 3.0 and 1.020, beside the case's U as well. 2.999 mm is
// less than 0.1 % below the limit, U = 3/2.999 = 1.0003, counted as 1 and carried: its figures stand
// as alike as that verdict, 3.0 >= 3.0 beside 1.000 (not 2.999 < 3.000 beside "ok"; the list's >= and
// <= bytes read as '‗' and '¾' in cp850).
// The column's section is computed with a throat below 3 mm as with 3 mm: the list says so beside
// the proof of the throat given, 2.999 mm with the decimals that show it other than 3.0 mm.
TEST_F(Neck_Welds, ThroatBelowThreeMillimetresFails)
{
    // With a tolerance of 2 % the list carries 3/2.96 = 1.014 as its final result does, beside the
    // column as well as in the case; the throat prints as the limit decides it there too.
    const struct {
        double a;
        double tolerance;
        const char *line;
        bool fails;
        double U;
    } cases[] = {{2.5, 0.0, "a = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200  >  1", true, 1.2},
                 {2.96, 0.0, "a = 2.96 mm < a╬\\min╬r = 3.00 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.014  >  1",
                  true, 3.0 / 2.96},
                 {2.96, 2.0, "a = 2.96 mm < a╬\\min╬r = 3.00 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.014  >  1",
                  false, 3.0 / 2.96},
                 {2.94, 0.0, "a = 2.94 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.020  >  1",
                  true, 3.0 / 2.94},
                 {2.999, 0.0, "a = 3.0 mm ‗ a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.000  ¾  1", false,
                  1.0},
                 {3.0, 0.0, " a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2))  ", false, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mm, tolerance " << c.tolerance << " %");
        Restart_OLI_Writer();
        Load_Sample(c.a, 0.1);
        record.print_control.tolerance = c.tolerance;
        const std::string text = Listed();
        EXPECT_NE(Neck_Block(text).find(c.line), std::string::npos) << Neck_Block(text);
        EXPECT_EQ(text.find("nicht ok") == std::string::npos, !c.fails) << text;
        if (c.a == 2.96) {
            EXPECT_NE(text.find("a = 2.96 mm (s. Stütze)"), std::string::npos) << text;
        }
        if (c.a == 2.94) {
            EXPECT_NE(text.find("a = 2.94 mm (s. Stütze):  U = 1.020"), std::string::npos) << text;
        }
        // The column's heading names the throat as its check prints it: 2.96 and 2.94 mm, not 3.0 and
        // 2.9 mm.
        if (c.a == 2.96 || c.a == 2.94) {
            const std::string heading = std::string("Halsnähte der Stütze: je Flansch zwei Kehlnähte a = ") +
                                        (c.a == 2.96 ? "2.96" : "2.94") + " mm, nachgewiesen";
            EXPECT_NE(Neck_Block(text).find(heading), std::string::npos) << Neck_Block(text);
        }
        const std::string section = c.a == 3.0 ? "Querschnittswerte"
                                               : std::string("Querschnitt: ╬tQuerschnittswerte der Stütze mit a = 3.0 mm "
                                                             "gerechnet, nachgewiesen ist a = ") +
                                                     (c.a == 2.5 ? "2.5" : c.a == 2.94 ? "2.94" : c.a == 2.999 ? "2.999" : "2.96") + " mm\n";
        EXPECT_EQ(Neck_Block(text).find(section) != std::string::npos, c.a < 3.0) << Neck_Block(text);
        if (c.tolerance > 0.0) {
            EXPECT_NEAR(record.max_utilisation, c.U, 1e-12);
            EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << text;
        } else if (c.fails) {
            EXPECT_NEAR(record.max_utilisation, c.U, 1e-12);
            EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
        } else {
            EXPECT_LE(record.max_utilisation, std::max(c.U, 0.999));
            EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
        }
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

// A throat the final result carries limits no resistance: 2.999 mm is 3/2.999 = 1.0003 of its limit,
// counted as 1 by the 1.001 rule, and 2.9 mm is 1.034, carried by a tolerance of 5 %. Neither
// changes with the load, so the resistances are those of the checks that grow with it, each
// carried below 1: the compression of the welds' stress (condition 1 of 4.1 governs, 1/√2 against
// 0.9/(2√2·0.8)), both flanges over b = 142.771 mm, N = 2·b·√2·a·f_1w,d = 2·142.771·√2·a·360:
// 435.98 kN for 2.999 mm, 421.59 kN for 2.9 mm, stated rounded down to 0.1 kN.
TEST_F(Neck_Welds, ThroatTheFinalResultCarriesLimitsNoResistance)
{
    const struct {
        double a, tolerance, N_jc_Rd;
    } cases[] = {{2.999, 0.0, 435.9}, {2.9, 5.0, 421.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mm, tolerance " << c.tolerance << " %");
        Restart_OLI_Writer();
        Load_Sample(c.a, 0.0);
        record.print_control.tolerance = c.tolerance;
        const std::string text = Listed();
        const std::string final = text.substr(text.rfind("Endergebnis╬r"));
        EXPECT_EQ(final.find("nicht bestimmbar"), std::string::npos) << final;
        EXPECT_EQ(final.find("Grund:"), std::string::npos) << final;
        EXPECT_NEAR(record.N_jc_Rd, c.N_jc_Rd, 1e-9);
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
