// Bolt group of a cover plate under eccentric in-plane shear (elastic method of EN 1993-1-8
// 3.12 for a fastener group): every bolt takes the shear share V/A' and the torsion share
// M'·r_i/I_p' perpendicular to its radius about the group's centroid.
#include "proof/bolt_group_shear.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"

// Finds the centroid and second moments of a point group and, from them, the share of two shear
// forces and a moment that one bolt takes, or the largest share in the group. The load is first
// moved to the centroid, where shear and torsion separate: shear is split by weight, the moment by
// weight times distance. The running values stay in locals and one group record, and the printing
// helpers receive finished figures, so listing does not alter the result. Without weights a bolt
// counts as 1; a group with n below 1 gives zeros.
void Calc_Point_Group_Centroid(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                               double* sum_w, double* I_y, double* I_z, double* I_p, int mode, double y_r,
                               double z_r)
{
    double sw = 0, sy = 0, sz = 0, iy = 0, iz = 0;
    double ys = 0, zs = 0;
    if (n >= 1) {
        for (int i = 0; i < n; i++) {
            double wi = w ? w[i] : 1.0;
            sw += wi;
            sy += wi * y[i];
            sz += wi * z[i];
        }
        // Weights summing to zero leave the plain sums: the shares of the caller then vanish.
        ys = sw > 0.001 ? sy / sw : sy;
        zs = sw > 0.001 ? sz / sw : sz;
        // Mode 0 refers the second moments to the centroid just found, which is why the points are
        // walked twice: the first loop has to finish before these distances exist.
        double yr = mode == 0 ? ys : mode == 1 ? 0.0 : y_r;
        double zr = mode == 0 ? zs : mode == 1 ? 0.0 : z_r;
        for (int i = 0; i < n; i++) {
            double wi = w ? w[i] : 1.0;
            // I_y collects the z distances and I_z the y distances. Points at z = -50 and +50 with
            // weight 1 give I_y = 5000 mm² about their centroid and, if both have the same y, I_z
            // = 0.
            iy += wi * (z[i] - zr) * (z[i] - zr);
            iz += wi * (y[i] - yr) * (y[i] - yr);
        }
    }
    if (y_s) *y_s = ys;
    if (z_s) *z_s = zs;
    if (sum_w) *sum_w = sw;
    if (I_y) *I_y = iy;
    if (I_z) *I_z = iz;
    if (I_p) *I_p = iy + iz;
}

namespace {

struct Group_Values {
    double y_s, z_s, A, I_y, I_z, I_p;
};

void Print_Group_Derivation(FILE* list, const Group_Values& g, double I, double V_y, double V_z, double M_x_s,
                            int weighted)
{
    const char* x = OLI_Times_Sign;
    Printf_OLI(list, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", OLI_Line_Prefix,
               g.y_s, g.z_s);
    Printf_OLI(list,
               "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
               "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
               OLI_Line_Prefix, x, g.A, I * 0.01);
    Printf_OLI(list,
               "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' = %.2lf kNm\n",
               OLI_Line_Prefix, V_y * 0.001, V_z * 0.001, M_x_s * 1e-6);
    if (!weighted)
        Printf_OLI(list,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r╬r = "
                   "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   OLI_Line_Prefix, x, x);
    else
        Printf_OLI(list,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                   "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = "
                   "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   OLI_Line_Prefix, x, x, x, x);
}

void Print_Point_Force(FILE* list, int k, double y_rel, double z_rel, double V_y, double V_z, double M_x_s,
                       double T_y, double T_z, double T)
{
    Printf_OLI(list, "%s%s %d: ╬t", OLI_Line_Prefix, "Punkt", k + 1);
    Printf_OLI(list, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k + 1, y_rel, k + 1, z_rel);
    // Without V_y and without moment at the centroid the y share is zero, so T equals the size of
    // T_z and one figure is enough. The next branch does the same for pure V_y; otherwise both
    // components and their resultant are listed.
    if (std::fabs(V_y) < 0.001 && std::fabs(M_x_s) < 0.001)
        Printf_OLI(list, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k + 1, k + 1, T * 0.001);
    else if (std::fabs(V_z) < 0.001 && std::fabs(M_x_s) < 0.001)
        Printf_OLI(list, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k + 1, k + 1, T * 0.001);
    else
        Printf_OLI(list, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k + 1,
                   T_y * 0.001, k + 1, T_z * 0.001, k + 1, T * 0.001);
}

} // namespace

double Calc_Bolt_Group_Eccentric_Shear(int n, const double* y, const double* z, const double* w, double V_y,
                                       double V_z, double M_x, double y_0, double z_0, int k, int moment_mode,
                                       double* T_y_k, double* T_z_k, double* M_not_carried, FILE* list,
                                       int derivation)
{
    // The component places are cleared before the early returns, so a caller reads zeros there and
    // not old values. If one of the two is null, k becomes -1 and the call answers with the
    // largest bolt force, which also keeps the loop from writing through a null pointer.
    if (T_y_k && T_z_k)
        *T_y_k = *T_z_k = 0;
    else
        k = -1;
    if (M_not_carried) *M_not_carried = 0;
    if (std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001) return 0;
    // A point index beyond the group names no bolt: nothing to give, nothing read past the arrays.
    if (n < 1 || k >= n) return 0;

    Group_Values g;
    Calc_Point_Group_Centroid(n, y, z, w, &g.y_s, &g.z_s, &g.A, &g.I_y, &g.I_z, &g.I_p, 0, 0, 0);
    double I = moment_mode == 1 ? g.I_z : moment_mode == 2 ? g.I_y : g.I_p;
    // Moves the load from (y_0, z_0) to the centroid. With V_z = 10000 N at y_0 = 100 mm and a
    // centroid at y = 40 mm, the moment grows by 60 * 10000 = 600000 N mm.
    double M_x_s = M_x + (g.z_s - z_0) * V_y + (y_0 - g.y_s) * V_z;

    double T_max = 0, T = 0, T_y = 0, T_z = 0, moment_lost = 0;
    int i_max = -1, lost_flag = 0;
    for (int i = 0; i < n; i++) {
        double wi = w ? w[i] : 1.0;
        double ty = 0, tz = 0, lost = 0;
        if (g.A > 0.001) {
            ty = wi * V_y / g.A;
            tz = wi * V_z / g.A;
        }
        if (I > 0.001) {
            // The two shares stand at right angles to the radius, hence the opposite signs. Four
            // bolts at ±50 mm in both directions have I_p = 20000 mm²; a moment of 1e6 N mm gives
            // the bolt at (50, 50) ty = -2500 N and tz = 2500 N, together about 3536 N.
            if (moment_mode != 1) ty -= wi * M_x_s * (z[i] - g.z_s) / I;
            if (moment_mode != 2) tz += wi * M_x_s * (y[i] - g.y_s) / I;
        } else if (std::fabs(M_x_s) > 0.001) {
            // All bolts at one point: the group takes the shear but no torsion.
            lost = M_x - M_x_s;
            lost_flag = 1;
        }
        double ti = std::sqrt(ty * ty + tz * tz);
        if (i == k) {
            *T_y_k = T_y = ty;
            *T_z_k = T_z = tz;
            T = ti;
            moment_lost = lost;
            break;
        }
        // The strict comparison keeps the first of several equally loaded bolts. i_max stays -1
        // while no force is above 0, so the listing tests T_max before it prints the bolt's
        // number.
        if (ti > T_max) {
            T_max = ti;
            i_max = i;
        }
        if (std::fabs(lost) > std::fabs(moment_lost)) moment_lost = lost;
    }
    if (k < 0) T = T_max;

    if (list) {
        if (derivation > 0 && moment_mode <= 0) Print_Group_Derivation(list, g, I, V_y, V_z, M_x_s, w != nullptr);
        if (k < 0) {
            if (T_max > 0.001)
                Printf_OLI(list, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                           OLI_Line_Prefix, i_max + 1, T_max * 0.001, n);
            else
                Printf_OLI(list, "%sMaximale Beanspruchung nicht ermittelbar %s\n", OLI_Line_Prefix,
                           Get_OLI_Mark_Red_Alert());
        } else {
            Print_Point_Force(list, k, y[k] - g.y_s, z[k] - g.z_s, V_y, V_z, M_x_s, T_y, T_z, T);
        }
        if (lost_flag) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                          "(n╬\\x╬r%sn╬\\z╬r < 2)",
                          moment_lost * 1e-6, OLI_Times_Sign);
            Print_OLI_Purple_Line(list, text);
        }
    }
    if (M_not_carried) *M_not_carried = moment_lost;
    return T;
}
