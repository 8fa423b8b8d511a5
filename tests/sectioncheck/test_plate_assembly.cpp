// Section values of profiles from their plate model, against hand calculations; the plate
// lines laid for shapes, holes and stiffeners; section points tied to their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "material/profile.h"
#include "material/profile_library.h"
#include "material/plate_assembly.h"
#include "material/stiffener_plates.h"
#include "thinwall/dwqb.h"
#include "test_class_support.h"

namespace {

Profile_Record Make(int shape, double h, double t_w, double b_o, double t_o, double b_u, double t_u, int rolled,
                    double r = 0) {
  Profile_Record p;
  std::memset(&p, 0, sizeof p);
  p.Kind = 0;
  p.Shape_Type = shape;
  p.H = h;
  p.T_W = t_w;
  p.B_FO = b_o;
  p.T_FO = t_o;
  p.B_FU = b_u;
  p.T_FU = t_u;
  p.Rolled = rolled;
  p.R = r;
  return p;
}

// Node coordinates of the current model in mm, by id.
bool Has_Node(int id, double y, double z) {
  for (DWQB_Node_Record* n = First_DWQB_Node(); n; n = n->Next)
    if (n->Id == id && std::fabs(n->Y * 10 - y) < 1e-6 && std::fabs(n->Z * 10 - z) < 1e-6) return true;
  return false;
}

bool Has_Node_At(double y, double z) {
  for (DWQB_Node_Record* n = First_DWQB_Node(); n; n = n->Next)
    if (std::fabs(n->Y * 10 - y) < 1e-6 && std::fabs(n->Z * 10 - z) < 1e-6) return true;
  return false;
}

int Count_Lines() {
  int n = 0;
  for (DWQB_Line_Record* l = First_DWQB_Line(); l; l = l->Next) ++n;
  return n;
}

class Plate_Assembly_Test : public ::testing::Test {
 protected:
  // The engine as the program runs it: the profile library switches the extended computation
  // on the real plate outlines on for the whole run.
  void SetUp() override { Init_Profile_Library(nullptr); }
  void TearDown() override { Set_Section_Wpl_Switch(0); }
  Engine_As_Run engine;
};

TEST_F(Plate_Assembly_Test, Rolled_I_Is_Laid_With_Fillets_At_The_Web_Junctions) {
  Profile_Record p = Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_TRUE(Has_Node(1, 75, 5.35));
  EXPECT_TRUE(Has_Node(2, 0, 5.35));
  EXPECT_TRUE(Has_Node(3, -75, 5.35));
  EXPECT_TRUE(Has_Node(4, 75, 294.65));
  EXPECT_TRUE(Has_Node(5, 0, 294.65));
  EXPECT_TRUE(Has_Node(6, -75, 294.65));
  ASSERT_EQ(Count_Lines(), 5);
  const DWQB_Line_Record* web = Find_DWQB_Line(5);
  ASSERT_NE(web, nullptr);
  EXPECT_NEAR(web->R_A_Left, 1.5, 1e-12);
  EXPECT_NEAR(web->R_A_Right, 1.5, 1e-12);
  EXPECT_NEAR(web->R_B_Left, 1.5, 1e-12);
  EXPECT_NEAR(web->R_B_Right, 1.5, 1e-12);
  for (int id = 1; id <= 4; ++id) {
    const DWQB_Line_Record* f = Find_DWQB_Line(id);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->R_A_Left + f->R_A_Right, 0.0, 1e-12) << id;   // tips are sharp
    EXPECT_NEAR(f->R_B_Left + f->R_B_Right, 1.5, 1e-12) << id;  // the web side only
  }
  double I_T_rolled = p.I_T;
  Profile_Record w = Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 0, 15);
  ASSERT_EQ(Calc_Profile_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr), 0);
  const DWQB_Line_Record* web_w = Find_DWQB_Line(5);
  EXPECT_EQ(web_w->R_A_Left, 0.0);
  EXPECT_GT(I_T_rolled, 1.3 * w.I_T * 0.99);   // k_T = 1.3 on a model with fillets
}

// Welded I 400 x 10, flanges 200 x 20, by hand on the real plates (the model's outlines):
// A = 2·200·20 + 360·10 = 11600 mm², I_y = 2(200·20³/12 + 4000·190²) + 10·360³/12,
// I_z = 2·20·200³/12 + 360·10³/12, I_T ≈ Σ b t³/3 = (2·200·20³ + 360·10³)/3,
// I_w ≈ I_z,flange·h_m²/2 with h_m = 380 mm, W_pl,y = 2·4000·190 + 10·360²/4,
// W_pl,z = 2·20·200²/4 + 360·10²/4.
TEST_F(Plate_Assembly_Test, Welded_I_Agrees_With_Hand_Calculation) {
  Profile_Record p = Make(4, 400, 10, 200, 20, 200, 20, 0);
  Set_Section_Wpl_Switch(1);
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  double I_zf = 20 * 200.0 * 200 * 200 / 12;
  double I_y = 2 * (200 * 8000 / 12.0 + 4000 * 190.0 * 190) + 10 * 360.0 * 360 * 360 / 12;
  EXPECT_NEAR(p.A, 11600, 1e-6 * 11600);
  EXPECT_NEAR(p.Z_S, 200, 1e-6);
  EXPECT_NEAR(p.Y_S, -100, 1e-6);
  EXPECT_NEAR(p.I_Y, I_y, 1e-6 * I_y);
  EXPECT_NEAR(p.I_Z, 2 * I_zf + 360 * 1000 / 12.0, 1e-6 * 2 * I_zf);
  EXPECT_NEAR(p.I_T, (2 * 200 * 8000 + 360 * 1000) / 3.0, 0.05 * 1.19e6);
  EXPECT_NEAR(p.I_W, I_zf * 380 * 380 / 2, 0.03 * I_zf * 380 * 380 / 2);
  EXPECT_NEAR(p.W_Pl_Y, 2 * 4000 * 190 + 10 * 360.0 * 360 / 4, 1e-6 * 1.844e6);
  EXPECT_NEAR(p.W_Pl_Z, 2 * 20 * 200.0 * 200 / 4 + 360 * 100 / 4.0, 1e-6 * 409e3);
  EXPECT_NEAR(p.Y_M, 0.0, 1e-6);
  EXPECT_NEAR(p.Z_M, 0.0, 1e-6);
  EXPECT_EQ(p.Alpha, 0.0);
}

// Welded I sections with unequal flanges (mm), W_pl about the equal-area axis by hand. The axis
// lies in the web when the larger flange holds less than half the area, else in that flange at
// the depth d that halves it.
struct Monosymmetric_Case {
  const char* Title;
  double h, t_w, b_o, t_o, b_u, t_u;
};

double Hand_W_Pl_Y(const Monosymmetric_Case& c) {
  const double h_w = c.h - c.t_o - c.t_u;
  const double A_o = c.b_o * c.t_o, A_u = c.b_u * c.t_u, A_w = h_w * c.t_w;
  const double half = (A_o + A_u + A_w) / 2;
  if (A_o < half) {   // axis in the web, x below the top of the web
    const double x = (half - A_o) / c.t_w;
    return A_o * (x + c.t_o / 2) + c.t_w * x * x / 2 + c.t_w * (h_w - x) * (h_w - x) / 2 +
           A_u * (h_w - x + c.t_u / 2);
  }
  const double d = half / c.b_o;   // axis in the upper flange, d below its top
  return c.b_o * d * d / 2 + c.b_o * (c.t_o - d) * (c.t_o - d) / 2 + A_w * (c.t_o - d + h_w / 2) +
         A_u * (c.t_o - d + h_w + c.t_u / 2);
}

TEST_F(Plate_Assembly_Test, Plastic_Moduli_Of_Unequal_Flanges_Agree_With_Hand_Calculation) {
  const Monosymmetric_Case cases[] = {
      // A = 6000 + 3000 + 3600: axis 30 mm into the web, W_pl,y = 1 809 000 mm³
      {"axis in the web", 400, 10, 300, 20, 150, 20},
      // A = 9000 + 1000 + 2880: axis 21.47 mm below the top of the upper flange
      {"axis in the upper flange", 400, 8, 300, 30, 100, 10},
  };
  Set_Section_Wpl_Switch(1);
  for (const Monosymmetric_Case& c : cases) {
    Profile_Record p = Make(4, c.h, c.t_w, c.b_o, c.t_o, c.b_u, c.t_u, 0);
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0) << c.Title;
    const double W_y = Hand_W_Pl_Y(c);
    const double W_z = c.t_o * c.b_o * c.b_o / 4 + c.t_u * c.b_u * c.b_u / 4 +
                       (c.h - c.t_o - c.t_u) * c.t_w * c.t_w / 4;
    EXPECT_NEAR(p.W_Pl_Y, W_y, 1e-9 * W_y) << c.Title;
    EXPECT_NEAR(p.W_Pl_Z, W_z, 1e-9 * W_z) << c.Title;
  }
  EXPECT_NEAR(Hand_W_Pl_Y(cases[0]), 1809000, 1e-6);
}

// The equal-area axis computed directly and the halving that clips only the middles near it give
// W_pl to the bit as the halving that clips every middle: rolled sections with their fillets,
// welded ones, an angle, a box and a flange cut by bolt holes.
TEST_F(Plate_Assembly_Test, Plastic_Moduli_Are_Those_Of_Clipping_Every_Middle) {
  Plate_Holes_Record holes[3];
  std::memset(holes, 0, sizeof holes);
  holes[1].D[0] = 22;
  holes[1].E[0] = 40;
  struct Case {
    const char* Title;
    Profile_Record p;
    const Plate_Holes_Record* holes;
  } cases[] = {
      {"IPE 300 rolled", Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15), nullptr},
      {"HE 300 B rolled", Make(4, 300, 11, 300, 19, 300, 19, 1, 27), nullptr},
      {"welded I, axis in the web", Make(4, 400, 10, 300, 20, 150, 20, 0), nullptr},
      {"welded I, axis in the flange", Make(4, 400, 8, 300, 30, 100, 10, 0), nullptr},
      {"angle", Make(3, 100, 10, 100, 10, 0, 0, 1, 12), nullptr},
      {"box", Make(8, 300, 10, 200, 10, 200, 10, 0), nullptr},
      {"IPE 300 with bolt holes", Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 0), holes},
  };
  Set_Section_Wpl_Switch(1);
  for (Case& c : cases) {
    Profile_Record banded = c.p, every = c.p;
    Section_Wpl_Every_Middle_Clipped = false;
    ASSERT_EQ(Calc_Profile_Section_Values(&banded, nullptr, c.holes, 0, 0, nullptr), 0) << c.Title;
    Section_Wpl_Every_Middle_Clipped = true;
    ASSERT_EQ(Calc_Profile_Section_Values(&every, nullptr, c.holes, 0, 0, nullptr), 0) << c.Title;
    Section_Wpl_Every_Middle_Clipped = false;
    EXPECT_GT(banded.W_Pl_Y, 0.0) << c.Title;
    EXPECT_GT(banded.W_Pl_Z, 0.0) << c.Title;
    EXPECT_EQ(banded.W_Pl_Y, every.W_Pl_Y) << c.Title;
    EXPECT_EQ(banded.W_Pl_Z, every.W_Pl_Z) << c.Title;
  }
}

TEST_F(Plate_Assembly_Test, Flat_And_Round_Bars_By_Closed_Formulas) {
  Profile_Record flat = Make(1, 100, 10, 0, 0, 0, 0, 1);
  int r = Calc_Profile_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(r, 0);
  EXPECT_DOUBLE_EQ(flat.A, 1000);
  EXPECT_DOUBLE_EQ(flat.Z_S, 50);
  EXPECT_DOUBLE_EQ(flat.Y_S, -5);
  EXPECT_NEAR(flat.I_Y, 833333.333, 1e-3);
  EXPECT_EQ(flat.I_W, 0.0);
  EXPECT_EQ(flat.W_Pl_Y, 0.0);
  Profile_Record bar = Make(2, 20, 0, 0, 0, 0, 0, 1);
  Calc_Profile_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(bar.W_Pl_Y, 0.0);
  Set_Section_Wpl_Switch(1);
  Calc_Profile_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_NEAR(bar.W_Pl_Y, 1333.333, 1e-3);
  EXPECT_NEAR(bar.W_Pl_Z, 1333.333, 1e-3);
  EXPECT_NEAR(bar.A, M_PI * 100, 1e-9);
  EXPECT_NEAR(bar.I_T, M_PI * 10000 / 2, 1e-9);
}

// Plate section: a box of four welded plates 300 x 200, t = 10 mm (centre-line model).
TEST_F(Plate_Assembly_Test, Box_Section_Agrees_With_Thin_Walled_Hand_Calculation) {
  Profile_Record p = Make(8, 300, 10, 200, 10, 200, 10, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  double b_m = 190, h_m = 290, t = 10;
  double A = 2 * (b_m + h_m) * t;
  double I_y = 2 * b_m * t * (h_m / 2) * (h_m / 2) + 2 * t * h_m * h_m * h_m / 12;
  double I_T = 4 * (b_m * h_m) * (b_m * h_m) * t / (2 * (b_m + h_m));   // Bredt
  EXPECT_NEAR(p.A, A, 0.02 * A);
  EXPECT_NEAR(p.I_Y, I_y, 0.02 * I_y);
  EXPECT_NEAR(p.I_T, I_T, 0.03 * I_T);
  EXPECT_NEAR(p.Z_S, 150, 1e-6);
}

TEST_F(Plate_Assembly_Test, Holes_Interrupt_The_Flange_Lines) {
  Profile_Record p = Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 0);
  Plate_Holes_Record holes[3];
  std::memset(holes, 0, sizeof holes);
  holes[1].D[0] = 18;
  holes[1].E[0] = 30;
  holes[1].D[1] = 18;   // ignored without stiffeners
  holes[1].E[1] = 60;
  // The flange tips beyond the holes are cut off the net section: only the laid lines count here.
  Calc_Profile_Section_Values(&p, nullptr, holes, 0, 0, nullptr);
  for (double y : {54.0, 36.0, -54.0, -36.0}) EXPECT_TRUE(Has_Node_At(y, 5.35)) << y;
  EXPECT_FALSE(Has_Node_At(24.0, 5.35));
  EXPECT_EQ(Count_Lines(), 7);
  Plate_Part_Record parts[3];
  std::memset(parts, 0, sizeof parts);
  parts[1].Count = -1;
  Calc_Profile_Section_Values(&p, parts, holes, 0, 0, nullptr);
  EXPECT_EQ(Count_Lines(), 5);
}

TEST_F(Plate_Assembly_Test, Section_Points_Are_Tied_To_Their_Lines) {
  Profile_Record p = Make(4, 300, 7.1, 150, 10.7, 150, 10.7, 0);
  Section_Point_Record pts[3];
  std::memset(pts, 0, sizeof pts);
  pts[0] = {1, SECTION_POINT_ON_UPPER_FLANGE, 0, 0.0, 5.35, 0, 0, 0};
  pts[1] = {2, SECTION_POINT_ON_WEB, 0, 0.0, 150.0, 0, 0, 0};
  pts[2] = {-1, SECTION_POINT_ON_WEB, 0, 0.0, 5.35, 0, 0, 0};
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 3, pts), 0);
  EXPECT_EQ(pts[0].Line, 2);   // both half flanges match: the later (left) one wins
  EXPECT_EQ(pts[1].Line, 5);
  // The web's range starts at the underside of the flange: a point at z = t_f/2 is off it.
  pts[2].Id = 3;
  pts[2].Line = 0;
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 3, pts), 1);
  EXPECT_EQ(pts[2].Line, 0);
  Profile_Record z = Make(14, 200, 8, 150, 10, 0, 0, 0);
  Section_Point_Record zp = {1, SECTION_POINT_ON_WEB, 0, 0.0, 5.0, 0, 0, 0};
  EXPECT_EQ(Calc_Profile_Section_Values(&z, nullptr, nullptr, 0, 1, &zp), 0);
  EXPECT_EQ(zp.Line, 3);
}

TEST_F(Plate_Assembly_Test, Tube_Points_At_The_Top_Node) {
  Profile_Record p = Make(9, 100, 5, 0, 0, 0, 0, 1);
  double R = 47.5;
  Section_Point_Record pts[2];
  std::memset(pts, 0, sizeof pts);
  pts[0] = {1, SECTION_POINT_ON_WEB, 0, 0.0, R, 0, 0, 0};
  pts[1] = {2, SECTION_POINT_ON_WEB, 0, 0.0, R, 0, 0, 0};
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 2, pts), 0);
  EXPECT_EQ(pts[0].Line, 32);
  EXPECT_EQ(pts[1].Line, 1);
  EXPECT_NEAR(p.A, M_PI * 95 * 5, 0.01 * M_PI * 95 * 5);
  EXPECT_DOUBLE_EQ(p.Y_S, -50);
  EXPECT_DOUBLE_EQ(p.Z_S, 50);
}

TEST_F(Plate_Assembly_Test, Mirrored_Angle_And_Upright_Trapezoid) {
  Profile_Record a = Make(3, 100, 10, 100, 10, 0, 0, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&a, nullptr, nullptr, 1, 0, nullptr), 0);
  EXPECT_TRUE(Has_Node(1, -45, 0));
  EXPECT_TRUE(Has_Node(2, 50, 95));
  Profile_Record t = Make(17, 100, 6, 200, 8, 200, 0, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&t, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_TRUE(Has_Node(1, 97, 100));
  EXPECT_TRUE(Has_Node(2, -97, 100));
  EXPECT_TRUE(Has_Node(3, -97, 4));
  EXPECT_TRUE(Has_Node(4, 97, 4));
}

TEST_F(Plate_Assembly_Test, Box_Girder_Flanges_Meet_The_Webs_At_Their_Own_Width) {
  // h 500, b_fo 300, b_fu 400, t_w 10, flanges 20, no overhangs: the upper flange meets the webs at
  // +-(300 - 10)/2 = 145, the lower one at +-(400 - 10)/2 = 195, each flange laid right to left
  Profile_Record g = Make(16, 500, 10, 300, 20, 400, 20, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&g, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_TRUE(Has_Node(1, 145, 10));
  EXPECT_TRUE(Has_Node(2, -145, 10));
  EXPECT_TRUE(Has_Node(3, 195, 490));
  EXPECT_TRUE(Has_Node(4, -195, 490));
  EXPECT_EQ(Count_Lines(), 4);
  // a web stiffener at depth z lies on the web's line from (b_fo - t_w)/2 at z = 0 to
  // (b_fu - t_w)/2 at z = h: 20 + 100 = 120 below the top, y = 145 + 100*120/1000 = 157
  Plate_Part_Record parts[3];
  std::memset(parts, 0, sizeof parts);
  parts[0].Count = 1;
  parts[0].S[0] = 100;
  parts[0].Stiffener = Make(1, 60, 6, 0, 0, 0, 0, 0);
  ASSERT_EQ(Calc_Profile_Section_Values(&g, parts, nullptr, 0, 0, nullptr), 0);
  EXPECT_TRUE(Has_Node_At(157, 120));
  EXPECT_TRUE(Has_Node_At(-157, 120));
}

TEST_F(Plate_Assembly_Test, Unknown_Shape_Gives_No_Values) {
  Profile_Record p = Make(0, 100, 10, 100, 10, 100, 10, 0);
  EXPECT_NE(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(p.A, 0.0);
  Profile_Record none = Make(4, 100, 10, 100, 10, 100, 10, 0);
  none.Kind = 2;
  EXPECT_EQ(Calc_Profile_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 0);
}

// Stiffeners standing on a plate, with the coordinates worked by hand (mm).
struct Stiffener_Case {
  const char* Title;
  int Shape;
  double H, T_W, B_FO, T_FO;
  double t_p, y0, z0;
  int d, horizontal;
  std::vector<std::vector<double>> Nodes;   // expected new nodes (y, z)
};

TEST_F(Plate_Assembly_Test, Stiffener_Lines) {
  const Stiffener_Case cases[] = {
    {"flat on a web", 1, 61, 6, 0, 0, 7, 0, 161, -1, 0, {{64.5, 161}}},
    {"angle on upper flange", 3, 61, 6, 41, 5, 11, 35.5, 5.5, 1, 1, {{35.5, 69.5}, {73.5, 69.5}}},
    {"angle on lower flange", 3, 61, 6, 41, 5, 11, 35.5, 5.5, -1, 1, {{35.5, -58.5}, {-2.5, -58.5}}},
    {"channel rib", 12, 101, 5, 41, 5, 11, 35.5, 5.5, 1, 1, {{-12.5, 49.5}, {83.5, 49.5}}},
  };
  for (const Stiffener_Case& c : cases) {
    Reset_DWQB();
    Profile_Record s = Make(c.Shape, c.H, c.T_W, c.B_FO, c.T_FO, 0, 0, 1);
    Add_DWQB_Node(1, c.y0 * 0.1, c.z0 * 0.1);
    int nodes = 2, lines = 1, other = 1;
    if (Is_Rib_Profile_Type(&s)) {
      double w = 0;
      Calc_Stiffener_Rib_Geometry(&s, c.t_p, nullptr, nullptr, nullptr, &w);
      EXPECT_DOUBLE_EQ(w, 48) << c.Title;
      Reset_DWQB();
      Add_DWQB_Node(1, (c.y0 - w) * 0.1, c.z0 * 0.1);
      Add_DWQB_Node(2, (c.y0 + w) * 0.1, c.z0 * 0.1);
      nodes = 3;
      other = 2;
    }
    DWQB_Plate_Values work;
    Add_Stiffener_Lines(&work, &s, &nodes, c.t_p, &lines, 1, c.y0, c.z0, c.d, c.horizontal, other);
    for (const std::vector<double>& n : c.Nodes) EXPECT_TRUE(Has_Node_At(n[0], n[1])) << c.Title;
  }
  // A cleared stiffener profile adds nothing.
  Reset_DWQB();
  Add_DWQB_Node(1, 0, 0);
  Profile_Record none = Make(0, 61, 6, 0, 0, 0, 0, 1);
  DWQB_Plate_Values work;
  int nodes = 2, lines = 1;
  Add_Stiffener_Lines(&work, &none, &nodes, 7, &lines, 1, 0, 0, -1, 0, -1);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(lines, 1);
}

TEST_F(Plate_Assembly_Test, Welded_Stiffener_Corner_Is_The_Weld_Leg) {
  Reset_DWQB();
  Add_DWQB_Node(1, 3.55, 0.55);
  Profile_Record s = Make(3, 61, 6, 41, 5, 0, 0, 0);
  s.A_O = 4;
  s.R2 = 3;
  DWQB_Plate_Values work;
  int nodes = 2, lines = 1;
  Add_Stiffener_Lines(&work, &s, &nodes, 11, &lines, 1, 35.5, 5.5, 1, 1, -1);
  const DWQB_Line_Record* leg2 = Find_DWQB_Line(2);
  ASSERT_NE(leg2, nullptr);
  EXPECT_NEAR(leg2->R_A_Left + leg2->R_A_Right, 0.4 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(leg2->R_B_Left + leg2->R_B_Right, 0.0);
}

TEST_F(Plate_Assembly_Test, Stiffener_Widths) {
  Profile_Record ch = Make(12, 101, 5, 41, 5, 0, 0, 1);
  Set_Stiffener_Width_Mode(1);
  EXPECT_DOUBLE_EQ(Calc_Stiffener_Width(&ch, 10), 101);
  Set_Stiffener_Width_Mode(0);
  EXPECT_DOUBLE_EQ(Calc_Stiffener_Width(&ch, 10), 96);
  Profile_Record flat = Make(1, 60, 6, 0, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(Calc_Stiffener_Width(&flat, 10), 0);
  Set_Stiffener_Width_Mode(1);
  EXPECT_DOUBLE_EQ(Calc_Stiffener_Width(&flat, 10), 6);
  EXPECT_DOUBLE_EQ(Get_Stiffener_Leg_Thickness(&ch), 5);
  EXPECT_EQ(Calc_Stiffener_Width(nullptr, 10), 0.0);
}

}  // namespace
