// Transformation of the entered internal forces of a load case into the design forces of a
// joint side, with the stages, angles and distances written into the output list.
#include "joint/internal_forces.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "joint/joint_geometry.h"

// Shared result of the transformation, in N and Nmm. Store_Design fills it from the load-case row,
// then the haunch cut and the two column steps read these values and write further fields in
// place. Transform_Joint_Forces does not clear it first, so a field that a run does not set keeps
// its former value until Clear_Joint_Design_Forces.
Joint_Design_Forces_Record Joint_Design_Forces;

const char Column_Forces_Zero_Note[] = "Stützenschnittgrößen in der Position nicht angegeben: zu 0 angenommen";

// The limits apply to N and Nmm, the units of the record: 0.001 is a thousandth of a newton, so an
// entered force of 0.01 kN (10 N) already counts as given.
bool Are_Column_Forces_Zero(double N_c, double V_c, double M_c)
{
    return std::fabs(N_c) <= 0.001 && std::fabs(V_c) <= 0.001 && std::fabs(M_c) <= 0.001;
}

// Step_Upper_Column_Equilibrium uses this test to decide whether it overwrites the upper column
// forces; joints with beams on both sides and untyped connections keep the entered ones.
bool Is_Upper_Column_From_Equilibrium(const Joint_Record* joint)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    return g->config == JOINT_BEAM_TO_COLUMN && g->sides != JOINT_SIDES_BOTH && joint->typed_connection;
}

void Clear_Joint_Design_Forces()
{
    Joint_Design_Forces = Joint_Design_Forces_Record{};
}

namespace {

// Angles are multiplied by DEG when read from the record and divided by it for printing; in
// between they are radians.
constexpr double DEG = M_PI / 180.0;
// One tolerance for forces in N, moments in Nmm and angles in radians. For an angle it is about
// 0.057°, so an inclination of 0.05° is printed as 0°.
constexpr double TOL = 0.001;

// Member ends of a load-case row: b (right beam), b2 (left beam), c (column below), c2 (above).
enum { NB = 0, MB, VB, NB2, MB2, VB2, NC, MC, VC, NC2, MC2, VC2 };

// The symbol tables follow the enum order N, M, V for each member end, so &Node_Symbols[NB2]
// belongs to &v[NB2]. Changing the order of one means changing the tables, the enum and Is_Moment
// together.
const char* const Node_Symbols[12] = {
    "N╬\\j,b,Ed╬r", "M╬\\j,b,Ed╬r", "V╬\\j,b,Ed╬r", "N╬\\j,b2,Ed╬r", "M╬\\j,b2,Ed╬r", "V╬\\j,b2,Ed╬r",
    "N╬\\j,c,Ed╬r", "M╬\\j,c,Ed╬r", "V╬\\j,c,Ed╬r", "N╬\\j,c2,Ed╬r", "M╬\\j,c2,Ed╬r", "V╬\\j,c2,Ed╬r"};
const char* const Section_Symbols[12] = {
    "N╬\\b,Ed╬r", "M╬\\b,Ed╬r", "V╬\\b,Ed╬r", "N╬\\b2,Ed╬r", "M╬\\b2,Ed╬r", "V╬\\b2,Ed╬r",
    "N╬\\c,Ed╬r", "M╬\\c,Ed╬r", "V╬\\c,Ed╬r", "N╬\\c2,Ed╬r", "M╬\\c2,Ed╬r", "V╬\\c2,Ed╬r"};
const char* const Design_Symbols[12] = {
    "N╬\\d╬r", "M╬\\d╬r", "V╬\\d╬r", "N╬\\d2╬r", "M╬\\d2╬r", "V╬\\d2╬r",
    "N╬\\c╬r", "M╬\\c╬r", "V╬\\c╬r", "N╬\\c2╬r", "M╬\\c2╬r", "V╬\\c2╬r"};
const char* const Haunch_Symbols[3] = {"N╬\\v,d╬r", "M╬\\v,d╬r", "V╬\\v,d╬r"};

// Angles and distances of one transformation.
struct Transform_Geometry {
    // Radians. alpha is the angle of the connection plane, alpha_b that of the beam, alpha_v that
    // of the haunch; the second row holds the same for the opposite side.
    double alpha_b, alpha, alpha_v;
    double alpha_2, alpha_b2, alpha_v2;
    // Distances in mm. Those that a configuration does not need stay 0 from the initialisation in
    // Make_Geometry.
    double e1, e2, e2p, e3, e4, e5, e6, e7;
    double r;                // axis depth of the computed side at the connection plane
    bool both;               // the joint has both sides
    int cut;                 // 0 no haunch cut, 1 haunch connection, 2 beam end-plate splice, 3 stiffener proof
};

// The moment is the middle one of each N, M, V triple: indices 1, 4, 7 and 10.
bool Is_Moment(int i)
{
    return i % 3 == 1;
}

// Converts from N to kN or from Nmm to kNm: 12500 prints as 12.50 kN, and 25000000 with moment set
// prints as 25.00 kNm.
void Print_Value(FILE* list, const char* lead, const char* symbol, double value, bool moment)
{
    Printf_OLI(list, moment ? "%s%s = %.2lf kNm" : "%s%s = %.2lf kN", lead, symbol, moment ? value * 1e-6 : value * 0.001);
}

void Print_Stage_Heading(FILE* list, const char* text)
{
    Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, text);
}

// A null heading prints the values alone. The indent is read first and put back at the end, so
// stages do not creep to the right one after another.
void Print_Stage(FILE* list, const char* heading, const char* const* symbols, const double* v, int groups)
{
    if (heading) Print_Stage_Heading(list, heading);
    const double indent = Get_OLI_Para_Indent();
    Set_OLI_Para_Indent(indent + 0.3);
    Print_Force_Value_Line(list, symbols, v, groups);
    Set_OLI_Para_Indent(indent);
}

// Returns the joint angle and hands the beam and haunch angles back through the pointers. Without
// a haunch alpha_v equals alpha_b, so that their difference is zero and the haunch terms drop out
// of the angle line.
double Angle_Of(const Joint_Side_Record* side, double* alpha_b, double* alpha_v)
{
    *alpha_b = side->beam_inclined ? side->beam_angle * DEG : 0.0;
    *alpha_v = side->haunch_present ? side->haunch_angle * DEG : *alpha_b;
    return side->joint_angle * DEG;
}

// Needs the angles and the cut case in t beforehand. The order inside counts as well: e3 needs r,
// e2 needs e3 and e1, e2p needs e2, and e7 needs e2p.
void Set_Distances(const Joint_Record* joint, int s, int variant, Transform_Geometry* t)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* side = &g->side[s];
    const int flag = g->config == JOINT_FRAME_CORNER && variant == 2;
    t->r = Calc_Member_Axis_Distance(side, flag);
    if (g->config != JOINT_BEAM_SPLICE) {
        const Profile_Record* c = &g->column.profile;
        const double d_st = g->column.stiffener_spacing;
        t->e1 = c->H - c->Z_S;
        t->e5 = c->Z_S;
        t->e6 = d_st;
        // With a stiffener spacing of 400, a top stiffener position of 50 and r = 250, e3 is 200
        // mm. For tan(alpha) = 0.1, e1 = 100 and no end plate, e2 becomes 200 - 10 = 190 mm.
        t->e3 = d_st + g->column.top_stiffener_position - t->r;
        if (s == 1) t->e3 -= g->side_offset;
        if (side->joint_type == JOINT_END_PLATE) t->e3 -= side->end_plate.T * std::tan(t->alpha);
        t->e2 = t->e3 - t->e1 * std::tan(t->alpha);
        double delta = Calc_Beam_Axis_Offset(g);
        // The beam axis offset is taken from the whole joint; for the left side it changes sign
        // because that side is calculated as a mirrored right one.
        if (s == 1) delta = -delta;
        t->e2p = t->e2 - delta;
        t->e7 = t->e2p + c->Z_S * std::tan(t->alpha_2);
    }
    if (side->joint_type == JOINT_END_PLATE && side->thermal_layer) t->e1 = side->thermal_layer_plate.T / 2.0;
    // A beam splice has no column to give e1, so half the plate between the beams takes its place.
    // Without such a plate e1 keeps its value, and the lever in Step_Node_To_Connection vanishes
    // if that is 0.
    if (g->config == JOINT_BEAM_SPLICE && side->joint_type == JOINT_WELDED && g->intermediate_plate.T > 0.1)
        t->e1 = g->intermediate_plate.T / 2.0;
    if (t->cut) {
        t->e4 = side->haunch_length;
        // The haunch connection cut is shifted for the two flange thicknesses. With alpha_b = 0,
        // alpha_v = 20°, alpha = 10° and both flanges 10 mm the shift is 0.603 / 0.347 = 1.7 mm,
        // so a haunch of 600 mm gives 598.3 mm. For equal angles the sine is 0 and the division
        // must be skipped.
        const double sn = std::sin(t->alpha - t->alpha_b);
        if (t->cut == 1 && sn != 0.0)
            t->e4 = side->haunch_length -
                    (std::cos(t->alpha_b) * side->haunch_flange_thickness - std::cos(t->alpha_v) * side->beam.T_FU) /
                        (2.0 * sn);
        // e4 counts from the connection plane, which lies in front of the end plate, so the plate
        // thickness is added to the haunch length.
        if (side->joint_type == JOINT_END_PLATE) t->e4 += side->end_plate.T;
    }
}

// The order of the tests is the precedence: a haunch with its connection proof gives 1 even if the
// stiffener proof is asked for too. Case 3 is reached with a haunch only when that connection
// proof is off.
int Haunch_Cut_Case(const Joint_Record* joint, int s)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* side = &g->side[s];
    if (side->haunch_present && joint->haunch_connection_proof) return 1;
    if (g->config == JOINT_FRAME_CORNER && g->variant == 1 && side->joint_type == JOINT_WELDED &&
        side->beam_endplate_splice)
        return 2;
    if (joint->web_stiffener_proof && side->haunch_present && side->stiffeners && side->stiffener_full_height) return 3;
    return 0;
}

// Angles come first, then the cut case, then the distances, since e7 needs alpha_2 and e4 is set
// only for a cut.
Transform_Geometry Make_Geometry(const Joint_Record* joint, int s, int variant)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    Transform_Geometry t{};
    t.alpha = Angle_Of(&g->side[s], &t.alpha_b, &t.alpha_v);
    t.both = g->sides == JOINT_SIDES_BOTH;
    if (t.both) {
        t.alpha_2 = Angle_Of(&g->side[1 - s], &t.alpha_b2, &t.alpha_v2);
    } else {
        // With one side only, the opposite angle is the negative one, so e7 = e2p - Z_S *
        // tan(alpha) carries the line of e2 on across the column.
        t.alpha_2 = -t.alpha;
        t.alpha_b2 = t.alpha_v2 = 0.0;
    }
    t.cut = Haunch_Cut_Case(joint, s);
    Set_Distances(joint, s, variant, &t);
    return t;
}

// Beam forces referred to the axis inclined by alpha instead of the unhaunched axis.
void Refer_To_Inclined_Axis(double* v, double alpha, double alpha_b, double dz)
{
    // Only the difference between the two axes is turned, as the entered forces already follow the
    // beam angle.
    const double d = alpha - alpha_b;
    const double N = v[0] * std::cos(d) - v[2] * std::sin(d);
    const double V = v[0] * std::sin(d) + v[2] * std::cos(d);
    // The moment takes the turned N and V with the eccentricity dz, so it is updated from the
    // locals. With both angles 0, N = 10 kN and dz = 50 mm it falls by 0.5 kNm.
    v[1] += (std::sin(alpha) * V - std::cos(alpha) * N) * dz;
    v[0] = N;
    v[2] = V;
}

// Values within the tolerance are left out; the lead stays empty until one value is printed, so
// the line never begins with a comma.
void Print_Inclined_Group(FILE* list, const char* const* symbols, const double* v, double dz)
{
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    const char* lead = "";
    for (int i = 0; i < 3; i++) {
        if (std::fabs(v[i]) <= TOL) continue;
        Print_Value(list, lead, symbols[i], v[i], Is_Moment(i));
        lead = ",  ";
    }
    Printf_OLI(list, "  (úz = %.1lf mm)\n", dz);
}

void Step_Inclined_Axis(const Joint_Record* joint, int s, int variant, const Transform_Geometry& t, double* v,
                        FILE* steps)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* side = &g->side[s];
    // Height between the inclined axis and the beam's own axis: with alpha = alpha_b = 0, r = 250
    // and Z_S = 200 it is 50 mm.
    const double dz = t.r + t.e1 * std::tan(t.alpha) - side->beam.Z_S / std::cos(t.alpha_b);
    Refer_To_Inclined_Axis(&v[NB], t.alpha, t.alpha_b, dz);
    double dz2 = 0.0;
    if (t.both) {
        const Joint_Side_Record* other = &g->side[1 - s];
        const double r2 = Calc_Member_Axis_Distance(other, g->config == JOINT_FRAME_CORNER && variant == 2);
        dz2 = r2 + g->column.profile.Z_S * std::tan(t.alpha_2) - other->beam.Z_S / std::cos(t.alpha_b2);
        Refer_To_Inclined_Axis(&v[NB2], t.alpha_2, t.alpha_b2, dz2);
    }
    // The forces are changed by now in either case; without a list for the steps just the printing
    // is skipped.
    if (!steps) return;
    Print_Stage_Heading(steps, "Trägerschnittgrößen bezogen auf die geneigte Systemachse");
    const double indent = Get_OLI_Para_Indent();
    Set_OLI_Para_Indent(indent + 0.3);
    Print_Inclined_Group(steps, &Node_Symbols[NB], &v[NB], dz);
    if (t.both) Print_Inclined_Group(steps, &Node_Symbols[NB2], &v[NB2], dz2);
    Set_OLI_Para_Indent(indent);
}

// Mirrors the joint so that the later steps can treat the computed side as the right one. Normal
// forces keep their sign and the column's moments and shears change it. Beam shears change sign
// only in the statics convention, so this must run before Step_Statics_To_EC3.
void Step_Left_To_Right(double* v, bool statics)
{
    // Both beams are copied before either is written back, otherwise the swap would lose one of
    // them.
    double b[3], b2[3];
    std::memcpy(b, &v[NB], sizeof b);
    std::memcpy(b2, &v[NB2], sizeof b2);
    std::memcpy(&v[NB], b2, sizeof b2);
    std::memcpy(&v[NB2], b, sizeof b);
    if (statics) {
        v[VB] = -v[VB];
        v[VB2] = -v[VB2];
    }
    v[MC] = -v[MC];
    v[VC] = -v[VC];
    v[MC2] = -v[MC2];
    v[VC2] = -v[VC2];
}

// Turns tension-positive N and bottom-tension-positive M into their opposites at all four ends. Of
// the shears only the left beam's and the lower column's change. After mirroring, entered beam
// shears of 30 (right) and -20 (left) stand as 20 and -30 here and leave as 20 and 30.
void Step_Statics_To_EC3(double* v)
{
    for (int end = 0; end < 4; end++) {
        v[3 * end] = -v[3 * end];
        v[3 * end + 1] = -v[3 * end + 1];
    }
    v[VB2] = -v[VB2];
    v[VC] = -v[VC];
}

// Moves the moments from the node to the cuts by shear times lever; forces stay as they are. It
// needs the shears before Step_To_Design turns them. For M = 60 kNm, V = 50 kN, e1 = 100 mm and
// alpha = 0 the right beam keeps 55 kNm.
void Step_Node_To_Connection(const Transform_Geometry& t, double* v)
{
    const double c = std::cos(t.alpha);
    v[MB] -= t.e1 * v[VB] / c;
    v[MB2] -= t.e5 * v[VB2] / c;
    v[MC] -= t.e2 * v[VC];
    v[MC2] -= (t.e6 - t.e2p) * v[VC2];
}

void Step_To_Design(const Transform_Geometry& t, double* v)
{
    // Both components enter both results, so the old pair is held in locals. With alpha = 10°, N =
    // 100 kN and V = 50 kN this gives N_d = 89.80 kN and V_d = 66.61 kN. Moments and column forces
    // are not affected by the rotation.
    const double N = v[NB], V = v[VB], N2 = v[NB2], V2 = v[VB2];
    v[NB] = N * std::cos(t.alpha) - V * std::sin(t.alpha);
    v[VB] = N * std::sin(t.alpha) + V * std::cos(t.alpha);
    v[NB2] = N2 * std::cos(t.alpha_2) - V2 * std::sin(t.alpha_2);
    v[VB2] = N2 * std::sin(t.alpha_2) + V2 * std::cos(t.alpha_2);
}

void Store_Design(const double* v)
{
    Joint_Design_Forces_Record& f = Joint_Design_Forces;
    f.N_d = v[NB];
    f.M_d = v[MB];
    f.V_d = v[VB];
    f.N_d2 = v[NB2];
    f.M_d2 = v[MB2];
    f.V_d2 = v[VB2];
    f.N_c = v[NC];
    f.M_c = v[MC];
    f.V_c = v[VC];
    f.N_c2 = v[NC2];
    f.M_c2 = v[MC2];
    f.V_c2 = v[VC2];
}

// Works on the stored design forces, so it has to follow Store_Design. N and V are given along and
// across the beam axis, the moment is carried over e4: M_d = 80 kNm, V_d = 50 kN, e4 = 600 mm and
// alpha = 0 leave 50 kNm at the cut.
void Step_Haunch_Cut(const Transform_Geometry& t)
{
    Joint_Design_Forces_Record& f = Joint_Design_Forces;
    f.N_vd = f.N_d * std::cos(t.alpha_b) + f.V_d * std::sin(t.alpha_b);
    f.V_vd = f.V_d * std::cos(t.alpha_b) - f.N_d * std::sin(t.alpha_b);
    f.M_vd = f.M_d + (f.N_d * std::tan(t.alpha) - f.V_d) * t.e4;
}

// Frame corners and column heads: the lower column forces follow from the beams. Returns true
// when they were replaced.
bool Step_Computed_Lower_Column(const Joint_Record* joint, const Transform_Geometry& t, int variant)
{
    const int config = joint->geometry.config;
    // A column head counts only in variant 1 with a typed connection; other column heads keep the
    // entered lower column forces.
    const bool head = config == JOINT_COLUMN_HEAD && variant == 1 && joint->typed_connection;
    if (config != JOINT_FRAME_CORNER && !head) return false;
    Joint_Design_Forces_Record& f = Joint_Design_Forces;
    // In this variant the corner has a column above, whose forces are added to those of the beam;
    // the opposite beam takes no part.
    if (config == JOINT_FRAME_CORNER && variant == 2) {
        f.N_c = f.V_d + f.N_c2;
        f.V_c = f.N_d - f.V_c2;
        f.M_c = f.M_d + t.e1 * f.V_d - t.e3 * f.N_d + f.M_c2 + t.e6 * f.V_c2;
    } else if (variant == 1) {
        // Two beams meet here: normal force of the column is the sum of the beam shears, its shear
        // the difference of the beam normal forces.
        f.N_c = f.V_d + f.V_d2;
        f.V_c = f.N_d - f.N_d2;
        f.M_c = f.M_d + t.e1 * f.V_d - t.e3 * f.N_d - f.M_d2 - t.e5 * f.V_d2 + t.e7 * f.N_d2;
    } else {
        f.N_c = f.V_d;
        f.V_c = f.N_d;
        // Beam on one side alone: with M_d = 30 kNm, V_d = 50 kN, N_d = 20 kN, e1 = 100 and e3 =
        // 200 mm the column gets 30 + 5 - 4 = 31 kNm.
        f.M_c = f.M_d + t.e1 * f.V_d - t.e3 * f.N_d;
    }
    return true;
}

// One-sided beam-to-column joint of a typed connection: the upper column forces come from the
// equilibrium of the joint panel, whatever the row holds for the column above.
bool Step_Upper_Column_Equilibrium(const Joint_Record* joint, const Transform_Geometry& t)
{
    if (!Is_Upper_Column_From_Equilibrium(joint)) return false;
    Joint_Design_Forces_Record& f = Joint_Design_Forces;
    f.N_c2 = f.M_c2 = f.V_c2 = 0.0;
    // Starts from the lower column forces as entered, because Step_Computed_Lower_Column leaves
    // this configuration alone. N_c = 120 kN and V_d = 50 kN leave 70 kN above when there is
    // nothing on the left.
    f.N_c2 = f.N_c - f.V_d - f.V_d2;
    f.V_c2 = f.N_d - f.V_c - f.N_d2;
    // Moments about the upper cut: with M_c = 40 kNm, V_c = N_d = 20 kN, M_d = 30 kNm, V_d = 50
    // kN, e6 = 400, e3 = 200 and e1 = 100 mm the result is 40 + 8 - 30 - 5 - 4 = 9 kNm.
    // Print_Equilibrium writes out the same formula, so the two must change together.
    f.M_c2 = f.M_c + f.V_c * t.e6 - f.M_d - f.V_d * t.e1 - f.N_d * (t.e6 - t.e3) + f.M_d2 + f.V_d2 * t.e5 +
             f.N_d2 * (t.e6 - t.e7);
    return true;
}

void Print_Sign_Convention(FILE* list, int kind)
{
    const int kinds[1] = {2};
    const double positions[1] = {23.0};
    Set_OLI_Para_Tabs(2, kinds, positions, 1);
    Set_OLI_Para_Style(3);
    if (kind == LOAD_KIND_NODE) {
        Printf_OLI(list, "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein "
                         "positives Moment erzeugt ╬_unten╬r Zug\n", OLI_Line_Prefix);
        Printf_OLI(list, "%s ê Transformation nach EC3: ╬t", OLI_Line_Prefix);
    } else {
        Printf_OLI(list, "%sVorzeichendefinition des EC3: ╬t", OLI_Line_Prefix);
    }
    // Ends the sentence that either branch above has left open, which is why neither prints a line
    // break after its last part.
    Printf_OLI(list, "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n");
    Set_OLI_Para_Style(4);
    Add_OLI_Para_Space(0.3);
}

// LOAD_KIND_PLANE is left out: its values are already perpendicular to the connection plane and
// are not turned by alpha.
bool Section_Or_Node_Kind(int kind)
{
    return kind == LOAD_KIND_SECTION || kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS;
}

// Three forms of the line: joint angle zero, beam and haunch at one angle, or two different angles
// with alpha as their mean. Differences appear only when there is a cut whose forces use them.
void Print_Angle_Line(const Joint_Record* joint, const Transform_Geometry& t, int kind, int level, FILE* list)
{
    const int kinds[1] = {2};
    const double positions[1] = {13.0};
    Set_OLI_Para_Tabs(2, kinds, positions, 1);
    const bool cut = t.cut != 0;
    const bool pf = joint->partial_forces != 0;
    const double d_alpha = t.alpha - t.alpha_b, d_alpha_v = t.alpha_v - t.alpha_b;
    const bool kind_term = cut && Section_Or_Node_Kind(kind);
    const bool pf_term = cut && pf;
    // Prints the differences that are not zero; in the zero-angle form, those that are zero join
    // the chain of equal signs before "0°" instead.
    auto extra_terms = [&]() {
        if (kind_term && std::fabs(d_alpha) > TOL) Printf_OLI(list, ",  ú║ = ║-║╬\\b╬r = %.2lf°", d_alpha / DEG);
        if (pf_term && std::fabs(d_alpha_v) > TOL)
            Printf_OLI(list, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°", d_alpha_v / DEG);
    };
    if (std::fabs(t.alpha) <= TOL) {
        Printf_OLI(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = ", OLI_Line_Prefix);
        if (std::fabs(t.alpha_v) < TOL) Printf_OLI(list, "║╬\\v╬r = ");
        if (kind_term && std::fabs(d_alpha) < TOL) Printf_OLI(list, "ú║ = ");
        if (pf_term && std::fabs(d_alpha_v) < TOL) Printf_OLI(list, "ú║╬\\v╬r = ");
        Printf_OLI(list, "0°");
        if (std::fabs(t.alpha_v) > TOL) Printf_OLI(list, ",  ║╬\\v╬r = %.2lf°", t.alpha_v / DEG);
        extra_terms();
    } else if (std::fabs(d_alpha_v) <= TOL) {
        Printf_OLI(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°", OLI_Line_Prefix, t.alpha / DEG);
        if (level >= 2 && cut && (Section_Or_Node_Kind(kind) || pf)) {
            Printf_OLI(list, ",  ");
            if (kind == LOAD_KIND_SECTION || kind == LOAD_KIND_NODE) Printf_OLI(list, "ú║ = ");
            if (pf) Printf_OLI(list, "ú║╬\\v╬r = ");
            Printf_OLI(list, "0°");
        }
    } else {
        // For a horizontal beam with a haunch of 20° the line shows 0°, 20° and the mean 10°.
        Printf_OLI(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = (║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°",
                   OLI_Line_Prefix, t.alpha_b / DEG, t.alpha_v / DEG, t.alpha / DEG);
        extra_terms();
    }
    Printf_OLI(list, "\n");
    if (t.both && std::fabs(t.alpha_2) > TOL) {
        if (std::fabs(t.alpha_v2 - t.alpha_b2) <= TOL) {
            Printf_OLI(list, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°", OLI_Line_Prefix, t.alpha_2 / DEG);
        } else {
            Printf_OLI(list, "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = (║╬\\b2╬r+║╬\\v2╬r)/2 = %.2lf°",
                       OLI_Line_Prefix, t.alpha_b2 / DEG, t.alpha_v2 / DEG, t.alpha_2 / DEG);
            if (kind_term)
                Printf_OLI(list, ",  ú║╬\\2╬r = ║╬\\2╬r-║╬\\b2╬r = %.2lf°", (t.alpha_2 - t.alpha_b2) / DEG);
        }
        Printf_OLI(list, "\n");
    }
    Clear_OLI_Para_Tabs();
}

// What each distance of the joint panel is, after the line of their values: e_1 … e_7 are not the
// bolts' edge distances, which the catalogue row names e_1 too. The digits name the distances
// printed, in their order.
void Print_Distance_Meanings(FILE* list, const char* digits)
{
    // Indexed by the digit itself, so entry 0 is an empty filler. The digits passed in must lie
    // between 1 and 7.
    static const char* const meaning[8] = {"",
                                           "Stützenachse bis Anschlussebene",
                                           "Knoten über unterem Stützenanschnitt",
                                           "Trägerachse am Anschluss über unterem Stützenanschnitt",
                                           "Anschlussebene bis Vouten- bzw. Stoßschnitt",
                                           "Stützenachse bis Anschlussebene links",
                                           "unterer bis oberer Stützenanschnitt",
                                           "Anschlusspunkt links über unterem Stützenanschnitt"};
    Printf_OLI(list, "%s  (Knotenabstände: ", OLI_Line_Prefix);
    for (const char* d = digits; *d; ++d)
        Printf_OLI(list, "%se╬\\%c╬r %s", d == digits ? "" : ",  ", *d, meaning[*d - '0']);
    Printf_OLI(list, ")\n");
}

void Print_Distance_Line(const Joint_Record* joint, const Transform_Geometry& t, FILE* list)
{
    const bool cut = t.cut != 0;
    if (joint->geometry.config == JOINT_BEAM_SPLICE) {
        if (cut) {
            Printf_OLI(list, "%sAbstände:  e╬\\4╬r = %.1lf mm\n", OLI_Line_Prefix, t.e4);
            Print_Distance_Meanings(list, "4");
        }
    } else {
        Printf_OLI(list, "%sAbstände:  e╬\\1╬r = %.1lf mm,  e╬\\3╬r = %.1lf mm,  e╬\\2╬r = %.1lf mm", OLI_Line_Prefix,
                   t.e1, t.e3, t.e2);
        // Collects the digits in the order in which the values are printed, e1, e3, e2 first, so
        // that the explanation follows the same order. Two sides with a cut give "132574".
        std::string digits = "132";
        if (t.both) {
            Printf_OLI(list, ",  e╬\\5╬r = %.1lf mm,  e╬\\7╬r = %.1lf mm", t.e5, t.e7);
            digits += "57";
        }
        // With both sides and a cut the line already holds seven-part geometry without e6, so e6
        // is dropped from values and explanation alike.
        if (!(t.both && cut)) {
            Printf_OLI(list, ",  e╬\\6╬r = %.1lf mm", t.e6);
            digits += "6";
        }
        if (cut) {
            Printf_OLI(list, ",  e╬\\4╬r = %.1lf mm", t.e4);
            digits += "4";
        }
        Printf_OLI(list, "\n");
        Print_Distance_Meanings(list, digits.c_str());
    }
    if (!(std::fabs(t.alpha) <= TOL && joint->geometry.config == JOINT_BEAM_SPLICE && !cut)) Add_OLI_Para_Space(0.3);
}

bool Any_Of(const double* v, int n)
{
    for (int i = 0; i < n; i++)
        if (std::fabs(v[i]) > TOL) return true;
    return false;
}

// One cut with its three values; a zero is left out, except at the computed beam's cut, whose
// N_d, M_d and V_d the partial forces and the proofs below take, a zero as 0.00 too.
void Print_Cut(FILE* list, int level, const char* heading, const char* suffix, const char* const* symbols,
               const double* v, bool zeros = false)
{
    // If all three are zero the cut disappears with its heading, also when zeros is set; that flag
    // matters only once one value counts.
    if (!Any_Of(v, 3)) return;
    if (level >= 1) Printf_OLI(list, "%s%s%s\n", OLI_Line_Prefix, heading, suffix);
    if (!zeros) {
        Print_Force_Value_Line(list, symbols, v, 1);
        return;
    }
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    // Values within the tolerance are replaced by a plain 0.0, which also keeps a tiny negative
    // remainder from printing as -0.00.
    for (int i = 0; i < 3; i++) Print_Value(list, i ? ",  " : "", symbols[i], std::fabs(v[i]) <= TOL ? 0.0 : v[i], Is_Moment(i));
    Printf_OLI(list, "\n");
}

// Reads the stored forces, so it must come after the haunch cut and both column steps.
// lower_computed changes just the heading of the lower column, telling the reader that its values
// are not the entered ones.
void Print_Summary(const Transform_Geometry& t, bool lower_computed, FILE* list, int level)
{
    const Joint_Design_Forces_Record& f = Joint_Design_Forces;
    const double d[3] = {f.N_d, f.M_d, f.V_d}, d2[3] = {f.N_d2, f.M_d2, f.V_d2};
    const double c[3] = {f.N_c, f.M_c, f.V_c}, c2[3] = {f.N_c2, f.M_c2, f.V_c2}, vd[3] = {f.N_vd, f.M_vd, f.V_vd};
    if (!(Any_Of(d, 3) || Any_Of(d2, 3) || Any_Of(c2, 3) || Any_Of(vd, 3))) return;
    const double indent = Get_OLI_Para_Indent();
    if (level >= 1) Printf_OLI(list, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n", OLI_Line_Prefix);
    if (level > 1) Set_OLI_Para_Indent(indent + 0.3);
    Print_Cut(list, level, "Anschnitt Träger", t.both ? " (rechts)" : "", &Design_Symbols[NB], d, true);
    Print_Cut(list, level, t.cut == 2 ? "Stirnblechstoß (Träger)" : "Anschnitt Voute-Träger", "", Haunch_Symbols, vd);
    Print_Cut(list, level, "Anschnitt Träger", t.both ? " (links)" : "", &Design_Symbols[NB2], d2);
    Print_Cut(list, level, lower_computed ? "Anschnitt Stütze (unten, berechnet)" : "Anschnitt Stütze (unten)", "",
              &Design_Symbols[NC], c);
    Print_Cut(list, level, "Anschnitt Stütze (oben)", "", &Design_Symbols[NC2], c2);
    Set_OLI_Para_Indent(indent);
}

// Prints the formulas with their result after Step_Upper_Column_Equilibrium has stored it, and
// nothing at all if the upper column ends up without forces.
void Print_Equilibrium(const Transform_Geometry& t, bool distances_printed, FILE* list, int level)
{
    const Joint_Design_Forces_Record& f = Joint_Design_Forces;
    if (!(std::fabs(f.N_c2) > TOL || std::fabs(f.M_c2) > TOL || std::fabs(f.V_c2) > TOL)) return;
    const double indent = Get_OLI_Para_Indent();
    if (level >= 1) Printf_OLI(list, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n", OLI_Line_Prefix);
    if (level > 1) Set_OLI_Para_Indent(indent + 0.3);
    const char* x = OLI_Times_Sign;
    Printf_OLI(list, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r", OLI_Line_Prefix);
    // Terms of the left beam are shown from 0.1 N upwards, to keep the formula short where nothing
    // acts there; the calculated result contains them regardless.
    if (std::fabs(f.V_d2) > 0.1) Printf_OLI(list, " - V╬\\d2╬r");
    Printf_OLI(list, " = %.2lf kN\n", f.N_c2 * 0.001);
    Printf_OLI(list, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r", OLI_Line_Prefix);
    if (std::fabs(f.N_d2) > 0.1) Printf_OLI(list, " - N╬\\d2╬r");
    Printf_OLI(list, " = %.2lf kN\n", f.V_c2 * 0.001);
    Printf_OLI(list, "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)",
               OLI_Line_Prefix, x, x, x);
    const bool left = std::fabs(f.M_d2) > 0.1 || std::fabs(f.V_d2) > 0.1 || std::fabs(f.N_d2) > 0.1;
    if (left) Printf_OLI(list, " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)", x, x);
    Printf_OLI(list, " = %.2lf kNm\n", f.M_c2 * 1e-6);
    // Every term of the three sums, also those the cut lines above leave out for being zero.
    Printf_OLI(list, "%smit  N╬\\c╬r = %.2lf kN,  V╬\\c╬r = %.2lf kN,  M╬\\c╬r = %.2lf kNm  (Anschnitt Stütze unten)\n",
               OLI_Line_Prefix, f.N_c * 0.001, f.V_c * 0.001, f.M_c * 1e-6);
    if (Are_Column_Forces_Zero(f.N_c, f.V_c, f.M_c))
        Printf_OLI(list, "%sN╬\\c╬r, V╬\\c╬r, M╬\\c╬r:  %s\n", OLI_Line_Prefix, Column_Forces_Zero_Note);
    // The moment formula names e1, e3 and e6, and with left forces e5 and e7. They are given here
    // unless the distance line has already done so, and the digits must match the values printed.
    if (!distances_printed) {
        Printf_OLI(list, "%sAbstände:  e╬\\1╬r = %.1lf mm,  e╬\\3╬r = %.1lf mm,  e╬\\6╬r = %.1lf mm", OLI_Line_Prefix,
                   t.e1, t.e3, t.e6);
        if (left) Printf_OLI(list, ",  e╬\\5╬r = %.1lf mm,  e╬\\7╬r = %.1lf mm", t.e5, t.e7);
        Printf_OLI(list, "\n");
        Print_Distance_Meanings(list, left ? "13657" : "136");
    }
    Set_OLI_Para_Indent(indent);
}

}  // namespace

// Prints groups of N, M, V and skips zeros. If every value is zero, the prefix and the line break
// are still written.
void Print_Force_Value_Line(FILE* list, const char* const* symbols, const double* values, int groups)
{
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    int on_line = 0;
    for (int g = 0; g < groups; g++) {
        for (int i = 3 * g; i < 3 * g + 3; i++) {
            if (std::fabs(values[i]) <= TOL) continue;
            Print_Value(list, on_line ? ",  " : "", symbols[i], values[i], Is_Moment(i));
            on_line++;
        }
        // Breaks the line after a group once two values stand on it. A beam with N, M and V gets
        // its own line, while a lone normal force shares the line with the next group.
        if (g < groups - 1 && g < 3 && on_line >= 2) {
            Printf_OLI(list, "\n%s", OLI_Line_Prefix);
            on_line = 0;
        }
    }
    Printf_OLI(list, "\n");
}

bool Has_Haunch_Cut(const Joint_Record* joint, int s)
{
    return Haunch_Cut_Case(joint, s) != 0;
}

// s is the computed side, 0 right and 1 left, and k the row. The forces are calculated and stored
// with or without a list; list, level and the print flags control the text alone.
void Transform_Joint_Forces(const Joint_Record* joint, int k, int s, FILE* list, int level, int print_geometry,
                            int print_steps, int variant)
{
    if (!joint || s < 0 || s > 1) return;
    const Transform_Geometry t = Make_Geometry(joint, s, variant);
    Joint_Design_Forces.alpha_2 = t.alpha_2;
    const Load_Cases_Record* cases = &joint->load_cases;
    const int kind = cases->kind;
    if (list && level >= 2) Print_Sign_Convention(list, kind);
    if (list && level >= 1) Print_Angle_Line(joint, t, kind, level, list);
    if (list && print_geometry) Print_Distance_Line(joint, t, list);
    // A null steps pointer lets the calculation below run silently, so each stage tests it before
    // printing.
    FILE* steps = list && level > 1 && print_steps ? list : nullptr;

    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(cases);
    const bool known = kind == LOAD_KIND_SECTION || kind == LOAD_KIND_NODE || kind == LOAD_KIND_PLANE ||
                       kind == LOAD_KIND_SECTION_STATICS;
    // With an unknown kind or a row out of range the record is not refilled; the cut and column
    // steps further down then work on the forces it already holds.
    if (known && rows && k >= 0 && k < cases->count) {
        double v[12];
        // Worked on as a copy, so the entered row is unchanged and the same case can be
        // transformed again for the other side.
        std::memcpy(v, rows[k].values, sizeof v);
        const bool statics = kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS;
        const char* const* entered = kind == LOAD_KIND_NODE ? Node_Symbols
                                     : kind == LOAD_KIND_PLANE ? Design_Symbols
                                                               : Section_Symbols;
        const Joint_Side_Record* side = &joint->geometry.side[s];
        if (kind == LOAD_KIND_NODE && cases->unhaunched_axis && side->haunch_present && joint->haunch_connection_proof)
            Step_Inclined_Axis(joint, s, variant, t, v, steps);
        if (s == 1) {
            Step_Left_To_Right(v, statics);
            if (steps) Print_Stage(steps, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)", entered, v, 4);
        }
        if (statics) {
            Step_Statics_To_EC3(v);
            if (steps) Print_Stage(steps, "Transformation Statik-KoS -> EC3-KoS", entered, v, 4);
        }
        // Kept after mirroring and sign change but before the levers to the connection plane are
        // taken off, as the next step overwrites the moments in v.
        Joint_Design_Forces.M_node_b = v[MB];
        Joint_Design_Forces.M_node_b2 = v[MB2];
        if (kind == LOAD_KIND_NODE) {
            Step_Node_To_Connection(t, v);
            if (steps) Print_Stage(steps, "Transformation Knotengrößen -> Anschlussgrößen", Section_Symbols, v, 4);
        }
        if (kind != LOAD_KIND_PLANE) {
            Step_To_Design(t, v);
            if (steps) Print_Stage(steps, "Transformation Anschlussgrößen -> Bemessungsgrößen", Design_Symbols, v, 4);
        } else if (steps) {
            // Plane values need no rotation and go to Store_Design after mirroring only, so they
            // are listed without a stage heading.
            Print_Stage(steps, nullptr, Design_Symbols, v, 4);
        }
        Store_Design(v);
    }
    if (t.cut) {
        Step_Haunch_Cut(t);
        if (steps) {
            const double vd[3] = {Joint_Design_Forces.N_vd, Joint_Design_Forces.M_vd, Joint_Design_Forces.V_vd};
            Print_Stage(steps,
                        t.cut == 2 ? "Schnittgrößen am Stirnblechstoß (Träger)" : "Schnittgrößen am Anschnitt Voute-Träger",
                        Haunch_Symbols, vd, 1);
        }
    }
    // The lower column comes first because the equilibrium of the upper one reads N_c, V_c and M_c
    // from the record. Both need the design forces stored above.
    const bool lower_computed = Step_Computed_Lower_Column(joint, t, variant);
    const bool upper_computed = Step_Upper_Column_Equilibrium(joint, t);
    if (!list) return;
    if (joint->geometry.side[s].joint_type != JOINT_COVER_PLATES) Print_Summary(t, lower_computed, list, level);
    if (upper_computed) Print_Equilibrium(t, print_geometry != 0, list, level);
}
