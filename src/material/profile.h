// Profile record of one steel member (beam, column, stiffener, cleat): shape code, dimensions,
// rolled or welded corner detailing, section values in mm units and the member's material;
// its life cycle and its text block in data files.
#pragma once

#include <cstdio>

#include "material/material.h"

struct Plate_Record;

constexpr int PROFILE_VERSION = 10;
constexpr int PROFILE_NAME_WIDTH = 40;     // 39 characters and the terminator
constexpr int PROFILE_SHAPE_COUNT = 18;    // shape codes 0..17

// Kind: 0 parametrised, 1 rolled profile chosen by name, 2 no profile.
// Shape codes: 0 default, 1 flat, 2 round bar, 3 angle, 4 I, 5 H, 6 C, 7 DIL, 8 rectangular
// hollow, 9 tube, 10 S, 11 T, 12 U, 13 W, 14 Z, 15 half I, 16 box girder, 17 trapezoid.
struct Profile_Record {
  int Kind;
  int Shape_Type;
  double H;
  double T_W;
  double B_FO;
  double T_FO;
  double B_FU;
  double T_FU;
  double B_UO;              // box girder: overhang of the upper flange beyond each web
  double B_UU;
  int Rolled;               // 1 rolled (fillets r), 0 welded (fillet welds a_o, a_u)
  double R;
  double R2;
  double A_O;
  double A_U;
  int Full_Pen_O;
  int Full_Pen_U;
  int Hot_Finished;
  double D_W;
  double C_FO, C_FU;
  double A_Vy, A_Vz;
  double A;
  double U;
  double Y_S;               // negative: minus the distance from the left edge
  double Z_S;               // distance below the top edge
  double Y_M, Z_M;          // shear centre relative to the centroid
  double I_Y, I_Z;
  double I_YZ;
  double I_T;
  double I_W;
  double Alpha;             // degrees
  double W_Pl_Y, W_Pl_Z;
  int Double_Symmetric;
  int Manager_Available;
  Material_Record Material;
  char Name[PROFILE_NAME_WIDTH];
};

// Shape name of the printed block ("Flachstahl" ...), blank-padded to 10 characters;
// "" for codes outside 0..17.
const char* Get_Profile_Type_Name(int shape_type);

int Init_Profile(Profile_Record* p);
int Copy_Profile(const Profile_Record* src, Profile_Record* dst);
int Is_Profile_Equal(const Profile_Record* a, const Profile_Record* b);
int Set_Profile_Symmetric(Profile_Record* p);
int Is_Profile_Type_In_Group(int group, int type);
// True for the I-shaped types 4, 5, 7, 10 and 13 (two flanges joined by one web).
bool Is_I_Profile_Type(int type);
double Get_Profile_Max_Thickness(const Profile_Record* p);
double Get_Profile_Min_Thickness(const Profile_Record* p);
double Calc_Profile_Net_Area(const Profile_Record* p, int leg, double n, double d, double t);
int Set_Profile_From_Plate(const Plate_Record* plate, Profile_Record* p);
int Write_Profile(FILE* file, Profile_Record* p);
// Gives p's dimensions and throats the values Write_Profile writes ("%lf", six decimals) and
// Read_Profile reads back: a profile computed so is the one its file gives. The profile table keeps
// cm in single floats, so that a size taken from it (HE 400 B's t_w, 13.5000002 mm) is not one a
// file can hold (13.500000).
void Round_Profile_As_Written(Profile_Record* p);
int Read_Profile(FILE* file, Profile_Record* p);

// Once-per-run flags of the two reading messages about the profile manager (tests reset them).
void Reset_Profile_Read_Messages();
