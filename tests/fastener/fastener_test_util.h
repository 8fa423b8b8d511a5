// Test helpers of the fastener tests: an output list whose text is read back, and the records
// of a small bolted connection in S235 plates.
#pragma once
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "base/cp850.h"
#include "base/oli.h"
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
