// Building blocks of the effective cross-section method of a web panel.

#include "proof/effective_section.h"

#include <algorithm>
#include <cmath>

double Get_Flange_Induced_Buckling_K(int section_class)
{
    switch (section_class) {
    case 1: return 0.3;
    case 2: return 0.4;
    case 3:
    case 4: return 0.55;
    default: return -1.0;
    }
}

int Check_Flange_Induced_Buckling(double h_w, double t_w, double A_fc, double E, double f_y, double k, double* ratio,
                                  double* limit)
{
    *ratio = 0.0;
    *limit = 0.0;
    if (!(t_w > 0.001) || !(A_fc > 0.001) || !(f_y > 0.001) || k < 0) return -1;
    *limit = k * E / f_y * std::sqrt(h_w * t_w / A_fc);
    *ratio = h_w / t_w;
    if (*ratio > *limit && *ratio - *limit <= 0.001) *ratio = *limit;
    return *ratio > *limit ? 1 : 0;
}

int Calc_Effective_Section_Values(double A1, double z_s1, double I1, double h, double t_fo, double t_fu, double c_o,
                                  double c_u, double t_w, double d_w, double b_t, double b_eff_w, double b_e1,
                                  int top_compressed, Effective_Section_Values* v)
{
    *v = {};
    const double L = std::max(0.0, d_w - b_t - b_eff_w);
    const double A_h = t_w * L;
    const double z_h = top_compressed ? t_fo + c_o + b_e1 + L / 2 : h - t_fu - c_u - b_e1 - L / 2;
    const double A_eff = A1 - A_h;
    if (!(A_eff > 0.001)) return 1;
    const double z_s_eff = (A1 * z_s1 - A_h * z_h) / A_eff;
    const double e = top_compressed ? z_s_eff : h - z_s_eff;
    if (!(std::fabs(e) > 0.001)) return 1;
    // About the centroid of the effective section itself: the zone taken out about the centroid of
    // the section with effective flanges, then the parallel-axis step to z_s,eff.
    const double I_eff = I1 - t_w * L * L * L / 12 - A_h * (z_s1 - z_h) * (z_s1 - z_h) -
                         A_eff * (z_s_eff - z_s1) * (z_s_eff - z_s1);
    *v = {A_eff, z_s_eff, I_eff, I_eff / e, L, A_h, z_h};
    return 0;
}

bool Is_Buckling_Interaction_Required(double eta3_bar) { return eta3_bar > 0.501; }

double Round_Buckling_Utilisation(double eta) { return eta > 1.0 && eta < 1.001 ? 1.0 : eta; }

double Calc_Buckling_Interaction(double eta1_bar, double eta1_lim, double eta3_bar)
{
    const double d = 2 * eta3_bar - 1;
    return Round_Buckling_Utilisation(eta1_bar + (1 - eta1_lim) * d * d);
}
