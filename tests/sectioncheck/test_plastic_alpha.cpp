// Classes 1 and 2 of the parts of a section model by EN 1993-1-1 Table 5.2: alpha from the plastic
// stress distribution where it is the larger, the elastic alpha = 1/(1 - psi) where that is; the
// plastic neutral axis of the section model under N; the section check's c/t lines and their alpha
// worked by hand for rolled and welded I-sections under compression and bending, pure bending and
// tension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

#include "material/section_builder.h"
#include "material/section_sel.h"
#include "sectioncheck/classify_model.h"
#include "sectioncheck/plastic_axis.h"
#include "sectioncheck/section_ct_parts.h"
#include "sectioncheck/section_stress.h"
#include "support/files.h"
#include "support/shipped_profiles.h"
#include "named_profiles.h"
#include "test_class_support.h"
#include "thinwall/stress_tables.h"

namespace {

// ----- Limits of one part from given stresses and a given plastic alpha ---------------------------

// Table 5.2 at epsilon = 1 (f_y = 235): internal parts 396/(13 alpha - 1), 456/(13 alpha - 1) for
// alpha > 0.5, else 36/alpha, 41.5/alpha; outstands 9/alpha, 10/alpha with the free edge in
// compression, 9/(alpha sqrt(alpha)), 10/(alpha sqrt(alpha)) with it in tension.
double Internal_Limit(int k, double a) {
  return a > 0.5 ? (k == 1 ? 396.0 : 456.0) / (13 * a - 1) : (k == 1 ? 36.0 : 41.5) / a;
}

struct Part_Case {
  const char* name;
  int kind;
  double s_1, s_2;       // end stresses, tension positive (N/mm²)
  double alpha_pl;       // plastic alpha given
  int standard, options;
  double limit_1, limit_2, limit_3;   // by hand, 0: no limit
  int plastic;           // the plastic alpha forms the class-1 and class-2 limits
  double alpha;          // the alpha of classes 1 and 2
};

// c/t = 40. Internal part with psi = 100/-200 = -0.5: elastic alpha = 1/1.5 = 0.6667 gives 396/7.6667
// = 51.652 and 456/7.6667 = 59.478; psi's class-3 limit 42/(0.67 - 0.165) = 83.168. Outstand with
// its free edge in tension (s_1 = +50 at the tip, -100 at the support): psi = -0.5, alpha = 0.6667,
// 9/(0.6667 sqrt(0.6667)) = 16.534, 10/... = 18.371, k_sigma = 1.7 + 2.5 + 4.275 = 8.475,
// 21 sqrt(8.475) = 61.135.
const Part_Case PART_CASES[] = {
    {"plastic alpha 0.8 stands", CT_PART_INTERNAL, -200, 100, 0.8, CT_STANDARD_EC3, 0, 396.0 / 9.4, 456.0 / 9.4,
     42 / 0.505, 1, 0.8},
    {"elastic alpha stands over 0.55", CT_PART_INTERNAL, -200, 100, 0.55, CT_STANDARD_EC3, 0, 396 / (13 / 1.5 - 1),
     456 / (13 / 1.5 - 1), 42 / 0.505, 0, 1 / 1.5},
    {"tension elastically, compressed plastically", CT_PART_INTERNAL, 100, 100, 0.3, CT_STANDARD_EC3, 0, 36 / 0.3,
     41.5 / 0.3, 0, 1, 0.3},
    {"tension both ways", CT_PART_INTERNAL, 100, 100, 0.0, CT_STANDARD_EC3, 0, 0, 0, 0, 0, 1.0},
    {"outstand tip in tension, plastic 0.9 stands", CT_PART_OUTSTAND_FREE_FIRST, 50, -100, -0.9, CT_STANDARD_EC3, 0,
     9 / (0.9 * std::sqrt(0.9)), 10 / (0.9 * std::sqrt(0.9)), 21 * std::sqrt(8.475), 1, 0.9},
    {"outstand: plastic tip compressed 0.5 gives 18 > 16.53", CT_PART_OUTSTAND_FREE_FIRST, 50, -100, 0.5,
     CT_STANDARD_EC3, 0, 9 / (1 / 1.5 * std::sqrt(1 / 1.5)), 10 / (1 / 1.5 * std::sqrt(1 / 1.5)),
     21 * std::sqrt(8.475), 0, 1 / 1.5},
    // DIN 18800 keeps its own rule: 32/a, 37/a with a = max(alpha, 0.5) from psi, here at
    // epsilon = sqrt(240/235).
    {"DIN 18800 keeps its alpha", CT_PART_INTERNAL, -200, 100, 0.8, CT_STANDARD_DIN18800, 0,
     32 * 1.5 * std::sqrt(240.0 / 235), 37 * 1.5 * std::sqrt(240.0 / 235), -1, 0, 1 / 1.5},
    // Option 0x2 takes alpha = 1 for every stress ratio: nothing larger remains.
    {"alpha 1 by option", CT_PART_INTERNAL, -200, 100, 0.8, CT_STANDARD_EC3, CT_OPT_ALPHA_ONE, 33, 38, 42 / 0.505, 0,
     1.0},
};

TEST(Plastic_Alpha_Limits, ClassesOneAndTwoTakeTheLargerAlpha) {
  for (const Part_Case& c : PART_CASES) {
    SCOPED_TRACE(c.name);
    const int kinds[] = {c.kind};
    const double ct[] = {40.0}, s_1[] = {c.s_1}, s_2[] = {c.s_2}, alpha_pl[] = {c.alpha_pl};
    const Section_Part_Arrays arrays{1, kinds, ct, s_1, s_2};
    const Section_CT_Request_Record request{c.standard, c.options, 235.0, 210000.0, 235.0, 1.0, &arrays, alpha_pl};
    Section_CT_Result_Record r;
    ASSERT_EQ(Calc_Section_Model_CT(&request, &r), 1);
    const int g = c.kind == CT_PART_INTERNAL ? 3 : 0;
    const double limits[3] = {c.limit_1, c.limit_2, c.limit_3};
    for (int k = 0; k < 3; ++k) {
      if (limits[k] < 0) continue;   // not worked here
      EXPECT_NEAR(r.V[g + k], limits[k] > 0 ? 40.0 / limits[k] : 0.0, 1e-9) << "class " << k + 1;
    }
    if (c.limit_2 > 0) {
      EXPECT_EQ(r.Alpha_Is_Plastic[g + 1], c.plastic);
      EXPECT_NEAR(r.Alpha[g + 1], c.alpha, 1e-9);
      EXPECT_NEAR(r.Limit[g + 1], c.limit_2, 1e-9);
      EXPECT_EQ(r.Alpha_Plastic[g + 1], c.alpha_pl);
    }
  }
}

// The steel member of the family follows the same rule.
TEST(Plastic_Alpha_Limits, SteelMemberTakesTheLargerAlphaToo) {
  const int kinds[] = {CT_PART_INTERNAL};
  const double ct[] = {40.0}, s_1[] = {-200}, s_2[] = {100}, alpha_pl[] = {0.8};
  const Section_Part_Arrays arrays{1, kinds, ct, s_1, s_2};
  const Section_CT_Steel_Request_Record request{CT_STANDARD_EC3, 0, 235.0, 1.0, 1.0, &arrays, alpha_pl};
  Section_CT_Steel_Result_Record r;
  ASSERT_EQ(Calc_Section_Model_CT_Steel(&request, &r), 1);
  EXPECT_NEAR(r.V[3], 40 / (396 / 9.4), 1e-9);
  EXPECT_NEAR(r.V[4], 40 / (456 / 9.4), 1e-9);
  EXPECT_NEAR(r.V[5], 40 / (42 / 0.505), 1e-9);
}

// ----- The plastic neutral axis of a section model -------------------------------------------------

// IPE 300 (h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm), web c = 300 - 2·10.7 - 2·15 =
// 248.6 mm. With its axis in the web, the doubly symmetric section leaves the web the compressed
// length c/2 + N/(2 t_w f_y,d): alpha = 0.5 + N/(2 c t_w f_y,d) (N compression positive), at most 1,
// at least 0; the compressed flange's outstands wholly compressed, the other's not at all.
struct Axis_Case {
  double N, M_y;        // kN (tension positive, as the engine takes it), kNcm
  double web_alpha;     // by hand
  int mid_axis;         // the axis of pure bending halves the web
};

class Plastic_Axis : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Shipped_Profile_Table();
    Invalidate_Section_Cache();
    Refresh_Mode = 1;
  }
  void TearDown() override {
    Refresh_Mode = 0;
    Invalidate_Section_Cache();
  }
  Engine_As_Run engine;
};

TEST_F(Plastic_Axis, WebOfIPE300TakesHalfPlusNOverTwiceItsSquashLoad) {
  const double c = 248.6, t_w = 7.1, f_yd = 235.0;
  const double n = 200e3 / (2 * c * t_w * f_yd);
  EXPECT_NEAR(n, 0.24109, 0.00001);
  const Axis_Case cases[] = {
      {-200, 5000, 0.5 + n, 1},            // compression: 0.74109
      {0, 5000, 0.5, 1},                   // pure bending
      {200, 5000, 0.5 - n, 1},             // tension: 0.25891
      {-450, 5000, 1.0, 1},                // 0.5 + 450e3/(2·248.6·7.1·235) = 1.042 > 1: the web wholly
      {-100, 0, 1.0, 0},                   // no bending: compressed wholly
      {100, 0, 0.0, 0},                    // no bending: in tension wholly
  };
  for (const Axis_Case& k : cases) {
    SCOPED_TRACE(k.N);
    Section_Sel_Record sel;
    Init_Section_Sel(&sel);
    ASSERT_EQ(Build_Section_Model_At(&sel, 0.5, nullptr, 1), 1);
    Calc_Section_Part_Stresses(k.N, 0, 0, 0, k.M_y, 0, 0, 0);
    Part_Plastic_State states[SECTION_MAX_LINES];
    ASSERT_EQ(Calc_Section_Plastic_States(k.N, f_yd, states, SECTION_MAX_LINES), Section_Stress.Part_Count);
    int webs = 0, compressed_flanges = 0, tensioned_flanges = 0;
    for (int i = 0; i < Section_Stress.Part_Count; ++i) {
      const int kind = Get_Section_Part_Stresses(i, nullptr, nullptr, nullptr);
      if (kind == CT_PART_INTERNAL) {
        ++webs;
        EXPECT_NEAR(states[i].Alpha, k.web_alpha, 1e-6);
        EXPECT_NEAR(states[i].c, c, 0.01);
        EXPECT_NEAR(states[i].t, t_w, 1e-6);
        EXPECT_NEAR(states[i].c_c, k.web_alpha * c, 0.01);
        EXPECT_EQ(states[i].Mid_Axis, k.mid_axis);
      } else if (kind == CT_PART_OUTSTAND_FREE_FIRST || kind == CT_PART_OUTSTAND_FREE_SECOND) {
        if (states[i].Alpha == 1.0) ++compressed_flanges;
        if (states[i].Alpha == 0.0) ++tensioned_flanges;
      }
    }
    EXPECT_EQ(webs, 1);
    const bool bending = k.M_y != 0;
    EXPECT_EQ(compressed_flanges, bending ? 2 : (k.N < 0 ? 4 : 0));
    EXPECT_EQ(tensioned_flanges, bending ? 2 : (k.N < 0 ? 0 : 4));
  }
}

// ----- The section check of whole sections ---------------------------------------------------------

class Section_Check_Alpha : public Shipped_Profiles_Test {
 protected:
  Engine_As_Run engine;
};

// A welded I of the sizes (mm), fillet neck welds of throat a.
Profile_Record Welded(double h, double b, double t_w, double t_f, double a, int en_index) {
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0, p.Shape_Type = 4, p.Rolled = 0;
  p.H = h, p.T_W = t_w, p.B_FO = p.B_FU = b, p.T_FO = p.T_FU = t_f;
  p.A_O = p.A_U = a;
  Set_Grade(&p.Material, en_index);
  Check_Profile(&p, nullptr, 0, "");
  Set_Grade(&p.Material, en_index);
  return p;
}

struct Check_Text {
  std::string text;
  double U_ct;
};

// The plastic section check at a cut with the proof on, as the joint's cut checks run it.
Check_Text Section_Check(Profile_Record& p, double N, double M_y, double V_z) {
  Check_Text c{"", 0.0};
  double U = 0, U_sigma = 0, s_max = 0, s_min = 0, tau = 0, s_v = 0, M = 0;
  c.text = Written_Bytes([&](FILE* f) {
    Check_Section_Stress_Elastic(&p, 1.0, 0, 0, 1, 1, N, M_y, 0, 0, V_z, 0, 0, 0, &U, &U_sigma, &c.U_ct, &s_max,
                                 &s_min, &tau, &s_v, &M, f, 2);
  });
  return c;
}

// The web's elastic alpha as the section model gives it: its end stresses lie where its strand
// ends, at the flanges' mid-planes z = ±(h - t_f)/2, with the table's A and I_y (root fillets
// included): sigma = N/A ± M z/I_y, psi = the smaller over the larger compression.
double Elastic_Web_Alpha(double N_com, double M, double A, double I_y, double z) {
  const double s_N = N_com / A, s_M = std::fabs(M) * z / I_y;
  const double psi = std::max((s_N - s_M) / (s_N + s_M), -1.0);
  return psi >= 0 ? 1.0 : 1 / (1 - psi);
}

struct Web_Case {
  const char* name;
  const char* profile;   // null: the welded I below
  int grade;             // 0 S235, 2 S355
  double N, M_y, V_z;    // kN (tension positive), kNm, kN
  double c, t_w, f_y, A, I_y, z_end;  // mm, N/mm², mm², mm⁴, mm
  int plastic;           // the plastic alpha stands
};

// By hand (EN 10365 sizes; A and I_y the table's):
//   HE 1000 AA, S355 (h = 970, b = 300, t_w = 16, t_f = 21, r = 30): c = 970 - 42 - 60 = 868 mm,
//     c/t = 54.25, epsilon = (235/355)^0.5 = 0.8136. N = 1503 kN compression, M = 2561 kNm:
//     elastic sigma = 53.26 + 298.98 at z = 474.5 mm: psi = -0.6976, alpha = 0.5891, 456/(13 alpha - 1)
//     = 68.49: U = 54.25/(68.49·0.8136) = 0.974, the list's "ok" of the issue; plastic alpha =
//     0.5 + 1503e3/(2·868·16·355) = 0.6524: 456/7.4816 = 60.95, U = 54.25/(60.95·0.8136) = 1.094.
//   IPE 400, S235 (h = 400, b = 180, t_w = 8.6, t_f = 13.5, r = 21): c = 331 mm, c/t = 38.49.
//     N = 694.71 kN, M = 180 kNm: sigma = 82.25 + 155.6 = 237.9 > 235 asks class 2; N > c t_w f_y =
//     668.95 kN, plastic alpha = 1 (0.5 + 1.0385/2 = 1.019): 38 epsilon, U = 38.49/38 = 1.013: class 3.
//     Elastic psi = (82.25 - 150.39)/(82.25 + 150.39) = -0.293, alpha = 0.774, 50.36: U = 0.764.
//     M = 275 kNm alone: alpha 0.5 both ways, the elastic one stands: 83 epsilon, U = 0.464.
//     N = 300 kN tension, M = 250 kNm: plastic alpha = 0.5 - 300e3/(2·331·8.6·235) = 0.276 gives
//     41.5/0.276 = 150.5; elastic psi below -1 is taken as -1 (alpha 0.5): 83 stands, U = 0.464.
//     The flange outstand c = (180 - 8.6 - 42)/2 = 64.7 mm, c/t = 4.79, wholly compressed both ways
//     under bending: 10 epsilon, U = 0.479 governs the section's U_c/t there.
//   Welded I 600 × 300 × 12 × 20 of S355 with neck welds a = 5 mm: the model's web c = h - 2 t_f
//     - 2 min(t_w, t_f) = 536 mm, c/t = 44.67. N = 800 kN, M = 1300 kNm: A = 18720 mm², I_y =
//     1184.8e6 mm⁴, sigma = 42.7 + 329.2 = 371.9 > 355 asks class 2; plastic alpha = 0.5 +
//     800e3/(2·536·12·355) = 0.6752, 456/(13·0.6752 - 1) = 58.63, U = 44.67/(58.63·0.8136) = 0.936;
//     elastic psi = (42.7 - 318.2)/(42.7 + 318.2) = -0.763, alpha 0.567 (71.6, U = 0.767).
const Web_Case WEB_CASES[] = {
    {"HEAA 1000 compression and bending", "HEAA1000", 2, -1503, -2561, 20, 868, 16, 355, 28220.6, 4064.49e6, 474.5, 1},
    {"IPE 400 compression and bending", "IPE400", 0, -694.71, 180, 0, 331, 8.6, 235, 8446, 231.3e6, 193.25, 1},
    {"IPE 400 pure bending", "IPE400", 0, 0, 275, 0, 331, 8.6, 235, 8446, 231.3e6, 193.25, 0},
    {"IPE 400 tension and bending", "IPE400", 0, 300, 250, 0, 331, 8.6, 235, 8446, 231.3e6, 193.25, 0},
    {"welded I compression and bending", nullptr, 2, -800, 1300, 0, 536, 12, 355, 18720, 1184.8e6, 290, 1},
};

// The figures of the web's c/t line and its alpha line.
struct Web_Line {
  double c_t, factor, eps, limit, U;
  double alpha;
  std::string stands;
};

// The terms of the plastic alpha of a web halved by the axis of pure bending:
// 0.5 + N/(2 c t f_y,d) with N (kN; in brackets in tension), c, t (mm), f_y,d (N/mm²) and its value.
struct Web_Terms {
  double N, c, t, f_yd, value;
};

bool Read_Web_Terms(const std::string& text, Web_Terms* w) {
  const std::regex terms("plastisch 0\\.5 \\+ N/\\(2[^=]*\\) = 0\\.5 \\+ \\(?(-?[\\d.]+)\\)?\\xCE/.\\xCEr10\\xCE/3\\xCEr/"
                         "\\(2\\xCE/.\\xCEr([\\d.]+)\\xCE/.\\xCEr([\\d.]+)\\xCE/.\\xCEr([\\d.]+)\\) = ([\\d.]+)");
  std::smatch g;
  if (!std::regex_search(text, g, terms)) return false;
  *w = {std::stod(g[1]), std::stod(g[2]), std::stod(g[3]), std::stod(g[4]), std::stod(g[5])};
  return true;
}

bool Read_Web_Line(const std::string& text, Web_Line* w) {
  const std::regex line("beidseitig gest\\x81tzt: c/t = ([\\d.]+),  max c/t = ([\\d.]+)\\xCE/.\\xCEr\\xBE = [\\d.]+\\xCE/.\\xCEr"
                        "([\\d.]+) = ([\\d.]+):  U\\xCE\\\\c/t\\xCEr = ([\\d.]+)[^\n]*\n \\xCEt\\xBA = ([\\d.]+) "
                        "\\((plastisch|elastisch)\\):  plastisch ");
  std::smatch g;
  if (!std::regex_search(text, g, line)) return false;
  *w = {std::stod(g[1]), std::stod(g[2]), std::stod(g[3]), std::stod(g[4]), std::stod(g[5]), std::stod(g[6]), g[7]};
  return true;
}

TEST_F(Section_Check_Alpha, WebLimitsOfClassTwoTakeTheLargerAlpha) {
  for (const Web_Case& k : WEB_CASES) {
    SCOPED_TRACE(k.name);
    Profile_Record p = k.profile ? Rolled(k.profile, k.grade) : Welded(600, 300, 12, 20, 5, k.grade);
    const double eps = std::sqrt(235.0 / k.f_y), c_t = k.c / k.t_w, N_com = -k.N * 1e3;
    const double alpha_pl = std::clamp(0.5 + N_com / (2 * k.c * k.t_w * k.f_y), 0.0, 1.0);
    const Check_Text c = Section_Check(p, k.N, k.M_y, k.V_z);
    ASSERT_TRUE(Has(c.text, "c/t-Verh\x84ltnis bzgl. Q-Klasse 2 (elastisch")) << c.text;
    Web_Line w;
    ASSERT_TRUE(Read_Web_Line(c.text, &w)) << c.text;
    EXPECT_EQ(w.stands, k.plastic ? "plastisch" : "elastisch");
    EXPECT_NEAR(w.c_t, c_t, 0.005);
    EXPECT_NEAR(w.eps, eps, 0.0005);
    const double alpha_el = Elastic_Web_Alpha(N_com, k.M_y * 1e6, k.A, k.I_y, k.z_end);
    const double alpha = k.plastic ? alpha_pl : alpha_el;
    EXPECT_EQ(alpha_pl > alpha_el, k.plastic == 1);
    EXPECT_NEAR(w.alpha, alpha, 0.0005);
    const double factor = Internal_Limit(2, alpha);
    EXPECT_NEAR(w.factor, factor, 0.005 + 1e-4 * factor);
    EXPECT_NEAR(w.limit, factor * eps, 0.005 + 1e-4 * factor);
    EXPECT_NEAR(w.U, c_t / (factor * eps), 0.0005);
    // The plastic alpha's terms: N, c, t_w and f_y,d by hand, and they give the value printed.
    Web_Terms t;
    ASSERT_TRUE(Read_Web_Terms(c.text, &t)) << c.text;
    EXPECT_NEAR(t.N, N_com / 1e3, 0.005);
    EXPECT_NEAR(t.c, k.c, 0.05);
    EXPECT_NEAR(t.t, k.t_w, 0.05);
    EXPECT_NEAR(t.f_yd, k.f_y, 0.005);
    EXPECT_NEAR(t.value, 0.5 + N_com / (2 * k.c * k.t_w * k.f_y), 0.0005);
    EXPECT_GE(c.U_ct + 0.0005, w.U);
  }
}

// The issue's section check, HE 1000 AA S355 under N = 1503 kN and M = 2561 kNm: the list's "68.49
// ... 0.974 ok" becomes the plastic alpha's 60.95 and 1.094, and the alpha line gives the terms
// (N, c, t, f_y,d) and the elastic alpha beside it.
TEST_F(Section_Check_Alpha, IssueExampleOfHEAA1000) {
  Profile_Record p = Rolled("HEAA1000", 2);
  const Check_Text c = Section_Check(p, -1503, -2561, 20);
  EXPECT_TRUE(Has(c.text, "beidseitig gest\x81tzt: c/t = 54.25,  max c/t = 60.95\xCE/.\xCEr\xBE = 60.95\xCE/.\xCEr" "0.8136 = 49.59:  "
                          "U\xCE\\c/t\xCEr = 1.094  >  1")) << c.text;
  EXPECT_TRUE(Has_Broken(c.text, "\xCEt\xBA = 0.652 (plastisch):  plastisch 0.5 + N/(2\xCE/.\xCErc\xCE/.\xCErt\xCE/.\xCEr"
                                 "f\xCE\\y,d\xCEr) = 0.5 + 1503.00\xCE/.\xCEr" "10\xCE/3\xCEr/(2\xCE/.\xCEr" "868.0\xCE/.\xCEr"
                                 "16.0\xCE/.\xCEr" "355.00) = 0.652,",
                         "elastisch 1/(1 - \xD2) = 1/(1 + 0.698) = 0.589\n"))
      << c.text;
  EXPECT_NEAR(c.U_ct, 54.25 / (456 / (13 * (0.5 + 1503e3 / (2 * 868 * 16 * 355.0)) - 1) * std::sqrt(235 / 355.0)),
              0.0005);
}

// IPE 400 under the issue's N = 694.71 kN: beyond the web's squash load c t_w f_y = 668.95 kN the web
// is wholly compressed at the plastic axis; the alpha line says the formula's value and its bound.
TEST_F(Section_Check_Alpha, WebBeyondItsSquashLoadIsWhollyCompressed) {
  Profile_Record p = Rolled("IPE400", 0);
  EXPECT_NEAR(331 * 8.6 * 235 / 1e3, 668.95, 0.005);
  const Check_Text c = Section_Check(p, -694.71, 180, 0);
  EXPECT_TRUE(Has(c.text, "max c/t = 38.00\xCE/.\xCEr\xBE = 38.00\xCE/.\xCEr" "1.000 = 38.00:  U\xCE\\c/t\xCEr = 1.013  >  1"))
      << c.text;
  EXPECT_TRUE(Has_Broken(c.text, "\xBA = 1.000 (plastisch):  plastisch 0.5 + N/(2\xCE/.\xCErc\xCE/.\xCErt\xCE/.\xCEr"
                                 "f\xCE\\y,d\xCEr) = 0.5 + 694.71\xCE/.\xCEr" "10\xCE/3\xCEr/(2\xCE/.\xCEr" "331.0\xCE/.\xCEr"
                                 "8.6\xCE/.\xCEr" "235.00) = 1.019, h\x94" "chstens 1,",
                         "elastisch "))
      << c.text;
}

// A welded I of unequal flanges (h = 600, top 300 × 20, bottom 150 × 12, web 10 mm, neck welds
// a = 5 mm, S235) under N = 300 kN compression and M_y = ±500 kNm: its axis of pure bending does not
// halve the web, so the alpha line gives the compressed length of c at the plastic neutral axis. By
// hand on the model's plates along their centre lines (the web 600 - 10 - 6 = 584 mm between the
// flanges' mid-planes, its c = 600 - 20 - 12 - 2·10 = 548 mm in the middle of it, 18 mm off each end):
// A = 6000 + 1800 + 5840 = 13640 mm², the compressed area A_c = (A + N/f_y,d)/2 = (13640 + 1276.6)/2 =
// 7458.3 mm².
//   The wide flange compressed: the web's compressed 145.83 mm from the top, c_c = 127.83 mm,
//   alpha = 0.233 below the elastic 0.5: 83 epsilon stands.
//   The narrow flange compressed: the web's compressed (7458.3 - 1800)/10 = 565.83 mm from the bottom,
//   18.17 mm short of the top: c_c = 548 - 0.17 = 547.83 mm, alpha = 0.9997 and 456/(13·0.9997 - 1) =
//   38.01: U = 54.80/38.01 = 1.442 (the elastic alpha 0.708 gave 55.6 and 0.986).
TEST_F(Section_Check_Alpha, UnequalFlangesGiveTheCompressedLength) {
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0, p.Shape_Type = 4, p.Rolled = 0;
  p.H = 600, p.T_W = 10, p.B_FO = 300, p.T_FO = 20, p.B_FU = 150, p.T_FU = 12;
  p.A_O = p.A_U = 5;
  Set_Grade(&p.Material, 0);
  Check_Profile(&p, nullptr, 0, "");
  Set_Grade(&p.Material, 0);
  const double A = 300 * 20 + 150 * 12 + 584 * 10, A_c = (A + 300e3 / 235) / 2;
  EXPECT_NEAR(A_c, 7458.3, 0.05);
  const double wide = (A_c - 6000) / 10 - 18, narrow = 548 - (584 - (A_c - 1800) / 10 - 18);
  EXPECT_NEAR(wide, 127.83, 0.005);
  EXPECT_NEAR(narrow, 547.83, 0.005);
  const Check_Text w = Section_Check(p, -300, 500, 0);
  EXPECT_TRUE(Has(w.text, "max c/t = 83.00")) << w.text;
  EXPECT_TRUE(Has(w.text, "\xBA = 0.500 (elastisch):  plastisch c\xCE\\c\xCEr/c = 127.8/548.0 = 0.233 (Nulllinie f\x81r "
                          "N = 300.00 kN, f\xCE\\y,d\xCEr = 235.00 N/mm\xFD)")) << w.text;
  const Check_Text n = Section_Check(p, -300, -500, 0);
  const double factor = 456 / (13 * narrow / 548 - 1);
  EXPECT_NEAR(factor, 38.01, 0.005);
  EXPECT_TRUE(Has(n.text, "beidseitig gest\x81tzt: c/t = 54.80,  max c/t = 38.01")) << n.text;
  EXPECT_TRUE(Has(n.text, "\xBA = 1.000 (plastisch):  plastisch c\xCE\\c\xCEr/c = 547.8/548.0 = 1.000 (Nulllinie")) << n.text;
  EXPECT_NEAR(n.U_ct, 54.8 / factor, 0.0005);
}

// The alpha line of a web whose class-2 limit is 38 epsilon or whose plastic alpha is 0 says so with
// its terms (IPE 400, S235, c = 331 mm, t_w = 8.6 mm, A = 8446 mm², I_y = 231.3e6 mm⁴, the web's model
// ends at z = ±193.25 mm, its squash load c t_w f_y = 668.95 kN):
//   N = 1500 kN compression, M = 80 kNm: sigma = 177.60 + 69.17 = 246.8 > 235 asks class 2; the web
//     is wholly compressed both ways: plastic 0.5 + 1500e3/(2*331*8.6*235) = 1.621, at most 1;
//     elastic psi = (177.60 - 66.84)/(177.60 + 66.84) = 0.453;
//   N = 1800 kN compression, V = 400 kN, no moment: sigma_v above 235 in the web; N alone compresses
//     every part, psi = 1;
//   N = 800 kN tension, M = 250 kNm: |sigma| = 94.72 + 216.19 = 310.9 asks class 2; plastic 0.5 -
//     800e3/(2*331*8.6*235) = -0.098, at least 0: the web is not compressed; elastic end stresses
//     -94.72 ± 208.87: psi = -303.59/114.15 = -2.660, which the limits take as -1 (alpha 0.5).
struct Whole_Web_Case {
  const char* name;
  double N, M_y, V_z;
  const char* line;       // the alpha line up to psi, its parts joined by two blanks where the width broke it
  double psi;             // by hand
  const char* rest;       // after psi
};

const Whole_Web_Case WHOLE_WEB_CASES[] = {
    {"wholly compressed", -1500, 80, 0,
     "\xCEt\xBA = 1.000 (ganz gedr\x81" "ckt):  plastisch 0.5 + N/(2\xCE/.\xCErc\xCE/.\xCErt\xCE/.\xCEr" "f\xCE\\y,d\xCEr) = 0.5 + "
     "1500.00\xCE/.\xCEr" "10\xCE/3\xCEr/(2\xCE/.\xCEr" "331.0\xCE/.\xCEr" "8.6\xCE/.\xCEr" "235.00) = 1.621, h\x94" "chstens 1,  "
     "elastisch 1 (\xD2 = ", 0.453, " \xF2 0)"},
    {"no bending", -1800, 0, 400,
     "\xCEt\xBA = 1.000 (ganz gedr\x81" "ckt):  plastisch 1 (N = 1800.00 kN ohne Biegung),  elastisch 1 (\xD2 = ", 1.0,
     " \xF2 0)"},
    {"web in tension plastically", 800, 250, 0,
     "\xCEt\xBA = 0.500 (elastisch):  plastisch 0.5 + N/(2\xCE/.\xCErc\xCE/.\xCErt\xCE/.\xCEr" "f\xCE\\y,d\xCEr) = 0.5 + "
     "(-800.00)\xCE/.\xCEr" "10\xCE/3\xCEr/(2\xCE/.\xCEr" "331.0\xCE/.\xCEr" "8.6\xCE/.\xCEr" "235.00) = -0.098, mindestens 0: "
     "nicht gedr\x81" "ckt,  elastisch 1/(1 - \xD2) = 1/(1 + 1.000) = 0.500 (\xD2 = ",
     -2.660, ", Grenze mit \xD2 = -1.000)"},
};

TEST_F(Section_Check_Alpha, WebAlphaLineSaysWhatTheWebIs) {
  Profile_Record p = Rolled("IPE400", 0);
  for (const Whole_Web_Case& k : WHOLE_WEB_CASES) {
    SCOPED_TRACE(k.name);
    const Check_Text c = Section_Check(p, k.N, k.M_y, k.V_z);
    ASSERT_TRUE(Has(c.text, "c/t-Verh\x84ltnis bzgl. Q-Klasse 2 (elastisch")) << c.text;
    const std::size_t start = c.text.find(std::string(k.line).substr(0, 24));
    ASSERT_NE(start, std::string::npos) << c.text;
    const std::string line = Joined_Line(c.text, start);
    ASSERT_EQ(line.compare(0, std::strlen(k.line), k.line), 0) << line;
    const std::size_t end = line.find(k.rest, std::strlen(k.line));
    ASSERT_EQ(end + std::strlen(k.rest), line.size()) << line;
    const std::string psi = line.substr(std::strlen(k.line), end - std::strlen(k.line));
    EXPECT_EQ(psi.size() - psi.find('.') - 1, 3u) << psi;
    EXPECT_NEAR(std::stod(psi), k.psi, 0.002) << psi;
  }
}

// Class 3 keeps psi: an elastic check (class 3) prints no alpha line.
TEST_F(Section_Check_Alpha, ClassThreeKeepsPsi) {
  Profile_Record p = Rolled("IPE400", 0);
  const Check_Text c = Section_Check(p, -400, 150, 0);   // sigma = 47.4 + 129.7 = 177 < 235
  EXPECT_TRUE(Has(c.text, "c/t-Verh\x84ltnis bzgl. Q-Klasse 3:\n")) << c.text;
  EXPECT_FALSE(Has(c.text, "plastisch 0.5")) << c.text;
}

// The c/t check through the section model's steel member (class 2 for the plastic check): IPE 300
// under N = 200 kN and M_y = 50 kNm takes the web's plastic alpha = 0.5 + N/(2 c t_w f_y); its c/t
// is the model's, read from the pure-compression check (c/t against 38).
TEST(Plastic_Alpha_CT_Parts, SteelMemberOfTheModelTakesThePlasticAlpha) {
  Engine_As_Run engine;
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  double U_compression = 0, U = 0;
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 1, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &U_compression, nullptr, 0), 0);
  const double c_t = 38 * U_compression, c = c_t * 7.1;
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 1, 0, 0, 1, -200, 50, 0, 0, 0, 0, 0, 0, &U, nullptr, 0), 0);
  const double alpha = 0.5 + 200e3 / (2 * c * 7.1 * 235);
  EXPECT_NEAR(U, c_t / Internal_Limit(2, alpha), 0.0005) << alpha;
}

}  // namespace
