// Derived geometry of a joint: stiffener plates at the tension and compression flange levels,
// the supplementary web plate and its length, the column-head angle, depths and centroid
// distances of inclined or haunched beams, the haunch height, the offset between the system
// lines of two beams, the flange outstand and the clear web height. Nothing here changes the
// joint; the plate getters fill the caller's plate record. Lengths mm, angles degrees.
#pragma once

#include <cstddef>

#include "joint/joint_geometry_record.h"

double Calc_Flange_Centre_Offset(double t, double d);
double Calc_Column_Head_Angle(const Joint_Geometry_Record* geometry, int flag);
double Calc_Member_Depth_At_Face(const Joint_Side_Record* side, double x);
double Calc_Member_Axis_Distance(const Joint_Side_Record* side, int ignore_haunch);
double Calc_Member_Height_Inclined(const Joint_Side_Record* side);
// The buffer (size bytes) receives the formula line when h_v is computed; it is not printed.
double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text, size_t size);
double Calc_Haunch_Angle(double L, double alpha, double h);
// How far from the connection face the haunch's axis meets the beam's own axis:
// L_v - (h - t_fu) sin((alpha_b + alpha_v)/2) / cos((alpha_v - alpha_b)/2).
double Calc_Haunch_Axis_Length(const Joint_Side_Record* side);
double Calc_Beam_Axis_Offset(const Joint_Geometry_Record* geometry);
double Calc_Flange_Outstand(const Profile_Record* profile);
double Calc_Free_Web_Height(const Profile_Record* profile, double a, double t);
void Get_Tension_Stiffener_Plate(const Joint_Geometry_Record* geometry, int side, int mirrored, int* present,
                                 double* cutout, double* a_f, double* a_w, Plate_Record* plate);
void Get_Compression_Stiffener_Plate(const Joint_Geometry_Record* geometry, int side, int mirrored, int* present,
                                     double* cutout, double* a_f, double* a_w, Plate_Record* plate);
// `unused_1` and `unused_2` are kept for the callers' argument lists and stay untouched.
void Get_Web_Plate(const Joint_Geometry_Record* geometry, int side, int length_flag, int* present, double* unused_1,
                   double* unused_2, Plate_Record* plate, int beam_side);
// mode 0 column web plate, 1 beam web plate.
double Calc_Web_Plate_Length(const Joint_Geometry_Record* geometry, int mirrored, int mode);
