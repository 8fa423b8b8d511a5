// Section values of a profile from its thin-walled plate model: lays the plate lines of any
// shape code (with bolt holes, longitudinal stiffeners and section points on request),
// computes the model and stores the values back into the profile record in mm units.
#pragma once

#include "material/profile.h"

constexpr int PLATE_PART_MAX_STIFFENERS = 20;
constexpr int PLATE_HOLE_MAX = 21;
constexpr int SECTION_POINT_ON_WEB = 0x80;
constexpr int SECTION_POINT_ON_UPPER_FLANGE = 0x20;
constexpr int SECTION_POINT_ON_LOWER_FLANGE = 0x40;

// One plate (1 web or flat bar, 2 upper flange, 3 lower flange) with its stiffener row.
struct Plate_Part_Record {
  int Count;                 // stiffeners; 0 none, negative: plate without holes and stiffeners
  Profile_Record Stiffener;
  double Reserved;
  double S[PLATE_PART_MAX_STIFFENERS];   // spacing of stiffener i from the previous one (mm)
  int Caller_Ints[PLATE_PART_MAX_STIFFENERS];
  int Caller_Int_1, Caller_Int_2;
};

struct Plate_Holes_Record {
  double D[PLATE_HOLE_MAX];  // diameter; <= 0.001 mm: no hole
  double E[PLATE_HOLE_MAX];  // centre position (mm)
};

struct Section_Point_Record {
  int Id;                    // negative: not used
  int Flags;                 // SECTION_POINT_ON_*
  int Line;                  // id of the model line the point lies on (0: none)
  double Y, Z;               // mm, model coordinates
  double Sigma, Tau, Sigma_V;
};

extern int Section_Wpl_Switch;
// The search for the equal-area axis of W_pl clips the section at every middle of its halving when
// true: the reference of the narrow band around the directly computed axis that spares most of
// those clippings and gives the same bits (tests compare the two).
extern bool Section_Wpl_Every_Middle_Clipped;

int Calc_Plate_Section_Values(Profile_Record* p, const Plate_Part_Record* parts,
                              const Plate_Holes_Record* holes, int mirrored, int count,
                              Section_Point_Record* points);
int Calc_Profile_Section_Values(Profile_Record* p, const Plate_Part_Record* parts,
                                const Plate_Holes_Record* holes, int mirrored, int count,
                                Section_Point_Record* points);
void Set_Section_Wpl_Switch(int on);
// Calc_Plate_Section_Values with the plastic moduli whatever the switch says; the switch keeps
// its setting.
int Calc_Plate_Section_Values_With_Wpl(Profile_Record* p, const Plate_Part_Record* parts,
                                       const Plate_Holes_Record* holes, int mirrored, int count,
                                       Section_Point_Record* points);
