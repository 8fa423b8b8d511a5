// Thin-walled engine: read-outs of a computed model - the section summary, the plate strands,
// line evaluators and extreme-value walks, reference points, and the hook through which the
// section checks attach an object of their own to the model.
#pragma once

#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

// Every value of the section in one place (entry k of the description is V[k - 2]).
struct DWQB_Summary_Record {
  int Part_Count;
  int Cell_Count;
  double V[85];
};
int Get_DWQB_Summary(DWQB_Summary_Record* record);

int Build_DWQB_Plate_Strands(int exclude, int overhang);
DWQB_Line_Record* Find_DWQB_Collinear_Line(const DWQB_Node_Record* p, const DWQB_Node_Record* q,
                                           const DWQB_Line_Record* line, const DWQB_Node_Record* node);

// Reference kinds: 0 as given, 1 from the centroid, 2 from the shear centre. Angle kinds: 0 as
// given, 1 from the principal angle.
int Get_DWQB_Reference_Point(int kind, double y, double z, double* y_out, double* z_out);
int Get_DWQB_Reference_Angle(int kind, double angle, double* angle_out);
int Get_DWQB_Unit_Stress_Coefficients(double y, double z, int ref_kind, double y_r, double z_r, int angle_kind,
                                      double theta, double out[3]);
int Find_DWQB_Normal_Stress_Extremes(int ref_kind, double y_r, double z_r, int angle_kind, double theta,
                                     double minimum[3], double maximum[3]);
int Get_DWQB_Line_Shear_Flows(const DWQB_Line_Record* line, double x, int angle_kind, double theta, double out[5]);
int Get_DWQB_Line_Shear_Stresses(const DWQB_Line_Record* line, double x, int angle_kind, double theta, double out[5]);
int Get_DWQB_Line_Warping_Values(const DWQB_Line_Record* line, double x, int ref_kind, double y_p, double z_p,
                                 double out[5]);
int Get_DWQB_Line_Warping_Stress(const DWQB_Line_Record* line, double x, double out[5]);
int Find_DWQB_Shear_Flow_Extremes(int angle_kind, double theta, int samples, double minimum[5], double maximum[5]);
int Find_DWQB_Shear_Stress_Extremes(int angle_kind, double theta, int samples, double minimum[5],
                                    double maximum[5]);
int Find_DWQB_Warping_Extremes(int ref_kind, double y_p, double z_p, int samples, double minimum[5],
                               double maximum[5]);
int Find_DWQB_Warping_Stress_Extremes(int ref_kind, double y_p, double z_p, int samples, double minimum[5],
                                      double maximum[5]);
int Walk_DWQB_Geometry_Points(const DWQB_Line_Geometry_Record* g, int count, DWQB_Piece_Fcn fcn, void* user);
int Get_DWQB_Line_Group_Code(int line_id, int* direction);
int Get_DWQB_Line_Kind(const DWQB_Line_Record* line);

struct DWQB_Section_Hooks {
  void* (*acquire)(double key, void* user);
  int (*invoke)(void* function, void* p1, void* p2, void* p3, void* p4, void* user);
  void (*release)(void* object, void* user);
  void* user;
};
DWQB_Section_Hooks* Set_DWQB_Section_Hooks(DWQB_Section_Hooks* hooks);
DWQB_Section_Hooks* Get_DWQB_Section_Hooks();
void* Get_DWQB_Hook_Object(const double* key);
void* Get_DWQB_Hook_Current();
int Call_DWQB_Hook(void* function, void* p1, void* p2, void* p3, void* p4);
