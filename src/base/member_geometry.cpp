// Member-pair geometry of two exported members (frames at both cuts, crossing point, offsets,
// angle), cut records relative to it, frame angles and projection into a node plane.
#include "base/member_geometry.h"

#include <cmath>
#include <cstring>

namespace {

// The next double above 1e-10: a cross product of exactly that square length counts as parallel.
constexpr double PARALLEL_LIMIT = 1.0000000000000002e-10;
// Multiplied by l_p or l_q where the offsets d and e are tested, but used bare for the direction
// component xp_za and for t_q.
constexpr double REL_EPS = 1e-5;

void Negate(double* a)
{
    for (int i = 0; i < 3; i++)
        a[i] = -a[i];
}

void Init_Pair_Geometry(ZEBExport_Pair_Geometry_Record* g)
{
    memset(g, 0, sizeof *g);
    g->frame_a = ZEBExport_Identity_Frame;
    g->frame_b = ZEBExport_Identity_Frame;
}

}  // namespace

// Builds frame A on the second member's axis with y perpendicular to both axes, finds the crossing
// point, then turns the frame so that the offsets get settled signs. Frame B takes its y from A
// and its x from the first member. Returns 1 on success and 0 if geometry is null or either object
// is not a member.
int Calc_ZEBExport_Pair_Geometry(const ZEBExport_Object_Record* first, const ZEBExport_Object_Record* second,
                                 ZEBExport_Pair_Geometry_Record* geometry, int mirror)
{
    if (geometry == nullptr)
        return 0;
    // Done before the member check, so a rejected pair still leaves zeros and identity frames in
    // the record.
    Init_Pair_Geometry(geometry);
    if (!Is_ZEBExport_Member(first) || !Is_ZEBExport_Member(second))
        return 0;
    ZEBExport_Frame_Record p;
    ZEBExport_Frame_Record q;
    Get_ZEBExport_Frame(first, &p, 0, 1);
    Get_ZEBExport_Frame(second, &q, 0, 1);
    double t_p = Get_ZEBExport_Typed_Double(first, ZEBEXPORT_TYPE_MEMBER, 14);
    double l_p = Get_ZEBExport_Typed_Double(first, ZEBEXPORT_TYPE_MEMBER, 15);
    double t_q = Get_ZEBExport_Typed_Double(second, ZEBEXPORT_TYPE_MEMBER, 14);
    double l_q = Get_ZEBExport_Typed_Double(second, ZEBEXPORT_TYPE_MEMBER, 15);

    ZEBExport_Frame_Record& a = geometry->frame_a;
    memcpy(a.origin, q.origin, sizeof a.origin);
    memcpy(a.x, q.x, sizeof a.x);
    Cross_3(p.x, q.x, a.y);
    double yy = Dot_3(a.y, a.y);
    if (yy >= PARALLEL_LIMIT) {
        for (double& c : a.y)
            c /= sqrt(yy);
    } else {
        // Parallel axes have no unique common perpendicular, so the second member's own y axis is
        // taken.
        memcpy(a.y, q.y, sizeof a.y);
    }
    // Must follow the choice of y, so that x, y and z stay a right-handed set.
    Cross_3(q.x, a.y, a.z);

    // s: coordinate along x_q where the first member's axis meets the x-y plane of frame A.
    double op_xq = Dot_3(p.origin, q.x);
    double xp_xq = Dot_3(p.x, q.x);
    double s = op_xq;
    double xp_za = Dot_3(p.x, a.z);
    // The quotient is the distance to go along p.x, and xp_xq turns it into a step along q.x. With
    // q at the zero point along x, p.origin (2, 0, 4) and p.x (0.6, 0, 0.8), it is -4 / 0.8 = -5,
    // so s = 2 - 5 * 0.6 = -1. An axis nearly parallel to the plane would divide by almost zero,
    // so s stays at the projection of p.origin.
    if (fabs(xp_za) >= REL_EPS)
        s += ((Dot_3(q.origin, a.z) - Dot_3(p.origin, a.z)) / xp_za) * xp_xq;
    double oq_xq = Dot_3(q.origin, q.x);
    for (int i = 0; i < 3; i++)
        geometry->point[i] = q.origin[i] + (s - oq_xq) * q.x[i];

    double d = oq_xq - s;
    // A d clearly above zero turns the frame and one clearly below does not; within the tolerance
    // band t_q decides.
    if (d > -REL_EPS * l_q && (t_q < REL_EPS || d > REL_EPS * l_q)) {
        // The crossing lies behind the second member's cut.
        Negate(a.x);
        // Reversing x and y together is a half turn about z, which keeps the frame right-handed.
        Negate(a.y);
        // These values are measured along x and must change sign with it, or g[0], g[2] and g[5]
        // would no longer match the frame.
        op_xq = -op_xq;
        xp_xq = -xp_xq;
        d = -d;
        s = -s;
    }
    double diff[3] = {p.origin[0] - q.origin[0], p.origin[1] - q.origin[1], p.origin[2] - q.origin[2]};
    double e = Dot_3(diff, a.z);
    // Same pattern for the offset along z, with t_p deciding inside the band. Reversing y and z is
    // a half turn about x, so the values along x stay valid.
    if (e < REL_EPS * l_p && (e < -REL_EPS * l_p || t_p > 0.99999)) {
        Negate(a.y);
        Negate(a.z);
        e = -e;
    }
    // Computed again because a.z may have been reversed since xp_za was taken.
    double w = Dot_3(p.x, a.z);
    int w_negative = w < 0.0;
    // Counts the first member's axis in the direction with a non-negative z component, which keeps
    // g[5] within -pi/2 to pi/2. The flag later reverses frame B's x as well.
    if (w_negative) {
        w = -w;
        xp_xq = -xp_xq;
    }
    double to_point[3] = {p.origin[0] - geometry->point[0], p.origin[1] - geometry->point[1],
                          p.origin[2] - geometry->point[2]};
    // Measures the deviation from a right angle: perpendicular axes give 0, while xp_xq = 0.5 and
    // w = 0.866 give about 0.524, or 30 degrees.
    geometry->g[5] = atan2(xp_xq, w);
    geometry->g[0] = d;
    geometry->g[1] = 0.0;
    geometry->g[2] = op_xq - s;
    geometry->g[3] = e;
    geometry->g[4] = Dot_3(to_point, a.y);

    ZEBExport_Frame_Record& b = geometry->frame_b;
    memcpy(b.origin, p.origin, sizeof b.origin);
    memcpy(b.x, p.x, sizeof b.x);
    if (w_negative)
        Negate(b.x);
    memcpy(b.y, a.y, sizeof b.y);
    Cross_3(b.x, b.y, b.z);

    // Reversing two axes per frame keeps both right-handed. g[3] and g[4] are measured along a.z
    // and a.y, so they change sign too. Any mirror value other than 1 has no effect.
    if (mirror == 1) {
        Negate(a.y);
        Negate(a.z);
        Negate(b.x);
        Negate(b.y);
        geometry->g[3] = -geometry->g[3];
        geometry->g[4] = -geometry->g[4];
    }
    return 1;
}

int Calc_ZEBExport_Pair_Geometry_Unmirrored(const ZEBExport_Object_Record* first,
                                            const ZEBExport_Object_Record* second,
                                            ZEBExport_Pair_Geometry_Record* geometry)
{
    return Calc_ZEBExport_Pair_Geometry(first, second, geometry, 0);
}

int Calc_ZEBExport_Cut_Record_For_Pair(const ZEBExport_Pair_Geometry_Record* geometry,
                                       const ZEBExport_Object_Record* member, ZEBExport_Cut_Record* record, int side)
{
    if (record == nullptr)
        return 0;
    *record = ZEBExport_Cut_Template;
    if (geometry == nullptr)
        return 0;
    // Side 1 selects the frame at the first member's cut; any other value selects the one at the
    // second member's cut.
    return Calc_ZEBExport_Cut_Record(side == 1 ? &geometry->frame_b : &geometry->frame_a, member, record);
}

int Build_ZEBExport_Cut_Set_For_Pair(const ZEBExport_Pair_Geometry_Record* geometry,
                                     ZEBExport_Object_Record* const* members, const int* sides, int n,
                                     ZEBExport_Cut_Set_Record** set)
{
    if (!Resize_ZEBExport_Cut_Set(set, n))
        return 0;
    // A null member or geometry gets the template, so no record keeps old content. The return
    // value 1 covers the resize only, not the single cut records.
    for (int i = 0; i < (*set)->count; i++) {
        const ZEBExport_Object_Record* member = members != nullptr ? members[i] : nullptr;
        int side = sides != nullptr ? sides[i] : 0;
        if (member != nullptr && geometry != nullptr)
            Calc_ZEBExport_Cut_Record_For_Pair(geometry, member, &(*set)->records[i], side);
        else
            (*set)->records[i] = ZEBExport_Cut_Template;
    }
    return 1;
}

double Calc_ZEBExport_Vector_Angle(const double* u, const double* v)
{
    static const double unit_x[3] = {1, 0, 0};
    const double* a = u != nullptr ? u : unit_x;
    const double* b = v != nullptr ? v : unit_x;
    if (Dot_3(a, a) == 0.0 || Dot_3(b, b) == 0.0)
        return 0.0;
    // Expects unit vectors, since the product is not divided by their lengths. A null pointer
    // stands for the x axis.
    double c = Dot_3(a, b);
    // The root is the sine: c = 0.5 gives atan2(0.866, 0.5), or 60 degrees. fabs keeps the root
    // real when rounding lifts c slightly above 1.
    return atan2(sqrt(fabs(1.0 - c * c)), c);
}

double Calc_ZEBExport_Frame_Angle(const ZEBExport_Frame_Record* frame, const double* v)
{
    static const double unit_x[3] = {1, 0, 0};
    const ZEBExport_Frame_Record* f = frame != nullptr ? frame : &ZEBExport_Identity_Frame;
    const double* w = v != nullptr ? v : unit_x;
    double a = Dot_3(w, f->x);
    double b = Dot_3(w, f->z);
    // A vector along the frame's y axis has no direction in the x-z plane; its angle is set to 0.
    if (a == 0.0 && b == 0.0)
        return 0.0;
    // The minus sign makes angles count about y: a vector along z gives -pi/2.
    return atan2(-b, a);
}

int Project_ZEBExport_Frames(const ZEBExport_Frame_Record* node, const double* placement,
                             const ZEBExport_Frame_Record* frames, int n, double* positions,
                             ZEBExport_Frame_Record* frame_out)
{
    static const double no_placement[3] = {0, 0, 0};
    const ZEBExport_Frame_Record* f = node != nullptr ? node : &ZEBExport_Identity_Frame;
    const double* pl = placement != nullptr ? placement : no_placement;
    // Without frames the result is 0 and positions stays untouched; only frame_out is set, to the
    // identity frame.
    if (frames == nullptr) {
        if (frame_out != nullptr)
            *frame_out = ZEBExport_Identity_Frame;
        return 0;
    }
    // F's x and z axes turned about its y axis by the placement angle.
    double c = cos(pl[2]);
    double s = sin(pl[2]);
    double a[3];
    double b[3];
    for (int i = 0; i < 3; i++) {
        a[i] = c * f->x[i] - s * f->z[i];
        b[i] = c * f->z[i] + s * f->x[i];
    }
    // positions may be null when only frame_out is wanted; otherwise it needs room for 3 * n
    // doubles.
    for (int k = 0; positions != nullptr && k < n; k++) {
        const ZEBExport_Frame_Record& g = frames[k];
        double rel[3] = {g.origin[0] - f->origin[0], g.origin[1] - f->origin[1], g.origin[2] - f->origin[2]};
        double bx = Dot_3(b, g.x);
        double ax = Dot_3(a, g.x);
        positions[3 * k] = Dot_3(rel, a) + pl[0];
        positions[3 * k + 1] = Dot_3(rel, b) + pl[1];
        // The angle is relative to the turned axes: a frame equal to the node's, with a placement
        // angle of pi/2, gives -pi/2.
        positions[3 * k + 2] = (bx == 0.0 && ax == 0.0) ? 0.0 : atan2(-bx, ax);
    }
    // Written last, so frame_out may be the node frame itself. It keeps the node's origin and y
    // axis and takes the turned x and z.
    if (frame_out != nullptr) {
        *frame_out = *f;
        memcpy(frame_out->x, a, sizeof a);
        memcpy(frame_out->z, b, sizeof b);
    }
    return 1;
}
