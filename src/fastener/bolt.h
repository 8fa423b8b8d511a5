// Fastener record of EN 1993-1-8 (bolt, rivet, injection bolt, pin): construction, editor defaults,
// the evaluating check that completes the derived fields, copy, compare and the data-file block.
#pragma once
#include <cstdio>
#include "material/material.h"

enum Bolt_Kind { BOLT_KIND_BOLT = 0, BOLT_KIND_RIVET = 1, BOLT_KIND_INJECTION = 2, BOLT_KIND_PIN = 3 };

struct Bolt_Record {
  int Kind;                  // Bolt_Kind
  int Size_Index;            // 0..11 into the size table
  int Class_Index;           // 0..9 into the strength classes (7..9 stainless)
  int Hole_Type;             // 0 normal, 1 oversize, 2..5 slotted
  double Hole_Extra;         // oversize: clearance; slotted: slot length beyond the round hole
  int HV;                    // preloadable (HV) set, large width across flats
  int Fitted;                // fitted bolt
  int Controlled_Preload;    // slip-resistant, preloaded under control
  int Countersunk;
  double T_K_S;              // countersunk head height, 0: normal head
  double T_M_S;              // countersunk nut height, 0: normal nut
  double Countersunk_Head_D;
  int Material_Index;        // rivets and pins: 0/1 table, 2 steel grade of Material
  int Replaceable;           // pins
  Material_Record Material;
  double Hole_D;             // rivets and pins: d0
  double Pin_D;              // pins: d
  double F_B_Resin;          // injection bolts: f_b,resin
  double Given_Preload;      // F_p,C given by the user in N; <= 0.1 N: computed
  int User_Strengths;
  double F_yb;
  double F_ub;
  double Elongation;         // per cent
  int User_Dimensions;
  double D;
  double Delta_D;
  double A;
  double A_s;
  double S;                  // width across flats
  double E;                  // width across corners
  double T_P;                // washer thickness
  double D_P;                // washer diameter
  double T_K;                // head height
  double T_M;                // nut height
  int Washers;               // 1 one side, 2 both sides
  int Eff_Class;
  int Eff_Size;
  int Preloadable;
};

constexpr int BOLT_VERSION = 5;

Bolt_Record *Init_Bolt(Bolt_Record *bolt);
void Set_Bolt_Defaults(Bolt_Record *bolt);
int Check_Bolt(Bolt_Record *bolt, FILE *out, int messages);
void Copy_Bolt(const Bolt_Record *src, Bolt_Record *dst);
int Compare_Bolt(const Bolt_Record *a, const Bolt_Record *b);
int Write_Bolt(FILE *file, Bolt_Record *bolt);
int Read_Bolt(FILE *file, Bolt_Record *bolt);
int Is_Bolt_Stainless(const Bolt_Record *bolt);

// Bolt sizes in the order the side views of the drawings take them (mm): shank radius, half
// width across corners, head and nut height, washer under the nut (only with washers on both
// sides), washer under the head, half washer diameter.
struct Bolt_Sizes {
    double e, f, g, h, l, m, o;
};
Bolt_Sizes Get_Bolt_Sizes(const Bolt_Record& b);

// The diameter d_w of the eccentricity e_w = d_w/4 of EN 1993-1-8 Table 6.2 (mode 1 of a T-stub by
// the alternative method): the washer's outer diameter d_p where the plate bears a washer, the width
// across corners d_e of the head or nut where it bears the bolt itself. Washers on both sides: every
// plate bears one. A washer on one side only: one of the plates bears the head or nut and a T-stub
// does not know which, so the smaller of the two diameters (e_w raises the resistance). No washers:
// d_e.
struct Bolt_Bearing_Diameter {
    double d_w;
    bool washer;   // d_w is the washer's d_p, else the head's or nut's d_e
};
Bolt_Bearing_Diameter Get_Bolt_Bearing_Diameter(const Bolt_Record& b);
