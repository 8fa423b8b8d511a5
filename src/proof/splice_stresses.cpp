// Net-section stresses at a cover-plate splice. The holes of a flange lie on both halves (the
// plate model lays them from each tip); a flange whose mid-plane stress is compressive keeps
// its gross area (EN 1993-1-1 6.2.5(5): holes with fasteners in compression need no deduction).
#include "proof/splice_stresses.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sectioncheck/plate_section.h"

namespace {

// Turns N and M at a splice into one governing normal stress each for the web, the top flange and
// the bottom flange. The entry function fills a plate-section record with the profile, two points
// per part and the bolt holes, then has it evaluated twice. The evaluation without forces yields
// the net centroid; the moment is moved to that centroid before the evaluation with forces gives
// the point stresses. Parts and holes share one index: 0 web, 1 top flange, 2 bottom flange.
bool Is_I_Group(int type)
{
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

void Not_Determinable(FILE* list)
{
    if (list) Printf_OLI(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
}

// Holes i = 0 .. n-1 at start + e_2 + i p_2 with the zone boundaries between them.
bool Lay_Holes(Plate_Part_Record* part, Plate_Holes_Record* holes, int n_2, double start, double zone_start, double e_2,
               double p_2, double d0)
{
    // No columns is a success that leaves the part without holes.
    if (n_2 <= 0) return true;
    if (n_2 > PLATE_HOLE_MAX) return false;
    for (int i = 0; i < n_2; i++) {
        holes->D[i] = d0;
        holes->E[i] = start + e_2 + i * p_2;
    }
    part->Count = n_2 - 1;
    // S holds zone widths, not positions. With start 0, e_2 = 40, p_2 = 100 and three holes at 40,
    // 140 and 240, the widths 90 and 100 put the boundaries at 90 and 190, midway between the
    // holes.
    for (int i = 0; i < n_2 - 1; i++) part->S[i] = i == 0 ? zone_start + e_2 + p_2 / 2 : p_2;
    return true;
}

double Hole_Diameter(const Splice_Bolt_Layout_Record& L)
{
    // Check_Bolt works on a copy because the geometry is const here; diameter and clearance are
    // read after it has run.
    Bolt_Record b = L.bolt;
    Check_Bolt(&b, nullptr, 0);
    return b.D + b.Delta_D;
}

void Set_Point(Plate_Section_Record* rec, int i, int flags, double y, double z)
{
    rec->Points[i] = Section_Point_Record{i + 1, flags, 0, y, z, 0, 0, 0};
}

} // namespace

int Calc_Splice_Section_Stresses(const Joint_Geometry_Record* g, int side, double result[3], double N, double M,
                                 int web_plate, FILE* list, int detail, int remarks)
{
    const char* P = OLI_Line_Prefix;
    // Cleared first, so an early return, failed or not, leaves zeros and no stale stresses.
    result[0] = result[1] = result[2] = 0;
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) return 0;

    Profile_Record p;
    if (web_plate) {
        Set_Profile_From_Plate(&g->splice_web.outer_plate, &p);
    } else {
        p = g->side[side].beam;
        Check_Profile(&p, nullptr, 0, "");
    }
    const int type = p.Shape_Type;
    const bool I = Is_I_Group(type);
    if (!I && type != 1) return 1;

    Plate_Section_Record rec;
    Init_Plate_Section(&rec);
    rec.Profile = p;
    // Corner sizes at the web: root radius, the leg of the fillet weld, none where welded through.
    double r_top = 0, r_bot = 0, r_tips = 0;
    Get_Profile_Corner_Sizes(&p, &r_top, &r_bot, &r_tips);
    if (I) {
        rec.Point_Count = 6;
        // z runs down from the top edge. The web points sit where the corner ends: flange 10 and
        // corner 15 give z = 25.
        Set_Point(&rec, 0, SECTION_POINT_ON_WEB, 0, p.T_FO + r_top);
        Set_Point(&rec, 1, SECTION_POINT_ON_WEB, 0, p.H - p.T_FU - r_bot);
        Set_Point(&rec, 2, SECTION_POINT_ON_UPPER_FLANGE, p.B_FO / 2, p.T_FO / 2);
        Set_Point(&rec, 3, SECTION_POINT_ON_UPPER_FLANGE, -p.B_FO / 2, p.T_FO / 2);
        Set_Point(&rec, 4, SECTION_POINT_ON_LOWER_FLANGE, p.B_FU / 2, p.H - p.T_FU / 2);
        Set_Point(&rec, 5, SECTION_POINT_ON_LOWER_FLANGE, -p.B_FU / 2, p.H - p.T_FU / 2);
    } else {
        rec.Point_Count = 2;
        Set_Point(&rec, 0, SECTION_POINT_ON_WEB, 0, 0);
        Set_Point(&rec, 1, SECTION_POINT_ON_WEB, 0, p.H);
    }

    bool holes_ok = true;
    if (I) {
        // The gross section decides whether a flange is in tension, since the net section depends
        // on that answer. A vanishing A or I_Y contributes no stress instead of dividing by zero.
        const double sigma_N = p.A > 0.001 ? N / p.A : 0.0;
        const double k = p.I_Y > 0.001 ? M / p.I_Y : 0.0;
        const Splice_Plates_Record* flanges[2] = {&g->splice_top, &g->splice_bottom};
        // Measured from the gross centroid, negative above it. H = 300, Z_S = 150 and 10 mm
        // flanges give -145 and +145, so a positive M compresses the top flange.
        const double z_mid[2] = {p.T_FO / 2 - p.Z_S, p.H - p.Z_S - p.T_FU / 2};
        for (int f = 0; f < 2; f++) {
            const Splice_Plates_Record* s = flanges[f];
            if (!s->outer_present) continue;
            const Splice_Bolt_Layout_Record& L = side == 0 ? s->layout_left : s->layout_right;
            // The small negative limit lets an unstressed flange count as tension, so it loses its
            // holes too.
            if (sigma_N + k * z_mid[f] >= -0.001) {
                holes_ok &= Lay_Holes(&rec.Parts[f + 1], &rec.Holes[f + 1], L.columns, 0, 0, L.e2, L.p2,
                                      Hole_Diameter(L));
            } else if (list && detail > 1 && remarks) {
                Printf_OLI(list, "%sIm Druckflansch %s brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n", P,
                           f == 0 ? "oben" : "unten", Get_OLI_Mark_Blue_Alert());
            }
        }
        if (list && detail > 1 && remarks && g->splice_top.outer_present)
            Printf_OLI(list, "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n", P,
                       Get_OLI_Mark_Blue_Alert());
    }
    const Splice_Plates_Record& w = g->splice_web;
    if (w.outer_present) {
        const Splice_Bolt_Layout_Record& L = side == 0 ? w.layout_left : w.layout_right;
        const double b_w = w.outer_plate.B;
        const double t_fo = web_plate ? 0.0 : p.T_FO;
        // Upper edge of the web plate in the coordinates of the checked section; it stays 0 when
        // the plate itself is that section.
        double z_0 = 0;
        if (!web_plate)
            z_0 = side == 0 ? p.Z_S + g->web_splice_position - b_w / 2
                            : p.Z_S + g->web_splice_position - g->splice_offset - b_w / 2;
        // The first web zone is measured from the underside of the top flange, hence the smaller
        // zone start. With z_0 = 50, t_fo = 10, e2 = 30 and p2 = 70 the holes lie at 80 and 150;
        // the first zone is 40 + 30 + 35 = 105 wide and ends at z = 115, midway between them.
        holes_ok &= Lay_Holes(&rec.Parts[0], &rec.Holes[0], L.columns, z_0, z_0 - t_fo, L.e2, L.p2, Hole_Diameter(L));
    }
    if (!holes_ok) {
        Print_OLI_Datacheck_Error(list, "mehr als 21 Schraubenlöcher je Querschnittsteil");
        return 1;
    }

    const double z_s_gross = p.Z_S;
    // Has to run after the holes are laid and before the forces are set, because the moment below
    // reads the centroid it leaves in rec.Profile.
    if (Print_Plate_Section_Values(&rec, &rec.Profile, list && detail > 1 ? list : nullptr, detail, 0) ||
        Calc_Plate_Section_Point_Stresses(&rec, nullptr, nullptr)) {
        Not_Determinable(list);
        return 1;
    }
    if (list && detail > 1) Add_OLI_Para_Space(0.3);
    Section_Forces_Record forces;
    Clear_Section_Forces(&forces);
    forces.N = N;
    // The moment about the centroid of the net section.
    forces.M_y = M + N * (z_s_gross - rec.Profile.Z_S);
    if (Calc_Plate_Section_Point_Stresses(&rec, &forces, nullptr)) {
        Not_Determinable(list);
        return 1;
    }
    if (list && detail >= 1 && remarks) {
        const double tabs[3] = {6, 19, 32};
        Set_OLI_Para_Tabs(1, nullptr, tabs, 3);
        Printf_OLI(list, "%s", P);
        if (detail == 1) Printf_OLI(list, "Spannungen in den Querschnittspunkten:");
        else Printf_OLI(list, "╬HSpannungen in den Querschnittspunkten");
        Printf_OLI(list, "\n");
        for (int i = 0; i < rec.Point_Count; i++)
            Printf_OLI(list, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n", P, i + 1,
                       rec.Points[i].Y, rec.Points[i].Z, rec.Points[i].Sigma);
    }
    // Compares amounts but returns the signed stress: -180 and 150 give -180. On a tie the first
    // point wins.
    auto governing = [&](int a, int b) {
        const double s_a = rec.Points[a].Sigma, s_b = rec.Points[b].Sigma;
        return std::fabs(s_b) > std::fabs(s_a) ? s_b : s_a;
    };
    result[0] = governing(0, 1);
    if (I) {
        result[1] = governing(2, 3);
        result[2] = governing(4, 5);
    }
    return 0;
}
