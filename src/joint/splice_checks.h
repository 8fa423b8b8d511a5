// Checks of the cover plates of a beam splice: plate widths and positions with the distances the
// splice proofs read, and the edge and pitch distances of every bolt layout.
#pragma once

#include <cstdio>

#include "joint/splice_plates.h"
#include "material/profile.h"

enum Splice_Kind { SPLICE_TOP_FLANGE = 0, SPLICE_WEB = 1, SPLICE_BOTTOM_FLANGE = 2 };

int Check_Splice_Plate_Widths(Splice_Plates_Record* plates, const Profile_Record* beam_1, const Profile_Record* beam_2,
                              double dz, double c, double s, int kind, FILE* list, int msg, int level,
                              const char* prefix);
int Check_Splice_Bolt_Spacing(Splice_Plates_Record* plates, const Profile_Record* beam_1,
                              const Profile_Record* beam_2, int kind, FILE* list, int msg, int level);
