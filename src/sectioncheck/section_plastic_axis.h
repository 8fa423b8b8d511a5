// Plastic neutral axis of a steel profile under a normal force: the line of a given direction that
// parts the section into a compressed and a tensioned zone at f_y, so that f_y·(A_c - A_t) = N.
// The classification reads each plate part's compressed fraction there (EN 1993-1-1 Table 5.2:
// alpha of classes 1 and 2 from the plastic stress distribution).
#pragma once

#include "material/profile.h"

// The axis: where d(y, z) = k_y·y + k_z·z is below d_0 the section is compressed (y, z from the
// centroid, z downward, as the elastic stress plane of the classification). A is the area of the
// plate model the axis is found on, A_c its compressed part.
struct Plastic_Axis {
  bool found;   // false: no plate model for the shape, no strength or no direction
  double d_0;
  double A, A_c;
};

// The axis of direction (k_y, k_z) under N (N, compression positive) at the profile's f_y; the
// whole section compressed (tensioned) where N reaches f_y·A (-f_y·A). The area below a level is
// tabulated once for a profile and a direction (whatever the sign and size of (k_y, k_z)); each
// further call for them finds the level in its segment of the table and solves for it there.
Plastic_Axis Find_Plastic_Axis(const Profile_Record* p, double N, double k_y, double k_z);
