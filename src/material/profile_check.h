// Check and normalisation of a profile's dimensions and its section values by closed formulas
// (fillet spandrels included); the torsion constant of a solid rectangle; the default flat bar.
#pragma once

#include <cstdio>

#include "material/profile.h"

constexpr double PROFILE_EPS = 0.001;                  // mm
constexpr double PROFILE_RHO = 1.0 - 3.14159265358979323846 / 4.0;  // spandrel area / r²
constexpr double PROFILE_E_SPANDREL = 0.22337;         // spandrel centroid / r from both faces

int Check_Profile(Profile_Record* p, FILE* file, int show, const char* prefix);
void Get_Profile_Corner_Sizes(const Profile_Record* p, double* upper, double* lower, double* third);
double Calc_Profile_Web_Angle(const Profile_Record* p);
double Calc_Profile_Flange_Outstand(const Profile_Record* p, int upper);
double Calc_Profile_Shear_Area_Z(const Profile_Record* p);
double Calc_Profile_I_Y(const Profile_Record* p);
double Calc_Profile_I_Z(const Profile_Record* p);
double Calc_Torsion_Constant_Rect(double a, double b, double* w_t);
int Set_Profile_Default_Flat(Profile_Record* p);
double Calc_Trapezoid_Area(double a, double b, double c);
