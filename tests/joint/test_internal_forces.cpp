// Transformation of the entered internal forces into the design forces of a joint side, checked
// against the statics of each stage worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "base/oli_marks.h"
#include "joint/internal_forces.h"
#include "joint/model_notes.h"
#include "joint_fixtures.h"
#include "joint/member_checks.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// Beam-to-column joint with a column of h_c 300, z_c 150 (e_1 = e_5 = 150), stiffener spacing
// d_st 280 (e_6) and HE 280 A beams (z_s 135): e_3 = e_2 = e_7 = 280 - 135 = 145 mm.
struct Force_Joint {
    Joint_Holder h;
    Joint_Record& j = h.j;

    explicit Force_Joint(int kind, int sides = JOINT_SIDE_RIGHT)
    {
        Set_End_Plate_Joint(&j.geometry);
        j.geometry.sides = sides;
        j.geometry.column.profile.H = 300.0;
        j.geometry.column.profile.Z_S = 150.0;
        j.geometry.column.stiffener_spacing = 280.0;
        j.geometry.column.top_stiffener_position = 0.0;
        j.typed_connection = 0;
        Init_Load_Cases(&j.load_cases, 1, kind);
    }
    void Set(const double (&v)[12])
    {
        for (int i = 0; i < 12; i++) Get_Active_Load_Cases(&j.load_cases)[0].values[i] = v[i];
    }
    Joint_Design_Forces_Record Run(int s = 0)
    {
        Clear_Joint_Design_Forces();
        Transform_Joint_Forces(&j, 0, s, nullptr, 0, 0, 0, j.geometry.variant);
        return Joint_Design_Forces;
    }
};

TEST(Internal_Forces, Node_Forces_Shifted_To_The_Column_Face)
{
    Force_Joint f(LOAD_KIND_NODE);
    // Static convention: V_j,b = 100 kN, M_j,b = 0 at the node; e_1 = 150 mm to the face.
    f.Set({0, 0, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Joint_Design_Forces_Record d = f.Run();
    // M_d = M_j,b - e_1 V_j,b = -150 * 100 kN mm = -15 kNm; V of the right beam keeps its sign.
    EXPECT_NEAR(d.M_d, -15 * kNm, 1e-6);
    EXPECT_NEAR(d.V_d, 100 * kN, 1e-9);
    EXPECT_EQ(d.N_d, 0.0);
    EXPECT_EQ(d.M_node_b, 0.0);
}

TEST(Internal_Forces, Node_Forces_Of_The_Column_Cuts)
{
    Force_Joint f(LOAD_KIND_NODE);
    // Column below: N 200 kN tension, M 30 kNm, V 20 kN; above: N -100 kN, M 10 kNm, V 5 kN (statics).
    f.Set({0, 0, 0, 0, 0, 0, 200 * kN, 30 * kNm, 20 * kN, -100 * kN, 10 * kNm, 5 * kN});
    const Joint_Design_Forces_Record d = f.Run();
    // EC3: N and M negated at every end, V negated below and kept above.
    EXPECT_NEAR(d.N_c, -200 * kN, 1e-9);
    EXPECT_NEAR(d.V_c, -20 * kN, 1e-9);
    // M_c = -30 kNm - e_2 V_c = -30 + 0.145 * 20 = -27.1 kNm
    EXPECT_NEAR(d.M_c, -27.1 * kNm, 1e-3);
    EXPECT_NEAR(d.N_c2, 100 * kN, 1e-9);
    EXPECT_NEAR(d.V_c2, 5 * kN, 1e-9);
    // M_c2 = -10 kNm - (e_6 - e_2') V_c2 = -10 - 0.135 * 5 = -10.675 kNm
    EXPECT_NEAR(d.M_c2, -10.675 * kNm, 1e-3);
}

TEST(Internal_Forces, Kinds_And_Sides_On_A_Horizontal_Beam)
{
    struct Row {
        const char* name;
        int kind, sides, s;
        double N_d, M_d, V_d, N_c, M_c, V_c;
    } rows[] = {
        // EC3 at the section: taken as they are.
        {"kind 0", LOAD_KIND_SECTION, JOINT_SIDE_RIGHT, 0, 1, 2, 3, 7, 8, 9},
        // Statics at the section: N and M change sign, V of the right beam and its column below
        // (V negated below) follow the sign change of EC3.
        {"kind 4", LOAD_KIND_SECTION_STATICS, JOINT_SIDE_RIGHT, 0, -1, -2, 3, -7, -8, -9},
        {"kind 2", LOAD_KIND_PLANE, JOINT_SIDE_RIGHT, 0, 1, 2, 3, 7, 8, 9},
        // Left joint mirrored into a right one: beam groups exchanged, column M and V negated.
        {"kind 0 left", LOAD_KIND_SECTION, JOINT_SIDE_LEFT, 1, 4, 5, 6, 7, -8, -9},
        {"kind 2 left", LOAD_KIND_PLANE, JOINT_SIDE_LEFT, 1, 4, 5, 6, 7, -8, -9},
    };
    for (const Row& row : rows) {
        Force_Joint f(row.kind, row.sides);
        f.Set({1 * kN, 2 * kNm, 3 * kN, 4 * kN, 5 * kNm, 6 * kN, 7 * kN, 8 * kNm, 9 * kN, 10 * kN, 11 * kNm, 12 * kN});
        const Joint_Design_Forces_Record d = f.Run(row.s);
        EXPECT_NEAR(d.N_d, row.N_d * kN, 1e-9) << row.name;
        EXPECT_NEAR(d.M_d, row.M_d * kNm, 1e-6) << row.name;
        EXPECT_NEAR(d.V_d, row.V_d * kN, 1e-9) << row.name;
        EXPECT_NEAR(d.N_c, row.N_c * kN, 1e-9) << row.name;
        EXPECT_NEAR(d.M_c, row.M_c * kNm, 1e-6) << row.name;
        EXPECT_NEAR(d.V_c, row.V_c * kN, 1e-9) << row.name;
        EXPECT_NEAR(d.M_node_b, row.M_d * kNm, 1e-6) << row.name;
        EXPECT_EQ(d.alpha_2, 0.0) << row.name;
    }
}

TEST(Internal_Forces, Left_Node_Forces_Mirror_The_Right_Ones)
{
    Force_Joint f(LOAD_KIND_NODE, JOINT_SIDE_LEFT);
    // V_j,b2 = 100 kN on the left beam (statics): mirrored and turned to EC3, V = -100 kN,
    // M_d = 0 - e_1 (-100 kN) = +15 kNm.
    f.Set({0, 0, 0, 0, 0, 100 * kN, 0, 0, 0, 0, 0, 0});
    const Joint_Design_Forces_Record d = f.Run(1);
    EXPECT_NEAR(d.M_d, 15 * kNm, 1e-6);
    EXPECT_NEAR(d.V_d, -100 * kN, 1e-9);
}

TEST(Internal_Forces, Inclined_Connection_Resolves_The_Beam_Forces)
{
    Force_Joint f(LOAD_KIND_SECTION);
    Joint_Side_Record* s = &f.j.geometry.side[0];
    s->beam_angle = s->haunch_angle = 10.0;
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    ASSERT_NEAR(s->joint_angle, 10.0, 1e-12);
    f.Set({50 * kN, 80 * kNm, 60 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Joint_Design_Forces_Record d = f.Run();
    const double a = 10.0 * M_PI / 180.0;
    // Perpendicular to the plane: N cos a - V sin a = 49.240 - 10.419; in the plane: N sin a + V cos a.
    EXPECT_NEAR(d.N_d, 50 * kN * std::cos(a) - 60 * kN * std::sin(a), 1e-6);
    EXPECT_NEAR(d.V_d, 50 * kN * std::sin(a) + 60 * kN * std::cos(a), 1e-6);
    EXPECT_NEAR(d.M_d, 80 * kNm, 1e-6);
    // Without a second side the other connection lies at -alpha.
    EXPECT_NEAR(d.alpha_2, -a, 1e-12);
}

TEST(Internal_Forces, Upper_Column_From_The_Panel_Equilibrium)
{
    Force_Joint f(LOAD_KIND_SECTION);
    f.j.typed_connection = 1;
    // The row's upper column values are ignored.
    f.Set({20 * kN, 100 * kNm, 80 * kN, 0, 0, 0, 300 * kN, 40 * kNm, 10 * kN, 999 * kN, 999 * kNm, 999 * kN});
    const Joint_Design_Forces_Record d = f.Run();
    // Vertical: N_c2 = N_c - V_d = 300 - 80; horizontal: V_c2 = N_d - V_c = 20 - 10;
    // moments about the upper cut: M_c2 = M_c + V_c e_6 - M_d - V_d e_1 - N_d (e_6 - e_3)
    //   = 40 + 10 * 0.28 - 100 - 80 * 0.15 - 20 * (0.28 - 0.145) = -71.9 kNm
    EXPECT_NEAR(d.N_c2, 220 * kN, 1e-9);
    EXPECT_NEAR(d.V_c2, 10 * kN, 1e-9);
    EXPECT_NEAR(d.M_c2, -71.9 * kNm, 1e-3);
}

TEST(Internal_Forces, Resistances_Only_Keep_Every_Force_Zero)
{
    Force_Joint f(LOAD_KIND_NONE);
    Joint_Side_Record* s = &f.j.geometry.side[0];
    s->beam_angle = s->haunch_angle = 5.0;
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    const Joint_Design_Forces_Record d = f.Run();
    EXPECT_NEAR(d.alpha_2, -5.0 * M_PI / 180.0, 1e-12);
    EXPECT_EQ(d.N_d, 0.0);
    EXPECT_EQ(d.M_d, 0.0);
    EXPECT_EQ(d.M_c2, 0.0);
    EXPECT_EQ(Print_Joint_Notes(&f.j, nullptr, 0), 0);
}

TEST(Internal_Forces, Haunch_Cut_At_The_End_Of_The_Haunch)
{
    Force_Joint f(LOAD_KIND_SECTION);
    f.j.haunch_connection_proof = 1;
    Joint_Side_Record* s = &f.j.geometry.side[0];
    s->haunch_angle = 10.0;
    s->haunch_length = 500.0;
    s->haunch_flange_thickness = 13.0;
    s->haunch_flange_width = 280.0;
    s->haunch_web_thickness = 8.0;
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    ASSERT_TRUE(s->haunch_present);
    ASSERT_NEAR(s->joint_angle, 5.0, 1e-12);
    ASSERT_NEAR(s->beam.T_FU, 13.0, 1e-5);
    ASSERT_TRUE(Has_Haunch_Cut(&f.j, 0));
    f.Set({0, 100 * kNm, 50 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Joint_Design_Forces_Record d = f.Run();
    // alpha = 5 deg: N_d = -50 sin 5 = -4.3578 kN, V_d = 50 cos 5 = 49.8097 kN.
    // e_4 = L_v - (cos 0 * 13 - cos 10 * 13) / (2 sin 5) + t_p = 500 - 1.1330 + 20 = 518.867 mm
    // M_vd = M_d + (N_d tan 5 - V_d) e_4 = 100 - (0.3813 + 49.8097) * 0.518867 = 73.9576 kNm
    EXPECT_NEAR(d.N_d, -4357.787, 1e-3);
    EXPECT_NEAR(d.N_vd, -4357.787, 1e-3);
    EXPECT_NEAR(d.V_vd, 49809.735, 1e-3);
    EXPECT_NEAR(d.M_vd, 73.957552 * kNm, 10.0);
}

TEST(Internal_Forces, Node_Forces_On_The_Unhaunched_Axis)
{
    Force_Joint f(LOAD_KIND_NODE);
    f.j.haunch_connection_proof = 1;
    f.j.load_cases.unhaunched_axis = 1;
    Joint_Side_Record* s = &f.j.geometry.side[0];
    s->haunch_angle = 10.0;
    s->haunch_length = 500.0;
    s->haunch_flange_thickness = 13.0;
    s->haunch_flange_width = 280.0;
    s->haunch_web_thickness = 8.0;
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    f.Set({0, 0, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Joint_Design_Forces_Record d = f.Run();
    // alpha = 5 deg, delta = 5 deg. Axis depth at the plane: r = 135 + (500 - 135 tan 5)(tan 5) = 177.711,
    // dz = r + e_1 tan 5 - z_s = 55.834 mm. On the inclined axis: N' = -100 sin 5 = -8.7156 kN,
    // V' = 100 cos 5 = 99.6195 kN, M' = (sin 5 V' - cos 5 N') dz = 0.96955 kNm (statics).
    // EC3: M = -0.96955 kNm; at the face: M_b = M - e_1 V' / cos 5 = -0.96955 - 15.0 = -15.96955 kNm.
    // Resolved at the plane the shear is vertical again: N_d = 0, V_d = 100 kN.
    EXPECT_NEAR(d.M_d, -15.969553 * kNm, 5.0);
    EXPECT_NEAR(d.N_d, 0.0, 1e-6);
    EXPECT_NEAR(d.V_d, 100 * kN, 1e-6);
}

TEST(Internal_Forces, Beam_Splice_Node_Forces_At_The_Intermediate_Plate)
{
    Force_Joint f(LOAD_KIND_NODE);
    f.j.geometry.config = JOINT_BEAM_SPLICE;
    f.j.geometry.side[0].joint_type = JOINT_WELDED;
    f.j.geometry.intermediate_plate.T = 20.0;
    // No column: e_1 is half the intermediate plate, 10 mm: M_d = 0 - 10 * 100 kN = -1 kNm.
    f.Set({0, 0, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_NEAR(f.Run().M_d, -1 * kNm, 1e-6);
    f.j.geometry.intermediate_plate.T = 0.0;
    EXPECT_NEAR(f.Run().M_d, 0.0, 1e-9);
}

TEST(Internal_Forces, Printed_Stages_Of_A_Node_Force_Case)
{
    Force_Joint f(LOAD_KIND_NODE);
    f.Set({0, 0, 100 * kN, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set_OLI_Plain_Marks(1);
    Restart_OLI_Writer();
    List_Capture list;
    Clear_Joint_Design_Forces();
    Transform_Joint_Forces(&f.j, 0, 0, list.file, 2, 1, 1, 0);
    EXPECT_EQ(Print_Joint_Notes(&f.j, list.file, 1), 0);
    const std::string text = list.Blocks();
    Set_OLI_Plain_Marks(0);
    const std::string expected = In_List(
        " Vorzeichendefinition der Statik: \xCEteine positive Normalkraft bedeutet \xCE_Zug\xCEr, ein positives Moment erzeugt \xCE_unten\xCEr Zug\n"
        "  \x88 Transformation nach EC3: \xCEteine positive Normalkraft bedeutet \xCE_Druck\xCEr, ein positives Moment erzeugt \xCE_oben\xCEr Zug\n"
        " Neigungswinkel:  \xCEt\xBA\xCE\\b\xCEr = \xBA = \xBA\xCE\\v\xCEr = 0°\n"
        " Abstände:  e\xCE\\1\xCEr = 150.0 mm,  e\xCE\\3\xCEr = 145.0 mm,  e\xCE\\2\xCEr = 145.0 mm,  e\xCE\\6\xCEr = 280.0 mm\n"
        "   (Knotenabstände: e\xCE\\1\xCEr Stützenachse bis Anschlussebene,  e\xCE\\3\xCEr Trägerachse am Anschluss über unterem "
        "Stützenanschnitt,  e\xCE\\2\xCEr Knoten über unterem Stützenanschnitt,  e\xCE\\6\xCEr unterer bis oberer Stützenanschnitt)\n"
        " Transformation Statik-KoS -> EC3-KoS\n"
        " V\xCE\\j,b,Ed\xCEr = 100.00 kN\n"
        " Transformation Knotengrößen -> Anschlussgrößen\n"
        " M\xCE\\b,Ed\xCEr = -15.00 kNm,  V\xCE\\b,Ed\xCEr = 100.00 kN\n"
        " \n"
        " Transformation Anschlussgrößen -> Bemessungsgrößen\n"
        " M\xCE\\d\xCEr = -15.00 kNm,  V\xCE\\d\xCEr = 100.00 kN\n"
        " \n"
        " \xCEHSchnittgrößen senkrecht zu den Anschlussebenen\n"
        " Anschnitt Träger\n"
        " N\xCE\\d\xCEr = 0.00 kN,  M\xCE\\d\xCEr = -15.00 kNm,  V\xCE\\d\xCEr = 100.00 kN\n");
    std::string lines;
    for (size_t p = 0, e; (e = text.find('\n', p)) != std::string::npos; p = e + 1) {
        const std::string line = text.substr(p, e - p + 1);
        if (!line.empty() && line[0] == ' ') lines += line;
    }
    EXPECT_EQ(lines, expected);
}

}  // namespace
