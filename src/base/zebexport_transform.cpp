// Cut and node transforms of exported internal forces: member frames from exchange objects,
// the node frame of all cut members, cut frames and the rotation of forces into them.
#include "base/zebexport_transform.h"

#include <cmath>
#include <cstring>

#include "base/zeb_mem.h"

// Carries internal forces from the axes of each member into the axes of a cut near the joint where
// the members meet. Calc_ZEBExport_Node_Axes derives one common frame from the member geometry,
// Build_ZEBExport_Cut_Transforms combines it with each object into a cut record, and
// Transform_ZEBExport_Cut_Forces applies these records to arrays of six doubles per cut. Objects,
// flags, frames and forces are matched by index alone, so their order must stay the same through
// all steps. After the transposing read, frames hold their axes as rows. The accessors at the end
// read typed parameters and copy member data in and out.
#define ZEB_MEM_HERE __FILE__, __LINE__, "null"

// Start value for frames, so a missing object or an unknown type still leaves usable axes.
const ZEBExport_Frame_Record ZEBExport_Identity_Frame = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Neutral cut: both matrices are unit matrices, so forces and moments pass through unchanged.
const ZEBExport_Cut_Record ZEBExport_Cut_Template = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};

namespace {

const char Empty_Text[] = "";
// Angles in radians up to this size count as no rotation.
constexpr double ROTATION_EPS = 1e-10;
constexpr int PARAM_DATA_LIST_FOLLOWS = 0x1;
// The copy loops for member data run to these counts, so the arrays in
// ZEBExport_Member_Data_Record must be at least this long.
constexpr int MEMBER_INTS = 5;
constexpr int MEMBER_DOUBLES = 8;

void Scale(double* a, double f)
{
    for (int i = 0; i < 3; i++)
        a[i] *= f;
}

// A zero vector is left as it is, which avoids a division by zero.
void Normalise(double* a)
{
    double len = sqrt(Dot_3(a, a));
    if (len > 0.0)
        Scale(a, 1.0 / len);
}

double Distance(const double* a, const double* b)
{
    double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return sqrt(Dot_3(d, d));
}

// The dot product of two unit vectors can exceed 1 slightly through rounding, and acos would then
// return NaN. The clamp turns 1.0000000000000002 into an angle of 0.
double Clamped_Acos(double c)
{
    return acos(c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c));
}

// Returns a pointer into the frame, so writing through it changes the frame. An index other than 0
// or 1 gives the z axis.
double* Row(ZEBExport_Frame_Record* frame, int i)
{
    return i == 0 ? frame->x : (i == 1 ? frame->y : frame->z);
}

// Guards the cast in Member_Data: only this handler's data has the layout of
// ZEBExport_Param_Data_Record.
int Has_Handler_Data(const ZEBExport_Object_Record* object)
{
    return object != nullptr && object->handler == &ZEBExport_Param_Handler && object->data != nullptr;
}

// Makes no check of its own; Has_Handler_Data must have returned true before.
ZEBExport_Param_Data_Record* Member_Data(const ZEBExport_Object_Record* object)
{
    return static_cast<ZEBExport_Param_Data_Record*>(object->data);
}

// A member's frame (rows x, y, z) and its ends A (start) and B (end).
struct Member_Ends {
    ZEBExport_Frame_Record frame;
    double a[3];
    double b[3];
    // Position of the frame origin along the member as a fraction of its length: 0 at A, 1 at B.
    double t;
    double length;
};

// The ends are not stored but computed from the origin. With origin (2,0,0), x axis (1,0,0), t =
// 0.25 and length 8, A is (0,0,0) and B is (8,0,0). Without handler data, or for an object that is
// not a member, t and length read as 0 and both ends fall on the origin.
void Get_Member_Ends(const ZEBExport_Object_Record* member, int mode, Member_Ends* m)
{
    Get_ZEBExport_Frame(member, &m->frame, mode, 1);
    m->t = Get_ZEBExport_Typed_Double(member, ZEBEXPORT_TYPE_MEMBER, 14);
    m->length = Get_ZEBExport_Typed_Double(member, ZEBEXPORT_TYPE_MEMBER, 15);
    for (int i = 0; i < 3; i++) {
        m->a[i] = m->frame.origin[i] - m->t * m->length * m->frame.x[i];
        m->b[i] = m->a[i] + m->length * m->frame.x[i];
    }
}

// The end of the first member that lies at the joint, judged by the second member when there is one.
const double* Reference_End(const Member_Ends* first, const Member_Ends* second)
{
    // A lone member has no partner to compare with, so the end closer to its origin is taken; t =
    // 0.5 gives A.
    if (second == nullptr)
        return first->t > 0.5 ? first->b : first->a;
    // Each end of the first member is rated by its distance to the nearer end of the second. If
    // the first runs from (0,0,0) to (4,0,0) and the second from (4,0,0) to (4,3,0), to_a is 4 and
    // to_b is 0, so B is chosen. A tie gives A.
    double to_a = fmin(Distance(second->a, first->a), Distance(second->b, first->a));
    double to_b = fmin(Distance(second->a, first->b), Distance(second->b, first->b));
    return to_a > to_b ? first->b : first->a;
}

// Adds one edge, from p to c, to the normal of a polygon by Newell's method. Once the edges close,
// the vector is normal to the polygon and twice its area long: (0,0,0), (1,0,0), (0,1,0) gives
// (0,0,1). An open chain gives no meaningful result.
void Add_Newell_Terms(const double* p, const double* c, double* normal)
{
    normal[0] += (p[1] - c[1]) * (p[2] + c[2]);
    normal[1] += (p[2] - c[2]) * (p[0] + c[0]);
    normal[2] += (p[0] - c[0]) * (p[1] + c[1]);
}

// Node x axis perpendicular to the plane normal y; a fallback when x lies along y.
void Orthogonal_X_Axis(const double* y, double* x)
{
    double xy = Dot_3(x, y);
    for (int i = 0; i < 3; i++)
        x[i] -= xy * y[i];
    if (Dot_3(x, x) > 0.0) {
        Normalise(x);
    } else if (y[0] == 0.0) {
        // With y[0] = 0 the other two components of the unit vector y already give length 1, so no
        // scaling is needed. For y = (0,0,1) this yields x = (0,1,0).
        x[0] = 0.0;
        x[1] = y[2];
        x[2] = -y[1];
    } else {
        // y[0] is not zero here, so len is positive. For y = (1,0,0) this yields x = (0,-1,0).
        double len = sqrt(y[0] * y[0] + y[1] * y[1]);
        x[0] = y[1] / len;
        x[1] = -y[0] / len;
        x[2] = 0.0;
    }
}

}  // namespace

double Dot_3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Cross_3(const double* a, const double* b, double* c)
{
    // The result is built in a local array first, so c may be the same array as a or b.
    double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    memcpy(c, r, sizeof r);
}

int Is_ZEBExport_Member(const ZEBExport_Object_Record* object)
{
    return object != nullptr && object->base.type == ZEBEXPORT_TYPE_MEMBER;
}

// Starts from the identity frame and overwrites it with what the type provides. A null object
// returns 0 but still leaves the identity; an object of another type returns 1 with the identity.
// Mode 0 takes the stored member axes, mode 1 also turns them by the stored angle, and mode 2
// ignores them and turns the unit axes instead.
int Get_ZEBExport_Frame(const ZEBExport_Object_Record* object, ZEBExport_Frame_Record* frame, int rotation_mode,
                        int transpose)
{
    if (frame == nullptr)
        return 0;
    *frame = ZEBExport_Identity_Frame;
    if (object == nullptr)
        return 0;
    const ZEBExport_Param_Record* p = &object->params;
    if (object->base.type == ZEBEXPORT_TYPE_MEMBER) {
        for (int i = 0; i < 3; i++)
            frame->origin[i] = Get_ZEBExport_Param_Double(p, 1 + i);
        if (rotation_mode != 2)
            for (int r = 0; r < 3; r++)
                for (int c = 0; c < 3; c++)
                    Row(frame, r)[c] = Get_ZEBExport_Param_Double(p, 4 + 3 * r + c);
        // The angle in radians, used in modes 1 and 2 only.
        double phi = Get_ZEBExport_Param_Double(p, 13);
        double c = cos(phi);
        double s = sin(phi);
        if (fabs(phi) > ROTATION_EPS && rotation_mode == 1) {
            // Turns the local y and z axes about the local x axis: y' = c y - s z, z' = s y + c z.
            for (int r = 0; r < 3; r++) {
                // The axes still stand in columns at this point, so elements 1 and 2 of each row
                // are the components of y and z. Both old values are saved because each new one
                // needs both.
                double* row = Row(frame, r);
                double r1 = row[1];
                double r2 = row[2];
                row[1] = c * r1 - s * r2;
                row[2] = s * r1 + c * r2;
            }
        } else if (fabs(phi) > ROTATION_EPS && rotation_mode == 2) {
            // The same turn as in mode 1, applied to the unit axes: after transposing, y is (0, c,
            // -s) and z is (0, s, c).
            const double rows[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
            for (int r = 0; r < 3; r++)
                memcpy(Row(frame, r), rows[r], sizeof rows[r]);
        }
    } else if (object->base.type == ZEBEXPORT_TYPE_FRAME) {
        // A frame object has no leading value before its origin, so its indices are one lower than
        // a member's.
        for (int i = 0; i < 3; i++)
            frame->origin[i] = Get_ZEBExport_Param_Double(p, i);
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++)
                Row(frame, r)[c] = Get_ZEBExport_Param_Double(p, 3 + 3 * r + c);
    }
    // Swaps columns and rows so that frame->x, y and z become the axes themselves. The callers
    // here depend on this and pass 1; other values leave the stored arrangement.
    if (transpose == 1) {
        for (int r = 0; r < 3; r++)
            for (int c = r + 1; c < 3; c++) {
                // Only pairs above the diagonal are visited; running over all pairs would swap
                // each one back.
                double t = Row(frame, r)[c];
                Row(frame, r)[c] = Row(frame, c)[r];
                Row(frame, c)[r] = t;
            }
    }
    return 1;
}

// The node's y axis is the normal of the plane through the members, found from the polygon of
// their far ends closed through the node point q. If the members span no plane, the first member's
// own axes remain. An empty list or one without members succeeds with the identity frame.
int Calc_ZEBExport_Node_Axes(ZEBExport_Object_Record* const* objects, int n, int rotation_mode,
                             ZEBExport_Frame_Record* node, double* distance)
{
    if (node == nullptr)
        return 0;
    *node = ZEBExport_Identity_Frame;
    if (distance != nullptr)
        *distance = 0.0;
    if (objects == nullptr || n < 1)
        return 1;
    // The first two members settle which end lies at the joint. Null entries and other types are
    // skipped here and in the later loops.
    int first = -1;
    int second = -1;
    for (int k = 0; k < n; k++) {
        if (!Is_ZEBExport_Member(objects[k]))
            continue;
        if (first < 0)
            first = k;
        else if (second < 0)
            second = k;
    }
    double q[3] = {0, 0, 0};
    if (first >= 0) {
        Member_Ends m0;
        Member_Ends m1;
        Get_Member_Ends(objects[first], rotation_mode, &m0);
        if (second >= 0)
            Get_Member_Ends(objects[second], rotation_mode, &m1);
        double p0[3];
        memcpy(p0, Reference_End(&m0, second >= 0 ? &m1 : nullptr), sizeof p0);

        double length_sum = 0.0;
        double point_sum[3] = {0, 0, 0};
        double normal[3] = {0, 0, 0};
        double far_first[3] = {0, 0, 0};
        double far_prev[3] = {0, 0, 0};
        int taken = 0;
        for (int k = first; k < n; k++) {
            if (!Is_ZEBExport_Member(objects[k]))
                continue;
            Member_Ends m;
            Get_Member_Ends(objects[k], rotation_mode, &m);
            // Squared lengths give the plane test below a scale that grows with the members.
            length_sum += m.length * m.length;
            // True when end A lies at the joint; equal distances count as B.
            int reversed = Distance(m.a, p0) < Distance(m.b, p0);
            const double* near_end = reversed ? m.a : m.b;
            const double* far_end = reversed ? m.b : m.a;
            for (int i = 0; i < 3; i++)
                point_sum[i] += near_end[i];
            if (taken == 0) {
                memcpy(node->x, m.frame.x, sizeof node->x);
                memcpy(node->y, m.frame.y, sizeof node->y);
                // The member's x axis runs from A to B, so it is turned when A is at the joint and
                // then points towards the joint. Turning y along with it leaves z = x × y
                // unchanged.
                if (reversed) {
                    Scale(node->x, -1.0);
                    Scale(node->y, -1.0);
                }
                memcpy(far_first, far_end, sizeof far_first);
            } else {
                // Adds the edge from the previous far end to this one, so the order of the objects
                // sets the order of the polygon's corners.
                Add_Newell_Terms(far_prev, far_end, normal);
            }
            memcpy(far_prev, far_end, sizeof far_prev);
            taken++;
        }
        for (int i = 0; i < 3; i++)
            q[i] = point_sum[i] / n;
        // These two edges close the polygon through q. For a single member they cancel exactly,
        // since it is the same edge there and back, and the normal stays zero.
        Add_Newell_Terms(far_prev, q, normal);
        Add_Newell_Terms(q, far_first, normal);
        // Rejects members that are nearly in line. Two perpendicular members of length 5 from the
        // origin give a normal of length 25, so 625 is compared with 1e-6 * 50 and the plane is
        // accepted.
        if (Dot_3(normal, normal) > 1e-6 * length_sum) {
            memcpy(node->y, normal, sizeof node->y);
            Normalise(node->y);
            // x still holds the first member's direction and is now made perpendicular to the new
            // y, so y must be normalised before this call.
            Orthogonal_X_Axis(node->y, node->x);
        }
    }
    memcpy(node->origin, q, sizeof q);
    Cross_3(node->x, node->y, node->z);
    // Keeps the node's z axis from pointing towards negative global z. y and z change sign
    // together so that the frame stays right-handed.
    if (node->z[2] < 0.0) {
        Scale(node->y, -1.0);
        Scale(node->z, -1.0);
    }
    // Reports how far the members leave the common plane: the largest distance of a member end
    // from the plane through q with normal y. The sign of y does not matter because of fabs.
    if (distance != nullptr) {
        for (int k = 0; k < n; k++) {
            if (!Is_ZEBExport_Member(objects[k]))
                continue;
            Member_Ends m;
            Get_Member_Ends(objects[k], rotation_mode, &m);
            double da[3] = {m.a[0] - q[0], m.a[1] - q[1], m.a[2] - q[2]};
            double db[3] = {m.b[0] - q[0], m.b[1] - q[1], m.b[2] - q[2]};
            *distance = fmax(*distance, fmax(fabs(Dot_3(da, node->y)), fabs(Dot_3(db, node->y))));
        }
    }
    return 1;
}

// A half turn about the x axis. The frame stays right-handed, and a second call restores it.
void Flip_ZEBExport_Node_Axes(ZEBExport_Frame_Record* frame)
{
    if (frame == nullptr)
        return;
    Scale(frame->y, -1.0);
    Scale(frame->z, -1.0);
}

// Creates the set on first use and treats a negative n as 0. Memory grows but does not shrink.
// Records below the old count keep their values, and those added get the template, even in memory
// used before: going from 5 to 2 to 4 resets records 2 and 3.
int Resize_ZEBExport_Cut_Set(ZEBExport_Cut_Set_Record** set, int n)
{
    if (set == nullptr)
        return 0;
    if (n < 0)
        n = 0;
    if (*set == nullptr) {
        *set = static_cast<ZEBExport_Cut_Set_Record*>(Calloc_ZEB_Mem(ZEB_MEM_HERE, 1, sizeof(ZEBExport_Cut_Set_Record)));
        if (*set == nullptr)
            return 0;
    }
    ZEBExport_Cut_Set_Record* s = *set;
    if (n > s->capacity) {
        auto* records = static_cast<ZEBExport_Cut_Record*>(
            Realloc_ZEB_Mem(ZEB_MEM_HERE, s->records, sizeof(ZEBExport_Cut_Record) * static_cast<size_t>(n)));
        // The set takes over the new pointer and capacity only after this check, so a failed
        // request does not overwrite them.
        if (records == nullptr)
            return 0;
        s->records = records;
        s->capacity = n;
    }
    for (int i = s->count; i < n; i++)
        s->records[i] = ZEBExport_Cut_Template;
    s->count = n;
    return 1;
}

// Clears the caller's pointer, so a repeated call does nothing.
void Free_ZEBExport_Cut_Set(ZEBExport_Cut_Set_Record** set)
{
    if (set == nullptr || *set == nullptr)
        return;
    Free_ZEB_Mem(ZEB_MEM_HERE, (*set)->records);
    Free_ZEB_Mem(ZEB_MEM_HERE, *set);
    *set = nullptr;
}

// Entry [i][j] is the cosine between member axis i and cut axis j, times the sign e. On failure
// the record holds the template and the result is 0.
int Calc_ZEBExport_Cut_Record(const ZEBExport_Frame_Record* cut_frame, const ZEBExport_Object_Record* member,
                              ZEBExport_Cut_Record* record)
{
    if (record == nullptr)
        return 0;
    *record = ZEBExport_Cut_Template;
    if (cut_frame == nullptr || !Is_ZEBExport_Member(member))
        return 0;
    ZEBExport_Frame_Record l;
    // Mode 0 reads the stored axes, so the turning angle does not enter the matrices.
    Get_ZEBExport_Frame(member, &l, 0, 1);
    ZEBExport_Frame_Record cf = *cut_frame;
    // e reverses all components when the member runs against the cut's x axis. With member x
    // (1,0,0) and cut x (-1,0,0), e is -1 and m1[0][0] becomes 1, so an axial force keeps its
    // sign.
    double e = Dot_3(l.x, cf.x) < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            record->m1[i][j] = record->m2[i][j] = e * Dot_3(Row(&l, i), Row(&cf, j));
    // The angles are taken without e, so opposed x axes show as pi.
    record->angle[0] = Clamped_Acos(Dot_3(l.x, cf.x));
    record->angle[1] = Clamped_Acos(Dot_3(l.y, cf.y));
    record->angle[2] = Clamped_Acos(Dot_3(l.z, cf.z));
    return 1;
}

// Gives each cut the node's y axis and an x axis that is the member's direction projected into the
// node plane. The set is resized to n first, so arrays that are passed need n elements. Null flags
// or output frames are allowed, and a null node means the identity frame.
int Build_ZEBExport_Cut_Transforms(const ZEBExport_Frame_Record* node, ZEBExport_Object_Record* const* objects,
                                   const int* side_flags, int n, int rotation_mode, ZEBExport_Cut_Set_Record** set,
                                   ZEBExport_Frame_Record* member_frames, ZEBExport_Frame_Record* cut_frames)
{
    if (!Resize_ZEBExport_Cut_Set(set, n))
        return 0;
    const ZEBExport_Frame_Record* nf = node != nullptr ? node : &ZEBExport_Identity_Frame;
    for (int i = 0; i < (*set)->count; i++) {
        const ZEBExport_Object_Record* member = objects != nullptr ? objects[i] : nullptr;
        // A null object gets the neutral record, while its entries in member_frames and cut_frames
        // are left untouched.
        if (member == nullptr) {
            (*set)->records[i] = ZEBExport_Cut_Template;
            continue;
        }
        Member_Ends m;
        Get_Member_Ends(member, rotation_mode, &m);
        if (member_frames != nullptr)
            member_frames[i] = m.frame;
        ZEBExport_Frame_Record cf = *nf;
        memcpy(cf.origin, m.frame.origin, sizeof cf.origin);
        // Removing the part along y keeps the cut's x axis perpendicular to y, which needs a node
        // y axis of unit length.
        double xy = Dot_3(m.frame.x, cf.y);
        for (int k = 0; k < 3; k++)
            cf.x[k] = m.frame.x[k] - xy * cf.y[k];
        if (Dot_3(cf.x, cf.x) > 0.0) {
            Normalise(cf.x);
            // The cut x axis points from the member towards the node.
            if (Distance(nf->origin, m.a) < Distance(nf->origin, m.b))
                Scale(cf.x, -1.0);
        } else {
            // The member stands along the node's y axis and has no direction in the plane, so the
            // node's x axis is used.
            memcpy(cf.x, nf->x, sizeof cf.x);
        }
        // Flag 0, also assumed when there are no flags, reverses the x axis; any other value keeps
        // it. In the projected case that means away from the node for 0 and towards it otherwise.
        int flag = side_flags != nullptr ? side_flags[i] : 0;
        if (flag == 0)
            Scale(cf.x, -1.0);
        // Must follow the sign changes of x, so that z turns with it and the frame stays
        // right-handed.
        Cross_3(cf.x, cf.y, cf.z);
        // An object that is not a member leaves the template in its record here, although its
        // frames are still written.
        Calc_ZEBExport_Cut_Record(&cf, member, &(*set)->records[i]);
        if (cut_frames != nullptr)
            cut_frames[i] = cf;
    }
    return 1;
}

int Build_ZEBExport_Cut_Transforms_Unflagged(const ZEBExport_Frame_Record* node,
                                             ZEBExport_Object_Record* const* objects, int n, int rotation_mode,
                                             ZEBExport_Cut_Set_Record** set, ZEBExport_Frame_Record* member_frames,
                                             ZEBExport_Frame_Record* cut_frames)
{
    return Build_ZEBExport_Cut_Transforms(node, objects, nullptr, n, rotation_mode, set, member_frames, cut_frames);
}

// Multiplies by the transposed matrices, which takes components along member axes to components
// along cut axes: with m1[0][1] = 1 as the only entry in row 0, a force (10,0,0) becomes (0,10,0).
// Null inputs count as zero and null outputs are skipped.
int Transform_ZEBExport_Cut_Record_Forces(const ZEBExport_Cut_Record* record, const double* force_in,
                                          const double* moment_in, double* force_out, double* moment_out)
{
    if (record == nullptr)
        return 0;
    const double zero[3] = {0, 0, 0};
    const double* f = force_in != nullptr ? force_in : zero;
    const double* m = moment_in != nullptr ? moment_in : zero;
    // Results are collected locally because the output may be the same array as the input.
    double fo[3];
    double mo[3];
    for (int j = 0; j < 3; j++) {
        fo[j] = record->m1[0][j] * f[0] + record->m1[1][j] * f[1] + record->m1[2][j] * f[2];
        mo[j] = record->m2[0][j] * m[0] + record->m2[1][j] * m[1] + record->m2[2][j] * m[2];
    }
    if (force_out != nullptr)
        memcpy(force_out, fo, sizeof fo);
    if (moment_out != nullptr)
        memcpy(moment_out, mo, sizeof mo);
    return 1;
}

// Both arrays hold six doubles per cut, three for the force and then three for the moment, so cut
// 2 starts at index 12. A null input fills the output with zeros; a null output succeeds without
// work.
int Transform_ZEBExport_Cut_Forces(const ZEBExport_Cut_Set_Record* set, const double* input, double* output)
{
    if (set == nullptr)
        return 0;
    if (output == nullptr)
        return 1;
    for (int i = 0; i < set->count; i++) {
        const double* in = input != nullptr ? input + 6 * i : nullptr;
        Transform_ZEBExport_Cut_Record_Forces(&set->records[i], in, in != nullptr ? in + 3 : nullptr, output + 6 * i,
                                              output + 6 * i + 3);
    }
    return 1;
}

int Get_ZEBExport_Typed_Int(const ZEBExport_Object_Record* object, int type, int i)
{
    if (!Has_Handler_Data(object) || object->base.type != type)
        return 0;
    // The value comes from the object's own list, although handler data must be present for the
    // read to be allowed. A wrong type or missing data gives 0, which cannot be told from a stored
    // 0.
    return Get_ZEBExport_Param_Int(&object->params, i);
}

double Get_ZEBExport_Typed_Double(const ZEBExport_Object_Record* object, int type, int i)
{
    if (!Has_Handler_Data(object) || object->base.type != type)
        return 0.0;
    return Get_ZEBExport_Param_Double(&object->params, i);
}

const char* Get_ZEBExport_Typed_String(const ZEBExport_Object_Record* object, int type, int i)
{
    // A refused read returns a static text instead of null, and the caller must not free it.
    if (!Has_Handler_Data(object) || object->base.type != type)
        return Empty_Text;
    return Get_ZEBExport_Param_String(&object->params, i);
}

int Get_ZEBExport_Member_Int2(const ZEBExport_Object_Record* object)
{
    // Accepts members and frames and, unlike the typed reads above, does not ask for handler data.
    if (object == nullptr || (object->base.type != ZEBEXPORT_TYPE_MEMBER && object->base.type != ZEBEXPORT_TYPE_FRAME))
        return 0;
    return Get_ZEBExport_Param_Int(&object->params, 2);
}

// A result of 1 means that handler data exists, not that values were found: if the object is not a
// member or the list bit is unset, the record stays zeroed with a null text.
int Get_ZEBExport_Member_Data(const ZEBExport_Object_Record* object, ZEBExport_Member_Data_Record* record)
{
    if (record == nullptr)
        return 0;
    memset(record, 0, sizeof *record);
    if (!Has_Handler_Data(object))
        return 0;
    const ZEBExport_Param_Data_Record* data = Member_Data(object);
    if (Is_ZEBExport_Member(object) && (data->flags & PARAM_DATA_LIST_FOLLOWS)) {
        for (int i = 0; i < MEMBER_INTS; i++)
            record->ints[i] = Get_ZEBExport_Param_Int(&data->params, i);
        for (int i = 0; i < MEMBER_DOUBLES; i++)
            record->doubles[i] = Get_ZEBExport_Param_Double(&data->params, i);
        // Only the pointer is stored, not a copy of the text.
        record->text = Get_ZEBExport_Param_String(&data->params, 0);
    }
    return 1;
}

// Counterpart of Get_ZEBExport_Member_Data. A null record clears the list bit and writes zeros, so
// a later read returns an empty record.
int Set_ZEBExport_Member_Data(ZEBExport_Object_Record* object, const ZEBExport_Member_Data_Record* record)
{
    if (!Has_Handler_Data(object) || !Is_ZEBExport_Member(object))
        return 0;
    ZEBExport_Param_Data_Record* data = Member_Data(object);
    ZEBExport_Member_Data_Record zeros = {};
    const ZEBExport_Member_Data_Record* source = record != nullptr ? record : &zeros;
    if (record != nullptr)
        data->flags |= PARAM_DATA_LIST_FOLLOWS;
    else
        data->flags &= ~PARAM_DATA_LIST_FOLLOWS;
    // The setter takes an array of texts, so the single text is wrapped in one.
    const char* texts[1] = {source->text};
    return Set_ZEBExport_Params_From(&data->params, source->ints, nullptr, MEMBER_INTS, nullptr, source->doubles,
                                     nullptr, MEMBER_DOUBLES, nullptr, texts, nullptr, 1, nullptr);
}
