// Check lines of bolts, pins and welds whose value lies beyond its limit by less than the printed
// decimals show: the figures take more decimals until they part on the failing side, so that the
// sign agrees with the mark or the branch the check chose.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "fastener/bolt_calc.h"
#include "fastener/bolt_proof.h"
#include "fastener/bolt_resist.h"
#include "fastener/weld.h"
#include "fastener_test_util.h"

namespace {

class FailedCheckFigures : public Quiet_Fastener_Test {};

// Weld record of the defaults with throat a.
Weld_Record Fillet(double a)
{
  Weld_Record w;
  Set_Weld_Defaults(&w);
  w.A = a;
  return w;
}

std::string Weld_Text(Weld_Record w, double t1, double t2, int side, int all, int messages = 0)
{
  Test_List list;
  Check_Weld(&w, t1, t2, side, 0, list.file, messages, "", all);
  return list.Text();
}

// Slot or plug weld in plate 1 of thickness t with hole d and throat a, checked with its list.
std::string Hole_Weld_Text(int type, double t, double d, double a, int messages = 0)
{
  Weld_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  Set_Test_Weld_Conn(&c, &g);
  c.Weld.Type = type;
  c.Weld.Hole_D = d;
  c.Weld.Hole_L = 100;
  c.Weld.A = a;
  c.Plate_1.T = t;
  c.N = 0;
  c.V_Par = 100000;
  Test_List list;
  Check_Weld_Conn(&c, list.file, messages, 0);
  return list.Text();
}

// The default bolt (M20) between two S235 plates of 10 mm with the partial factors g.
Bolt_Conn_Record Default_Bolt_Conn(Gamma_M_Record *g)
{
  Bolt_Conn_Record c;
  Init_Bolt_Conn(&c);
  Set_Bolt_Defaults(&c.Bolt);
  Check_Bolt(&c.Bolt, nullptr, 0);
  Set_S235_Plate(&c.Plate_1, 10);
  Set_S235_Plate(&c.Plate_2, 10);
  c.Gamma_M = g;
  return c;
}

TEST_F(FailedCheckFigures, PartOnTheFailingSide)
{
  const struct {
    const char *name;
    std::function<std::string()> list;
    std::string line;
  } cases[] = {
      // t = 3.96 < 4 - 0.001 fails: 4.0 vs 4 print alike; one more decimal each parts them.
      {"plate thickness", [] { return Weld_Text(Fillet(4), 3.96, 10, 0, 0); },
       "Blechdicke t\xCE\\1\xCEr = 3.96 mm < 4.0 mm"},
      // a = 2.96 < 3 - 0.001 fails (EN 1993-1-8 4.5.2(2)).
      {"minimum throat", [] { return Weld_Text(Fillet(2.96), 10, 10, 0, 0); },
       "Nahtdicke a = 2.96 mm < a\xCE\\min\xCEr = 3.0 mm"},
      // a = 7.04 > 0.7 x 10 + 0.001 = 7.001 warns; 7.0 vs 7.0 part as 7.04 > 7.00.
      {"maximum throat", [] { Set_NA_DE(1); return Weld_Text(Fillet(7.04), 10, 16, 0, 1); },
       "Nahtdicke a = 7.04 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 7.00 mm"},
      // German annex: a_min = 16^1/2 - 0.5 = 3.5; a = 3.46 prints 3.5 against 3.50; at the finer two
      // decimals of a_min both part, 3.46 < 3.50.
      {"annex minimum throat", [] { Set_NA_DE(1); return Weld_Text(Fillet(3.46), 10, 16, 0, 0); },
       "Nahtdicke a = 3.46 mm < a\xCE\\min\xCEr = t\xCE\\max\xCEr\xCE/1/2\xCEr - 0.5 = 3.50 mm"},
      // German annex from t_max = 30 mm: a_min = 5 mm; a = 4.96 fails.
      {"annex 5 mm throat", [] { Set_NA_DE(1); return Weld_Text(Fillet(4.96), 10, 40, 0, 0); },
       "Nahtdicke a = 4.96 mm < a\xCE\\min\xCEr = 5.0 mm"},
      // Two partial welds, t = 30 and 20: (20 - max(0.2 x 20, 3)) / 2 = 8; a = 8.04 > 8.001 fails.
      {"partial butt weld", [] {
         Weld_Record w = Fillet(8.04);
         w.Type = WELD_BUTT;
         w.Full_Penetration = 0;
         return Weld_Text(w, 30, 20, 0, 0);
       },
       "Nahtdicke a = 8.04 mm > (t-\xA3t)/2 = 8.00 mm, t = 20.0 mm, \xA3t = 4.0 mm"},
      // l_eff = 29.96 < 30 mm carries no load (4.5.1(6)).
      {"length 30 mm", [] {
         Test_List list;
         Check_Weld_Effective_Length(WELD_FILLET, 0, 3, 29.96, list.file, "", 0);
         return list.Text();
       },
       Cp850("wirksame Nahtlänge l\xCE\\eff\xCEr = 29.96 mm < 30.0 mm  \x88  statisch nicht wirksam")},
      // l_eff = 41.96 < 6 x 7 = 42 mm.
      {"length 6a", [] {
         Test_List list;
         Check_Weld_Effective_Length(WELD_FILLET, 0, 7, 41.96, list.file, "", 0);
         return list.Text();
       },
       "= 41.96 mm < 6\xCE/.\xCEr" "a = 42.00 mm  \x88  statisch nicht wirksam"},
      // Slot weld in t = 10: d >= 4 t = 40 mm (4.3.4); d = 39.96 fails.
      {"slot hole", [] { return Hole_Weld_Text(WELD_SLOT, 10, 39.96, 5); },
       "Lochdurchmesser d = 39.96 mm < 4\xCE/.\xCErt = 40.00 mm"},
      // Plug weld in t = 10: d >= 8 mm + t = 18 mm (4.3.5); d = 17.96 fails.
      {"plug hole", [] { return Hole_Weld_Text(WELD_PLUG, 10, 17.96, 10); },
       "Lochdurchmesser d = 17.96 mm < 8 mm + t = 18.00 mm"},
      // Plug weld in t = 20: a >= max(t/2, 16) = 16 mm (4.3.5); a = 15.96 fails.
      {"plug throat", [] { return Hole_Weld_Text(WELD_PLUG, 20, 28, 15.96); },
       Cp850("Dicke der Lochschweißung für t > 16 mm:  a = 15.96 mm < 16.00 mm")},
      // F_p,C = 0.7 x 1000 x 245 = 171.50 kN; a given 171.54 kN exceeds it by more than 0.1 N.
      {"given preload", [] {
         Bolt_Record b;
         Set_Bolt_Defaults(&b);
         Check_Bolt(&b, nullptr, 0);
         b.Controlled_Preload = 1;
         b.Given_Preload = 171540;
         Test_List list;
         Print_Bolt(&b, 1, 0, list.file, 0);
         return list.Text();
       },
       "F\xCE\\p,C\xCEr = 171.54 kN  >  zul F\xCE\\p,C\xCEr = 0.7\xCE/.\xCErf\xCE\\ub\xCEr\xCE/.\xCErA\xCE\\s\xCEr = 171.50 kN  "},
      // Single lap, one row: k_1 = 2.5, alpha_b = 39.7 / (3 x 22); k_1 alpha_b = 1.5038 > 1.5 is capped.
      {"single lap bearing", [] {
         Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
         Bolt_Conn_Record c = Default_Bolt_Conn(&g);
         c.Options |= BC_OPT_SINGLE_LAP_ONE_ROW;
         c.E1_1 = c.E1_2 = 39.7;
         Test_List list;
         Calc_Bolt_Conn_Bearing(&c, list.file, 2, 1);
         return list.Text();
       },
       "b\xCEr = 1.504 > 1.50  \x88  k"},
      // Pin type A: c_min = 100000 / (2 x 20 x 235) + 31/3 = 20.97 mm; c = 36.46 - 15.5 = 20.96 fails.
      {"pin edge distance", [] {
         Bolt_Conn_Record c;
         Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
         g.Gamma_M6_Ser = 1.0;
         Set_Test_Pin_Conn(&c, &g);
         c.Eye_Option = 1;
         c.E1_1 = 50;
         c.E2 = 36.46;
         c.Options |= BC_OPT_PLATE2_NO_PROOF;
         Test_List list;
         Calc_Bolt_Conn_Proof(&c, list.file, 0);
         return list.Text();
       },
       "= 20.96 mm  <  c\xCE\\min\xCEr = 20.97 mm  "},
      // M20 over a packing of 6.67 mm: above d/3 = 6.667 by 0.003 mm, so beta_p applies (3.6.1(12));
      // 6.7 against 6.7 and 6.67 against 6.67 print alike, three decimals part them.
      {"packing above d/3", [] {
         Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
         Bolt_Conn_Record c = Default_Bolt_Conn(&g);
         c.Packing = 1;
         c.T_Packing = 6.67;
         Test_List list;
         Calc_Bolt_Conn_Shear(&c, list.file, 1);
         return list.Text();
       },
       "Futterblech mit t\xCE\\p\xCEr = 6.670 mm > d/3 = 6.667 mm:  "},
      // Plug weld in t = 10 <= 16 mm: a must equal t (4.3.5); a = 10.04 differs by more than 0.001.
      {"plug throat equal to t", [] { return Hole_Weld_Text(WELD_PLUG, 10, 28, 10.04); },
       " 16 mm:  a = 10.04 mm != t = 10.00 mm"},
      // A weld over a packing: U_max = 0.749 of a = 4 mm asks a_erf = 2.996 mm, below the least
      // throat of 3 mm (4.5.2(2)), which then governs; 3.0 against 3.0 and 3.00 against 3.00 print alike.
      {"required throat below 3 mm", [] {
         Weld_Conn_Record c;
         Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
         Set_Test_Weld_Conn(&c, &g);
         Set_Test_Packing_Weld(&c, 0.749);
         Test_List list;
         Calc_Weld_Conn(&c, list.file, 2, 0, "");
         return list.Text();
       },
       "Nahtdicke a\xCE\\erf\xCEr = 2.996 mm < 3.000 mm  \x88  a\xCE\\erf\xCEr = 3.0 mm"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Set_NA_DE(0);
    const std::string text = c.list();
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
}

// The message box of a failed check says what its list line says: the same figures and sign (the
// cases above, by hand).
TEST_F(FailedCheckFigures, MessageBoxReadsAsTheListLine)
{
  const struct {
    const char *name;
    std::function<void()> check;
    std::string box;
  } cases[] = {
      {"plate thickness", [] { Weld_Text(Fillet(4), 3.96, 10, 0, 0, 1); }, "Blechdicke t1 = 3.96 mm < 4.0 mm"},
      {"annex 5 mm throat", [] { Set_NA_DE(1); Weld_Text(Fillet(4.96), 10, 40, 0, 0, 1); },
       "Nahtdicke a = 4.96 mm < amin = 5.0 mm"},
      {"partial butt weld", [] {
         Weld_Record w = Fillet(8.04);
         w.Type = WELD_BUTT;
         w.Full_Penetration = 0;
         Weld_Text(w, 30, 20, 0, 0, 1);
       },
       "Nahtdicke a = 8.04 mm > (t-"},
      {"slot hole", [] { Hole_Weld_Text(WELD_SLOT, 10, 39.96, 5, 1); }, "Lochdurchmesser d = 39.96 mm < erf d = 40.00 mm"},
      {"plug hole", [] { Hole_Weld_Text(WELD_PLUG, 10, 17.96, 10, 1); }, "Lochdurchmesser d = 17.96 mm < erf d = 18.00 mm"},
      {"plug throat", [] { Hole_Weld_Text(WELD_PLUG, 20, 28, 15.96, 1); }, "a = 15.96 mm < erf a = 16.00 mm"},
      {"plug throat equal to t", [] { Hole_Weld_Text(WELD_PLUG, 10, 28, 10.04, 1); }, "a = 10.04 mm != erf a = 10.00 mm"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Set_NA_DE(0);
    Refresh_Mode = 0;
    testing::internal::CaptureStderr();
    c.check();
    const std::string shown = testing::internal::GetCapturedStderr();
    Refresh_Mode = 1;
    EXPECT_NE(shown.find(c.box), std::string::npos) << shown;
  }
}

}  // namespace
