// Test helpers of the fastener tests: the quiet-run fixture, an output list whose text is read
// back, and the records of small bolted and welded connections in S235 plates.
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
#include "fastener/bolt_conn.h"
#include "fastener/weld_conn.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "support/oli_capture.h"

// An output list whose paragraph format starts from the default; Text() ends the paragraph and
// returns the list's bytes (cp850 with the list escapes).
struct Test_List : List_Capture {
  Test_List() { Reset_OLI_Para_Format(); }
};

// Expected list text written like the program writes it: UTF-8 letters, list bytes as hex escapes.
inline std::string Cp850(const std::string &utf8) { return Convert_UTF8_To_CP850(utf8); }

inline void Set_NA_DE(int on) { Set_NAD_EC3_Option(Get_NAD_EC3(), on); }

// A quiet run (no message boxes) without the German annex and without a pending rule note;
// afterwards the run is interactive again and the annex off.
struct Quiet_Fastener_Test : public ::testing::Test {
  void SetUp() override
  {
    Refresh_Mode = 1;
    Set_NA_DE(0);
    EC3_Rule_Note_Pending = 0;
  }
  void TearDown() override
  {
    Refresh_Mode = 0;
    Set_NA_DE(0);
    EC3_Rule_Note_Pending = 0;
  }
};

inline void Set_S235_Plate(Plate_Record *p, double t)
{
  Init_Plate(p);
  Set_Material_Default(&p->Material);
  p->T = t;
}

inline Gamma_M_Record Make_Gamma(double M0, double M2, double M3, double M7)
{
  Gamma_M_Record g;
  Init_Gamma_M(&g);
  g.Gamma_M0 = M0;
  g.Gamma_M2 = M2;
  g.Gamma_M3 = M3;
  g.Gamma_M7 = M7;
  return g;
}

// The connection with its bolt replaced by a rivet of the default size in a 21 mm hole.
inline Bolt_Conn_Record With_Rivet(const Bolt_Conn_Record &c)
{
  Bolt_Conn_Record r = c;
  Init_Bolt(&r.Bolt);
  r.Bolt.Kind = BOLT_KIND_RIVET;
  r.Bolt.Hole_D = 21;
  return r;
}

// Two fillet welds a = 5 mm, l = 110 mm (l_eff = 100 mm) joining S235 plates of 20 and 10 mm
// under N = 100 kN, proofs and summary on; g gives the partial factors.
inline void Set_Test_Weld_Conn(Weld_Conn_Record *c, Gamma_M_Record *g)
{
  Init_Weld_Conn(c);
  Set_Weld_Defaults(&c->Weld);
  c->Weld.A = 5;
  c->Weld.L_w = 110;
  c->Weld.Full_Length = 0;
  Set_S235_Plate(&c->Plate_1, 20);
  Set_S235_Plate(&c->Plate_2, 10);
  c->Gamma_M = g;
  c->Proofs = 1;
  c->Summary = 1;
  c->N = 100000;   // two welds at 90°: F_N = 100 kN / 200 mm = 500 N/mm
}

// The weld of Set_Test_Weld_Conn made a one-sided fillet weld a = 4 mm over a packing plate of
// 5 mm with its proofs, loaded by the line force F_w,Ed = U x 4 mm x 360/3^1/2 N/mm² (N/m), U times
// the resistance of that throat: the computation finds U_max = U and asks a_erf = U x 4 mm.
inline void Set_Test_Packing_Weld(Weld_Conn_Record *c, double U)
{
  c->Side = 1;
  c->Weld.A = 4;
  c->Packing = 1;
  c->T_Packing = 5;
  c->Proofs = 1;
  c->Options = 0;
  c->Load_Kind = 1;
  c->F_w_Ed = U * 1000 * 4 * 360 / std::sqrt(3.0);
}

// Pin d = 30 in d0 = 31 of S235 (f_yp 235, f_up 360); eye-bar 1 t1 = 20, eye-bars 2 t2 = 12, gap
// 2 mm; shear category A with shear and bearing checked under F_Ed = 100 kN; g gives the partial
// factors.
inline void Set_Test_Pin_Conn(Bolt_Conn_Record *c, Gamma_M_Record *g)
{
  Init_Bolt_Conn(c);
  Init_Bolt(&c->Bolt);
  c->Bolt.Kind = BOLT_KIND_PIN;
  c->Bolt.Material_Index = 2;
  Set_Material_Default(&c->Bolt.Material);
  c->Bolt.Pin_D = 30;
  c->Bolt.Hole_D = 31;
  Set_S235_Plate(&c->Plate_1, 20);
  Set_S235_Plate(&c->Plate_2, 12);
  c->Eye_Clearance = 2;
  c->Gamma_M = g;
  c->Shear_Cat = BC_CAT_A;
  c->Check_Shear = c->Check_Bearing = 1;
  c->Forces_Given = 1;
  c->F_v_Ed = 100000;
}
