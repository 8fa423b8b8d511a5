// What the column-web components 1, 2 and 3 take from the column profile and share in their
// computation: the web and flange values of an evaluated profile and the block headings.
#pragma once
#include <cstdio>
#include "material/material.h"
#include "material/plate.h"
#include "material/profile.h"
#include "material/profile_library.h"

// The column values the web components use.
struct GK_Column_Values {
  double D_C;               // clear web depth between the root radii, mm
  double T_W;
  double T_F;               // upper flange
  double B_F;
  double A_V;               // shear area A_vz, mm²
  double S;                 // root radius (rolled) or sqrt 2 times the upper flange weld throat
};

// Evaluates the profile silently and takes its values and a copy of its material.
void Take_GK_Column_Values(Profile_Record *profile, GK_Column_Values *values, Material_Record *material);

// The column values of the web in transverse compression and in tension (components 2 and 3 name
// them alike): clear web depth, web and flange thickness, shear area and the corner s.
template <class Web_Record> void Take_GK_Web_Values(Web_Record &r)
{
  GK_Column_Values v;
  Take_GK_Column_Values(&r.Profile, &v, &r.Material);
  r.D_WC = v.D_C;
  r.T_WC = v.T_W;
  r.T_FC = v.T_F;
  r.A_VC = v.A_V;
  r.S_C = v.S;
}

// The default column of the web components: the default grade and HE 280 A taken from the profile.
template <class Web_Record> void Set_GK_Web_Default_Column(Web_Record &r)
{
  Set_Material_Default(&r.Material);
  r.From_Profile = 1;
  Set_Profile_Default_HE280A(&r.Profile);
}

// The sub-records of a web component copied through their own copies (material, stiffener, web
// plate, profile).
template <class Web_Record> void Copy_GK_Web_Parts(const Web_Record &source, Web_Record &d)
{
  Copy_Material(&source.Material, &d.Material);
  Copy_Plate(&source.Stiffener, &d.Stiffener);
  Copy_Plate(&source.Web_Plate, &d.Web_Plate);
  Copy_Profile(&source.Profile, &d.Profile);
}

// The partial factors of the active annex when the component's "genormt" flag is set: gamma_M0
// and, where the component uses one of them, gamma_M1 or gamma_M2 (nullptr: not used).
void Take_GK_Gammas(int genormt, double *gamma_M0, double *gamma_M1, double *gamma_M2);

// The root radius or weld leg s of a profile: r (rolled), sqrt 2 a (welded) or 0 (full penetration).
double Get_GK_Column_Corner(const Profile_Record *profile, int upper);

// Heading of a sub-block of compute: bold at level > 1 (indent raised), "X:" at level 1 (indent
// raised), plain "X:" at level 0 when print_at_0; returns 1 when the indent was raised.
int Open_GK_Block(FILE *list, int level, const char *heading, int print_at_0);
void Close_GK_Block(FILE *list, int opened);

// Init of the sub-records the web components share (the profile chosen by name).
int Init_GK_Column_Parts(Material_Record *material, Plate_Record *stiffener, Plate_Record *web_plate, Profile_Record *profile);

// Check of the supplementary web plates (n_s > 0): the plate and its geometry against the web
// (the web-plate check only warns); 1 on an error.
int Check_GK_Web_Plates(int n_s, Plate_Record *web_plate, double a_s, double t_wc, double d_c, const Material_Record *column,
                        double b_eff_t, double b_eff_c, FILE *list, int show, int extra);

// Check of the transverse stiffener plates when they are switched on; 1 on an error.
int Check_GK_Stiffeners(int on, Plate_Record *stiffener, FILE *list, int show);

// The printed supplementary web plates with the text of their weld line.
void Print_GK_Web_Plates(int n_s, const Plate_Record *web_plate, double a_s, const char *weld_text, FILE *list, int option);
