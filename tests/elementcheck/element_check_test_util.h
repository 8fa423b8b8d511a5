// Test helpers of the single-element check: a quiet run with the recommended annex values, and a
// record with every check switched off, fixed partial factors and a plain print control.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_ec3.h"
#include "text/cp850.h"
#include "base/datafile.h"
#include "elementcheck/element_check.h"
#include "support/oli_capture.h"

// Expected list text written like the program writes it: UTF-8 letters, list bytes as hex escapes.
inline std::string Cp850(const std::string &utf8) { return Convert_UTF8_To_CP850(utf8); }

inline void Set_S235_Plate(Plate_Record *p, double t)
{
  Init_Plate(p);
  Set_Material_Default(&p->Material);
  p->T = t;
}

// Owns one record; gamma_M0 1.0, gamma_M2 1.25, gamma_M3 1.25, gamma_M3,ser 1.1 given by the
// engineer (not the annex), design loads on, no graphics, output depth 1, every check off.
struct Element_Check_Test : public ::testing::Test {
  Element_Check_Record r{};
  void SetUp() override
  {
    // The set of the recommended values (EN 1992-1-1: alpha_cc = 1.0 for a base plate's concrete),
    // chosen anew by its name, whatever set a test before this one made active.
    Reset_NAD_Module();
    Reset_NAD_Applications();
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    // The list's layout lines (bookmarks) are written in cp850 once the program has handed its
    // stdio table over, as it does when it starts; a test that ran before may have done so.
    Init_ZEB_Stdio();
    Refresh_Mode = 1;
    Set_NAD_EC3_Option(Get_NAD_EC3(), 0);
    Restart_OLI_Writer();
    Init_Element_Check(&r);
    r.Gamma_M.Genormt = 0;
    r.Gamma_M.Gamma_M0 = 1.0;
    r.Gamma_M.Gamma_M2 = 1.25;
    r.Gamma_M.Gamma_M3 = 1.25;
    r.Gamma_M.Gamma_M3_Ser = 1.1;
    r.With_Design_Loads = 1;
    r.Bolt_Check_On = r.Weld_Check_On = r.TStub_Check_On = r.TStub_Compr_Check_On = 0;
    r.Print_Control.graphics = 0;
    r.Print_Control.annex_parameters = 0;
    r.Print_Control.rules = 0;
    r.Print_Control.detail = 1;
  }
  void TearDown() override
  {
    Free_Element_Check(&r);
    Refresh_Mode = 0;
  }
};
