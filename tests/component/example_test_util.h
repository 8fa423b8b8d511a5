// Test helpers of the T-stub and component tests: a quiet run with the standard annex, an output
// list read back, and the worked example, an IPE 300 beam on an HEB 200 column in S235 with M20 10.9
// bolts.
#pragma once
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "text/cp850.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/tstub.h"
#include "fastener/bolt.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "component_test_util.h"

struct Test_List : List_Capture {
  Test_List() { Reset_OLI_Para_Format(); }
};

// Expected list text written like the program writes it: UTF-8 letters, list bytes as hex escapes.
inline std::string Cp850(const std::string &utf8) { return Convert_UTF8_To_CP850(utf8); }

// A quiet run (no message boxes) with the standard annex set.
struct Quiet_Example_Test : public ::testing::Test {
  void SetUp() override
  {
    Refresh_Mode = 1;
    Set_NAD_EC3_Option(Get_NAD_EC3(), 0);
    EC3_Rule_Note_Pending = 0;
    Restart_OLI_Writer();
  }
  void TearDown() override
  {
    Refresh_Mode = 0;
    EC3_Rule_Note_Pending = 0;
  }
};

inline Gamma_M_Record Make_Gamma(double M0, double M1, double M2, double M7)
{
  Gamma_M_Record g;
  Init_Gamma_M(&g);
  g.Gamma_M0 = M0;
  g.Gamma_M1 = M1;
  g.Gamma_M2 = M2;
  g.Gamma_M7 = M7;
  return g;
}

inline void Set_S235_Plate(Plate_Record *p, double t)
{
  Init_Plate(p);
  Set_Material_Default(&p->Material);
  p->T = t;
  Check_Material(&p->Material, t, nullptr, 0, "");
}

// Worked example. HEB 200: h 200, b 200, t_w 9, t_f 15, r 18; IPE 300: h 300, b 150, t_w 7.1,
// t_f 10.7, r 15; S235 (f_y 235, f_u 360 N/mm²); bolts M20 10.9 (A_s 245 mm², d_p 37 mm),
// gauge w = 100 mm.
namespace Example {
constexpr double fy = 235.0;
constexpr double HEB_h = 200, HEB_b = 200, HEB_tw = 9, HEB_tf = 15, HEB_r = 18;
constexpr double IPE_h = 300, IPE_b = 150, IPE_tw = 7.1, IPE_tf = 10.7, IPE_r = 15;
constexpr double gauge = 100.0;
// Column flange: m = (w - t_wc)/2 - 0.8 r_c (EN 1993-1-8 Figure 6.8), e = (b_fc - w)/2.
constexpr double m_cf = (gauge - HEB_tw) / 2.0 - 0.8 * HEB_r;  // 31.1 mm
constexpr double e_cf = (HEB_b - gauge) / 2.0;                 // 50 mm
}  // namespace Example

// A column-flange T-stub of the example: one inner row, preloadable bolts (prying always).
inline void Make_Column_Flange_TStub(TStub_Record *t, const Gamma_M_Record *g)
{
  Init_TStub(t);
  Clear_TStub(t);
  t->N_Sr = 2;
  t->Inner = 1;
  t->Individual = 1;
  t->E = Example::e_cf;
  t->M = Example::m_cf;
  t->E1 = 0.0;
  Set_S235_Plate(&t->Flange, Example::HEB_tf);
  Set_Bolt_Defaults(&t->Bolt);
  Check_Bolt(&t->Bolt, nullptr, 0);
  t->Gamma = g;
  t->Part = TSTUB_PART_COLUMN_FLANGE;
}

// The printed lines of a list (those that start with the line prefix), without the paragraph
// headers of the writer.
inline std::string Printed_Lines(const std::string &bytes)
{
  std::string out, line;
  for (size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '\n') {
      if (!line.empty() && line[0] == ' ') out += line + "\n";
      line.clear();
    } else {
      line += bytes[i];
    }
  }
  return out;
}
