// Ribs welded into an I-section: a transverse, diagonal or triangular rib carrying a force into
// the member (slenderness, cross-sections at flange and web, welds), and a cap plate between the
// flanges (cross-section and welds). Forces in N, lengths in mm.
#pragma once

#include <cstdio>

#include "material/material.h"
#include "material/profile.h"

// Kinds of a rib; the force symbol is "c" for compression and triangular rib, "t", "d".
constexpr int RIB_COMPRESSION = 0;
constexpr int RIB_TENSION = 1;
constexpr int RIB_DIAGONAL = 2;
constexpr int RIB_TRIANGULAR = 3;

// Effective dimensions of a rib: width b_R, corner snip r_R, b_1 at the flange, length l_R,
// l_1 at the web, lever arms e_F and e_H; three_sided when the rib reaches both flanges.
struct Rib_Dimensions_Record {
    double b_R, r_R, b_1;
    double l_R, l_1;
    double e_F, e_H;
    int three_sided;
};

void Calc_Rib_Dimensions(const Profile_Record* profile, const Plate_Record* plate, double r_st,
                         Rib_Dimensions_Record* dims);

// Returns 1 when the rib cannot be verified (slenderness, a failed component or weld check, or
// dimensions that leave no weld or plate width; U_out is then -1), else 0. U_out receives the
// largest utilisation, web_share_out (may be null) the force left to the web. web_share_carrier
// (may be null) says on the web share's line where that force goes and where it is checked. member
// (may be null) names the member ("Stütze", "Träger") beside the flange values of a rolled profile.
// gate_U_out (may be null) receives the largest plain E/R (within a millionth above 1 counted as 1,
// a load against no resistance U_NO_RESISTANCE), which a gate choosing a model judges: U_out is the
// printed U, which a load printed above its resistance lifts to 1.001 even where E/R is counted as 1.
int Check_Rib_Connection(const Profile_Record* profile, int kind, int weld_method, double F, int n,
                         const Plate_Record* plate, double r_st, double a_f, double a_w, double phi, double gamma_M0,
                         double gamma_M2, double* U_out, double* web_share_out, FILE* list, int detail,
                         const char* web_share_carrier = nullptr, const char* member = nullptr,
                         double* gate_U_out = nullptr);

// Cap plate: kind 0 tension, 1 compression; butt_weld 1 for a full-penetration weld to the flange.
int Check_Rib_Welds(const Profile_Record* profile, int kind, int weld_method, double F, const Plate_Record* plate,
                    int butt_weld, double a_f, double a_w, double gamma_M0, double gamma_M2, double* U_out,
                    FILE* list, int detail, const char* member = nullptr);
