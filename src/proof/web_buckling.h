// Web buckling check of a joint side ("Beulnachweis"): whether the column web panel between the
// transverse stiffeners needs a detailed plate or shear buckling check (EN 1993-1-1 class, EN
// 1993-1-5 5.1(2)) and, when it does, its check by the reduced stress method (EN 1993-1-5 10).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "material/profile.h"
#include "joint/side_result.h"

// "Anforderungen an die Steifen: " with the pointer to the stiffener proof or its demand.
void Print_Stiffener_Requirement(const Joint_Record* joint, FILE* list);

// A column panel that no transverse stiffeners bound: with diagonal stiffeners the check named
// by `proof` ("Beulnachweis", "Schubfeldnachweis") is not needed (with the stiffener requirement
// at detail >= 1); without them no check of the `field` ("Beulfelds", "Schubfelds") is possible.
// Returns 1 in that case, else 0.
int Report_Unbounded_Column_Panel(const Joint_Record* joint, FILE* list, int detail, const char* proof,
                                  const char* field);
// "keine Steifen zur Begrenzung des <field> vorhanden": the beam panel is not checked, no failure.
void Report_Unbounded_Beam_Panel(FILE* list, const char* field);

// Reduced stress method of one web panel of length a under N, M, V (N, N mm; compression positive).
// n web plates of thickness t_s (t_w0 when below 0.001 mm) thicken the web by n t_s / 2 for the
// call; the profile is restored before return. *result is set to the utilisation (0 when there is
// no compression or shear). Returns 1 when *result is below -0.001, else 0.
int Check_Web_Reduced_Stresses(Profile_Record* profile, int n, int plate_buckling, double t_s, double a, double N,
                               double M, double V, double gamma_M0, double gamma_M1, int shear_buckling,
                               double* result, FILE* list, int detail);

// Length a of the column panel of a welded side: d_st + k1 t_fu / 2 - (t_c / k3 + t_st / cos alpha) / 2,
// the second length over the web depth, the smaller one (the larger above 10.001° inclination).
double Calc_Column_Panel_Length(double d_st, double t_fu, double h_w, double t_c, double t_st, double alpha_deg,
                                int beam_inclined, int stiffeners_inclined);

// The beam (haunch) web panel at the column of a side, shared by the buckling and the shear-panel
// check. Its right edge is the end plate of a bolted beam splice at a welded frame corner 1;
// the panel is bounded by that plate or by the beam stiffeners at the haunch end (with the haunch's
// panel-bounding switch), and it is examined with the beam-web-panel option at a haunch of a
// welded (not rolled) beam.
bool Has_Beam_Endplate_Splice_Edge(const Joint_Geometry_Record* g, int side, const Joint_Beam_Record& beam);
bool Is_Beam_Web_Panel_Bounded(const Joint_Geometry_Record* g, int side, const Joint_Beam_Record& beam);
bool Is_Beam_Web_Panel_Wanted(const Joint_Record* joint, const Joint_Beam_Record& beam);
// The column web panel is bounded by its transverse stiffeners when its panel-bounding switch is set
// and no diagonal stiffeners carry the forces instead.
bool Is_Column_Web_Panel_Bounded(const Joint_Column_Record& column);

// Returns 1 when a panel cannot be verified, else 0; writes U_Buckling of the side and merges it
// into U_Side and U_Joint of the case. The sketch switch draws the effective section of the
// effective cross-section method.
int Check_Web_Buckling(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, FILE* list, int detail,
                       int sketches = 0);
