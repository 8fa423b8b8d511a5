// Plastic limit state (PLO) of thin-walled I-sections under N, M_y, M_z and V against EN 1993-1-1
// 6.2 and the exact plastic stress blocks; partial-section forces; the all-zero case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <cmath>
#include <cstdlib>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/plo.h"

namespace {

constexpr double F_Y = 23.5;  // kN/cm²
constexpr double SQRT3 = 1.7320508075688772;

// Welded I of three plates: h 30, b 15, t_w 0.71, t_f 1.07 cm (IPE 300 without root radii).
struct I_Section {
  double b = 15, tf = 1.07, tw = 0.71, h = 30;
  double hw() const { return h - 2 * tf; }
  double A() const { return 2 * b * tf + hw() * tw; }
  double W_y() const { return b * tf * (h - tf) + tw * hw() * hw() / 4; }
  double W_z() const { return 2 * tf * b * b / 4 + hw() * tw * tw / 4; }
  double V_pl() const { return hw() * tw * F_Y / SQRT3; }
};

const I_Section I;

void Lay() {
  Start_Model(Path::Extended);
  Lay_I(I.b, I.tf, I.tw, I.h - I.tf);
  ASSERT_EQ(Calc_DWQB(), 0);
}

PLO_Result_Record Run_PLO(Plastic_Force_Record f, int word = PLO_WITHOUT_WARPING) {
  PLO_Material_Record m{0, F_Y, 21000, 150, 0, 0, 1.0};
  PLO_Options_Record o = Default_PLO_Options();
  o.Word = word;
  o.Y_S = Row(DWQB_Y_S), o.Z_S = Row(DWQB_Z_S);
  PLO_Result_Record r{};
  EXPECT_EQ(Calc_DWQB_PLO_Limit_State(&f, &m, &o, &r, nullptr), 1);
  return r;
}

void Expect_Below(double value, double exact, double shortfall) {
  EXPECT_LE(value, exact * (1 + 2e-3));
  EXPECT_GE(value, exact * (1 - shortfall));
}

}  // namespace

TEST(PLO, BendingAndNormalForceAgainstTheStressBlocks) {
  Lay();
  PLO_Result_Record r = Run_PLO({0, 0, 0, 0, 10000, 0, 0, 0});
  EXPECT_TRUE(r.Flags & PLO_NO_SHEAR);
  Expect_Below(r.F * 10000, I.W_y() * F_Y, 0.005);
  EXPECT_NEAR(r.U, 1 / r.F, 1e-12);
  EXPECT_NEAR(std::fabs(r.M_y), r.F_Sigma * 10000, 0.01 * 10000);
  r = Run_PLO({0, 0, 0, 0, 0, 1000, 0, 0});
  Expect_Below(r.F * 1000, I.W_z() * F_Y, 0.005);
  r = Run_PLO({-500, 0, 0, 0, 0, 0, 0, 0});
  Expect_Below(r.F * 500, I.A() * F_Y, 0.005);
  // N within the web: M_N = f_y (W_pl - t_w (N / (f_y t_w))² / 4) along the load path.
  const double N = -200, M = 10000;
  double a = N * N / (4 * F_Y * I.tw), W = I.W_y() * F_Y;
  double lambda = (-M + std::sqrt(M * M + 4 * a * W)) / (2 * a);
  r = Run_PLO({N, 0, 0, 0, M, 0, 0, 0});
  Expect_Below(r.F, lambda, 0.005);
}

TEST(PLO, ShearAloneAndWithBending) {
  Lay();
  PLO_Result_Record r = Run_PLO({0, 0, 100, 0, 0, 0, 0, 0});
  EXPECT_TRUE(r.Flags & PLO_NO_NORMAL);
  // The web carries V_z: between h_w t_w f_y / √3 and EN 1993-1-1 6.2.6(3) with η = 1.2.
  double V_pl = r.F_Tau * 100;
  EXPECT_GE(V_pl, I.V_pl());
  EXPECT_LE(V_pl, 1.2 * I.V_pl());
  EXPECT_NEAR(r.V_z, V_pl, 1e-9);
  // M and V: never above EN 1993-1-1 6.2.8 (M_V,Rd by (6.30), A_v = 1.2 h_w t_w), and not below
  // the stricter web rule min(von Mises, 1 - ρ) on the bare web h_w t_w by more than 3 %.
  for (double v : {0.3, 0.7, 0.9}) {
    double V = v * I.V_pl(), M = 5000;
    auto factor = [&](double eta, auto web_factor) {  // λ with λ M = M_V(λ V) up to λ V = V_pl
      double lo = 0, hi = eta / v;
      for (int i = 0; i < 100; ++i) {
        double m = (lo + hi) / 2;
        double cap = F_Y * (I.W_y() - I.tw * I.hw() * I.hw() / 4 * (1 - web_factor(m * V)));
        (m * M <= cap ? lo : hi) = m;
      }
      return lo;
    };
    double ec3 = factor(1.2, [&](double V_Ed) {
      double u = V_Ed / (1.2 * I.V_pl());
      return u <= 0.5 ? 1.0 : 1 - (2 * u - 1) * (2 * u - 1);
    });
    double strict = factor(1.0, [&](double V_Ed) {
      double u = std::min(V_Ed / I.V_pl(), 1.0), g = std::sqrt(1 - u * u);
      return u > 0.5 ? std::min(g, 1 - (2 * u - 1) * (2 * u - 1)) : g;
    });
    r = Run_PLO({0, 0, V, 0, M, 0, 0, 0});
    EXPECT_LE(r.F, ec3 * 1.002) << v;
    EXPECT_GE(r.F, strict * 0.97) << v;
  }
}

TEST(PLO, AllForcesZero) {
  Lay();
  PLO_Result_Record r = Run_PLO({0, 0, 0, 0, 0, 0, 0, 0}, 0);
  int expected = PLO_COMPUTED | PLO_NO_NORMAL | PLO_EVALUATED | PLO_NO_SHEAR | PLO_FILLED;
  EXPECT_EQ(r.Flags & expected, expected);
  EXPECT_DOUBLE_EQ(r.F_Tau, 100 / 0.001);
  EXPECT_DOUBLE_EQ(r.F_Sigma, 1000000);
  EXPECT_NEAR(r.U, 0.00001, 1e-15);
}

TEST(PLO, PartialSectionForcesAndLineResults) {
  Lay();
  DWQB_Partial_Force_Table* parts = nullptr;
  ASSERT_EQ(Build_DWQB_Partial_Force_Table(&parts, 0), 1);
  TSG_Force_List* list = nullptr;
  Plastic_Force_Record f{0, 0, 100, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_TSG_Forces(&f, parts, F_Y, &list, 0, 0), 1);
  EXPECT_NEAR(list->R_z, 0, 1e-6);  // the distribution carries V_z
  EXPECT_NEAR(list->R_y, 0, 1e-6);
  Plastic_Force_Record zero{};
  ASSERT_EQ(Calc_TSG_Forces(&zero, parts, F_Y, &list, 0, 0), 1);
  EXPECT_DOUBLE_EQ(list->Eta_Max, 0);
  EXPECT_DOUBLE_EQ(list->R_T, 0);
  // Torsion alone: τ = 2 τ_T = (stress per unit torsion) |M_t|.
  DWQB_Partial_Force_Item part{};
  part.M_Own = 0.5, part.Torsion_Factor = 3;
  TSG_Part_Forces out;
  Plastic_Force_Record t{0, 0, 0, 10, 0, 0, 0, 0};
  Calc_TSG_Part_Forces(&t, &part, F_Y, &out);
  EXPECT_DOUBLE_EQ(out.Tau, 3 * 5);
  Free_TSG_Forces(list);
  Free_DWQB_Partial_Force_Table(parts);
  PLO_Material_Record m{0, F_Y, 21000, 150, 0, 0, 1.0};
  PLO_Line_Result_List* lines = nullptr;
  PLO_Result_Record r{};
  Plastic_Force_Record mv{0, 0, 100, 0, 5000, 0, 0, 0};
  ASSERT_EQ(Calc_DWQB_PLO_Limit_State(&mv, &m, nullptr, &r, &lines), 1);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->Count, 5);
  const PLO_Line_Result* web = Find_PLO_Line_Result(lines, 5);
  ASSERT_NE(web, nullptr);
  EXPECT_GT(web->Forces.Eta, 0);
  // Node stresses at the limit: the flange tip fully yielded, the web's shear from the line.
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section_Cached();
  double eps, st[3];
  ASSERT_EQ(Calc_PLO_Point_Result(1, -I.b / 2, I.h / 2, s, Find_DWQB_PLO_Group(s, 1), &r, lines, &eps, st), 1);
  EXPECT_NEAR(std::fabs(st[0]), F_Y, 0.01 * F_Y);
  ASSERT_EQ(Calc_PLO_Point_Result(5, 0, 0, s, Find_DWQB_PLO_Group(s, 5), &r, lines, &eps, st), 1);
  EXPECT_NEAR(st[1], r.F_Tau * web->Forces.Tau, 1e-12);
  Free_PLO_Line_Results(lines);
}

namespace {

void* Refused_Growth(void*, std::size_t) { return nullptr; }

}  // namespace

// The lines cannot be kept (their list cannot grow): the call fails and hands no list back, but
// the result it computed stays as it is.
TEST(PLO, LinesThatCannotBeKeptFailTheCallButKeepTheResult) {
  Lay();
  PLO_Material_Record m{0, F_Y, 21000, 150, 0, 0, 1.0};
  Plastic_Force_Record f{0, 0, 100, 0, 5000, 0, 0, 0};
  PLO_Result_Record computed{};
  ASSERT_EQ(Calc_DWQB_PLO_Limit_State(&f, &m, nullptr, &computed, nullptr), 1);
  auto* lines = static_cast<PLO_Line_Result_List*>(std::calloc(1, sizeof(PLO_Line_Result_List)));
  PLO_Result_Record r{};
  void* (*saved)(void*, std::size_t) = DWQB_Realloc;
  DWQB_Realloc = Refused_Growth;
  const int result = Calc_DWQB_PLO_Limit_State(&f, &m, nullptr, &r, &lines);
  DWQB_Realloc = saved;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(lines, nullptr);  // the list it was given is freed
  EXPECT_EQ(r.Flags, computed.Flags);
  EXPECT_DOUBLE_EQ(r.F_Tau, computed.F_Tau);
  EXPECT_DOUBLE_EQ(r.F_Sigma, computed.F_Sigma);
  EXPECT_DOUBLE_EQ(r.U, computed.U);
  EXPECT_GT(r.U, 0);
}

namespace {

std::string Printed(const PLO_Result_Record& r, const Plastic_Force_Record& f, const PLO_Line_Result_List* list) {
  FILE* out = std::tmpfile();
  Print_DWQB_PLO_Result(out, nullptr, "  ", &f, &r, list);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

}  // namespace

TEST(PLO, PrintoutWithoutLoads) {
  Lay();
  Plastic_Force_Record f{};
  PLO_Result_Record r = Run_PLO(f, 0);
  EXPECT_EQ(Printed(r, f, nullptr),
            "  Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.000 \x89/cm\xCE/2\xCEr\n"
            "  Keine Schubspannungen vorhanden.\n"
            "  Keine Normalspannungen vorhanden.\n"
            "  Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.000\n");
  EXPECT_EQ(Print_DWQB_PLO_Result(nullptr, nullptr, "", &f, &r, nullptr), 0);
}

TEST(PLO, PrintoutOfBendingWithLineStresses) {
  Lay();
  PLO_Material_Record m{0, F_Y, 21000, 150, 0, 0, 1.0};
  Plastic_Force_Record f{0, 0, 0, 0, 10000, 0, 0, 0};
  PLO_Line_Result_List* lines = nullptr;
  PLO_Result_Record r{};
  ASSERT_EQ(Calc_DWQB_PLO_Limit_State(&f, &m, nullptr, &r, &lines), 1);
  std::string text = Printed(r, f, lines);
  // σ_max of the limit state is f_y = 235 MN/m² over the area, the zero line at the centroid.
  EXPECT_NE(text.find("Grenznormalspannungen des Querschnitts (plast.):  \xCC\xCE\\min\xCEr = -235.00 MN/m"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\xCC\xCE\\max\xCEr = 235.00 MN/m"), std::string::npos);
  EXPECT_NE(text.find("Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n"), std::string::npos);
  EXPECT_NE(text.find("    5:  "), std::string::npos);
  EXPECT_NE(text.find("Keine Schubspannungen vorhanden."), std::string::npos);
  EXPECT_NE(text.find("Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.70"), std::string::npos) << text;
  Free_PLO_Line_Results(lines);
}

// A run without warping equilibrium states the bimoment that its limit stresses carry. The accepted
// strain plane has no warping term, so the warping ordinates leave its strains, and with them N,
// M_y and M_z, as they are; switched on, they only add B = ∫ σ ω dA. Channel of centre lines
// h = 20, b = 8, t = 0.2 cm under M_y: fully plastic, σ = ±f_y above and below the axis of
// symmetry (M_pl = f_y t (h²/4 + b h) = 1222 kNcm). Shear centre e = 3 b² t / (6 b t + h t) =
// 2.8235 cm behind the web; ω about it: web e·z, flanges ±(e − y)·h/2, so
// B = f_y [e t h²/4 + 2 t (e h b/2 − h b²/4)] = f_y h t b (b − 2 e)/4 = 442.4 kNcm².
TEST(PLO, RunWithoutWarpingStatesTheBimomentOfItsLimitStresses) {
  const double h = 20, b = 8, t = 0.2, e = 3 * b * b * t / (6 * b * t + h * t);
  Start_Model(Path::Extended);
  Lay_Channel(b, h, t, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double M_pl = F_Y * t * (h * h / 4 + b * h), B_pl = F_Y * h * t * b * (b - 2 * e) / 4;
  PLO_Result_Record r = Run_PLO({0, 0, 0, 0, 1000, 0, 0, 0}, PLO_WITHOUT_WARPING);
  ASSERT_TRUE(r.Flags & PLO_NO_WARPING);
  EXPECT_NEAR(r.F_Sigma * 1000, M_pl, 0.01 * M_pl);
  // the plane's own forces: the limit moment is the target times the limit factor
  EXPECT_NEAR(r.M_y, r.F_Sigma * 1000, 1e-6 * M_pl);
  EXPECT_NEAR(r.M_z, 0, 1e-6 * M_pl);
  EXPECT_NEAR(r.N, 0, 1e-6 * M_pl / h);
  EXPECT_NEAR(std::fabs(r.B), B_pl, 0.005 * B_pl);
}
