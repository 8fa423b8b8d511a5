// Cut and node transforms of exported internal forces: node frame from the cut members,
// cut frames and the rotation of member-local forces and moments into them (radians).
#pragma once
#include "base/zebexport.h"

// Products of vectors of three components; the cross product may overwrite a or b.
double Dot_3(const double* a, const double* b);
void Cross_3(const double* a, const double* b, double* c);

// True for an exported object of type member.
int Is_ZEBExport_Member(const ZEBExport_Object_Record* object);

// Origin, then the x, y and z axis in global coordinates (rows of the frame).
struct ZEBExport_Frame_Record {
    double origin[3];
    double x[3];
    double y[3];
    double z[3];
};

// Force matrix M1 and moment matrix M2 (row by row) and the angles between the frames.
struct ZEBExport_Cut_Record {
    double m1[3][3];
    double m2[3][3];
    double angle[3];
};

struct ZEBExport_Cut_Set_Record {
    int count;
    int capacity;
    ZEBExport_Cut_Record* records;
};

struct ZEBExport_Member_Data_Record {
    int ints[5];
    double doubles[8];
    const char* text;  // the stored pointer of the object's list, not a copy
};

extern const ZEBExport_Frame_Record ZEBExport_Identity_Frame;
extern const ZEBExport_Cut_Record ZEBExport_Cut_Template;

int Get_ZEBExport_Frame(const ZEBExport_Object_Record* object, ZEBExport_Frame_Record* frame, int rotation_mode,
                        int transpose);
int Calc_ZEBExport_Node_Axes(ZEBExport_Object_Record* const* objects, int n, int rotation_mode,
                             ZEBExport_Frame_Record* node, double* distance);
void Flip_ZEBExport_Node_Axes(ZEBExport_Frame_Record* frame);
int Build_ZEBExport_Cut_Transforms(const ZEBExport_Frame_Record* node, ZEBExport_Object_Record* const* objects,
                                   const int* side_flags, int n, int rotation_mode, ZEBExport_Cut_Set_Record** set,
                                   ZEBExport_Frame_Record* member_frames, ZEBExport_Frame_Record* cut_frames);
int Build_ZEBExport_Cut_Transforms_Unflagged(const ZEBExport_Frame_Record* node,
                                             ZEBExport_Object_Record* const* objects, int n, int rotation_mode,
                                             ZEBExport_Cut_Set_Record** set, ZEBExport_Frame_Record* member_frames,
                                             ZEBExport_Frame_Record* cut_frames);
int Calc_ZEBExport_Cut_Record(const ZEBExport_Frame_Record* cut_frame, const ZEBExport_Object_Record* member,
                              ZEBExport_Cut_Record* record);
int Transform_ZEBExport_Cut_Forces(const ZEBExport_Cut_Set_Record* set, const double* input, double* output);
int Transform_ZEBExport_Cut_Record_Forces(const ZEBExport_Cut_Record* record, const double* force_in,
                                          const double* moment_in, double* force_out, double* moment_out);
int Resize_ZEBExport_Cut_Set(ZEBExport_Cut_Set_Record** set, int n);
void Free_ZEBExport_Cut_Set(ZEBExport_Cut_Set_Record** set);
int Get_ZEBExport_Typed_Int(const ZEBExport_Object_Record* object, int type, int i);
double Get_ZEBExport_Typed_Double(const ZEBExport_Object_Record* object, int type, int i);
const char* Get_ZEBExport_Typed_String(const ZEBExport_Object_Record* object, int type, int i);
int Get_ZEBExport_Member_Int2(const ZEBExport_Object_Record* object);
int Get_ZEBExport_Member_Data(const ZEBExport_Object_Record* object, ZEBExport_Member_Data_Record* record);
int Set_ZEBExport_Member_Data(ZEBExport_Object_Record* object, const ZEBExport_Member_Data_Record* record);
