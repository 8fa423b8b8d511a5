// Member-pair geometry of two exported members, frame angles and the projection of frames
// into the plane of a node frame. Frames have rows x, y, z; angles in radians.
#pragma once
#include "base/zebexport_transform.h"

struct ZEBExport_Pair_Geometry_Record {
    ZEBExport_Frame_Record frame_a;  // at the second member's cut
    ZEBExport_Frame_Record frame_b;  // at the first member's cut
    double point[3];                 // crossing point on the second member's axis
    double g[6];                     // offsets g0..g4 and the angle g5
};

int Calc_ZEBExport_Pair_Geometry(const ZEBExport_Object_Record* first, const ZEBExport_Object_Record* second,
                                 ZEBExport_Pair_Geometry_Record* geometry, int mirror);
int Calc_ZEBExport_Pair_Geometry_Unmirrored(const ZEBExport_Object_Record* first,
                                            const ZEBExport_Object_Record* second,
                                            ZEBExport_Pair_Geometry_Record* geometry);
int Calc_ZEBExport_Cut_Record_For_Pair(const ZEBExport_Pair_Geometry_Record* geometry,
                                       const ZEBExport_Object_Record* member, ZEBExport_Cut_Record* record, int side);
int Build_ZEBExport_Cut_Set_For_Pair(const ZEBExport_Pair_Geometry_Record* geometry,
                                     ZEBExport_Object_Record* const* members, const int* sides, int n,
                                     ZEBExport_Cut_Set_Record** set);
double Calc_ZEBExport_Vector_Angle(const double* u, const double* v);
double Calc_ZEBExport_Frame_Angle(const ZEBExport_Frame_Record* frame, const double* v);
// placement = (x, y, angle); positions: 3 doubles (x, y, angle) per frame.
int Project_ZEBExport_Frames(const ZEBExport_Frame_Record* node, const double* placement,
                             const ZEBExport_Frame_Record* frames, int n, double* positions,
                             ZEBExport_Frame_Record* frame_out);
