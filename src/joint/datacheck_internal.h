// Shared state and sections of the joint data check: the normalisation stages, the member,
// plate, rib and layer checks of each side, the cover-plate splice path, the column stiffener
// geometry and the bolt distances. Used only by the data check's own files.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

struct Datacheck_Context {
    Joint_Geometry_Record* g;
    int flag;                    // the caller's flag, read only by the frame-corner rules
    FILE* list;
    int level;
    int msg;
    int error;                   // 1 once any section found an error
};

// A one-line error: the list line (format with the line prefix as first "%s") and the box text.
void Report_Datacheck_Error(Datacheck_Context& c, const char* box, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Show_Datacheck_Box(const Datacheck_Context& c, const char* text);

// Normalisation (silent corrections).
void Normalize_Prologue(Datacheck_Context& c);
void Normalize_Column_Part(Datacheck_Context& c);
void Normalize_Side_Cleat_Angles(Joint_Side_Record* s);
void Normalize_Side_Haunch_Faces(const Joint_Geometry_Record* g, Joint_Side_Record* s);
void Normalize_Side_Geometry(Datacheck_Context& c, int k);
void Normalize_Side_Edge_Distance(Joint_Side_Record* s);
void Normalize_Side_Welds(const Joint_Geometry_Record* g, Joint_Side_Record* s);
void Normalize_Side_Packing_Plate(Joint_Side_Record* s);
void Normalize_Side_Preload(Joint_Side_Record* s);
double Get_Bolt_Nominal_Diameter(const Bolt_Record* bolt);

// Sections.
void Check_Splice_Path(Datacheck_Context& c);
void Check_Splice_Layouts(Datacheck_Context& c);
void Derive_Column_Stiffener_Geometry(Datacheck_Context& c);
void Check_Bolt_Section(Datacheck_Context& c);

// Shape groups of the admitted-kind checks, ended by -1.
extern const int JOINT_KINDS_I[];
extern const int JOINT_KINDS_L[];
extern const int JOINT_KINDS_I_FLAT[];
