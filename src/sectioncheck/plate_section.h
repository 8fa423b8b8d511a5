// Plate-section record of a member at a bolted splice: its net-section values printed into the
// list, and normal, shear and comparison stresses at up to 50 section points.
#pragma once

#include <cstdio>

#include "material/plate_assembly.h"
#include "thinwall/dwqb_stress.h"

constexpr int PLATE_SECTION_MAX_POINTS = 50;

struct Plate_Section_Record {
  Profile_Record Profile;
  Plate_Part_Record Parts[3];      // web, upper flange, lower flange
  Plate_Holes_Record Holes[3];
  int Mirrored;
  int Point_Count;
  Section_Point_Record Points[PLATE_SECTION_MAX_POINTS];
};

// N, M_y, V_z, M_z, V_y, M_x in N and Nmm.
struct Section_Forces_Record {
  double N, M_y, V_z, M_z, V_y, M_x;
};

extern DWQB_Stress_Point_Record Plate_Section_Stress_Points[PLATE_SECTION_MAX_POINTS];

void Init_Plate_Section(Plate_Section_Record* rec);
void Clear_Section_Forces(Section_Forces_Record* forces);
int Print_Plate_Section_Values(Plate_Section_Record* rec, Profile_Record* profile, FILE* list, int level,
                               int plastic);
int Calc_Plate_Section_Point_Stresses(Plate_Section_Record* rec, const Section_Forces_Record* forces,
                                      FILE* list);
