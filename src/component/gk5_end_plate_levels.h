// Levels beside the bolt rows of an end plate (tension flange, intermediate stiffener, other flange)
// on the axis from the tension edge, as the check, the row count and the distance m_2 need them.
#pragma once
#include "component/gk5_end_plate.h"
#include "component/gk5_plate_bending.h"

struct GK5_Levels {
  int L;
  double s[3];       // spacings between the levels
  double c;          // first level relative to the first row
  double t[3];       // thicknesses
  double a[3];       // weld throats
  double z[3];       // half widths for m_2: t/2 + 0.8 sqrt2 a
};

enum GK5_Level_Use { GK5_LEVELS_CHECK, GK5_LEVELS_ROW_COUNT, GK5_LEVELS_M2 };

GK5_Levels Build_GK5_Levels(const GK5_End_Plate_Record *rec, GK5_Level_Use use);

// The places of the component's results, as the plate-bending engine fills them.
Plate_Bending_Results Get_GK5_Results(GK5_End_Plate_Record *rec);
