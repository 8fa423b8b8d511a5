// Ribs and cap plates welded into an I-section. The rib force enters at the flange with the
// eccentricity e_F and is held at the web by the couple H = e_F F / e_H; both cross-sections
// are checked with the von Mises resultant and the welds by EN 1993-1-8 4.5.3.
#include "method/rib_proof.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/quoted.h"
#include "base/utilisation_rule.h"
#include "component/gk19_weld.h"
#include "component/gk9_plate.h"
#include "fastener/weld_conn.h"
#include "joint/load_case_results.h"
#include "material/gamma_m.h"
#include "sectioncheck/classify.h"

namespace {

const char* Force_Symbol(int kind)
{
    return kind == RIB_TENSION ? "t" : kind == RIB_DIAGONAL ? "d" : "c";
}

// The utilisations of a rib's proofs. printed: the largest U its lines print, which the verdict
// carries on; a load printed above its resistance has at least 1.001 there. plain: the largest
// E/R by the plain rule (within a millionth above 1 it is 1), which a gate choosing a model judges.
struct Rib_Utilisation {
    double printed = 0, plain = 0;
};

void Take_Utilisation(Rib_Utilisation* U, double printed, double plain)
{
    U->printed = std::max(U->printed, printed);
    U->plain = std::max(U->plain, plain);
}

// The proof line of one cross-section or weld; unit "kN" or "kN/cm" with its scale. A load against
// a resistance of nothing fails; no load gives no line and adds nothing to U.
void Print_Proof_Line(FILE* list, double F_Ed, double F_Rd, const char* unit, double scale, Rib_Utilisation* U)
{
    if (F_Ed <= 0.001) return;
    if (list) {
        const Proof_Relation p = Get_Proof_Relation(F_Ed, F_Rd, scale, 2, 2);
        Printf_OLI(list, "%sF╬\\Ed╬r = %.*lf %s  %s  F╬\\Rd╬r = %.*lf %s  ê  U = %s\n", OLI_Line_Prefix, p.E_decimals,
                   F_Ed * scale, unit, p.sign, p.R_decimals, F_Rd * scale, unit, p.text.c_str());
    }
    Take_Utilisation(U, Get_Proof_Verdict(F_Ed, F_Rd, scale, 2, 2).U, F_Rd <= 0.001 ? U_NO_RESISTANCE : Ratio_Utilisation(F_Ed, F_Rd));
}

// width: the plate width the cross-section check takes, named after the heading (symbol and value;
// none for the welds, whose line forces name it).
void Print_Part_Heading(FILE* list, int detail, const char* what, const char* where, const char* width_symbol = nullptr,
                        double width = 0.0)
{
    if (!list) return;
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    if (detail >= 1) Printf_OLI(list, "╬_");
    Printf_OLI(list, "%s%s", what, where);
    if (detail >= 1 && width_symbol) Printf_OLI(list, "╬r  (Breite b = %s = %.1lf mm)", width_symbol, width);
    Printf_OLI(list, detail <= 0 ? ":  " : "\n");
}

// Basic component 9 for a plate b x t: tension, compression (class, effective width b) or shear.
int Calc_Plate_Resistance(const Material_Record* material, double b, double t, int mode, int cls, double gamma_M0,
                          double gamma_M2, double* F_Rd, FILE* list, int detail)
{
    GK9_Plate_Record p;
    Init_GK9_Plate(&p);
    Copy_Material(material, &p.Material);
    p.Gamma_M0 = gamma_M0;
    p.Gamma_M2 = gamma_M2;
    p.T = t;
    p.B = p.B_Net = b;
    p.Check_Tension = mode == 0;
    p.Check_Compression = mode == 1;
    p.Check_Shear = mode == 2;
    p.Class = cls < 1 ? 1 : cls;
    p.B_Eff = b;
    if (Check_GK9_Plate(&p, list, 0, 0)) {
        *F_Rd = 0;
        return 1;
    }
    const int err = Calc_GK9_Plate(&p, list, detail - 1);
    *F_Rd = mode == 0 ? p.N_T_Rd : mode == 1 ? p.N_C_Rd : p.V_Rd;
    return err ? 1 : 0;
}

// One group of two fillet welds with line forces (N/mm) normal and parallel to the weld axis; a
// full-penetration butt weld (butt) carries its normal line force as sigma_perp alone.
struct Weld_Group_Load {
    double a;
    double f_normal, f_parallel;   // directional method
    double f_simplified;           // simplified method
    const Material_Record* member;
    double t_member;
    const Plate_Record* plate;
    int butt;
};

int Calc_Weld_Group_Directional(const Weld_Group_Load& w, double gamma_M2, Rib_Utilisation* U, FILE* list, int detail)
{
    Weld_Conn_Record c;
    Init_Weld_Conn(&c);
    Gamma_M_Record gamma;
    Init_Gamma_M(&gamma);
    gamma.Gamma_M2 = gamma_M2;
    c.Gamma_M = &gamma;
    c.Weld.Type = WELD_FILLET;
    c.Weld.A = w.a;
    c.Side = 1;
    Copy_Material(w.member, &c.Plate_1.Material);
    c.Plate_1.T = w.t_member;
    c.Plate_2 = *w.plate;
    c.Proofs = 1;
    c.Load_Kind = 1;
    c.Options = WC_OPT_DIRECTIONAL;
    if (w.butt) {
        // The weld connection takes line forces in N/m.
        c.F_Sigma_Perp = w.f_normal * 1000.0;
        c.F_Tau_Par = w.f_parallel * 1000.0;
    } else {
        Set_Fillet_Line_Forces(&c, w.f_normal, w.f_parallel);
    }
    const int err = Calc_Weld_Conn(&c, list, detail - 1, 0, "");
    if (!err) Take_Utilisation(U, Round_Utilisation(c.U_Max), Round_Utilisation(c.U_Max));
    return err;
}

int Calc_Weld_Group_Simplified(const Weld_Group_Load& w, double gamma_M2, Rib_Utilisation* U, FILE* list, int detail)
{
    GK19_Weld_Record g;
    Init_GK19_Weld(&g);
    g.Gamma_M2 = gamma_M2;
    g.Weld.Type = WELD_FILLET;
    g.Weld.A = w.a;
    g.Side = 1;
    g.Method = 0;
    Copy_Material(w.member, &g.Plate_1.Material);
    g.Plate_1.T = w.t_member;
    g.Plate_2 = *w.plate;
    if (Check_GK19_Weld(&g, list, 0, 0)) return 1;
    if (list && detail >= 3) Printf_OLI(list, "%s╬HNachweis\n", OLI_Line_Prefix);
    if (Calc_GK19_Weld(&g, list, detail - 1)) return 1;
    // F_w,Rd of one weld without length is a line force in N/m.
    Print_Proof_Line(list, w.f_simplified, g.F_w_Rd * 0.001, "kN/cm", 0.01, U);
    return 0;
}

// What the directional method takes of a fillet weld group: the normal line force on the throat
// at 45° as sigma_perp and tau_perp alike (EN 1993-1-8 4.5.3.2), reduced by a contact share below
// 1; with detail 1, where the weld connection prints only its proof lines, the throat stresses.
void Print_Fillet_Throat(FILE* list, int detail, const Weld_Group_Load& w, double contact)
{
    if (!list || detail < 1 || w.butt) return;
    const char* P = OLI_Line_Prefix;
    const char* s = OLI_Perpendicular_Sign;
    const double f_throat = w.f_normal / std::sqrt(2.0);
    if (w.f_normal > 0.001) {
        Printf_OLI(list, "%sNahtfläche unter 45°:  F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r) = ", P, s, s);
        if (contact < 1.0) Printf_OLI(list, "%.2lf%s", contact, OLI_Times_Sign);
        Printf_OLI(list, "F╬\\%s,Ed╬r / 2╬/1/2╬r = %.2lf kN/cm\n", s, f_throat * 0.01);
    }
    if (detail != 1 || w.a <= 0.1) return;
    Printf_OLI(list, "%sSpannungen auf der wirksamen Nahtfläche:  ", P);
    if (w.f_normal > 0.001) {
        Printf_OLI(list, "╠╬\\%s╬r = Í╬\\%s╬r = %.2lf N/mm²", s, s, f_throat / w.a);
        if (w.f_parallel > 0.001) Printf_OLI(list, ",  ");
    }
    if (w.f_parallel > 0.001) Printf_OLI(list, "Í╬\\%s╬r = %.2lf N/mm²", OLI_Parallel_Sign, w.f_parallel / w.a);
    Printf_OLI(list, "\n");
}

// One weld group by the directional (weld_method 1) or the simplified method; throat_detail is
// the detail of the throat forces' lines, which the cap plate prints at every detail.
int Check_Weld_Group(const Weld_Group_Load& w, int weld_method, double contact, double gamma_M2, Rib_Utilisation* U,
                     FILE* list, int detail, int throat_detail)
{
    if (weld_method != 1) return Calc_Weld_Group_Simplified(w, gamma_M2, U, list, detail);
    Print_Fillet_Throat(list, throat_detail, w, contact);
    return Calc_Weld_Group_Directional(w, gamma_M2, U, list, detail);
}

// Where the corner snipe r_R of the rib comes from: given, or cut clear of the section's root
// radius (rolled) or of its web-to-flange weld (welded) with 1.5 times that size, or none.
void Print_Snipe(FILE* list, const Profile_Record* p, double r_st, const Rib_Dimensions_Record& d)
{
    const char* X = OLI_Times_Sign;
    if (r_st > 0.001) Printf_OLI(list, "r╬\\R╬r = r╬\\st╬r = %.1lf mm (Eckausschnitt, Eingabe)", d.r_R);
    else if (r_st < -0.001) Printf_OLI(list, "r╬\\R╬r = 0 (ohne Eckausschnitt)");
    else if (p->Rolled)
        Printf_OLI(list, "r╬\\R╬r = 1.5%sr = %.1lf mm (Eckausschnitt zum Freihalten der Ausrundung r = %.1lf mm)", X, d.r_R, p->R);
    else
        Printf_OLI(list, "r╬\\R╬r = 1.5%s2╬/1/2╬r%sa = %.1lf mm (Eckausschnitt zum Freihalten der Halsnaht a = %.1lf mm)", X, X,
                   d.r_R, p->A_O);
}

// The rib's width b_R: the stiffener's b_st, or the largest width the flanges leave. Printed with
// the decimals every other line gives b_st (127.25 mm, not 127.2 mm here and 127.25 mm there).
void Print_Rib_Width(FILE* list, const Plate_Record* plate, const Rib_Dimensions_Record& d)
{
    if (plate->B < 0.1) Printf_OLI(list, "b╬\\R╬r = %.2lf mm (maximale Breite)", d.b_R);
    else Printf_OLI(list, "b╬\\R╬r = b╬\\st╬r = %.2lf mm", d.b_R);
}

// Lever arm e_F of the rib force at the flange: the middle of the width b_1 welded to the flange.
void Print_Lever_F(FILE* list, const Rib_Dimensions_Record& d, bool values)
{
    if (values) {
        Printed_Term t[2] = {{d.b_R, 2}, {d.b_1, 2}};
        Choose_Term_Decimals(2, t, [](const double* v) { return v[0] - v[1] / 2; }, d.e_F, 1);
        Printf_OLI(list, "e╬\\F╬r = b╬\\R╬r - b╬\\1╬r/2 = %.*lf - %.*lf/2 = %.1lf mm", t[0].decimals, d.b_R, t[1].decimals, d.b_1,
                   d.e_F);
    }
    else
        Printf_OLI(list, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm", OLI_Times_Sign, d.e_F);
}

// Lever arm e_H of the couple H at the web: the rib's length (three-sided), or its length less a
// third of the weld at the web (two-sided); with values the rib's length is traced to the member.
void Print_Lever_H(FILE* list, const Profile_Record* p, const Rib_Dimensions_Record& d, bool values)
{
    if (!d.three_sided) {
        Printf_OLI(list, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = ");
        if (values) {
            Printed_Term t[2] = {{d.l_R, 1}, {d.l_1, 1}};
            Choose_Term_Decimals(2, t, [](const double* v) { return v[0] - v[1] / 3; }, d.e_H, 1);
            Printf_OLI(list, "%.*lf - %.*lf/3 = ", t[0].decimals, d.l_R, t[1].decimals, d.l_1);
        }
        Printf_OLI(list, "%.1lf mm", d.e_H);
        return;
    }
    Printf_OLI(list, "e╬\\H╬r = l╬\\R╬r = ");
    // A rib between both flanges as long as the member's web between them: that height it is.
    if (values && std::fabs(d.l_R - (p->H - p->T_FO - p->T_FU)) < 0.01) {
        Printed_Term t[3] = {{p->H, 1}, {p->T_FO, 1}, {p->T_FU, 1}};
        if (std::fabs(p->T_FO - p->T_FU) < 0.001) {
            Choose_Term_Decimals(2, t, [](const double* v) { return v[0] - 2 * v[1]; }, d.e_H, 1);
            Printf_OLI(list, "h - 2%st╬\\f╬r = %.*lf - 2%s%.*lf = ", OLI_Times_Sign, t[0].decimals, p->H, OLI_Times_Sign,
                       t[1].decimals, p->T_FO);
        } else {
            Choose_Term_Decimals(3, t, [](const double* v) { return v[0] - v[1] - v[2]; }, d.e_H, 1);
            Printf_OLI(list, "h - t╬\\f,o╬r - t╬\\f,u╬r = %.*lf - %.*lf - %.*lf = ", t[0].decimals, p->H, t[1].decimals, p->T_FO,
                       t[2].decimals, p->T_FU);
        }
    }
    Printf_OLI(list, "%.1lf mm", d.e_H);
}

void Print_Dimensions(FILE* list, const Profile_Record* p, const Plate_Record* plate, double r_st,
                      const Rib_Dimensions_Record& d)
{
    const char* P = OLI_Line_Prefix;
    Printf_OLI(list, "%s", P);
    Print_Rib_Width(list, plate, d);
    Printf_OLI(list, ",  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", d.b_1);
    Print_Lever_F(list, d, false);
    Printf_OLI(list, "  mit  ");
    Print_Snipe(list, p, r_st, d);
    Printf_OLI(list, "\n");
    if (!d.three_sided) {
        Printf_OLI(list, "%szweiseitiger Rippenanschluss:\n", P);
        Printf_OLI(list, "%s", P);
        Printf_OLI(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", d.l_R);
        Printf_OLI(list, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", d.l_1);
        Print_Lever_H(list, p, d, false);
        Printf_OLI(list, ",  ");
    } else {
        Printf_OLI(list, "%sdreiseitiger Rippenanschluss:\n", P);
        Printf_OLI(list, "%s", P);
        if (plate->L < 0.1) Printf_OLI(list, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", OLI_Times_Sign, d.l_R);
        else Printf_OLI(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", d.l_R);
        Printf_OLI(list, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  ", OLI_Times_Sign, d.l_1);
        Print_Lever_H(list, p, d, false);
        Printf_OLI(list, ",  ");
    }
    Printf_OLI(list, "t╬\\R╬r = %.1lf mm", plate->T);
    Printf_OLI(list, "\n");
}

// What the share (b_f - 2 r - t_w)/b_f of a rolled member's flange force is formed from, on a line
// of its own: the flange width, the root radius and the web of the member named.
void Print_Flange_Share_Values(FILE* list, const Profile_Record& p, const char* member)
{
    Printf_OLI(list, "%s  mit  b╬\\f╬r = %.1lf mm,  r = %.1lf mm,  t╬\\w╬r = %.1lf mm", OLI_Line_Prefix, p.B_FU, p.R, p.T_W);
    char name[sizeof p.Name + 1];
    Copy_String_Trimmed(p.Name, name, sizeof name, Trim_Leading | Trim_Trailing);
    if (member) Printf_OLI(list, name[0] ? "  (%s %s)" : "  (%s)", member, name);
    Printf_OLI(list, "\n");
}

} // namespace

void Calc_Rib_Dimensions(const Profile_Record* p, const Plate_Record* plate, double r_st, Rib_Dimensions_Record* d)
{
    const double h_w = p->H - p->T_FO - p->T_FU;
    d->b_R = plate->B >= 0.1 ? plate->B : std::max(0.0, (std::min(p->B_FO, p->B_FU) - p->T_W) / 2);
    if (r_st > 0.001) d->r_R = r_st;
    // No snip given: the rib clears the root radius, or the corner weld (leg a sqrt 2) with 1.5 times.
    else d->r_R = p->Rolled ? 1.5 * p->R : 2.121320343559643 * p->A_O;
    if (r_st < -0.001) d->r_R = 0;
    d->b_1 = d->b_R - d->r_R;
    d->l_R = plate->L >= 0.1 ? plate->L : h_w;
    d->three_sided = d->l_R > 0.001 && d->l_R < h_w - 0.001 ? 0 : 1;
    d->e_F = d->b_R - 0.5 * d->b_1;
    if (!d->three_sided) {
        d->l_1 = d->l_R - d->r_R;
        d->e_H = d->l_R - d->l_1 / 3;
    } else {
        d->l_1 = d->l_R - 2 * d->r_R;
        d->e_H = d->l_R;
    }
}

int Check_Rib_Connection(const Profile_Record* profile, int kind, int weld_method, double F, int n,
                         const Plate_Record* plate, double r_st, double a_f, double a_w, double phi, double gamma_M0,
                         double gamma_M2, double* U_out, double* web_share_out, FILE* list, int detail,
                         const char* web_share_carrier, const char* member, double* gate_U_out)
{
    const char* P = OLI_Line_Prefix;
    const char* X = OLI_Times_Sign;
    const char* sym = Force_Symbol(kind);
    const Profile_Record& p = *profile;
    *U_out = 0;
    if (gate_U_out) *gate_U_out = 0;
    if (web_share_out) *web_share_out = 0;

    Rib_Dimensions_Record d;
    Calc_Rib_Dimensions(profile, plate, r_st, &d);
    const double t_R = plate->T;
    if (n < 1) n = 1;

    // 2. Forces: on a rolled section only the flange outside the root radii feeds the rib.
    double F_rib = F / n;
    if (p.Rolled && p.B_FU > 0.001) F_rib *= (p.B_FU - 2 * p.R - p.T_W) / p.B_FU;
    const double web_share = std::max(0.0, F - n * F_rib);
    if (web_share_out) *web_share_out = web_share;

    const double indent = Get_OLI_Para_Indent();
    if (list) {
        // The model of the check: the weld method, and (with the dimensions) how the rib is connected.
        if (detail >= 1 && (a_f > 0.1 || a_w > 0.1))
            Printf_OLI(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", P,
                       weld_method == 1 ? "richtungsbezogenen" : "vereinfachten");
        Printf_OLI(list, "%s", P);
        Printf_OLI(list, "╬_");
        if (detail >= 2) Printf_OLI(list, "Abmessungen, Hebelarme, ");
        Printf_OLI(list, "Kräfte");
        if (n > 1) Printf_OLI(list, " je Rippe");
        Printf_OLI(list, "\n");
        if (detail >= 2) {
            Add_OLI_Para_Indent(0.3);
            Print_Dimensions(list, profile, plate, r_st, d);
        }
    }
    // Plate widths and weld lengths that vanish leave the rib without a load path.
    if (d.b_1 <= 0.001 || d.l_1 <= 0.001 || d.e_H <= 0.001 || t_R <= 0.001) {
        if (list) {
            Printf_OLI(list, "%sRippenanschluss nicht ermittelbar (b╬\\1╬r = %.1lf mm, l╬\\1╬r = %.1lf mm) %s\n", P,
                       d.b_1, d.l_1, Get_OLI_Mark_Red_Alert());
            Set_OLI_Para_Indent(indent);
        }
        *U_out = -1.0;
        if (gate_U_out) *gate_U_out = -1.0;
        return 1;
    }
    const double H = d.e_F * F_rib / d.e_H;
    if (list && detail >= 1) {
        Printf_OLI(list, "%sF = ", P);
        if (n > 1) Printf_OLI(list, "%.1lf%s", 1.0 / n, X);
        Printf_OLI(list, "F╬\\%s,Ed╬r", sym);
        if (p.Rolled) Printf_OLI(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", X, X);
        Printf_OLI(list, " = %.2lf kN", F_rib * 0.001);
        Printf_OLI(list, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN", X, H * 0.001);
        Printf_OLI(list, "\n");
        if (p.Rolled) Print_Flange_Share_Values(list, p, member);
        // The lever arms are listed with the dimensions from detail 2 on; below, here with H.
        if (detail < 2) {
            Printf_OLI(list, "%s  ", P);
            Print_Rib_Width(list, plate, d);
            Printf_OLI(list, ",  ");
            Print_Lever_F(list, d, true);
            Printf_OLI(list, ",  ");
            Print_Lever_H(list, profile, d, true);
            Printf_OLI(list, "\n");
        }
        if (web_share > 0.1) {
            Printf_OLI(list, "%sSteglastanteil F╬\\%s,Ed╬r - %d%sF = %.2lf kN", P, sym, n, X, web_share * 0.001);
            if (web_share_carrier) Printf_OLI(list, ": %s", web_share_carrier);
            Printf_OLI(list, "\n");
        }
        // The widths the checks below take, with the snipe that the width at the flange loses.
        if (detail < 2) {
            // The simplified method names the connection over its own weld forces below.
            if (weld_method == 1)
                Printf_OLI(list, "%s%s Rippenanschluss:\n", P, d.three_sided ? "dreiseitiger" : "zweiseitiger");
            Printed_Term t[2] = {{d.b_R, 2}, {d.r_R, 2}};
            Choose_Term_Decimals(2, t, [](const double* v) { return v[0] - v[1]; }, d.b_1, 2);
            Printf_OLI(list, "%sb╬\\1╬r = b╬\\R╬r - r╬\\R╬r = %.*lf - %.*lf = %.2lf mm,  l╬\\1╬r = l╬\\R╬r - %s%sr╬\\R╬r = %.1lf mm\n",
                       P, t[0].decimals, d.b_R, t[1].decimals, d.r_R, d.b_1, d.three_sided ? "2" : "", d.three_sided ? X : "", d.l_1);
            Printf_OLI(list, "%smit  ", P);
            Print_Snipe(list, profile, r_st, d);
            Printf_OLI(list, "\n");
        }
    }

    // 4. Slenderness of a compressed rib (EN 1993-1-5 9.1, outstand c/t).
    int cls = 1;
    if (kind != RIB_TENSION) {
        const double c = d.three_sided ? d.b_R : std::min(d.b_R, d.l_R);
        if (Check_Stiffener_CT(c, t_R, plate->Material.Fy, 0, F_rib, gamma_M0, list, detail)) {
            if (list) Set_OLI_Para_Indent(indent);
            return 1;
        }
        cls = Check_Plate_CT(CT_KIND_OUTSTAND, d.b_R, t_R, plate->Material.Fy, F_rib, gamma_M0, nullptr, 0);
        if (cls == 4 && list)
            Printf_OLI(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P, Get_OLI_Mark_Red_Alert());
    }
    // 5. The weld cannot be wrapped round a rib wider than the flange outstand less the weld.
    if (list && detail >= 1 && r_st > 0.001) {
        const double b_lim = std::max(0.0, (std::min(p.B_FO, p.B_FU) - p.T_W) / 2) - std::sqrt(2.0) * a_f;
        if (plate->B < 0.1 || d.b_R > b_lim + 0.001)
            Printf_OLI(list,
                       "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n",
                       P, b_lim, Get_OLI_Mark_Blue_Alert());
    }

    int err = 0;
    Rib_Utilisation U;
    const char* at_flange = kind == RIB_TRIANGULAR ? " an der Stütze" : " am Flansch";
    const char* at_web = kind == RIB_TRIANGULAR ? " am Träger" : " am Steg";
    const int compression_mode = kind == RIB_TENSION ? 0 : 1;

    // 6. Cross-section at the flange.
    Print_Part_Heading(list, detail, "Querschnitt", at_flange, "b╬\\1╬r", d.b_1);
    if (list && detail >= 2) Add_OLI_Para_Indent(0.3);
    double F_Rd = 0;
    err |= Calc_Plate_Resistance(&plate->Material, d.b_1, t_R, compression_mode, cls, gamma_M0, gamma_M2, &F_Rd, list,
                                 detail);
    double F_Ed = std::sqrt(F_rib * F_rib + 3 * H * H);
    if (list && detail >= 1)
        Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n", P, X, F_Ed * 0.001);
    Print_Proof_Line(list, F_Ed, F_Rd, "kN", 0.001, &U);
    if (list && detail >= 2) Add_OLI_Para_Indent(-0.3);

    // 7. Cross-section at the web: shear when three-sided, else the resultant of F and H.
    Print_Part_Heading(list, detail, "Querschnitt", at_web, "l╬\\1╬r", d.l_1);
    if (list && detail >= 2) Add_OLI_Para_Indent(0.3);
    if (d.three_sided) {
        err |= Calc_Plate_Resistance(&plate->Material, d.l_1, t_R, 2, cls, gamma_M0, gamma_M2, &F_Rd, list, detail);
        F_Ed = F_rib;
        if (list && detail >= 1) Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", P, F_Ed * 0.001);
    } else {
        err |= Calc_Plate_Resistance(&plate->Material, d.l_1, t_R, compression_mode, cls, gamma_M0, gamma_M2, &F_Rd,
                                     list, detail);
        F_Ed = std::sqrt(3 * F_rib * F_rib + H * H);
        if (list && detail >= 1)
            Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n", P, X, F_Ed * 0.001);
    }
    Print_Proof_Line(list, F_Ed, F_Rd, "kN", 0.001, &U);
    if (list && detail >= 2) Add_OLI_Para_Indent(-0.3);

    // 9./10. Welds; a compression stiffener passes the contact share phi by direct bearing.
    const double contact = kind == RIB_COMPRESSION && 1 - phi > 0.001 && 1 - phi < 0.999 ? 1 - phi : 1.0;
    struct Group {
        double a;
        const char* where;
        int at_flange;
    } groups[2] = {{a_f, at_flange, 1}, {a_w, at_web, 0}};
    for (const Group& g : groups) {
        if (g.a <= 0.1) continue;
        const double len = g.at_flange ? d.b_1 : d.l_1;
        Weld_Group_Load w{};
        w.a = g.a;
        w.member = &p.Material;
        w.t_member = g.at_flange ? p.T_FU : p.T_W;
        w.plate = plate;
        Print_Part_Heading(list, detail, "Schweißnähte", g.where);
        if (list && detail >= 2) Add_OLI_Para_Indent(0.3);
        if (weld_method == 1) {
            if (list && detail >= 2) Printf_OLI(list, "%sKehlnaht mit a = %.1lf mm\n", P, g.a);
            if (g.at_flange) {
                w.f_normal = F_rib / (2 * len);
                w.f_parallel = H / (2 * len);
            } else if (!d.three_sided) {
                w.f_normal = H / (2 * len);
                w.f_parallel = F_rib / (2 * len);
            } else {
                w.f_parallel = F_rib / (2 * len);
            }
            if (list && detail >= 1) {
                if (g.at_flange)
                    Printf_OLI(list,
                               "%sBemessungsgrößen:  F╬\\%s,Ed╬r = F / (2%sb╬\\1╬r) = %.2lf kN/cm,  F╬\\Ed╬r(Í╬\\%s╬r)"
                               " = H / (2%sb╬\\1╬r) = %.2lf kN/cm",
                               P, OLI_Perpendicular_Sign, X, w.f_normal * 0.01, OLI_Parallel_Sign, X,
                               w.f_parallel * 0.01);
                else if (!d.three_sided)
                    Printf_OLI(list,
                               "%sBemessungsgrößen:  F╬\\%s,Ed╬r = H / (2%sl╬\\1╬r) = %.2lf kN/cm,  F╬\\Ed╬r(Í╬\\%s╬r)"
                               " = F / (2%sl╬\\1╬r) = %.2lf kN/cm",
                               P, OLI_Perpendicular_Sign, X, w.f_normal * 0.01, OLI_Parallel_Sign, X,
                               w.f_parallel * 0.01);
                else
                    Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/cm", P,
                               OLI_Parallel_Sign, X, w.f_parallel * 0.01);
                if (detail == 1) Printf_OLI(list, g.at_flange ? ",  b╬\\1╬r = %.1lf mm" : ",  l╬\\1╬r = %.1lf mm", len);
                Printf_OLI(list, "\n");
            }
        } else {
            if (g.at_flange) {
                w.f_simplified = std::sqrt(F_rib * F_rib + H * H) / (2 * len);
                if (list && detail >= 1)
                    Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/cm\n",
                               P, X, w.f_simplified * 0.01);
            } else if (d.three_sided) {
                w.f_simplified = F_rib / (2 * len);
                if (list && detail >= 1) {
                    Printf_OLI(list, "%sdreiseitiger Rippenanschluss:\n", P);
                    Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/cm\n", P, X,
                               w.f_simplified * 0.01);
                }
            } else {
                w.f_simplified = std::sqrt(F_rib * F_rib + H * H) / (2 * len);
                if (list && detail >= 1) {
                    Printf_OLI(list, "%szweiseitiger Rippenanschluss:\n", P);
                    Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/cm\n",
                               P, X, w.f_simplified * 0.01);
                }
            }
        }
        if (contact < 1.0) {
            w.f_normal *= contact;
            w.f_parallel *= contact;
            w.f_simplified *= contact;
            if (list) Printf_OLI(list, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", P, 100 * phi);
        }
        err |= Check_Weld_Group(w, weld_method, contact, gamma_M2, &U, list, detail, detail);
        if (list && detail >= 2) Add_OLI_Para_Indent(-0.3);
    }
    if (list) Set_OLI_Para_Indent(indent);
    *U_out = U.printed;
    if (gate_U_out) *gate_U_out = U.plain;
    return err ? 1 : 0;
}

int Check_Rib_Welds(const Profile_Record* profile, int kind, int weld_method, double F, const Plate_Record* plate,
                    int butt_weld, double a_f, double a_w, double gamma_M0, double gamma_M2, double* U_out,
                    FILE* list, int detail, const char* member)
{
    const char* P = OLI_Line_Prefix;
    const char* X = OLI_Times_Sign;
    const Profile_Record& p = *profile;
    const double b = plate->B >= 0.1 ? plate->B : p.B_FO;
    const double t = plate->T;
    const double indent = Get_OLI_Para_Indent();
    *U_out = 0;
    if (list) {
        if (detail >= 2) {
            if (a_f > 0.1 || a_w > 0.1)
                Printf_OLI(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", P,
                           weld_method == 1 ? "richtungsbezogenen" : "vereinfachten");
            Printf_OLI(list, "%s╬_Abmessungen\n", P);
            Add_OLI_Para_Indent(0.3);
            Printf_OLI(list, "%st╬\\pk╬r = %.1lf mm, b╬\\pk╬r = %.1lf mm,  l╬\\pk╬r = %.1lf mm\n", P, t, b, plate->L);
            Add_OLI_Para_Indent(-0.3);
            Printf_OLI(list, "%s╬_Querschnitt\n", P);
            Add_OLI_Para_Indent(0.3);
        } else {
            Print_Part_Heading(list, detail, "Querschnitt", "");
        }
    }
    int err = 0;
    int cls = 1;
    if (kind == 1) {
        cls = Check_Plate_CT(CT_KIND_OUTSTAND, b, t, plate->Material.Fy, F, gamma_M0, nullptr, 0);
        if (cls == 4 && list)
            Printf_OLI(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P, Get_OLI_Mark_Red_Alert());
    }
    double F_Rd = 0;
    err |= Calc_Plate_Resistance(&plate->Material, b, t, kind == 0 ? 0 : 1, cls, gamma_M0, gamma_M2, &F_Rd, list,
                                 detail);
    if (list && detail >= 2) Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", P, F * 0.001);
    Rib_Utilisation U;
    Print_Proof_Line(list, F, F_Rd, "kN", 0.001, &U);
    if (list && detail >= 2) Set_OLI_Para_Indent(indent);

    if (a_f > 0.1 && b > 0.001) {
        if (list) {
            Printf_OLI(list, "%s╬_%s\n", P, weld_method == 1 ? "Schweißnähte Flansch" : "Schweißnaht Flansch");
            if (butt_weld) Printf_OLI(list, "%sdurchgeschweißte Stumpfnaht\n", P);
            else Printf_OLI(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_f);
        }
        double F_f = F;
        if (p.Rolled && !butt_weld && p.B_FU > 0.001) {
            F_f = F * (p.B_FU - 2 * p.R - p.T_W) / p.B_FU;
            if (list) {
                Printf_OLI(list, "%sF = F╬\\t,Ed╬r %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r = %.1lf kN\n", P, X, X, F_f * 0.001);
                Print_Flange_Share_Values(list, p, member);
            }
        }
        Weld_Group_Load w{};
        w.a = a_f;
        w.member = &p.Material;
        w.t_member = p.T_FO;
        w.plate = plate;
        w.butt = butt_weld;
        w.f_normal = w.f_simplified = (butt_weld ? 1.0 : 0.5) * F_f / b;
        if (list) {
            Printf_OLI(list, "%sBemessungsgröße:  F╬\\%s,Ed╬r = ", P, OLI_Perpendicular_Sign);
            if (!butt_weld) Printf_OLI(list, "0.5%s", X);
            Printf_OLI(list, "F / b╬\\z╬r = %.2lf kN/cm,  F = %.1lf kN,  b╬\\z╬r = %.1lf mm\n", w.f_normal * 0.01,
                       F_f * 0.001, b);
        }
        err |= Check_Weld_Group(w, weld_method, 1.0, gamma_M2, &U, list, detail, std::max(detail, 1));
    }
    const double d_w = p.H - p.T_FO - p.T_FU - 2 * p.R;
    if (a_w > 0.1 && d_w > 0.001) {
        Weld_Group_Load w{};
        w.a = a_w;
        w.member = &p.Material;
        w.t_member = p.T_W;
        w.plate = plate;
        w.f_parallel = w.f_simplified = F / (2 * d_w);
        if (list) {
            Printf_OLI(list, "%s╬_Schweißnähte am Steg\n", P);
            Printf_OLI(list, "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/cm,  F = %.1lf kN", P,
                       OLI_Parallel_Sign, X, w.f_parallel * 0.01, F * 0.001);
            if (detail >= 2) Printf_OLI(list, ",  d╬\\w╬r = %.1lf mm", d_w);
            Printf_OLI(list, "\n");
        }
        err |= Check_Weld_Group(w, weld_method, 1.0, gamma_M2, &U, list, detail, std::max(detail, 1));
    }
    if (list) Set_OLI_Para_Indent(indent);
    *U_out = U.printed;
    return err ? 1 : 0;
}
