// Joints of every kind the proof driver computes beside the typed connection, for the bench.

#include "bench_joints.h"

#include <cstdio>

#include "fastener/bolt.h"
#include "joint/case_summary_store.h"
#include "joint/joint_datacheck.h"
#include "joint/load_case_results.h"
#include "material/profile_library.h"

namespace {

// Beam-to-column joint with an end plate on both sides of the column.
void Make_Two_Sided(Joint_Record* j) { j->geometry.sides = JOINT_SIDES_BOTH; }

// Cover plates of one part of a splice: the outer plate t x b x 300 mm, M16 8.8 bolts in `rows`
// rows (along the beam) of `columns` bolts on each side of the gap, no inner plates.
void Set_Cover_Plates(Splice_Plates_Record* s, double t, double b, int rows, int columns, double e2, double p2)
{
    s->outer_present = 1;
    s->inner_present = 0;
    s->outer_plate.T = t;
    s->outer_plate.B = b;
    s->outer_plate.L = 300.0;
    s->w1 = 90.0;
    for (Splice_Bolt_Layout_Record* L : {&s->layout_left, &s->layout_right}) {
        L->rows = rows;
        L->columns = columns;
        L->thread_in_shear_plane = 1;
        Set_Bolt_Defaults(&L->bolt);
        L->bolt.Size_Index = 5;
        L->bolt.Class_Index = 5;
        L->bolt.HV = 0;
        Check_Bolt(&L->bolt, nullptr, 0);
        L->e1 = 40.0;
        L->p1 = 60.0;
        L->e2 = e2;
        L->p2 = p2;
    }
}

// Splice of an IPE 300 with cover plates: flanges 12 x 150 with two rows of one bolt, web 8 x 200
// with two rows of two bolts, a gap of 10 mm.
void Make_Cover_Plate_Splice(Joint_Record* j)
{
    Joint_Geometry_Record& g = j->geometry;
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDES_BOTH;
    for (Joint_Side_Record& s : g.side) {
        s.joint_type = JOINT_COVER_PLATES;
        Set_Profile_By_Name(&s.beam, "IPE300");
    }
    Set_Cover_Plates(&g.splice_top, 12.0, 150.0, 2, 1, 35.0, 70.0);
    Set_Cover_Plates(&g.splice_bottom, 12.0, 150.0, 2, 1, 35.0, 70.0);
    Set_Cover_Plates(&g.splice_web, 8.0, 200.0, 2, 2, 70.0, 60.0);
    g.splice_gap = 10.0;
    j->common_bolt = 0;
    j->partial_forces = 1;
}

// Welded frame corner 1, an IPE 300 beam on the HE 280 A column, whose beam has a bolted
// end-plate splice 500 mm from the column, proved as a beam splice of its own (the second model).
// The unstiffened column flange takes the beam flange: b_eff = t_w + 2 s + 7 t_f = 147 mm >=
// (f_y / f_u) b_fb = 98 mm (EN 1993-1-8 6.2.6.4.3), and 6 mm flange welds carry the flange's yield
// force 150 * 10.7 * 235 = 377 kN (2 sqrt(2) f_u / (beta_w gamma_M2) a b = 458 kN).
void Make_Corner_With_Beam_Splice(Joint_Record* j)
{
    j->geometry.config = JOINT_FRAME_CORNER;
    j->geometry.variant = 1;
    Joint_Side_Record& s = j->geometry.side[0];
    s.joint_type = JOINT_WELDED;
    Set_Profile_By_Name(&s.beam, "IPE300");
    s.weld_flange_top.A = s.weld_flange_bottom.A = 6.0;
    s.beam_endplate_splice = 1;
    s.haunch_length = 500.0;
    s.beam_splice_plate.T = 20.0;
    s.beam_splice_e2 = 35.0, s.beam_splice_eo = 50.0, s.beam_splice_p = 170.0;
    s.beam_splice_values[0] = s.beam_splice_values[2] = 7.0;
    s.beam_splice_values[1] = 5.0;
    j->haunch_connection_proof = 1;
    j->plate_buckling_proof = 0;
}

// Lying frame corner (variant 2): the column on the beam.
void Make_Lying_Corner(Joint_Record* j)
{
    j->geometry.config = JOINT_FRAME_CORNER;
    j->geometry.variant = 2;
    j->plate_buckling_proof = 0;
}

// Frame corner 3: the column's splice is proved as a second model.
void Make_Corner_With_Column_Splice(Joint_Record* j)
{
    j->geometry.config = JOINT_FRAME_CORNER;
    j->geometry.variant = 3;
    j->plate_buckling_proof = 0;
}

void Make_T_Joint(Joint_Record* j)
{
    j->geometry.config = JOINT_COLUMN_HEAD;
    j->geometry.variant = 1;
}

void Make_Lying_T_Joint(Joint_Record* j)
{
    j->geometry.config = JOINT_COLUMN_HEAD;
    j->geometry.variant = 2;
}

// Combination i: bending with shear and a small varying axial force at the right beam.
void Set_Joint_Combination(Load_Case_Row_Record& c, int i)
{
    std::snprintf(c.label, sizeof c.label, "LK %d", i + 1);
    c.values[0] = (i % 7 - 3) * 5e3;
    c.values[1] = (20 + i % 50) * 1e6;
    c.values[2] = (10 + i % 30) * 1e3;
}

}  // namespace

const Bench_Joint_Kind Bench_Joint_Kinds[] = {
    {"Traeger-Stuetze beidseitig, Stirnplatten", Make_Two_Sided},
    {"Laschenstoss", Make_Cover_Plate_Splice},
    {"Rahmenecke 1 mit Stirnplattenstoss im Riegel (zweites Modell)", Make_Corner_With_Beam_Splice},
    {"Rahmenecke 2, liegend", Make_Lying_Corner},
    {"Rahmenecke 3 mit Stuetzenstoss (zweites Modell)", Make_Corner_With_Column_Splice},
    {"T-Stoss 1", Make_T_Joint},
    {"T-Stoss 2, liegend", Make_Lying_T_Joint},
};
const int Bench_Joint_Kind_Count = static_cast<int>(sizeof Bench_Joint_Kinds / sizeof Bench_Joint_Kinds[0]);

bool Make_Bench_Joint(int k, int n, Joint_Record* j)
{
    if (k < 0 || k >= Bench_Joint_Kind_Count) return false;
    Set_Joint_Defaults(j);
    Bench_Joint_Kinds[k].make(j);
    Init_Load_Cases(&j->load_cases, n, LOAD_KIND_SECTION);
    for (int i = 0; i < n; ++i) Set_Joint_Combination(j->load_cases.section_cases[i], i);
    // Held as a refresh run holds its position's combinations: the rows of their kind only.
    Drop_Inactive_Load_Cases(&j->load_cases);
    return true;
}

void Free_Bench_Joint(Joint_Record* j)
{
    Free_Joint_Results(j);
    Free_Load_Cases(&j->load_cases);
    Free_Print_Control(&j->print_control);
}

std::string Joint_Incompleteness(const Joint_Record& j)
{
    if (j.results_flag) return "ein Rechenschritt ist gescheitert";
    if (!j.summaries) return "es fehlen Ergebnisse";
    for (int k = 0; k < j.load_cases.count; ++k)
        if (j.summaries->Get_U_Joint(k) <= 0.0) return "Lk " + std::to_string(k + 1) + " ohne Ausnutzung";
    return "";
}
