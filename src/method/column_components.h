// Column-side components of a beam-to-column joint fed from the joint: component 1 (column web
// panel in shear, EN 1993-1-8 6.2.6.1), 2 (column web in transverse compression, 6.2.6.2), 3 (column
// web in transverse tension, 6.2.6.3), 4 (column flange in bending, 6.2.6.4) and 6 (flange cleat in
// bending, 6.2.6.6).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// The column stiffeners of a two-sided joint as levels from the top edge of the side-0 beam: the
// top stiffener and those at top + d_sto, top + d_st and top + d_stu (each when above 0.1 mm).
// Of them a side's components 2, 3 and 4 take only the ones within three stiffener thicknesses of
// the side's own flange centre lines: at[0] the level at the upper (tension) flange, at[1] the one
// at the lower flange, -1 none; on the mirrored model, and with a plate thinner than 2.5 mm, none.
struct Side_Column_Stiffeners {
    int n;
    double level[4];
    int at[2];
};
Side_Column_Stiffeners Find_Side_Column_Stiffeners(const Joint_Geometry_Record* g, int side,
                                                   const Joint_Side_Result_Record* r);
// Distance from level k to the nearest other level (direction -1 above it, +1 below, 0 either);
// 0 when there is none.
double Get_Stiffener_Level_Distance(const Side_Column_Stiffeners* s, int k, int direction);

// 0 done or not required, 1 the input check or the computation failed.
int Calc_Joint_GK1(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK2(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
// Component 4 before component 3: 3 takes the effective lengths of the flange rows and groups.
int Calc_Joint_GK3(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK4(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK6(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
// Rows first..last of a bolt group carry together no more than the web's group value G (group
// mode 1): S = sum of min(F_web, F_plate) of the rows; the excess S - G comes off the last row's
// F_web, and a row driven below 0 passes its deficit to the row before.
void Limit_Rows_To_Group_Value(double* F_web, const double* F_plate, int first, int last, double G);
// The same for the column web: F_t,wc,Rd against F_t,fc,Rd.
void Limit_Rows_To_Web_Group(Joint_Side_Result_Record* r, int first, int last, double G);
// Dispersion length s_p through an end plate at one beam flange (EN 1993-1-8 6.2.6.2(1)):
// s_p = t_p + min(t_p, h - sqrt2 a) with the overhang h and the flange weld a; a weld that does
// not fit the overhang, or one that is dropped, is set to 0 and the whole overhang counts.
double Calc_End_Plate_Dispersion(double t_p, double h, double* a, bool drop_weld);
