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

// The first character of a line that is not a blank of its indent or the tab it starts with.
inline std::size_t Skip_Indent(const std::string& bytes, std::size_t at)
{
  while (at < bytes.size() && (bytes[at] == ' ' || bytes.compare(at, 2, "\xCEt") == 0)) at += bytes[at] == ' ' ? 1 : 2;
  return at;
}

// A formula the list's width breaks: first ends a line and second stands at the start of the next
// behind the blanks (and the tab) that set it under the formula (UTF-8 texts as Has takes them).
inline bool Has_Broken(const std::string& bytes, const std::string& first, const std::string& second)
{
  const std::string a = Convert_UTF8_To_CP850(first + "\n"), b = Convert_UTF8_To_CP850(second);
  for (std::size_t at = bytes.find(a); at != std::string::npos; at = bytes.find(a, at + 1)) {
    const std::size_t next = Skip_Indent(bytes, at + a.size());
    if (next > at + a.size() && bytes.compare(next, b.size(), b) == 0) return true;
  }
  return false;
}

// The line of the list that starts at `at` with the lines its width broke off it joined again by two
// blanks: a line that goes on starts with the blanks (and the tab) of an indent of two blanks or more.
inline std::string Joined_Line(const std::string& bytes, std::size_t at)
{
  std::string line;
  for (;;) {
    const std::size_t end = bytes.find('\n', at);
    line += bytes.substr(at, end - at);
    if (end == std::string::npos) return line;
    std::size_t next = end + 1;
    if (next < bytes.size() && bytes[next] == ' ') ++next;
    if (bytes.compare(next, 2, "\xCEt") == 0) next += 2;
    if (bytes.compare(next, 2, "  ") != 0) return line;
    at = Skip_Indent(bytes, next);
    line += "  ";
  }
}
