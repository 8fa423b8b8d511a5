// Every check a side makes reaches the joint's verdict on every proof path: a check that fails in
// the list fails the side's max U, the case's U, the joint's max U and the final result, whichever
// proof runs (the component method, partial forces chosen or taken beyond 5 % N_pl,Rd, the M-N-V
// interaction, no component selection) and whichever kind of joint (end-plate splice, cover-plate
// splice). Each row is one failing check with its hand value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>

#include "end_to_end_fixtures.h"
#include "section_fixtures.h"

namespace {

constexpr double kN = 1e3;

// The welded I 600 x 200 x 4 x 12 (flange welds a = 4 mm) in S235: A = 2 x 200 x 12 + 576 x 4 =
// 7104 mm². Its web between the welds c = 600 - 2 x 12 - 2 x 4 = 568 mm (the section's plate
// model ends the web at the throats), t = 4 mm: c/t = 142. Uniform compression sigma = N/A; class 3
// limit 42 epsilon (EN 1993-1-1 Table 5.2) with epsilon raised by sqrt(f_y / sigma_com,Ed) as
// 5.5.2(9) allows: U_c/t = 142 / (42 sqrt(235 / sigma)). The small moments at the cut (V times
// the plate's thickness, g V / 2 at a cover-plate splice) shift it by less than 0.001.
// Under N and M (M compressing the top): I = 2 (200 x 12 x 294² + 200 x 12³/12) + 4 x 576³/12 =
// 478.65e6 mm⁴; the web's ends at z = +-284 mm carry sigma = N/A +- M 284/I, psi =
// sigma_min/sigma_max, and the class 3 limit for psi > -1 is 42 epsilon/(0.67 + 0.33 psi) with
// epsilon raised by sqrt(235/sigma_max).
double Hand_Web_CT(double N, double M = 0.0)
{
    const double I = 2.0 * (200.0 * 12.0 * 294.0 * 294.0 + 200.0 * 12.0 * 12.0 * 12.0 / 12.0) + 4.0 * std::pow(576.0, 3) / 12.0;
    const double sigma_max = N / 7104.0 + M * 284.0 / I, sigma_min = N / 7104.0 - M * 284.0 / I;
    const double psi = sigma_min / sigma_max;
    return 142.0 / (42.0 / (0.67 + 0.33 * psi) * std::sqrt(235.0 / sigma_max));
}

// The IPE 300 end-plate splice of the fixture with a welded I 600 x 200 x 4 x 12 for its beam and
// a flush end plate 20 x 200 with four rows of M20 10.9 (50 mm from the plate's edges, pitches
// 150, 200, 150; w = 100 mm).
void Set_Slender_Web_Splice(Joint_Record* j)
{
    Joint_Geometry_Record& g = j->geometry;
    g.config = JOINT_BEAM_SPLICE;
    Joint_Side_Record& s = g.side[0];
    Set_Welded_I(&s.beam, 600, 200, 4, 12, 4);
    s.end_plate.T = 20;
    s.end_plate.B = 200;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.rows = 4;
    s.e_top = 50;
    s.row_pitch[0] = 150;
    s.row_pitch[1] = 200;
    s.row_pitch[2] = 150;
    s.e2 = 50;
    s.tension_rows_top = 2;
    s.tension_rows_bottom = 2;
    s.shear_rows_top = s.shear_rows_bottom = 4;
    s.weld_web.A = 3;
}

void Set_Splice_Plates(Splice_Plates_Record* s, Plate_Record outer, int rows, int columns, double e2, double p2)
{
    Set_Splice_Bolt_Layouts(s, rows, columns, e2, p2, 1);
    s->inner_present = 0;
    s->outer_plate = outer;
}

// Two welded I 600 x 200 x 4 x 12 joined by cover plates: flange plates 20 x 200 x 600 with four
// rows of M16 8.8 on each side of the web and of the joint, web plates 8 x 400 x 300 with 2 x 5
// M16 8.8 a beam; gap 10 mm. N compression positive (the load table's EC3 sense).
struct Cover_Plate_Splice : Driven_Joint {
    Cover_Plate_Splice(double N, double V)
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_SPLICE;
        g.sides = JOINT_SIDES_BOTH;
        g.side[0].joint_type = g.side[1].joint_type = JOINT_COVER_PLATES;
        Set_Welded_I(&g.side[0].beam, 600, 200, 4, 12, 4);
        Set_Welded_I(&g.side[1].beam, 600, 200, 4, 12, 4);
        Set_Splice_Plates(&g.splice_top, Make_Plate(20, 200, 600), 4, 1, 50, 100);
        Set_Splice_Plates(&g.splice_bottom, Make_Plate(20, 200, 600), 4, 1, 50, 100);
        Set_Splice_Plates(&g.splice_web, Make_Plate(8, 400, 300), 2, 5, 40, 80);
        g.splice_gap = 10;
        j.options_user_defined = 1;
        j.aux_switch_a = 1;
        j.section_proofs = 1;
        j.splice_shear_proof = 1;
        Init_Load_Cases(&j.load_cases, 1, LOAD_KIND_SECTION);
        double* v = j.load_cases.section_cases[0].values;
        v[0] = N, v[2] = V;
    }
};

enum class Joint_Kind { LAYER_SPLICE, SLENDER_WEB_SPLICE, COVER_PLATE_SPLICE };
enum class Proof_Path { COMPONENTS, CHOSEN_COMPONENTS, PARTIAL_CHOSEN, PARTIAL_BEYOND_5_PERCENT, NO_COMPONENTS, MNV };

using Field = double Joint_Side_Summary_Record::*;

struct Path_Case {
    const char* name;
    Joint_Kind kind;
    Proof_Path path;
    int procedure;        // section procedure at the cut: 0 elastic, 1 elastic-plastic
    double N, V;          // kN, compression positive
    int record;           // the side record that holds the check (a cover splice's right beam: 1)
    Field check;
    double U;             // hand value
    double tolerance;
    double M = 0.0;       // kNm
};

// The layer rows' hand values are those of the splice's layer worked in test_end_to_end.cpp
// (Hand_Splice_Layer): F_p,C = 120 kN, V = 50 kN; N = 0 eta = 2.6745, N = 150 kN tension 2.5261
// (row 3's holes in part in the effective length).
const Path_Case CASES[] = {
    {"layer, component method", Joint_Kind::LAYER_SPLICE, Proof_Path::COMPONENTS, 1, 0.0, 50.0, 0,
     &Joint_Side_Summary_Record::U_Thermal_Layer, 2.67454, 1e-4},
    {"layer, partial forces chosen", Joint_Kind::LAYER_SPLICE, Proof_Path::PARTIAL_CHOSEN, 1, 0.0, 50.0, 0,
     &Joint_Side_Summary_Record::U_Thermal_Layer, 2.67454, 1e-4},
    {"layer, partial forces beyond 5 %", Joint_Kind::LAYER_SPLICE, Proof_Path::PARTIAL_BEYOND_5_PERCENT, 1, -150.0,
     50.0, 0, &Joint_Side_Summary_Record::U_Thermal_Layer, 2.52613, 1e-4},
    {"layer, no component selection", Joint_Kind::LAYER_SPLICE, Proof_Path::NO_COMPONENTS, 1, 0.0, 50.0, 0,
     &Joint_Side_Summary_Record::U_Thermal_Layer, 2.67454, 1e-4},
    {"c/t at the cut, elastic, component method", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::COMPONENTS, 0, 900.0,
     20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, elastic-plastic, component method", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::COMPONENTS, 1,
     900.0, 20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, partial forces chosen", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::PARTIAL_CHOSEN, 1, 900.0,
     20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, partial forces beyond 5 %", Joint_Kind::SLENDER_WEB_SPLICE,
     Proof_Path::PARTIAL_BEYOND_5_PERCENT, 1, 900.0, 20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam,
     Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, M-N-V interaction", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::MNV, 1, 900.0, 20.0, 0,
     &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, no component selection", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::NO_COMPONENTS, 1, 900.0,
     20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"c/t at the cut, components chosen", Joint_Kind::SLENDER_WEB_SPLICE, Proof_Path::CHOSEN_COMPONENTS, 1, 900.0,
     20.0, 0, &Joint_Side_Summary_Record::U_CT_Beam, Hand_Web_CT(900.0 * kN), 0.002},
    {"layer, components chosen", Joint_Kind::LAYER_SPLICE, Proof_Path::CHOSEN_COMPONENTS, 1, 0.0, 50.0, 0,
     &Joint_Side_Summary_Record::U_Thermal_Layer, 2.67454, 1e-4},
    {"cover-plate splice, c/t of the beam", Joint_Kind::COVER_PLATE_SPLICE, Proof_Path::COMPONENTS, 1, 600.0, 20.0,
     1, &Joint_Side_Summary_Record::U_Splice_CT, Hand_Web_CT(600.0 * kN), 0.002},
    {"cover-plate splice, c/t just beyond 1", Joint_Kind::COVER_PLATE_SPLICE, Proof_Path::COMPONENTS, 1, 150.0,
     20.0, 1, &Joint_Side_Summary_Record::U_Splice_CT, Hand_Web_CT(150.0 * kN), 0.002},
    // M V > 0: the splice checks the left beam alone (record 0), at the cut M + g V/2 = 80.1 kNm:
    // sigma 42.23 + 47.53 = 89.76 and 42.23 - 47.53 = -5.30 N/mm², psi = -0.059, U_c/t = 1.359.
    {"cover-plate splice, one beam checked", Joint_Kind::COVER_PLATE_SPLICE, Proof_Path::COMPONENTS, 1, 300.0, 20.0,
     0, &Joint_Side_Summary_Record::U_Splice_CT, Hand_Web_CT(300.0 * kN, 80.1e6), 0.002, 80.0},
};

void Set_Path(Joint_Record* j, Proof_Path path)
{
    switch (path) {
    case Proof_Path::COMPONENTS: break;
    case Proof_Path::PARTIAL_CHOSEN:
        j->partial_forces = 1;
        j->bending_resistance = 0;
        break;
    case Proof_Path::PARTIAL_BEYOND_5_PERCENT:
        // The joint takes the partial forces itself only with the standard options.
        j->options_user_defined = 0;
        break;
    case Proof_Path::CHOSEN_COMPONENTS: j->component_selection = 1; break;
    case Proof_Path::NO_COMPONENTS: j->component_selection = 2; break;
    case Proof_Path::MNV: j->geometry.opt_mnv_interaction = 1; break;
    }
}

struct Outcome {
    std::string text;
    Joint_Side_Summary_Record side;
    double U_Joint, max_U;
    int results_flag;
};

Outcome Run_Path(const Path_Case& c)
{
    Outcome o{};
    const auto take = [&](Joint_Record& j) {
        j.section_procedure = c.procedure;
        j.print_control.result_mode = 1;
        Set_Path(&j, c.path);
        o.text = Run_Proofs_With_List(&j);
        if (!j.summaries) return;
        o.side = j.summaries->Get_Side(0, c.record);
        o.U_Joint = j.summaries->Get_U_Joint(0);
        o.max_U = j.max_utilisation;
        o.results_flag = j.results_flag;
    };
    if (c.kind == Joint_Kind::COVER_PLATE_SPLICE) {
        Cover_Plate_Splice d(c.N * kN, c.V * kN);
        d.j.load_cases.section_cases[0].values[1] = c.M * 1e6;
        take(d.j);
    } else {
        IPE300_HEB200 d(c.N * kN, c.M * 1e6, c.V * kN);
        if (c.kind == Joint_Kind::LAYER_SPLICE) Set_Preloaded_Layer_Splice(&d.j, 120.0 * kN);
        else Set_Slender_Web_Splice(&d.j);
        take(d.j);
    }
    return o;
}

}  // namespace

TEST(VerdictPaths, EveryFailingCheckFailsTheJointOnEveryPath)
{
    for (const Path_Case& c : CASES) {
        SCOPED_TRACE(c.name);
        const Outcome o = Run_Path(c);
        const double U = o.side.*c.check;
        EXPECT_NEAR(U, c.U, c.tolerance);
        ASSERT_GT(U, 1.0);
        EXPECT_EQ(o.results_flag, 0) << o.text;
        // The side, the case and the joint carry at least the failing check's U.
        EXPECT_GE(o.side.U_Side, U - 1e-9);
        EXPECT_GE(o.U_Joint, U - 1e-9);
        EXPECT_GE(o.max_U, U - 1e-9);
        // The list fails it where it is checked and in the final result.
        EXPECT_NE(o.text.find("nicht ok !!"), std::string::npos) << o.text;
        char line[80];
        std::snprintf(line, sizeof line, "max U = %.3lf  >  1", o.max_U);
        EXPECT_NE(o.text.find(line), std::string::npos) << o.text;
        EXPECT_EQ(o.text.find("Nachweis erbracht"), std::string::npos) << o.text;
        EXPECT_NE(o.text.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos) << o.text;
    }
}

// A cover-plate splice whose beams' webs stay within their c/t limit carries the same joint: the
// c/t counts by its value, not as a failure. N = 100 kN: U_c/t = 142 / (42 sqrt(235 / 14.08)) =
// 0.828, which governs the splice (the plates and the stresses stay lower), and the joint is proved.
TEST(VerdictPaths, CoverPlateSpliceWithinItsCTLimitIsProvedByIt)
{
    Cover_Plate_Splice d(100.0 * kN, 20.0 * kN);
    d.j.section_procedure = 1;
    d.j.print_control.result_mode = 1;
    const std::string text = Run_Proofs_With_List(&d.j);
    ASSERT_NE(d.j.summaries, nullptr);
    const Joint_Side_Summary_Record r = d.j.summaries->Get_Side(0, 1);
    EXPECT_NEAR(Hand_Web_CT(100.0 * kN), 0.8275, 0.0005);
    EXPECT_NEAR(r.U_Splice_CT, Hand_Web_CT(100.0 * kN), 0.002);
    EXPECT_NEAR(d.j.max_utilisation, r.U_Splice_CT, 1e-9);
    EXPECT_NEAR(r.U_Side, r.U_Splice_CT, 1e-9);
    EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << text;
}

namespace {

// The number after `label` on the list's line that holds it, and its decimals; -1 where missing.
std::pair<double, int> Printed_After(const std::string& list, const std::string& label)
{
    const size_t at = list.find(label);
    if (at == std::string::npos) return {-1.0, -1};
    const char* from = list.c_str() + at + label.size();
    char* end = nullptr;
    const double value = std::strtod(from, &end);
    const char* dot = std::strchr(from, '.');
    return {value, dot && dot < end ? static_cast<int>(end - dot - 1) : 0};
}

}  // namespace

// The IPE 300 end-plate splice of the fixture (plate 15 x 150, three rows of two M20 10.9, 40/100/90
// mm from the top) at N = 0, V = 50 kN: M = 118.535 kNm lies a little above M_j,Rd = Σ F_tr,Rd h_r
// (some 118.42 kNm): U = M_Ed/M_j,Rd exceeds 1 by less than 0.001 and fails, and the joint with it.
// The printed M_Ed divided by the printed M_j,Rd (each with the digits the list gives it, on the
// ratio line where the resistance line's 0.1 kNm does not suffice: 118.45/118.4 = 1.0004 would
// stand beside a U of 1.0003) gives the U printed. M = 118.30 kNm (U = 118.30/118.42 = 0.999) holds.
TEST(VerdictPaths, AMomentAHairAboveItsResistanceFailsTheJoint)
{
    const std::string M_j_Rd = "M\xCE\\j,Rd\xCEr = \xB2(F\xCE\\tr,Rd\xCEr", ratio = "M\xCE\\Ed\xCEr/M\xCE\\j,Rd\xCEr = ";
    for (const double M : {118.535, 118.45, 118.30}) {
        SCOPED_TRACE(M);
        IPE300_HEB200 d(0.0, M * 1e6, 50e3);
        d.j.geometry.config = JOINT_BEAM_SPLICE;
        d.j.print_control.result_mode = 2;
        const std::string list = Run_Proofs_With_List(&d.j);
        const size_t at = list.find(ratio);
        ASSERT_NE(at, std::string::npos) << list;
        const std::string line = list.substr(at, list.find('\n', at) - at);
        // The load and the resistance the ratio line divides: its own figures where it names them,
        // else M_Ed's line and M_j,Rd's line.
        double E = 0.0, R = 0.0;
        if (std::sscanf(line.c_str() + ratio.size(), "%lf/%lf = ", &E, &R) != 2) {
            E = Printed_After(list, "M\xCE\\Ed\xCEr = M\xCE\\d\xCEr = ").first;
            const size_t sum = list.find(M_j_Rd);
            ASSERT_NE(sum, std::string::npos) << list;
            R = Printed_After(list.substr(sum), ") = ").first;
        }
        ASSERT_GT(R, 0.0) << list;
        const double U = E / R;
        char shown[64];
        if (U > 1.0 && U < 1.0005) {
            // The digits that show the excess, then the figure it is judged by.
            int decimals = 4;
            while (decimals < 9 && !(std::strtod((std::snprintf(shown, sizeof shown, "%.*f", decimals, U), shown), nullptr) > 1.0))
                ++decimals;
            EXPECT_NE(line.find(std::string(shown) + " (als kleinste Zahl \x81" "ber 1: 1.001)  >  1  "), std::string::npos) << line;
        } else {
            std::snprintf(shown, sizeof shown, "%.3f  %s  1  ", U > 1.0 && U < 1.001 ? 1.001 : U, U > 1.0 ? ">" : U < 0.9995 ? "<" : "\xF3");
            EXPECT_NE(line.find(shown), std::string::npos) << line;
        }
        const bool fails = M > 118.42;
        EXPECT_EQ(U > 1.0, fails) << line;
        EXPECT_EQ(line.find("nicht ok") != std::string::npos, fails) << line;
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos, fails);
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, !fails);
    }
}
