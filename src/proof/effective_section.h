// Effective cross-section method of a web panel ("Verfahren der wirksamen Querschnittsflächen",
// EN 1993-1-5 4, 5, 7 and 8): flange-induced web buckling, the section values of the section with
// effective flanges and its ineffective web zone, and the M-V interaction. Lengths mm, N, N mm.
#pragma once

#include <cstdio>

// Factor k of EN 1993-1-5 8(1) for the cross-section class: 0.3 where plastic rotation is used
// (class 1), 0.4 for the plastic moment resistance (class 2), 0.55 for the elastic moment
// resistance (classes 3 and 4). -1 for a class outside 1 to 4 (not determinable).
double Get_Flange_Induced_Buckling_K(int section_class);

// h_w / t_w <= k E / f_y sqrt(A_w / A_fc) with A_w = h_w t_w; a ratio above the limit by at most
// 0.001 is set to the limit. Returns 0 when excluded, 1 when flange-induced buckling cannot be
// excluded, -1 when it cannot be determined (t_w, A_fc, f_y not positive or k < 0).
int Check_Flange_Induced_Buckling(double h_w, double t_w, double A_fc, double E, double f_y, double k, double* ratio,
                                  double* limit);

struct Effective_Section_Values {
    double A_eff, z_s_eff, I_y_eff, W_y_eff;
    double L, A_h, z_h;   // ineffective web zone: length, area, centre from the top
};

// The section with effective flanges (A1, z_s1 from the top, I1) less the ineffective web zone of
// length L = d_w - b_t - b_eff_w, which starts b_e1 below the compressed web edge (the top edge at
// t_fo + c_o when top_compressed, else the bottom edge at h - t_fu - c_u). I_y,eff is taken about
// the centroid z_s,eff of the effective section. Returns 1 and leaves zeros when A_eff <= 0 or
// the edge distance of W_y,eff is zero.
int Calc_Effective_Section_Values(double A1, double z_s1, double I1, double h, double t_fo, double t_fu, double c_o,
                                  double c_u, double t_w, double d_w, double b_t, double b_eff_w, double b_e1,
                                  int top_compressed, Effective_Section_Values* v);

// The interaction of EN 1993-1-5 7.1(1) is needed only for eta3_bar = V_Ed / V_bw,Rd above 0.5
// (taken with the 0.001 tolerance: 0.501 still counts as 0.5).
bool Is_Buckling_Interaction_Required(double eta3_bar);
// eta1_bar + (1 - eta1_lim)(2 eta3_bar - 1)², a value within a millionth above 1 becoming 1
// (Round_Utilisation): any larger excess is kept and fails.
double Calc_Buckling_Interaction(double eta1_bar, double eta1_lim, double eta3_bar);

struct Profile_Record;

// Effective cross-section method of one web panel of length a under N, M, V (N, N mm, compression
// positive): effective widths of the compressed flanges and the web (EN 1993-1-5 4.4), flange-
// induced web buckling (8), N_Rd and M_Rd of the effective section (4.6), shear buckling (5) and
// the M-V interaction (7.1). n web plates of thickness t_s (t_w0 when below 0.001 mm) thicken the
// web by n t_s / 2 for plate buckling and by t_s for shear buckling; the profile is restored before
// return. *result is the largest utilisation, -1 when the panel cannot be verified (no effective
// width, class not determinable, no compression flange, flange-induced buckling not excluded) or a
// section value cannot be determined. With a list and detail >= 1 the sketch switch draws the
// effective section. Returns 1 when the panel cannot be verified, else 0.
int Calc_Effective_Area_Method(Profile_Record* profile, int n, int plate_buckling, double t_s, double a, double N,
                               double M, double V, double gamma_M0, double gamma_M1, int shear_buckling,
                               double* result, FILE* list, int detail, int sketch);

// Shared steps of the two methods of a web panel.
// Web plates for plate buckling: n plates of thickness t_s (t_w0 below 0.001 mm) thicken the web
// to t_w0 + n t_s / 2 (single precision) with recomputed section values; false when n < 1.
bool Thicken_Web_For_Plate_Buckling(Profile_Record* profile, int n, double t_s, FILE* list, int detail);
// Web thickness for shear: t_w plus one web plate of t_s (t_w when t_s is below 0.001 mm); more
// plates count once (EN 1993-1-8 6.2.6.1(6)). t_w without plates.
double Web_Thickness_With_One_Plate(double t_w, int plates, double t_s);
// False, with the red "nicht ermittelbar" line, when A, I_y, A_vz, t_w, h_w or the panel length a
// is not positive (nothing to divide by).
bool Is_Web_Panel_Determinable(const Profile_Record* profile, double a, FILE* list);
// True, with "keine Beulgefahr", when the stresses at the flange centre lines (compression
// positive) and tau = |V| / A_vz are all below 0.001 N/mm².
bool Print_No_Buckling_Danger(const Profile_Record* profile, double N, double M, double V, FILE* list, int detail);
