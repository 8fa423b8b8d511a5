// Building blocks of the effective cross-section method of a web panel.

#include "proof/effective_section.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "material/profile.h"
#include "material/profile_check.h"

// Supplies the single steps of a web panel check; the functions keep no state and hand results
// back by value, by pointer or in the profile. The class factor feeds the flange-induced buckling
// check, whose k < 0 test catches an unknown class. The panel tests belong before the stress step,
// which divides by the section values they examine. Thickening the web changes the caller's
// profile, so later steps see the new thickness.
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
    // Written as !(x > limit) so that a NaN is rejected too; both outputs are already zero here.
    if (!(t_w > 0.001) || !(A_fc > 0.001) || !(f_y > 0.001) || k < 0) return -1;
    *limit = k * E / f_y * std::sqrt(h_w * t_w / A_fc);
    *ratio = h_w / t_w;
    // With h_w = 1000, t_w = 10, A_fc = 2500, E = 210000, f_y = 235 and k = 0.55 the limit is
    // about 983 against a ratio of 100, so 0 is returned.
    if (*ratio > *limit && *ratio - *limit <= 0.001) *ratio = *limit;
    return *ratio > *limit ? 1 : 0;
}

int Calc_Effective_Section_Values(double A1, double z_s1, double I1, double h, double t_fo, double t_fu, double c_o,
                                  double c_u, double t_w, double d_w, double b_t, double b_eff_w, double b_e1,
                                  int top_compressed, Effective_Section_Values* v)
{
    *v = {};
    // Clamped at zero: a fully effective web removes nothing, and the results fall back to A1,
    // z_s1 and I1.
    const double L = std::max(0.0, d_w - b_t - b_eff_w);
    const double A_h = t_w * L;
    // With t_fo = 10, c_o = 5, b_e1 = 60 and L = 200 the centre lies 175 below the top.
    const double z_h = top_compressed ? t_fo + c_o + b_e1 + L / 2 : h - t_fu - c_u - b_e1 - L / 2;
    const double A_eff = A1 - A_h;
    if (!(A_eff > 0.001)) return 1;
    const double z_s_eff = (A1 * z_s1 - A_h * z_h) / A_eff;
    // Distance to the compressed edge, so W_y,eff belongs to that edge only.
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

double Calc_Buckling_Interaction(double eta1_bar, double eta1_lim, double eta3_bar)
{
    // The square also grows below eta3_bar = 0.5, so ask Is_Buckling_Interaction_Required first.
    // For 0.8, d² = 0.36.
    const double d = 2 * eta3_bar - 1;
    return Round_Utilisation(eta1_bar + (1 - eta1_lim) * d * d);
}

bool Thicken_Web_For_Plate_Buckling(Profile_Record* profile, int n, double t_s, FILE* list, int detail)
{
    if (n < 1) return false;
    const double t_w0 = profile->T_W;
    if (t_s < 0.001) t_s = t_w0;
    // Starts from the current T_W, so a second call without restoring it adds the plates again. 10
    // mm with two 8 mm plates gives 18 mm.
    profile->T_W = static_cast<float>(t_w0 + n * t_s / 2);
    Check_Profile(profile, nullptr, 0, "");
    if (list && detail >= 2)
        Printf_OLI(list, "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm "
                         "(analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
                   OLI_Line_Prefix, n, profile->T_W, OLI_Times_Sign);
    return true;
}

double Web_Thickness_With_One_Plate(double t_w, int plates, double t_s)
{
    if (plates < 1) return t_w;
    // Three 8 mm plates on a 10 mm web still give 18 mm.
    return t_w + (t_s < 0.001 ? t_w : t_s);
}

bool Is_Web_Panel_Determinable(const Profile_Record* profile, double a, FILE* list)
{
    const Profile_Record& p = *profile;
    const double h_w = p.H - p.T_FO - p.T_FU;
    if (p.A > 0.001 && p.I_Y > 0.001 && p.A_Vz > 0.001 && p.T_W > 0.001 && a > 0.001 && h_w > 0.001) return true;
    if (list)
        Printf_OLI(list, "%s%s\n", OLI_Line_Prefix,
                   Get_OLI_Text_Red("Beulfeld nicht ermittelbar (Querschnitt, Stegdicke oder Feldlänge)"));
    return false;
}

bool Print_No_Buckling_Danger(const Profile_Record* profile, double N, double M, double V, FILE* list, int detail)
{
    const Profile_Record& p = *profile;
    // Z_S counts from the top, so the lever arm is negative here and a positive M relieves the top
    // flange.
    const double s_o = N / p.A + M / p.I_Y * (p.T_FO / 2 - p.Z_S);
    const double s_u = N / p.A + M / p.I_Y * (p.H - p.Z_S - p.T_FU / 2);
    const double tau = std::fabs(V) / p.A_Vz;
    // Signed comparison: tension of any size passes, while shear counts in either direction.
    if (!(s_o < 0.001 && s_u < 0.001 && tau < 0.001)) return false;
    if (list) {
        Printf_OLI(list, "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf N/mm²  ê  "
                         "keine Beulgefahr %s\n",
                   OLI_Line_Prefix, s_o, s_u, tau, Get_OLI_Mark_Blue_Alert());
        if (detail >= 1) Add_OLI_Para_Space(0.3);
    }
    return true;
}
