// Plate lines of longitudinal stiffeners (flat, angle, tee, channel rib, trapezoidal rib)
// standing on a plate of a plate-assembled section, and plate lines given in mm.
#pragma once

#include "material/profile.h"
#include "thinwall/dwqb.h"

extern int Stiffener_Width_Mode;

int Add_Plate_Line_Mm(int line_id, int node_a, int node_b, const DWQB_Plate_Values* plate_mm);
// orientation 1: on a horizontal plate (flange), 0: on a vertical plate (web).
// other_foot: for a rib, the node id of the second foot laid by the caller on the plate.
void Add_Stiffener_Lines(DWQB_Plate_Values* work, const Profile_Record* stiffener, int* node_counter,
                         double t_p, int* line_counter, int attach_node, double y0, double z0, int d,
                         int orientation, int other_foot);
void Calc_Stiffener_Rib_Geometry(const Profile_Record* stiffener, double t_p, double* alpha,
                                 double* t_prime, double* v, double* w);
int Is_Rib_Profile_Type(const Profile_Record* p);
void Calc_Rib_Geometry(const Profile_Record* p, double t_p, double* alpha, double* t_prime, double* v,
                       double* w);
double Get_Stiffener_Leg_Thickness(const Profile_Record* p);
void Set_Stiffener_Width_Mode(int mode);
int Get_Stiffener_Width_Mode();
double Calc_Stiffener_Width(const Profile_Record* p, double t_p);
