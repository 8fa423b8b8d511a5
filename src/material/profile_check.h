// Check and normalisation of a profile's dimensions and its section values by closed formulas
// (fillet spandrels included); the torsion constant of a solid rectangle; the default flat bar.
#pragma once

#include <cstdio>

#include "material/profile.h"

constexpr double PROFILE_EPS = 0.001;                  // mm
constexpr double PROFILE_RHO = 1.0 - 3.14159265358979323846 / 4.0;  // spandrel area / r²
constexpr double PROFILE_E_SPANDREL = 0.22337;         // spandrel centroid / r from both faces

// Normalises the profile's dimensions and computes its section values; 1 (told in the list and the
// message box when given) when they make no section, the material fails, or the profile tables
// refuse the record that a rolled profile (kind 1) names; else 0.
int Check_Profile(Profile_Record* p, FILE* file, int show, const char* prefix);
// Check_Profile of a record the engineer edits: its section values are computed as Check_Profile
// computes them, a fillet weld below 3 mm as one of 3 mm and a butt weld with the throat t_w/2, but
// the record keeps the weld throats it came with and a rolled profile's name as it came (HEB300,
// which Check_Profile writes HE300B), so that what was typed or read is what is shown, proved and
// saved.
int Check_Profile_As_Given(Profile_Record* p, FILE* file, int show, const char* prefix);

// Section values kept for the run. A computation of many load cases, and a run or a search of
// many computations, checks the same column and beam profiles again and again (every component
// takes its values from the profile); while a Kept_Profile_Values_Scope is open on the thread,
// Check_Profile_Kept answers a check of a profile record whose section it has already checked
// (the record as it was before that check, or as the check left it), byte for byte the same apart
// from the material, from the copy kept after that check, and checks the material anew (with the
// list and messages given). A check whose section part writes to a list or shows a message (a
// failed section, a weld throat raised) is computed again when a list or messages are asked for.
// Such an answer leaves the thin-walled section model as it is, so the function serves callers
// that read the record's values only. A check outside a scope is Check_Profile itself. The kept
// sections last beyond the scope, for the thread's run: a process checks each profile once;
// another data folder (other profile tables) forgets them.
class Kept_Profile_Values_Scope {
 public:
  Kept_Profile_Values_Scope();
  ~Kept_Profile_Values_Scope();
  Kept_Profile_Values_Scope(const Kept_Profile_Values_Scope&) = delete;
  Kept_Profile_Values_Scope& operator=(const Kept_Profile_Values_Scope&) = delete;
};
int Check_Profile_Kept(Profile_Record* p, FILE* file = nullptr, int show = 0, const char* prefix = "");
// The number of the thread's outermost open scope (counted from 1), 0 while none is open: what
// is checked once in a scope need not be checked again until the next one.
unsigned Kept_Profile_Values_Run();
// Forgets the thread's kept sections.
void Forget_Kept_Profile_Values();
// The section checks the thread has computed (those answered from kept copies not counted).
unsigned Profile_Section_Checks();
void Get_Profile_Corner_Sizes(const Profile_Record* p, double* upper, double* lower, double* third);
double Calc_Profile_Web_Angle(const Profile_Record* p);
double Calc_Profile_Flange_Outstand(const Profile_Record* p, int upper);
double Calc_Profile_Shear_Area_Z(const Profile_Record* p);
double Calc_Profile_I_Y(const Profile_Record* p);
double Calc_Profile_I_Z(const Profile_Record* p);
double Calc_Torsion_Constant_Rect(double a, double b, double* w_t);
int Set_Profile_Default_Flat(Profile_Record* p);
double Calc_Trapezoid_Area(double a, double b, double c);
// The section a cut meets at an angle: depth and flange thicknesses divided by c, the cosine
// between the cut and the member's normal section, as a parametrised section (kind 0), so that a
// rolled profile is not read back from its table; its derived values are the caller's to check.
void Stretch_Profile_Section(Profile_Record* p, double c);
