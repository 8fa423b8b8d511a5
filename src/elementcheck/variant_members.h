// The member sheet of the general connection editor: the column with its profile, web plates and
// stiffeners and a section sketch, then one block per beam side (profile, reinforcements of the
// beam and of the connection, section sketch). Counts and kinds go through Variant_Sheet_Values.
#pragma once

#include "joint/joint_geometry_record.h"

// A: editable; V: variant switch (web plates offered, variant notes); L: 2 title and profile
// only; X: expert switch ("weitere Einstellungen"); N: profile block instance.
void Add_Beam_Side_Rows_to_View_Area(Joint_Geometry_Record* geometry, int side, int area, int x, int* y, int c, int d,
                                     int w, int A, int V, int L, int X, int N);
void Add_Members_Sheet_to_View_Area(Joint_Geometry_Record* geometry, int area, int x, int* y, int c, int d, int w,
                                    int A, int V, int L, int X);
