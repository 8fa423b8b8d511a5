// Data check of a joint ("Datencheck"): judges the whole geometry before anything is computed
// and leaves it in the normalised form the computation expects; the default joint.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

struct Joint_Record;

// Returns 1 when an error was found. `flag` is read only by the frame-corner normalisations.
int Check_Joint_Data(Joint_Geometry_Record* geometry, int flag, FILE* list, int level, int msg);
int Set_Joint_Geometry_Defaults(Joint_Geometry_Record* geometry);
void Set_Joint_Defaults(Joint_Record* joint);
