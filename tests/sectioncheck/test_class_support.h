// Helpers of the classification, plate-section and weld-group tests: rolled I-profiles, tubes and
// flat bars built from their dimensions and a search for list bytes; the list is the shared List_Capture.
#pragma once

#include <string>

#include "text/cp850.h"
#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "support/oli_capture.h"
#include "thinwall/dwqb.h"

// The thin-walled engine as the program runs it after start-up: the profile library switches the
// extended computation on the real plate outlines on for the whole run, once. A fixture holding one
// has that state whatever the tests before it left (one that restored its own saved state after
// the library's start leaves the library started and the computation off), and gives theirs back.
struct Engine_As_Run {
  int saved_enabled = DWQB_Enabled, saved_inertia = DWQB_Plate_Inertia;
  Engine_As_Run() { DWQB_Enabled = 1, DWQB_Plate_Inertia = 1; }
  ~Engine_As_Run() { DWQB_Enabled = saved_enabled, DWQB_Plate_Inertia = saved_inertia; }
  Engine_As_Run(const Engine_As_Run&) = delete;
  Engine_As_Run& operator=(const Engine_As_Run&) = delete;
};

// A rolled I-profile (shape 4 or 5) of the given catalogue dimensions in grade index `grade`
// of the EN table (0 S235, 2 S355, 7 S460 N/NL), checked so that its section values are filled.
inline Profile_Record Make_Rolled_I(int shape, double h, double b, double t_w, double t_f, double r, int grade)
{
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0;
  p.Shape_Type = shape;
  p.H = h;
  p.B_FO = p.B_FU = b;
  p.T_W = t_w;
  p.T_FO = p.T_FU = t_f;
  p.Rolled = 1;
  p.R = r;
  p.Material.Grade_Index = grade;
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

// A tube (shape 9) of diameter h or a flat bar (shape 1) of height h, wall or bar thickness t_w,
// in grade index `grade` of the EN table, checked so that its section values are filled.
inline Profile_Record Make_Tube_Or_Flat(int shape, double h, double t_w, int grade)
{
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = shape;
  p.H = h;
  p.T_W = t_w;
  p.Material.Grade_Index = grade;
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

// Contains: the list holds the byte sequence (UTF-8 text converted to the list's cp850).
inline bool Has(const std::string& bytes, const std::string& part)
{
  return bytes.find(Convert_UTF8_To_CP850(part)) != std::string::npos;
}
