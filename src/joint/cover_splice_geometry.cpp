// Positions of the cover plates, beams and flange bolts of a cover-plate splice in the elevation.

#include "joint/cover_splice_geometry.h"

#include <algorithm>

namespace {

// These two split a signed filler offset between the beams: the positive part belongs to side 1,
// the negative part to side 0, so at most one beam has a filler at a given face.
double pos(double x) { return std::max(x, 0.0); }
double neg(double x) { return std::min(x, 0.0); }

// Side 0's beam centroid lies splice_offset above side 1's: the step between their upper faces
// when no top plate sets them.
double Beam_Step(const Joint_Geometry_Record* g)
{
    // With centroid depths of 200 and 150 and an offset of 10, side 1's upper face lies 200 + 10 -
    // 150 = 60 below side 0's.
    return g->side[0].beam.Z_S + g->splice_offset - g->side[1].beam.Z_S;
}

}  // namespace

Cover_Plate_Values Get_Cover_Plate_Values(const Splice_Plates_Record& r)
{
    Cover_Plate_Values p{};
    // The result points to the caller's record, which must outlive it.
    p.r = &r;
    if (r.outer_present) {
        p.t_o = r.outer_plate.T;
        p.b_o = r.outer_plate.B;
        p.l_o = r.outer_plate.L;
        p.o = r.derived_values[0];
    }
    if (r.inner_present) {
        p.t_i = r.inner_plate.T;
        p.b_i = r.inner_plate.B;
        p.o_i = r.derived_values[1];
    }
    return p;
}

void Calc_Cover_Beam_Tops(const Joint_Geometry_Record* g, double stack_top, double* top_0, double* top_1)
{
    const Splice_Plates_Record& F1 = g->splice_top;
    const double t_o1 = F1.outer_present ? F1.outer_plate.T : 0.0;
    const double o_1 = F1.outer_present ? F1.derived_values[0] : 0.0;
    // Only one beam drops away from the plate: with t_o = 15, an offset of 4 puts the tops at 15
    // and 19 below the stack top, and an offset of -4 at 19 and 15.
    if (t_o1 > 0.1) {
        *top_0 = stack_top + t_o1 - std::min(o_1, 0.0);
        *top_1 = stack_top + t_o1 + std::max(o_1, 0.0);
    } else {
        *top_0 = stack_top;
        *top_1 = stack_top + Beam_Step(g);
    }
}

void Calc_Cover_Plate_Levels(const Joint_Geometry_Record* g, double stack_top, double* top_inner,
                             double* bottom_outer, double* bottom_inner)
{
    const Profile_Record& R = g->side[1].beam;
    const Cover_Plate_Values F1 = Get_Cover_Plate_Values(g->splice_top);
    const Cover_Plate_Values F2 = Get_Cover_Plate_Values(g->splice_bottom);
    double top_0, top_1;
    Calc_Cover_Beam_Tops(g, stack_top, &top_0, &top_1);
    const double Y_b = top_1 + R.H;
    *top_inner = stack_top + F1.t_o + R.T_FO + pos(F1.o) + pos(F1.o_i);
    *bottom_outer = Y_b + pos(F2.o);
    *bottom_inner = Y_b - R.T_FU - pos(F2.o_i);
}

bool Calc_Cover_Gap_Filler(const Joint_Geometry_Record* g, double stack_top, int flange, double* y1, double* y2)
{
    const Cover_Plate_Values F = Get_Cover_Plate_Values(flange == 0 ? g->splice_top : g->splice_bottom);
    // The outputs are left unset here, so callers must look at the result first.
    if (F.t_o > 0.1) return false;
    const Profile_Record& L = g->side[0].beam;
    const Profile_Record& R = g->side[1].beam;
    double top_0, top_1;
    Calc_Cover_Beam_Tops(g, stack_top, &top_0, &top_1);
    if (flange == 0) {
        *y1 = std::min(top_0, top_1);
        *y2 = std::max(top_0 + L.T_FO, top_1 + R.T_FO);
    } else {
        *y1 = std::min(top_0 + L.H - L.T_FU, top_1 + R.H - R.T_FU);
        *y2 = std::max(top_0 + L.H, top_1 + R.H);
    }
    return true;
}

double Calc_Cover_Web_Plate_Centre(const Joint_Geometry_Record* g, double stack_top)
{
    const Cover_Plate_Values F1 = Get_Cover_Plate_Values(g->splice_top);
    // The last term is the depth of side 1's upper face. Adding its Z_S and taking off
    // splice_offset leads to side 0's centroid, from which the web position counts: with the
    // depths 200 and 150, offset 10 and no top plate, 60 + 150 - 10 = 200.
    return stack_top + (g->web_splice_position - g->splice_offset + g->side[1].beam.Z_S) +
           (F1.t_o > 0.001 ? F1.t_o + pos(F1.o) : Beam_Step(g));
}

void Calc_Cover_Flange_Bolt_Ends(const Joint_Geometry_Record* g, double stack_top, int flange, int beam, double* y1,
                                 double* y2)
{
    const Profile_Record& L = g->side[0].beam;
    const Profile_Record& R = g->side[1].beam;
    // Side 0 subtracts the negative parts and so gains their size. For t_o = 15, flanges of 14,
    // t_i = 12, o = -4 and no inner offset, its bolts clamp 45 mm and side 1's 41 mm.
    if (flange == 0) {
        const Cover_Plate_Values F1 = Get_Cover_Plate_Values(g->splice_top);
        *y1 = stack_top;
        *y2 = beam == 1 ? stack_top + F1.t_o + R.T_FO + pos(F1.o) + pos(F1.o_i) + F1.t_i
                        : stack_top + F1.t_o + L.T_FO - neg(F1.o) - neg(F1.o_i) + F1.t_i;
        return;
    }
    const Cover_Plate_Values F2 = Get_Cover_Plate_Values(g->splice_bottom);
    double top_0, top_1;
    Calc_Cover_Beam_Tops(g, stack_top, &top_0, &top_1);
    // Both bolts end at the same outer plate face. Side 0's lower edge lies at Y_b + o with the
    // offset's sign kept, hence the unsplit F2.o in its upper end.
    const double Y_b = top_1 + R.H;
    *y1 = beam == 1 ? Y_b - R.T_FU - pos(F2.o_i) - F2.t_i : Y_b + F2.o + neg(F2.o_i) - F2.t_i - L.T_FU;
    *y2 = Y_b + pos(F2.o) + F2.t_o;
}
