// The compute driver with the joint proofs: results of a computation with loads, the
// resistances of the six unit cases, and a search that a full computation confirms.
#include "typv_fixture.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "base/utilisation_rule.h"
#include "graphics/oli_heading.h"
#include "joint/side_result.h"
#include "support/case_summaries.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {
using Compute = TypV_Test;

void Set_Moment(TypV_IM_Record *r, double M_kNm, double V_kN)
{
    Init_Load_Cases(&r->loads, 2, LOAD_KIND_PLANE);
    r->loads.plane_cases[0].values[1] = M_kNm * 1e6;
    r->loads.plane_cases[0].values[2] = V_kN * 1e3;
    r->loads.plane_cases[1].values[1] = 0.5 * M_kNm * 1e6;
    r->loads.plane_cases[1].values[2] = 0.5 * V_kN * 1e3;
}

TEST_F(Compute, ResultsWithLoads)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(record.loads_given, 1);
    EXPECT_EQ(record.result_count, 2);
    EXPECT_EQ(record.governing, 0);   // the larger moment governs
    // Beam section at the cut, elastic-plastic (EN 1993-1-1 6.2.5, 6.2.8): V_Ed = 50 kN below
    // 0.5 V_pl,Rd = 0.5 * 2568 * 235 / sqrt 3 = 174.2 kN, so M_pl,Rd = W_pl f_y = 628.4 cm³ * 235
    // = 147.7 kNm unreduced and U = 40 / 147.7 = 0.271. The section model's plastic method takes
    // the web's shear off its normal stresses for any shear, which costs a few per cent here.
    EXPECT_NEAR(record.results[0].v[0], 0.271, 0.01);
    // The beam's moment resistance at the cut, M_c,Rd = M_pl,Rd (N mm).
    EXPECT_NEAR(record.results[0].v[10], 147.7e6, 0.01 * 147.7e6);
    EXPECT_GT(record.results[0].v[22], record.results[1].v[22]);
    // Half the moment, about half the bending utilisation (linear in M below the resistance).
    EXPECT_NEAR(record.results[1].v[11], 0.5 * record.results[0].v[11], 0.02);
}

// A run without the sheet's pages (the refresh run) keeps the typed values of the first
// combination only; its list, its summary values and its result for every combination are
// those of the run that keeps them all.
TEST_F(Compute, FirstResultRowOnlyWritesTheSameList)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    std::string lists[2];
    double first[2][TYPV_IM_RESULT_VALUES];
    for (int every = 0; every < 2; ++every) {
        Restart_OLI_Writer();
        Init_OLI_Headings(0, 0, 1);
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file, every == 1);
        lists[every] = list.Text();
        ASSERT_NE(record.results, nullptr);
        EXPECT_EQ(record.result_count, every ? 2 : 1);
        std::copy(record.results[0].v, record.results[0].v + TYPV_IM_RESULT_VALUES, first[every]);
        EXPECT_EQ(record.governing, 0);
        EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "");
    }
    EXPECT_TRUE(lists[0] == lists[1]);
    EXPECT_GT(lists[0].size(), 1000u);
    EXPECT_TRUE(std::equal(first[0], first[0] + TYPV_IM_RESULT_VALUES, first[1]));
    EXPECT_GT(first[0][22], 0.0);
}

// Resistances only: M_j1,Rd of the flush IPE 300 plate lies below the beam's plastic moment
// M_pl,Rd = W_pl f_y = 628.4 cm³ * 235 N/mm² = 147.7 kNm.
TEST_F(Compute, ResistancesOfTheUnitCases)
{
    Choose_Row(10049);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(record.loads_given, 0);
    EXPECT_GT(record.M_j1_Rd, 0.0);
    EXPECT_LT(record.M_j1_Rd, 147.7);
    EXPECT_GT(record.M_j2_Rd, 0.0);
    EXPECT_GT(record.V_j_Rd, 0.0);
}

// The search over the three overhangs of IPE 300 / M20 picks the row with the highest accepted
// utilisation; computing that row again confirms it carries the loads. 160 kNm lie beyond the
// beam's own plastic moment M_pl,Rd = W_pl f_y = 628.4 cm³ * 235 N/mm² = 147.7 kNm, so that no
// row carries them (u >= 160 / 147.7 = 1.083): the search finds none and keeps the row.
TEST_F(Compute, SearchIsConfirmedByAFullComputation)
{
    struct Case {
        double M_kNm, V_kN;
        bool found;
    };
    const Case cases[] = {{60, 60, true}, {160, 60, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.M_kNm);
        Choose_Row(10049);
        Set_Moment(&record, c.M_kNm, c.V_kN);
        Init_TypV_IM_Choice();
        Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
        Calc_TypV_IM_Connection(&record, nullptr);
        double u[3];
        for (int i = 0; i < 3; ++i) {
            record.row.id = 10049 + i;
            Load_TypV_IM_Row(&record.row, 0, 6);
            Calc_TypV_IM_Connection(&record, nullptr);
            EXPECT_EQ(record.error_flag, 0) << record.row.id;
            u[i] = record.max_utilisation;
            if (!c.found) {
                EXPECT_GE(u[i], 160.0 / 147.7 - 0.001) << record.row.id;
            }
        }
        // A row counts when the final result carries its figure: the one rule with the
        // position's tolerance (none here: a figure up to 1).
        const double tolerance = record.print_control.tolerance;
        EXPECT_EQ(tolerance, 0.0);
        const int expected = Choose_TypV_IM_Efficient(u, 3, Get_Carried_Utilisation_Limit(tolerance));
        EXPECT_EQ(expected >= 0, c.found);
        record.row.id = 10049;
        Load_TypV_IM_Row(&record.row, 0, 6);
        testing::internal::CaptureStderr();
        TypV_IM_Choice_State.search_requested = 1;
        Find_TypV_IM_Efficient_Row(&record);
        const std::string message = testing::internal::GetCapturedStderr();
        if (c.found) {
            EXPECT_NE(message.find("Effiziente Verbindung wurde gefunden."), std::string::npos) << message;
            EXPECT_EQ(record.row.id, 10049 + expected);
            EXPECT_NEAR(record.max_utilisation, u[expected], 1e-9);
            EXPECT_TRUE(Is_Utilisation_Ok_For(record.max_utilisation, tolerance)) << record.max_utilisation;
        } else {
            EXPECT_NE(message.find("Effiziente Verbindung konnte nicht gefunden werden."), std::string::npos) << message;
            EXPECT_EQ(record.row.id, 10049);
            EXPECT_FALSE(Is_Utilisation_Ok_For(record.max_utilisation, tolerance)) << record.max_utilisation;
        }
    }
}
}

namespace {
// A result for every load case is what lets a refresh run report success: a computed position
// has one; a row id of 0 builds no joint and leaves every case without one; a case whose
// computation failed (utilisation -1) is named.
TEST_F(Compute, CasesWithoutResultAreNamed)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "");
    TypV_IM_Joint.results_flag = 1;
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "alle Lastkombinationen");
    Set_Case_U_Joint(TypV_IM_Joint, 1, -1.0);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "Lk 2");
    record.row.id = 0;
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "alle Lastkombinationen");
}
}

namespace {
// An HE 320 AA splice (row 10351, S235, bolts 10.9) under the combinations N = 177.08·s, 0 and
// -177.08·s kN (the load table's sign: N > 0 compression), M_y = -219.19·s kNm, V_z = 86.16 kN,
// listed in full. By hand (EN 10365: h = 301, b = 300, t_w = 8, t_f = 11, r = 27 mm, with the root
// fillets, each with its own second moment): A = 2·300·11 + 279·8 + (4 - π)·27² = 9457.78 mm², I_y =
// 16447.36 cm⁴, W_el = I_y/150.5 = 1092.85 cm³. The cut at the plate lies t_p = 20 mm off the
// splice, M = M_d + V·0.020 m. The flange's shear stress above the web τ = V·(150·11·145)/(I_y·11)
// = 11.4 N/mm², and σ_v = (σ² + 3τ²)^0.5 at the outer fibre with σ = |N|/A + |M|/W_el.
double HEAA320_Fillets_I_y()
{
    // Each fillet with its own second moment about its centroid: (1 - 5π/16)·27⁴ - 156.45·e².
    const double fillet = (1 - M_PI / 4) * 27 * 27, e = 27 * (10 - 3 * M_PI) / (12 - 3 * M_PI), z = 139.5 - e;
    const double own = std::pow(27, 4) * (1 - 5 * M_PI / 16) - fillet * e * e;
    return 2 * (300 * std::pow(11, 3) / 12 + 3300.0 * 145 * 145) + 8 * std::pow(279, 3) / 12 + 4 * (fillet * z * z + own);
}
double HEAA320_Sigma(double s, double N_kN)
{
    const double A = 2 * 300 * 11 + 279 * 8 + (4 - M_PI) * 27 * 27, I_y = HEAA320_Fillets_I_y();
    const double M = (219.19 * s + 86.16 * 0.020) * 1e6;
    return std::fabs(N_kN * s) * 1e3 / A + M * 150.5 / I_y;
}
double HEAA320_Sigma_V(double s, double N_kN)
{
    const double sigma = HEAA320_Sigma(s, N_kN), tau = 86160.0 * (150 * 11 * 145) / (HEAA320_Fillets_I_y() * 11);
    return std::sqrt(sigma * sigma + 3 * tau * tau);
}
std::string HEAA320_Splice_List(TypV_IM_Record &record, double s)
{
    record.connection_type = 1;
    record.print_control.result_mode = 2;
    Init_Load_Cases(&record.loads, 3, LOAD_KIND_SECTION);
    const double N[3] = {-177.08, 0.0, 177.08};
    for (int i = 0; i < 3; ++i) {
        record.loads.section_cases[i].values[0] = N[i] * s * 1e3;
        record.loads.section_cases[i].values[1] = -219.19 * s * 1e6;
        record.loads.section_cases[i].values[2] = 86.16e3;
    }
    Restart_OLI_Writer();
    Init_OLI_Headings(0, 0, 1);
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file, true);
    return Convert_CP850_To_UTF8(list.Text());
}
size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The section values the list prints are those its stresses are formed with: with intermediate
// results, s = 0.99, the class-3 section's flange in compression (Gk 7) with W_el,min = I_y/150.5 = 1092.85 cm³: M_c,Rd = M_el,Rd = 1092.85·235/1.0 =
// 256.82 kNm (EN 1993-1-1 6.2.5(2)), F_c,fb,Rd = 256.82/(301 - 11) mm = 885.58 kN (EN 1993-1-8 6.2.6.7).
TEST_F(Compute, SpliceListsTheSectionValuesItsStressesTake)
{
    const double I_y = HEAA320_Fillets_I_y(), W_el = I_y / 150.5, M_el = W_el * 235.0 / 1.0;
    EXPECT_NEAR(I_y * 1e-4, 16447.36, 0.005);
    EXPECT_NEAR(W_el * 1e-3, 1092.85, 0.005);
    EXPECT_NEAR(M_el * 1e-6, 256.82, 0.005);
    EXPECT_NEAR(M_el / 290.0 * 1e-3, 885.58, 0.005);
    Choose_Row(10351);
    record.print_control.intermediate_results = 1;
    const std::string text = HEAA320_Splice_List(record, 0.99);
    EXPECT_GE(Count(text, " = 256.82 kNm,  W╬\\el,min╬r = 1092.85 cm"), 1u) << text;
    EXPECT_EQ(text.find("1092.74"), std::string::npos);
    EXPECT_GE(Count(text, "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 885.58 kN"), 1u) << text;
}

// s = 0.99: σ = 175.31/9457.78·1e3 + 218.72e6/1092.8e3 = 18.54 + 200.15 = 218.69 N/mm², σ_v =
// 219.6 < f_y,d = 235: the section keeps class 3 in every combination, its flange outstand c/t =
// 119/11 = 10.82 against 21·0.43^0.5·ε·ε' = 13.77·(235/σ_com,Ed)^0.5 with σ_com,Ed at the flange's
// mid-line 218.72e6·145/I_y ∓ 18.54 = 174.29, 192.83, 211.37 N/mm²: U_c/t = 0.677, 0.712, 0.745.
// No class-2 limit (10ε, U_c/t = 1.082) judges it: the compressed combination's U is its MNV
// interaction, 0.979, and only the tension combination's MNV interaction (1.101) fails the joint.
// s = 1.08: the cut's M = 238.45 kNm, σ = 20.22 + 218.20 = 238.43, σ_v = 239.2 N/mm² > 235 where N
// acts: the class-2 limits judge the section and its heading names that stress and its place, the
// outer fibre (y = 0, z = ∓150.5 mm, the tension side for N in tension, the compression side else);
// without N σ_v = 219.1 and the class-3 limits stand.
TEST_F(Compute, SpliceOfClass3IsJudgedByClass2LimitsOnlyWhereItsStressExceedsFyd)
{
    const double A = 2 * 300 * 11 + 279 * 8 + (4 - M_PI) * 27 * 27;
    EXPECT_NEAR(A, 9457.78, 0.005);
    EXPECT_NEAR(HEAA320_Fillets_I_y() / 150.5 / 1e3, 1092.8, 0.1);
    {
        SCOPED_TRACE("s = 0.99");
        Choose_Row(10351);
        const std::string text = HEAA320_Splice_List(record, 0.99);
        EXPECT_LT(HEAA320_Sigma_V(0.99, 177.08), 235.0);
        EXPECT_NEAR(HEAA320_Sigma_V(0.99, 177.08), 219.6, 0.05);
        EXPECT_EQ(Count(text, "c/t-Verhältnis bzgl. Q-Klasse 3:\n"), 3u) << text;
        EXPECT_EQ(Count(text, "Q-Klasse 2"), 0u);
        ASSERT_EQ(record.result_count, 3);
        const double sigma_com[3] = {174.29, 192.83, 211.37};
        for (int k = 0; k < 3; ++k) {
            const double U_ct = (119.0 / 11) / (21 * std::sqrt(0.43) * std::sqrt(235.0 / sigma_com[k]));
            EXPECT_NEAR(record.results[k].v[1], U_ct, 0.002) << "Lk " << k + 1;
            EXPECT_LT(record.results[k].v[1], 1.0);
        }
        // The compressed combination: its U is the MNV interaction's, not a class-2 c/t of 1.082.
        EXPECT_NEAR(record.results[2].v[22], 0.979, 0.0005);
        EXPECT_NEAR(record.results[2].v[22], record.results[2].v[11], 1e-9);
        EXPECT_NE(text.find("Maximale Ausnutzung: max U = 0.979  <  1"), std::string::npos);
        EXPECT_EQ(text.find("U╬\\c/t╬r = 1.082"), std::string::npos);
    }
    {
        SCOPED_TRACE("s = 1.08");
        Choose_Row(10351);
        const std::string text = HEAA320_Splice_List(record, 1.08);
        const double sigma_v = HEAA320_Sigma_V(1.08, 177.08);
        EXPECT_NEAR(sigma_v, 239.2, 0.1);
        EXPECT_LT(HEAA320_Sigma_V(1.08, 0.0), 235.0);
        // The stresses of that point under the heading: σ as above, and the flange's shear above the
        // web as the thin-walled centre-line model forms it, τ = V·(150·11·145)/(I·11) with I =
        // 2·300·11·145² + 8·290³/12 of the centre lines: 12.09 N/mm².
        const double tau = 86160.0 * 150 * 145 / (2 * 300 * 11 * 145.0 * 145 + 8 * std::pow(290.0, 3) / 12);
        EXPECT_NEAR(tau, 12.09, 0.005);
        const std::regex heading("c/t-Verhältnis bzgl\\. Q-Klasse 2 \\(elastisch ╠╬\\\\v╬r = ([\\d.]+) N/mm²  >  "
                                 "f╬\\\\y,d╬r = 235\\.00 N/mm² bei y = 0\\.0 mm, z = (-?)150\\.5 mm\\):\n "
                                 "╬tmit ╠╬\\\\x╬r = (-?[\\d.]+) N/mm²,  Í = (-?[\\d.]+) N/mm²  ê  ╠╬\\\\v╬r = "
                                 "\\(╠╬\\\\x╬r² \\+ 3╬/\\.╬rÍ²\\)╬/0\\.5╬r = ([\\d.]+) N/mm²\n "
                                 "╬teinseitig gestützt: c/t = 10\\.82,  max c/t = 10\\.00╬/\\.╬r¥ = 10\\.00╬/\\.╬r1\\.000 = 10\\.00:  "
                                 "U╬\\\\c/t╬r = 1\\.082  >  1  ");
        std::vector<std::string> sides;
        for (std::sregex_iterator g(text.begin(), text.end(), heading), end; g != end; ++g) {
            EXPECT_NEAR(std::stod((*g)[1]), sigma_v, 0.5);
            sides.push_back((*g)[2]);
            EXPECT_EQ((*g)[5].str(), (*g)[1].str());
            EXPECT_NEAR(std::fabs(std::stod((*g)[3])), HEAA320_Sigma(1.08, 177.08), 0.05);
            EXPECT_NEAR(std::fabs(std::stod((*g)[4])), tau, 0.01);
        }
        EXPECT_EQ(sides, (std::vector<std::string>{"-", ""})) << text;
        EXPECT_EQ(Count(text, "c/t-Verhältnis bzgl. Q-Klasse 3:\n"), 1u);
        ASSERT_EQ(record.result_count, 3);
        EXPECT_NEAR(record.results[0].v[1], 1.082, 0.0005);
        EXPECT_LT(record.results[1].v[1], 1.0);
        EXPECT_NEAR(record.results[2].v[1], 1.082, 0.0005);
    }
}
}  // namespace

namespace {
// Splices of IPEs whose web is compressed and bent: the beam's class for M_c,Rd and component 7
// (F_c,fb,Rd = M_c,Rd/(h - t_f)) takes alpha of classes 1 and 2 from the plastic distribution,
// alpha = 0.5 + N/(2 c t_w f_y) at most 1 (EN 1993-1-1 Table 5.2, sheet 1). By hand, S235, with
// the root fillets (EN 10365):
// IPE 400 (row 10086, bolts 10.9), N = 694.71 kN, M = 149.47 kNm, V = 20 kN: c = 400 - 27 - 42 = 331
// mm, t_w = 8.6 mm; N > c t_w f_y = 669.0 kN, so alpha = 1 and 38 eps = 38.00 < c/t = 38.49: class 3
// (the elastic alpha 0.884 gave the class-2 limit 43.44). M_c,Rd = W_el f_y, W_el = I_y/(h/2) =
// 23128.4 cm⁴/20 cm = 1156.42 cm³ (the table's I_y, the fillets' own moments included): 1156.42 cm³ *
// 235 = 271.76 kNm and F_c,fb,Rd = 271.76/0.3865 = 703.13 kN, where M_pl,Rd gave 794.78 kN: the M-N-V
// interaction that carried the loads with U = 0.930 finds 1.051, and the joint fails.
// IPE 600 (row 10136, bolts 8.8), N = 1283 kN, M = 475 kNm: c = 514 mm, t_w = 12 mm, alpha = 0.5 +
// 1283/2898.96 = 0.943, 456/(13*0.943 - 1) = 40.52 < c/t = 42.83: class 3; M_el,Rd = 92083.5 cm⁴/30 cm * 235 =
// 3069.45 cm³ * 235 = 721.32 kNm, F_c,fb,Rd = 721.32/0.581 = 1241.52 kN instead of M_pl,Rd's 1420.68 kN.
struct Web_Class_Case {
    const char *name;
    int row, bolt_class;
    double N_kN, M_kNm;
    const char *alpha_line;  // the alpha's terms as the list prints them
    double M_c_Rd_kNm, F_c_fb_Rd_kN;
};

TEST_F(Compute, CompressedWebIsClassedByItsPlasticAlphaForClassesOneAndTwo)
{
    EXPECT_NEAR(331 * 8.6 * 235 * 1e-3, 669.0, 0.05);
    EXPECT_NEAR(456 / (13 * (0.5 + 1283e3 / (2 * 514 * 12 * 235.0)) - 1), 40.52, 0.005);
    const Web_Class_Case cases[] = {
        {"IPE 400", 10086, 6, 694.71, -149.47,
         "║ = 0.5 + N/(2╬/.╬rc╬/.╬rt╬\\w╬r╬/.╬rf╬\\y╬r) = 0.5 + 694.71╬/.╬r10╬/3╬r/(2╬/.╬r331.0╬/.╬r8.6╬/.╬r235) = 1.019 > 1  ê  ║ = 1.000\n",
         271.76, 703.13},
        {"IPE 600", 10136, 5, 1283.0, -475.0,
         "║ = 0.5 + N/(2╬/.╬rc╬/.╬rt╬\\w╬r╬/.╬rf╬\\y╬r) = 0.5 + 1283.00╬/.╬r10╬/3╬r/(2╬/.╬r514.0╬/.╬r12.0╬/.╬r235) = 0.943\n",
         721.32, 1241.52},
    };
    for (const Web_Class_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Choose_Row(c.row, 0, c.bolt_class);
        std::string text = Splice_List(record, c.N_kN, c.M_kNm, 20.0);
        // the list's α (byte 0xBA) reads as ║ in cp850, its arrow (0x88) as ê; a line the list's
        // width breaks (before the arrow) is read joined again
        const std::string line = std::string("Beiwert ║ für Q-Klasse 1, 2 plastisch: ") + c.alpha_line;
        EXPECT_NE(Joined_Before(text, {"ê"}, "  ").find(line), std::string::npos) << text;
        EXPECT_NE(text.find("Gesamt: Q-Klasse 3\n"), std::string::npos);
        char resistance[160];
        std::snprintf(resistance, sizeof resistance, "M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm",
                      c.M_c_Rd_kNm);
        EXPECT_NE(text.find(resistance), std::string::npos) << resistance;
        std::snprintf(resistance, sizeof resistance, "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN", c.F_c_fb_Rd_kN);
        EXPECT_EQ(Count(text, resistance), 2u) << resistance;
    }
    // IPE 400: the joint no longer carries its loads
    Choose_Row(10086);
    const std::string text = Splice_List(record, 694.71, -149.47, 20.0);
    ASSERT_EQ(record.result_count, 1);
    EXPECT_NEAR(record.results[0].v[11], 1.051, 0.0005);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 1.051  >  1"), std::string::npos);
    EXPECT_FALSE(Is_Utilisation_Ok_For(record.max_utilisation, record.print_control.tolerance));
}
}  // namespace
