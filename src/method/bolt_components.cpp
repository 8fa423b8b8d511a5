// Basic components 10 (bolts in tension, with punching) and 11 (bolts in shear) of a joint side:
// the component records filled from the joint, checked, computed and stored as the resistance of
// one bolt row of bolts_per_row bolts.
#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/gk10_12_bolts.h"
#include "material/plate.h"
#include "method/bolt_components.h"
#include "method/joint_resistance.h"

namespace {

// Plate under head or nut for punching: the end plate of a splice; at a column the end plate or
// the column flange, whichever has the smaller t f_u (the column flange when equal).
void Get_Punching_Plate(const Joint_Record* joint, const Joint_Side_Record* s, Plate_Record* plate)
{
    Copy_Plate(&s->end_plate, plate);
    if (joint->geometry.config == JOINT_BEAM_SPLICE) return;
    const Profile_Record* c = &joint->geometry.column.profile;
    const double t_fc = c->T_FU;
    if (t_fc * c->Material.Fu <= s->end_plate.T * s->end_plate.Material.Fu) {
        Copy_Material(&c->Material, &plate->Material);
        plate->T = t_fc;
    }
}

// Summary of component 10 at detail level 0: one value when every row of the part holds
// bolts_per_row bolts, otherwise the value of each row.
void Print_Bolt_Summary(FILE* list, const char* part, const int* bolts, int first, int last, int bpr, double F)
{
    bool uniform = true;
    for (int i = first; i < last; ++i) uniform = uniform && (bolts[i] == 0 || bolts[i] == bpr);
    if (uniform) {
        Printf_OLI(list, "%sZugtragfähigkeit einer Schraubenreihe (%s):  ▓F╬\\tp,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, part,
                   F * 0.001);
        return;
    }
    Printf_OLI(list, "%sZugtragfähigkeiten je Reihe (%s):", OLI_Line_Prefix, part);
    int k = 0;
    for (int i = first; i < last; ++i) {
        if (bolts[i] <= 0) continue;
        if (k > 0) Printf_OLI(list, k % 4 == 0 ? ",\n%s" : ",", OLI_Line_Prefix);
        Printf_OLI(list, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN", "", i + 1, F * double(bolts[i]) / double(bpr));
        ++k;
    }
    Printf_OLI(list, "\n");
}

}  // namespace

int Calc_Joint_GK10(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    GK10_Bolts_Tension_Record rec;
    Init_GK10_Bolts_Tension(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    rec.Gamma_M7 = joint->gamma_m.Gamma_M7;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    rec.N = s->bolts_per_row;
    Get_Punching_Plate(joint, s, &rec.Plate);
    if (Check_GK10_Bolts_Tension(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    const int failed = Calc_GK10_Bolts_Tension(&rec, level >= 1 ? list : nullptr, level);
    r->F_t_Rd_row_bolts = rec.F_tp_Rd;
    r->component_flags |= GK_Bit(10);
    if (list && level == 0) {
        const int rows = s->rows < SIDE_RESULT_ROWS ? s->rows : SIDE_RESULT_ROWS;
        const int first_shear = rows - (r->shear_rows < rows ? r->shear_rows : rows);
        int shear_bolts[SIDE_RESULT_ROWS] = {};
        for (int i = first_shear; i < rows; ++i)
            shear_bolts[i] = s->joint_type == JOINT_END_PLATE && !joint->geometry.opt_simplified_shear
                                 ? r->row_shear_bolts[i]
                                 : s->shear_row_bolts;
        Print_Bolt_Summary(list, "Schub", shear_bolts, first_shear, rows, s->bolts_per_row, rec.F_tp_Rd);
        const int n = joint->geometry.opt_rows_individually ? r->tension_rows : r->tension_group_rows;
        Print_Bolt_Summary(list, "Biegung", r->row_bolts, 0, n, s->bolts_per_row, rec.F_tp_Rd);
    }
    return failed;
}

int Calc_Joint_GK11(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    GK11_Bolts_Shear_Record rec;
    Init_GK11_Bolts_Shear(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    rec.Gamma_M3 = joint->gamma_m.Gamma_M3;
    rec.Options = s->thread_in_shear_plane ? GK11_OPT_THREAD : 0;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    rec.N = s->bolts_per_row;
    rec.Slip_Class = s->slip_class;
    if (Check_GK11_Bolts_Shear(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    const int failed = Calc_GK11_Bolts_Shear(&rec, level >= 1 ? list : nullptr, level);
    r->F_v_Rd_row_bolts = rec.F_v_Rd;
    r->component_flags |= GK_Bit(11);
    if (list && level == 0) {
        Printf_OLI(list, "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN", OLI_Line_Prefix,
                   rec.F_v_Rd * 0.001);
        Printf_OLI(list, "  (%d Schrauben)\n", s->bolts_per_row);
    }
    return failed;
}
