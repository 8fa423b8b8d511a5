// Column and beam checks of a joint: minimum weld throats, stiffener lengths and widths, the
// haunch rules, the joint angle and the section in the joint; and the admitted profile kinds.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

int Check_Joint_Column(Joint_Column_Record* column, int calc_copy, FILE* list, int level, int msg);
int Check_Joint_Beam(Joint_Side_Record* side, int calc_copy, int column_mode, const Profile_Record* column_profile,
                     FILE* list, int level, int msg);
// `kinds`: shape groups ended by a negative value.
int Check_Profile_Type_In_List(Profile_Record* profile, const int* kinds, FILE* list, int msg, const char* prefix);
int Check_Profile_Kind_Local(Profile_Record* profile, const int* kinds, FILE* list, int msg, const char* prefix);
// A throat with 0.01 < a < 3.0 mm becomes 3.0 mm, noted in the list; 0 (no weld) stays.
void Raise_Weld_Throat(double* a, const char* prefix, const char* index, FILE* list);
