// Cover plates of a beam splice ("Laschenstoß"): one outer and one inner plate and the bolt
// layout of each spliced beam, for the top flange, the web and the bottom flange.
#pragma once

#include <cstdio>

#include "fastener/bolt.h"
#include "material/material.h"

// The bolts of one beam in one set of cover plates.
struct Splice_Bolt_Layout_Record {
    int rows;                    // bolts in the direction of the force
    int columns;                 // bolts across it
    int thread_in_shear_plane;   // 1 thread, 0 shank
    Bolt_Record bolt;
    double e1;                   // to the tension edge
    double p1;                   // pitch along the force
    double e2;                   // across to the edge
    double p2;                   // pitch across
    double e11, e22;             // derived by the cover-plate check
};

struct Splice_Plates_Record {
    int outer_present;           // web: the two web plates
    int inner_present;
    Plate_Record outer_plate;
    Plate_Record inner_plate;
    Splice_Bolt_Layout_Record layout_left;
    Splice_Bolt_Layout_Record layout_right;
    int chamfered;               // edges follow the profile ("profilfolgend abgefast")
    double derived_values[2];    // outer-face and inner-face offset of the beams at the plate
    double w1, w2;               // middle distances along and across the force
};

void Init_Splice_Plates(Splice_Plates_Record* record);
void Set_Splice_Plates_Default(Splice_Plates_Record* record, int flange);
void Copy_Bolt_Layout(const Splice_Bolt_Layout_Record* src, Splice_Bolt_Layout_Record* dst);
void Copy_Splice_Plates(const Splice_Plates_Record* src, Splice_Plates_Record* dst);
int Is_Equal_Bolt_Layout(const Splice_Bolt_Layout_Record* a, const Splice_Bolt_Layout_Record* b);
int Is_Equal_Splice_Plates(const Splice_Plates_Record* a, const Splice_Plates_Record* b);
int Write_Splice_Plates(FILE* file, Splice_Plates_Record* record);
// Reads the block of the joint geometry version `version` (present from version 29).
int Read_Splice_Plates(FILE* file, Splice_Plates_Record* record, int version);
