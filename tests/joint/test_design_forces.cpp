// Design forces of a joint side: per-case side models, partial forces, bolt rows in tension,
// the mirrored model and the reduced flange forces, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "joint/design_forces.h"
#include "joint/internal_forces.h"
#include "joint/partial_forces.h"
#include "joint/side_case_model.h"
#include "joint_fixtures.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// The default HE 280 A end-plate joint (h 270, t_f 13, z_s 135; overhangs 80 and 20, rows at
// e_o 40 with pitches 90 and 170, two tension rows from the top) under one load case of kind 0.
struct Design_Case {
    Joint_Holder h;
    Joint_Record& j = h.j;
    std::unique_ptr<Load_Case_Result_Record> lc{new Load_Case_Result_Record{}};

    Design_Case()
    {
        Set_End_Plate_Joint(&j.geometry);
        j.typed_connection = 0;
        j.print_control.design_values = 1;
        Init_Load_Cases(&j.load_cases, 1, LOAD_KIND_SECTION);
    }
    void Load(double N, double M, double V, double N_c = 0, double N_c2 = 0)
    {
        double* v = Get_Active_Load_Cases(&j.load_cases)[0].values;
        v[0] = N;
        v[1] = M;
        v[2] = V;
        v[6] = N_c;
        v[9] = N_c2;
    }
    void Fill()
    {
        *lc = Load_Case_Result_Record{};
        Fill_Side_Case_Model(&j, 0, 0, lc.get(), 0);
    }
    int Run(FILE* list = nullptr, int level = 0)
    {
        Fill();
        return Calc_Design_Forces(&j, lc.get(), 0, 0, list, level, 0, 0, 0);
    }
    Joint_Side_Result_Record& R() { return lc->side[0]; }
    // The list text of a run at the detail level, marks in plain text.
    std::string Listed(int level)
    {
        Set_OLI_Plain_Marks(1);
        Restart_OLI_Writer();
        List_Capture list;
        Run(list.file, level);
        const std::string text = list.Text();
        Set_OLI_Plain_Marks(0);
        return text;
    }
};

TEST(Side_Case_Model, Upright_Rows_Measured_From_The_Compression_Flange)
{
    Design_Case c;
    c.Load(0, 100 * kNm, 0);
    c.Fill();
    const Joint_Side_Result_Record& r = c.R();
    const Joint_Side_Record& s = c.j.geometry.side[0];
    EXPECT_EQ(r.mirrored, 0);
    // d(1) = h + h_p,o - (t_fu/2 + e_o) = 270 + 80 - (6.5 + 40); then the pitches 90 and 170.
    EXPECT_NEAR(r.row_height[0], 303.5, 1e-5);
    EXPECT_NEAR(r.row_height[1], 213.5, 1e-5);
    EXPECT_NEAR(r.row_height[2], 43.5, 1e-5);
    EXPECT_EQ(r.tension_rows, 3);
    EXPECT_EQ(r.tension_group_rows, s.tension_rows_top);
    EXPECT_EQ(r.shear_rows, s.shear_rows_top);
    EXPECT_EQ(r.hp_o, 80.0);
    EXPECT_EQ(r.e_o, 40.0);
    EXPECT_EQ(r.row_pitch[0], 90.0);
    EXPECT_EQ(r.row_pitch[1], 170.0);
    EXPECT_EQ(r.row_pitch[2], 0.0);
    EXPECT_EQ(r.row_bolts[2], 2);
}

TEST(Side_Case_Model, Negative_Moment_Mirrors_The_Layout)
{
    Design_Case c;
    c.Load(0, -100 * kNm, 0);
    c.Fill();
    const Joint_Side_Result_Record& r = c.R();
    const Joint_Side_Record& s = c.j.geometry.side[0];
    EXPECT_EQ(r.mirrored, 1);
    EXPECT_EQ(r.row_pitch[0], 170.0);
    EXPECT_EQ(r.row_pitch[1], 90.0);
    // The shear rows' pitches turn over alike: pitch i lies between rows i and i + 1 of the case
    // (bearing takes p_1 from them, the thermal layer the rows' places).
    EXPECT_EQ(r.shear_row_pitch[0], 170.0);
    EXPECT_EQ(r.shear_row_pitch[1], 90.0);
    EXPECT_EQ(r.shear_row_pitch[2], 0.0);
    EXPECT_EQ(r.hp_o, 20.0);
    EXPECT_EQ(r.hp_u, 80.0);
    EXPECT_EQ(r.e_o, s.e_bottom);
    // d(1) = h + h_p,u - (t_fo/2 + e_u)
    EXPECT_NEAR(r.row_height[0], 270.0 + 20.0 - (6.5 + s.e_bottom), 1e-5);
    EXPECT_NEAR(r.row_height[1], r.row_height[0] - 170.0, 1e-9);
    EXPECT_EQ(r.tension_group_rows, s.tension_rows_bottom);
}

TEST(Side_Case_Model, Flange_Cleat_Row)
{
    Design_Case c;
    Joint_Side_Record* s = &c.j.geometry.side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    s->cleat_profile.B_FO = 100.0;
    s->cleat_profile.T_FO = 10.0;
    s->e_top = 55.0;
    c.Load(0, 100 * kNm, 0);
    c.Fill();
    // Row at the column flange: E = h + b_L + t_L/2 - e_o = 270 + 100 + 5 - 55; D = h + 2 (b_L - e_o).
    EXPECT_NEAR(c.R().row_height[0], 320.0, 1e-5);
    EXPECT_NEAR(c.R().row_pitch[0], 360.0, 1e-5);
    EXPECT_EQ(c.R().tension_rows, 1);
    EXPECT_EQ(c.R().shear_rows, s->rows);
}

// Frame corner 1 whose welded side has a bolted end-plate splice in the beam (HE 280 A, h 270):
// rows 60 and 60 + 180 below the upper edge, splice welds a 6 (upper flange), 4 (web), 5 (lower).
void Set_Corner_With_Beam_Splice(Design_Case* c)
{
    Joint_Geometry_Record& g = c->j.geometry;
    g.config = JOINT_FRAME_CORNER;
    g.variant = 1;
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    s.beam_endplate_splice = 1;
    s.beam_splice_eo = 60;
    s.beam_splice_p = 180;
    s.beam_splice_values[0] = 6;
    s.beam_splice_values[1] = 4;
    s.beam_splice_values[2] = 5;
}

TEST(Side_Case_Model, Mirrored_Case_Turns_The_Beam_Splice_Over)
{
    struct Row {
        double M;
        int mirrored;
        double e_o, a_upper, a_web, a_lower;
    };
    // Turned over, the second row comes first: 270 - 180 - 60 = 30 below the new upper edge, and
    // the splice plates' flange welds change flanges.
    const Row rows[] = {{100 * kNm, 0, 60, 6, 4, 5}, {-100 * kNm, 1, 30, 5, 4, 6}};
    for (const Row& row : rows) {
        Design_Case c;
        Set_Corner_With_Beam_Splice(&c);
        c.Load(0, row.M, 0);
        c.Fill();
        const Joint_Beam_Record& b = c.R().beam_data;
        EXPECT_EQ(c.R().mirrored, row.mirrored);
        EXPECT_DOUBLE_EQ(b.beam_splice_eo, row.e_o) << row.M;
        EXPECT_DOUBLE_EQ(b.beam_splice_p, 180.0);
        EXPECT_DOUBLE_EQ(b.beam_splice_values[0], row.a_upper) << row.M;
        EXPECT_DOUBLE_EQ(b.beam_splice_values[1], row.a_web) << row.M;
        EXPECT_DOUBLE_EQ(b.beam_splice_values[2], row.a_lower) << row.M;
    }
}

TEST(Side_Case_Model, Beam_Splice_Outside_The_Corner_Keeps_Its_Values)
{
    Design_Case c;
    Set_Corner_With_Beam_Splice(&c);
    c.j.geometry.variant = 2;
    c.Load(0, -100 * kNm, 0);
    c.Fill();
    EXPECT_EQ(c.R().mirrored, 1);
    EXPECT_DOUBLE_EQ(c.R().beam_data.beam_splice_eo, 60.0);
    EXPECT_DOUBLE_EQ(c.R().beam_data.beam_splice_values[0], 6.0);
}

// A welded beam splice of a welded I 300 x 150 with web 7 and flanges 12 (upper) and 16 (lower);
// fillet throats 7, 4 and 7 as entered.
void Set_Welded_Splice(Design_Case* c, int weld_kind)
{
    Joint_Geometry_Record& g = c->j.geometry;
    g.config = JOINT_BEAM_SPLICE;
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    s.flange_weld_mode = weld_kind;
    Set_Welded_I(&s.beam, 300, 150, 7, 12);
    s.beam.T_FU = 16;
    Check_Profile(&s.beam, nullptr, 0, "");
    s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
    s.weld_web.A = 4;
}

TEST(Side_Case_Model, Butt_Welded_Splice_Takes_The_Plate_Thicknesses_As_Throats)
{
    struct Row {
        int weld_kind;
        double M;
        double a_tension, a_web, a_compression;
    };
    // Full-penetration butt welds (kind 1) are as thick as the parts they join, the tension
    // flange being the lower one (16) in the mirrored case; fillet welds keep their throats.
    const Row rows[] = {{1, 100 * kNm, 12, 7, 16}, {1, -100 * kNm, 16, 7, 12}, {0, 100 * kNm, 7, 4, 7},
                        {2, -100 * kNm, 7, 4, 7}};
    for (const Row& row : rows) {
        Design_Case c;
        Set_Welded_Splice(&c, row.weld_kind);
        c.Load(0, row.M, 0);
        c.Fill();
        const Joint_Side_Result_Record& r = c.R();
        EXPECT_DOUBLE_EQ(r.weld_tension_flange.A, row.a_tension) << row.weld_kind << " " << row.M;
        EXPECT_DOUBLE_EQ(r.weld_web.A, row.a_web) << row.weld_kind << " " << row.M;
        EXPECT_DOUBLE_EQ(r.weld_compression_flange.A, row.a_compression) << row.weld_kind << " " << row.M;
    }
}

TEST(Design_Forces, Pictures_Of_The_Design_Forces)
{
    Design_Case c;
    c.j.load_cases.kind = LOAD_KIND_NODE;
    Init_Load_Cases(&c.j.load_cases, 1, LOAD_KIND_NODE);
    c.Load(0, 100 * kNm, 0);
    Restart_OLI_Writer();
    List_Capture list;
    *c.lc = Load_Case_Result_Record{};
    Fill_Side_Case_Model(&c.j, 0, 0, c.lc.get(), 0);
    Calc_Design_Forces(&c.j, c.lc.get(), 0, 0, list.file, 1, 1, 0, 0);
    const std::string text = list.Text();
    // Node forces of a beam-to-column joint: captions, then the pictures side by side.
    const size_t node = text.find("Knotenschnittgr");
    const size_t p1 = text.find("schnittgroessen_1t.ocm");
    const size_t p3 = text.find("schnittgroessen_3t.ocm");
    const size_t p4 = text.find("schnittgroessen_4t.ocm");
    ASSERT_NE(node, std::string::npos);
    EXPECT_LT(node, p1);
    EXPECT_LT(p1, p3);
    EXPECT_LT(p3, p4);
    EXPECT_NE(text.find("0 4.500000 0 3.500000\n27 0 3.500000 %FONT%\\schnittgroessen_3t.ocm"), std::string::npos);
    EXPECT_NE(text.find("#LAYOUT setMarginsCM 0x1 8 0"), std::string::npos);
}

// A typed one-sided joint takes the upper column's forces from the equilibrium of the joint with
// those of the lower column: where the case gives the lower column none, the list says at that
// line that they are taken as zero; where it gives some, it does not.
TEST(Design_Forces, Column_Forces_Taken_As_Zero_Are_Said_So)
{
    struct Row {
        double N_c;
        bool zero;
    };
    for (const Row row : {Row{0.0, true}, Row{200 * kN, false}}) {
        Design_Case c;
        c.j.typed_connection = 1;
        c.Load(0, 100 * kNm, 50 * kN, row.N_c);
        Restart_OLI_Writer();
        List_Capture list;
        c.Fill();
        Calc_Design_Forces(&c.j, c.lc.get(), 0, 0, list.file, 1, 1, 0, 0);
        const std::string text = list.Text();
        EXPECT_EQ(Are_Column_Forces_Zero(c.R().N_c, c.R().V_c, c.R().M_c), row.zero);
        EXPECT_NE(text.find(Convert_UTF8_To_CP850("M╬\\c╬r = 0.00 kNm  (Anschnitt Stütze unten")), std::string::npos) << text;
        EXPECT_EQ(text.find(Convert_UTF8_To_CP850("(Anschnitt Stütze unten)\n N╬\\c╬r, V╬\\c╬r, M╬\\c╬r:  Stützenschnittgrößen "
                                                  "in der Position nicht angegeben: zu 0 angenommen\n")) != std::string::npos,
                  row.zero)
            << text;
    }
}

TEST(Design_Forces, Pure_Bending_Gives_Equal_Flange_Forces)
{
    Design_Case c;
    c.Load(0, 100 * kNm, 50 * kN);
    EXPECT_EQ(c.Run(), 0);
    const Joint_Side_Result_Record& r = c.R();
    EXPECT_NEAR(r.M_d, 100 * kNm, 1e-6);
    // M'_d = M_d - V_d t_p = 100 - 50 * 0.020 = 99 kNm at the end plate; z_b = 270 - 13 = 257.
    EXPECT_NEAR(r.M_d_section, 99 * kNm, 1e-6);
    EXPECT_NEAR(Joint_Design_Forces.M_d, 99 * kNm, 1e-6);
    EXPECT_NEAR(r.N_bt, 99 * kNm / 257.0, 0.01);
    EXPECT_NEAR(r.N_bc, 99 * kNm / 257.0, 0.01);
    EXPECT_EQ(r.V_bt, 0.0);
    EXPECT_NEAR(r.V_bw, 50 * kN, 1e-9);
    EXPECT_EQ(r.load_kind, 0);
    EXPECT_EQ(r.tension_rows_with_bolts, r.tension_group_rows);
}

TEST(Design_Forces, Compression_Only_Is_A_Compression_Joint)
{
    Design_Case c;
    c.Load(200 * kN, 0, 0);
    c.Run();
    // N_b,t = -N_d z_bu / z_b = -200 * 128.5 / 257 = -100 kN, N_b,c = +100 kN.
    EXPECT_NEAR(c.R().N_bt, -100 * kN, 1e-6);
    EXPECT_NEAR(c.R().N_bc, 100 * kN, 1e-6);
    EXPECT_EQ(c.R().load_kind, 1);
}

TEST(Design_Forces, Mirrored_Model_Turns_The_Forces_Over)
{
    Design_Case c;
    c.Load(0, -100 * kNm, 20 * kN, 300 * kN, 100 * kN);
    c.Run();
    const Joint_Side_Result_Record& r = c.R();
    ASSERT_EQ(r.mirrored, 1);
    EXPECT_NEAR(r.M_d, 100 * kNm, 1e-6);
    EXPECT_NEAR(r.V_d, -20 * kN, 1e-9);
    // Beam-to-column joint: the column's lower and upper cut exchange their forces.
    EXPECT_NEAR(r.N_c, 100 * kN, 1e-9);
    EXPECT_NEAR(r.N_c2, 300 * kN, 1e-9);
    // M'_d = M_d - V_d t_p = 100 + 20 * 0.02
    EXPECT_NEAR(r.M_d_section, 100.4 * kNm, 1e-6);
}

TEST(Design_Forces, Normal_Force_Beyond_Five_Percent_Switches_To_Partial_Forces)
{
    for (double extra : {0.0, 1.0}) {
        Design_Case c;
        c.j.bending_resistance = 1;
        c.j.partial_forces = 0;
        c.j.options_user_defined = 0;
        c.j.gamma_m.Gamma_M0 = 1.0;
        const Profile_Record& p = c.j.geometry.side[0].joint_section;
        ASSERT_NEAR(p.A, 9730.0, 10.0);
        ASSERT_NEAR(p.Material.Fy, 235.0, 1e-9);
        // N_pl,Rd = A f_y / gamma_M0; the limit is 5 % of it plus 0.001 N.
        c.Load(0.05 * p.A * p.Material.Fy + extra, 0, 0);
        c.Run();
        EXPECT_EQ(c.j.partial_forces, extra > 0.5 ? 1 : 0) << extra;
        EXPECT_EQ(c.j.bending_resistance, extra > 0.5 ? 0 : 1) << extra;
    }
}

TEST(Design_Forces, Elastic_Tension_Zone)
{
    struct Row {
        const char* name;
        double N, M;
        int result, rows, flag;
    } rows[] = {
        // Symmetric section in bending: zero stress at mid-depth, x = 128.5 mm: rows at 303.5 and 213.5.
        {"bending", 0, 100 * kNm, 0, 2, 1},
        // Normal force alone: equal stresses at both flanges (no division by zero): tension keeps
        // every row, compression none.
        {"tension", -200 * kN, 0, 0, 3, 0},
        {"compression", 200 * kN, 0, 1, 0, 1},
    };
    for (const Row& row : rows) {
        Design_Case c;
        c.j.geometry.opt_rows_from_elastic_zone = 1;
        c.Load(row.N, row.M, 0);
        EXPECT_EQ(c.Run(), row.result) << row.name;
        EXPECT_EQ(c.R().tension_rows, row.rows) << row.name;
        EXPECT_EQ((c.R().component_flags & SIDE_RESULT_ELASTIC_ZONE_FLAG) != 0, row.flag != 0) << row.name;
    }
}

// Detail level 0: a side without a row in the elastic tension zone still says so in red, and the
// flange forces stand as value lines without the block's heading and without their levers.
TEST(Design_Forces, Level_Zero_List_Keeps_The_Zone_Message_And_The_Flange_Forces)
{
    struct Row {
        const char* name;
        double N, M;
        bool no_row, flange_line;
    } rows[] = {
        {"compression", 200 * kN, 0, true, false},
        // M'_d = 100 kNm (no shear), z_b = 257 mm: N_b,t = 100 / 0.257 = 389.11 kN.
        {"bending", 0, 100 * kNm, false, true},
    };
    for (const Row& row : rows) {
        Design_Case c;
        c.j.geometry.opt_rows_from_elastic_zone = 1;
        c.Load(row.N, row.M, 0);
        const std::string text = c.Listed(0);
        EXPECT_EQ(text.find(In_List("keine Schraubenreihe in der elastischen Zugzone vorhanden")) != std::string::npos,
                  row.no_row)
            << row.name;
        EXPECT_EQ(text.find(In_List("Teilschnittgrößen")), std::string::npos) << row.name;
        EXPECT_EQ(text.find(In_List("= 389.11 kN\n")) != std::string::npos, row.flange_line) << row.name;
        EXPECT_EQ(text.find(In_List("z\xCE\\b\xCEr = 257.0 mm")), std::string::npos) << row.name;
    }
}

TEST(Design_Forces, Tension_Ignores_The_Row_Of_One_Overhang)
{
    Design_Case c;
    c.Load(-300 * kN, 0, 0);
    const std::string text = c.Listed(1);
    EXPECT_EQ(c.R().load_kind, 2);
    int empty = 0;
    for (int i = 0; i < 3; i++) empty += c.R().row_bolts[i] == 0;
    EXPECT_EQ(empty, 1);
    EXPECT_NE(text.find(In_List("Zug: Unsymmetrischer Anschluss  \x88  Schraubenreihe im Überstand wird ignoriert")),
              std::string::npos);
    EXPECT_NE(text.find(In_List("Die Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse")),
              std::string::npos);
}

// A joint with rows of four bolts keeps its mode through every case: the four-bolt rule edits
// the case's rows only. A mode turned to 2 by one case (rows of four and of two) made the next
// case skip the rule, so that a row of four beside the compression flange kept its outer bolts
// from the second case on.
TEST(Design_Forces, Bolts_Per_Row_Mode_Holds_For_Every_Case)
{
    for (int two_bolt_row : {0, 1}) {
        Design_Case c;
        Joint_Side_Record* s = &c.j.geometry.side[0];
        s->bolts_per_row = 4;
        for (int i = 0; i < s->rows; i++) s->row_bolts[i] = 4;
        if (two_bolt_row) s->row_bolts[0] = 2;
        c.Load(0, 100 * kNm, 0);
        for (int run = 0; run < 2; ++run) {
            c.Run();
            EXPECT_EQ(s->bolts_per_row, 4) << two_bolt_row << " run " << run;
            // The last tension row lies beside the compression flange: its two inner bolts only.
            EXPECT_EQ(c.R().row_bolts[2], 2) << two_bolt_row << " run " << run;
            EXPECT_EQ(c.R().row_flag[2], 1) << two_bolt_row << " run " << run;
            EXPECT_EQ(s->row_bolts[2], 4);
        }
    }
}

TEST(Design_Forces, Bending_With_Four_Bolts_Keeps_The_Inner_Bolts_At_The_Compression_Flange)
{
    Design_Case c;
    Joint_Side_Record* s = &c.j.geometry.side[0];
    s->bolts_per_row = 4;
    for (int i = 0; i < s->rows; i++) s->row_bolts[i] = 4;
    c.Load(0, 100 * kNm, 0);
    const std::string text = c.Listed(1);
    // The last tension row lies e_u = 70 mm above the plate's lower edge, beyond t_fu + h_p,u = 33:
    // it alone keeps its two inner bolts.
    EXPECT_EQ(c.R().row_bolts[0], 4);
    EXPECT_EQ(c.R().row_bolts[1], 4);
    EXPECT_EQ(c.R().row_bolts[2], 2);
    EXPECT_EQ(c.R().row_flag[2], 1);
    EXPECT_NE(text.find(In_List("4 Schrauben je Reihe: Am Druckflansch werden nur 2 Innenschrauben je Reihe berücksichtigt")),
              std::string::npos);
}

TEST(Design_Forces, Two_Sided_Joint_Knows_The_Other_Beam)
{
    Design_Case c;
    c.j.geometry.sides = JOINT_SIDES_BOTH;
    c.Load(0, 100 * kNm, 0);
    c.Run();
    EXPECT_NEAR(c.R().other_h, 270.0, 1e-5);
    EXPECT_NEAR(c.R().other_t_fo, 13.0, 1e-5);
    EXPECT_NEAR(c.R().other_axis_distance, 135.0, 1e-5);
}

TEST(Design_Forces, Cover_Plate_Splice_Hands_Its_Forces_To_The_Second_Side)
{
    Design_Case c;
    c.j.geometry.config = JOINT_BEAM_SPLICE;
    c.j.geometry.side[0].joint_type = JOINT_COVER_PLATES;
    c.j.geometry.splice_offset = 10.0;
    c.Load(100 * kN, 50 * kNm, 30 * kN, 70 * kN);
    *c.lc = Load_Case_Result_Record{};
    Calc_Design_Forces(&c.j, c.lc.get(), 0, 0, nullptr, 0, 0, 0, 0);
    const Joint_Side_Result_Record& second = c.lc->side[1];
    EXPECT_NEAR(second.N_d, 100 * kN, 1e-9);
    // M_d + N_d * splice_offset = 50 + 100 * 0.010
    EXPECT_NEAR(second.M_d, 51 * kNm, 1e-6);
    EXPECT_NEAR(second.V_d, 30 * kN, 1e-9);
    EXPECT_EQ(c.R().N_c, 0.0);
}

TEST(Design_Forces, Reduced_Flange_Forces_With_The_Lever_Arm)
{
    Design_Case c;
    c.Load(0, 100 * kNm, 0);
    c.Run();
    const Joint_Geometry_Record* g = &c.j.geometry;
    // Two tension rows, the first in the overhang: z = 270 + 80 - 40 - 90/2 - 6.5 = 258.5,
    // z_bu = 128.5, z_bo = 130: N' = M_d / z on both flanges.
    EXPECT_NEAR(Calc_Tension_Flange_Force(g, 0, &c.R(), nullptr, 0), 100 * kNm / 258.5, 0.01);
    EXPECT_NEAR(Calc_Compression_Flange_Force(g, 0, &c.R(), nullptr, 0), 100 * kNm / 258.5, 0.01);
    EXPECT_EQ(Calc_Tension_Flange_Force(g, 0, nullptr, nullptr, 0), 0.0);
    c.j.geometry.side[0].joint_type = JOINT_WELDED;
    EXPECT_NEAR(Calc_Tension_Flange_Force(g, 0, &c.R(), nullptr, 0), c.R().N_bt, 1e-9);
}

// Over z_eq the compression flange's force names the lever of N_d about the tension point z_t, with
// its definition: z_bo stays the upper flange's centre of the partial forces (here 128.5 mm). Two
// tension rows, the first in the overhang: z = z_eq = 258.5 mm, z_bu = 128.5 mm, z_t = z - z_bu =
// 130.0 mm, and N'_b,c = (N_d z_t + M_d) / z.
TEST(Design_Forces, Reduced_Compression_Force_Names_Its_Lever_Over_z_eq)
{
    Design_Case c;
    c.Load(20 * kN, 100 * kNm, 0);
    c.Run();
    Restart_OLI_Writer();
    List_Capture list;
    const double N = Calc_Compression_Flange_Force(&c.j.geometry, 0, &c.R(), list.file, 1);
    EXPECT_NEAR(N, (c.R().N_d * 130.0 + c.R().M_d) / 258.5, 0.01);
    const std::string text = list.Text();
    const std::string x = OLI_Times_Sign;
    EXPECT_NE(text.find(In_List(" N'\xCE\\b,c\xCEr = (N\xCE\\d\xCEr" + x + "z\xCE\\t\xCEr + M\xCE\\d\xCEr) / z = ")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(In_List(",  z = z\xCE\\eq\xCEr = 258.5 mm,  z\xCE\\t\xCEr = z - z\xCE\\bu\xCEr = 130.0 mm\n")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("z\xCE\\bo"), std::string::npos) << text;
}

TEST(Design_Forces, Run_State_Is_Reset)
{
    Joint_Design_Forces.M_d = 5.0;
    Lever_Arm_Approximate = 1;
    Joint_Heading_Level = 4;
    Reset_Joint_Computation_State();
    EXPECT_EQ(Joint_Design_Forces.M_d, 0.0);
    EXPECT_EQ(Lever_Arm_Approximate, 0);
    EXPECT_EQ(Joint_Heading_Level, JOINT_HEADING_LEVEL_START);
    // A design-force computation never takes over an earlier transformation's values.
    Design_Case c;
    c.Load(0, 0, 0);
    Joint_Design_Forces.N_vd = 123.0;
    c.Run();
    EXPECT_EQ(Joint_Design_Forces.N_vd, 0.0);
}

TEST(Design_Forces, Switch_Off_Prints_Nothing_And_Fills_The_Same)
{
    Design_Case on, off;
    on.Load(0, 100 * kNm, 50 * kN);
    off.Load(0, 100 * kNm, 50 * kN);
    off.j.print_control.design_values = 0;
    Restart_OLI_Writer();
    List_Capture b;
    off.Run(b.file, 1);
    EXPECT_EQ(b.Bytes(), "");
    List_Capture a;
    on.Run(a.file, 1);
    EXPECT_NE(a.Text(), "");
    EXPECT_EQ(on.R().N_bt, off.R().N_bt);
    EXPECT_EQ(on.R().M_d_section, off.R().M_d_section);
}

TEST(Design_Forces, Printout_Of_A_Bending_Case)
{
    Design_Case c;
    c.Load(0, 100 * kNm, 50 * kN);
    Set_OLI_Plain_Marks(1);
    Restart_OLI_Writer();
    Joint_Heading_Level = 2;
    Set_OLI_Heading_Counter(1, 2);
    Set_OLI_Heading_Counter(2, 0);
    List_Capture list;
    c.Run(list.file, 1);
    const std::string text = list.Blocks();
    Set_OLI_Plain_Marks(0);
    Joint_Heading_Level = JOINT_HEADING_LEVEL_START;
    const std::string x = OLI_Times_Sign;
    std::string lines;
    for (size_t p = 0, e; (e = text.find('\n', p)) != std::string::npos; p = e + 1) {
        const std::string line = text.substr(p, e - p + 1);
        if (!line.empty() && line[0] == ' ') lines += line;
    }
    // M'_d = 100 - 50 * 0.02 = 99 kNm; N_b,t = N_b,c = 99 / 0.257 = 385.21 kN. The beam's cut shows
    // N_d = 0.00 too: the partial forces below take it.
    const std::string expected = In_List(
        " \xCE@2.1.\xCEtBemessungsgrößen\n"
        " Neigungswinkel:  \xCEt\xBA\xCE\\b\xCEr = \xBA = \xBA\xCE\\v\xCEr = 0°\n"
        " \xCEHSchnittgrößen senkrecht zu den Anschlussebenen\n"
        " Anschnitt Träger\n"
        " N\xCE\\d\xCEr = 0.00 kN,  M\xCE\\d\xCEr = 100.00 kNm,  V\xCE\\d\xCEr = 50.00 kN\n"
        " \xCEHTeilschnittgrößen\n"
        " Schnittgrößen im Anschnitt Stirnblech-Träger: M'\xCE\\d\xCEr = M\xCE\\d\xCEr - V\xCE\\d\xCEr" + x +
        "t\xCE\\p\xCEr = 99.00 kNm\n"
        " N\xCE\\b,t\xCEr \xCEt= -N\xCE\\d\xCEr" + x + "z\xCE\\bu\xCEr/z\xCE\\b\xCEr + M'\xCE\\d\xCEr/z\xCE\\b\xCEr = 385.21 kN,  "
        "z\xCE\\b\xCEr = 257.0 mm,  z\xCE\\bu\xCEr = 128.5 mm\n"
        " N\xCE\\b,c\xCEr \xCEt= N\xCE\\d\xCEr" + x + "z\xCE\\bo\xCEr/z\xCE\\b\xCEr + M'\xCE\\d\xCEr/z\xCE\\b\xCEr = 385.21 kN,  "
        "z\xCE\\b\xCEr = 257.0 mm,  z\xCE\\bo\xCEr = 128.5 mm\n"
        " V\xCE\\b,t\xCEr \xCEt= -N\xCE\\b,t\xCEr" + x + "sin(\xBA\xCE\\b\xCEr) = 0.00 kN,  V\xCE\\b,c\xCEr = N\xCE\\b,c\xCEr" + x +
        "sin(\xBA\xCE\\v\xCEr) = 0.00 kN,  V\xCE\\b,w\xCEr = V\xCE\\d\xCEr - V\xCE\\b,t\xCEr - V\xCE\\b,c\xCEr = 50.00 kN\n");
    EXPECT_EQ(lines, expected);
    EXPECT_NE(text.find(In_List("Bemessungsgrößen")), std::string::npos);
}

}  // namespace

namespace {

// HE 280 A with its root radii: A = 2 * 280 * 13 + 244 * 8 + (4 - pi) 24² = 9726.44 mm², gamma_M0 = 1.0:
// 5 % N_pl,Rd = 0.05 * 9726.44 * 235 = 114.2857 kN. A normal force 2.2 N above it switches to
// partial forces; both figures print 114.29 at two decimals, so they take a third and part as the
// switch says: 114.288 > 114.286.
TEST(Design_Forces, Normal_Force_Just_Beyond_Five_Percent_Parts_Its_Figures)
{
    Design_Case c;
    c.j.bending_resistance = 1;
    c.j.partial_forces = 0;
    c.j.options_user_defined = 0;
    c.j.gamma_m.Gamma_M0 = 1.0;
    const double A = 2 * 280 * 13 + 244 * 8 + (4 - M_PI) * 24 * 24;
    ASSERT_NEAR(c.j.geometry.side[0].joint_section.A, A, 1e-3);
    c.Load(0.05 * A * 235 + 2.2, 0, 0);
    const std::string text = c.Listed(1);
    EXPECT_EQ(c.j.partial_forces, 1);
    EXPECT_NE(text.find("|N\xCE\\b,Ed\xCEr| = 114.288 kN  >  5%" + std::string(OLI_Times_Sign) + "N\xCE\\pl,Rd\xCEr = 114.286 kN"),
              std::string::npos)
        << text;
}

}  // namespace
