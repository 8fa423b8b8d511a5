// End-plate side by the M-N-V interaction: the bolt rows as tension rows, the flanges as
// compression rows and the bolt groups as tension groups; the linear program finds the largest
// multiple of the design forces, and the rule of EN 1993-1-8 6.2.7.2(9) follows by linearisation.
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <span>
#include <vector>

#include "base/bounded_list.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "method/joint_nmv.h"
#include "method/joint_resistance.h"

namespace {

bool Computed(const Joint_Side_Result_Record* r, int gk) { return (r->component_flags & GK_Bit(gk)) != 0; }

void Lower_To(double v, double* F)
{
    if (v > 0.001 && v < *F) *F = v;
}

double Zero_Above(double v) { return v > 1e9 ? 0.0 : v; }

struct Group_Spec {
    double FR;
    int first, last;
};

// The groups of both sides of the plate, at most the side result's groups of each.
using Group_List = Bounded_List<Group_Spec, 2 * SIDE_RESULT_GROUPS>;

// Groups of 6.2.7.2(8) of both sides of the plate: column side first, then end plate.
Group_List Get_Groups(const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r, int n_t)
{
    Group_List groups;
    if ((g->opt_auto_bolt_groups && g->bolt_group_mode == 1) || r->tension_group_rows < 2) return groups;
    auto side_groups = [&](bool column) {
        const int gk_main = column ? 4 : 5, gk_second = column ? 3 : 8;
        if (!Computed(r, gk_main) && !Computed(r, gk_second)) return;
        const double* main_value = column ? r->F_t_fc_Rd_group : r->F_t_ep_Rd_group;
        const double* second_value = column ? r->F_t_wc_Rd_group : r->F_t_wb_Rd_group;
        const int* first = column ? r->fc_group_first : r->ep_group_first;
        const int* last = column ? r->fc_group_last : r->ep_group_last;
        const int* flag = column ? r->fc_group_flag : r->ep_group_flag;
        if (g->bolt_group_mode == 2) {
            const int count = std::clamp(column ? r->fc_group_count : r->ep_group_count, 0, SIDE_RESULT_GROUPS);
            for (int k = 0; k < count; ++k) {
                if (!(main_value[k] > 0.001) || first[k] < 0 || last[k] >= n_t) continue;
                double FR = main_value[k];
                if (second_value[k] > 0.001 && second_value[k] < FR) FR = second_value[k];
                groups.Add({Zero_Above(FR), first[k], last[k]});
            }
            return;
        }
        const double single_main = column ? r->F_t_fc_Rd : r->F_t_ep_Rd;
        const double single_second = column ? r->F_t_wc_Rd : r->F_t_wb_Rd;
        int a = -1, b = -1;
        for (int i = 0; i < n_t; ++i)
            if (flag[i]) {
                if (a < 0) a = i;
                b = i;
            }
        if (a < 0 || !(single_main > 0.001)) return;
        double FR = 1e10;
        Lower_To(single_main, &FR);
        Lower_To(single_second, &FR);
        groups.Add({Zero_Above(FR), a, b});
    };
    side_groups(true);
    side_groups(false);
    return groups;
}

// The groups that can bind: a group whose limit is not below what its rows carry in any partition
// into single rows and smaller groups (of either side) never limits the distribution and only
// enlarges the linear program. FR_row are the rows' own limits (0: a row without a limit).
Group_List Binding_Groups(const Group_List& groups, std::span<const double> FR_row)
{
    const int n = int(FR_row.size());
    if (groups.count == 0 || n == 0 || n > SIDE_RESULT_ROWS) return groups;
    // n x n tables, row a and column b at a * n + b.
    const auto at = [n](int a, int b) { return std::size_t(a) * std::size_t(n) + std::size_t(b); };
    constexpr std::size_t room = std::size_t(SIDE_RESULT_ROWS) * SIDE_RESULT_ROWS;
    const std::size_t cells = std::size_t(n) * std::size_t(n);
    // least(a, b): the smallest limit of rows a..b as one block (a group or, for a = b, the row).
    std::array<double, room> least, split, best;
    std::array<char, room> taken;
    std::fill_n(least.begin(), cells, 1e30);
    std::fill_n(split.begin(), cells, 1e30);
    std::fill_n(best.begin(), cells, 1e30);
    std::fill_n(taken.begin(), cells, 0);
    // A row or group without capacity (FR 0) carries nothing in the program.
    for (int i = 0; i < n; ++i) least[at(i, i)] = std::max(FR_row[std::size_t(i)], 0.0);
    for (const Group_Spec& grp : groups)
        if (grp.first >= 0 && grp.last < n && grp.FR > 0.0)
            least[at(grp.first, grp.last)] = std::min(least[at(grp.first, grp.last)], grp.FR);
    // best(a, b): the least sum of block limits over the partitions of a..b into two or more blocks.
    for (int span = 0; span < n; ++span)
        for (int a = 0; a + span < n; ++a) {
            const int b = a + span;
            for (int m = a; m < b; ++m) split[at(a, b)] = std::min(split[at(a, b)], best[at(a, m)] + best[at(m + 1, b)]);
            best[at(a, b)] = std::min(least[at(a, b)], split[at(a, b)]);
        }
    // Of the groups of one range (column side and end plate) only the one with the smallest limit can
    // bind, and it only when no partition carries less.
    Group_List kept;
    for (const Group_Spec& grp : groups) {
        const bool inside = grp.first >= 0 && grp.last < n && grp.first < grp.last;
        if (!inside || grp.FR <= 0.0) {
            kept.Add(grp);
            continue;
        }
        const int a = grp.first, b = grp.last;
        if (taken[at(a, b)] || grp.FR > least[at(a, b)] || !(grp.FR < split[at(a, b)] * (1.0 - 1e-12))) continue;
        taken[at(a, b)] = 1;
        kept.Add(grp);
    }
    return kept;
}

// Per-row bolt limit of this mode: 0.95 F_t,Rd per bolt, also in rows of four bolts.
double Row_Bolt_Limit(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int i)
{
    return 0.95 * Get_Row_Bolt_Share(s, r, i) * r->F_t_Rd_row_bolts;
}

// Tension limit of row i alone: the smallest row value of components 3, 4, 5 and 8, capped by the
// bolts where the joint asks for it; 0 where no component limits it.
double Row_Tension_Limit(const Joint_Geometry_Record* g, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                         int i)
{
    double FR = 1e10;
    if (Computed(r, 3) && r->F_t_wc_Rd_row[i] < 1e10) Lower_To(r->F_t_wc_Rd_row[i], &FR);
    if (Computed(r, 4)) Lower_To(r->F_t_fc_Rd_row[i], &FR);
    if (Computed(r, 5)) Lower_To(r->F_t_ep_Rd_row[i], &FR);
    if (Computed(r, 8)) Lower_To(r->F_t_wb_Rd_row[i], &FR);
    FR = Zero_Above(FR);
    if (g->opt_limit_bolt_resistance && Computed(r, 10)) FR = std::min(FR, Row_Bolt_Limit(s, r, i));
    return FR;
}

double Flange_Limit(const Joint_Side_Result_Record* r, bool lower)
{
    double F_lower, F_upper;
    Calc_Flange_Compression_Resistances(r, &F_lower, &F_upper, GK_COMPRESSION_SIDE);
    return lower ? F_lower : F_upper;
}

struct Solution {
    std::array<double, SIDE_RESULT_ROWS> Ft{}, V{};
    int rows = 0;
    double Fc_lower = 0.0, Fc_upper = 0.0, V_total = 0.0, U = 0.0, zc = 0.0, zt = 0.0, Fc = 0.0, Ft_sum = 0.0;
};

Solution Take_Solution(const jointNMV_Work_Record* w, double shift)
{
    Solution s;
    s.rows = std::clamp(w->n_tension, 0, SIDE_RESULT_ROWS);
    for (int i = 0; i < s.rows; ++i) {
        s.Ft[std::size_t(i)] = w->Ft_row[i] * 1000.0;
        s.V[std::size_t(i)] = w->V_row[i] * 1000.0;
    }
    s.Fc_lower = w->Fc_row[1] * 1000.0;
    s.Fc_upper = w->Fc_row[0] * 1000.0;
    s.V_total = w->V * 1000.0;
    s.U = w->U;
    s.zc = w->zc * 1000.0 + shift;
    s.zt = w->zt * 1000.0 + shift;
    s.Fc = w->Fc * 1000.0;
    s.Ft_sum = w->Ft * 1000.0;
    return s;
}

void Store_Solution(const Solution& s, Joint_Side_Result_Record* r)
{
    for (std::size_t i = 0; i < std::size_t(s.rows); ++i) {
        r->F_tr_Rd[i] = r->F_tr_Rd_before_compression[i] = s.Ft[i];
        r->F_vr_Rd[i] = s.V[i];
    }
    r->F_c_Rd_lower = s.Fc_lower;
    r->F_c_Rd_upper = s.Fc_upper;
    r->V_j_Rd = s.V_total;
    r->U_mnv = s.U;
    r->mnv_z_compression = s.zc;
    r->mnv_z_tension = s.zt;
    r->mnv_F_compression = s.Fc;
    r->mnv_F_tension = s.Ft_sum;
}

// A block of at least `bytes`, grown when a side needs more; null when memory runs out.
void* Kept_Block(std::vector<double>* block, std::size_t bytes)
{
    try {
        if (block->size() * sizeof(double) < bytes) block->resize(bytes / sizeof(double) + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return block->data();
}

// Builds and solves the model; 0 failure.
int Solve_Interaction(const Joint_Record* joint, int side, Joint_Side_Result_Record* r)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const int rows = std::clamp(s->rows, 0, SIDE_RESULT_ROWS);
    const int n_t = std::clamp(g->opt_rows_individually ? r->tension_rows : r->tension_group_rows, 0, rows);
    const Profile_Record* p = r->beam_data.joint_section.H > 0.1 ? &r->beam_data.joint_section : &r->beam_data.beam;
    const double shift = (p->H - p->Z_S) - p->T_FU / 2.0;
    std::array<double, SIDE_RESULT_ROWS> FR_row{};
    for (int i = 0; i < n_t; ++i) FR_row[std::size_t(i)] = Row_Tension_Limit(g, s, r, i);
    const Group_List groups = Binding_Groups(Get_Groups(g, r, n_t), std::span<const double>(FR_row.data(), std::size_t(n_t)));

    // The model and work record live in blocks the thread keeps from case to case.
    thread_local std::vector<double> model_block, work_block;
    jointNMV_Model_Record* model = jointNMV_Place_Model(
        Kept_Block(&model_block, jointNMV_Model_Bytes(rows, 2, groups.count, 0)), rows, 2, groups.count, 0);
    jointNMV_Work_Record* work = jointNMV_Place_Work(
        Kept_Block(&work_block, jointNMV_Work_Bytes(rows, 2, groups.count, 0)), rows, 2, groups.count, 0);
    int ok = model && work;
    if (ok) {
        std::array<double, SIDE_RESULT_ROWS> lim95{};
        for (int i = 0; i < rows; ++i) lim95[std::size_t(i)] = Row_Bolt_Limit(s, r, i);
        const int first_shear = rows - std::clamp(r->shear_rows, 0, rows);
        for (int i = 0; i < rows; ++i) {
            jointNMV_Row_Record* row = &model->tension_rows[i];
            const double FR = i < n_t ? FR_row[std::size_t(i)] : 0.0;
            double FvR = 0.0;
            if (i >= first_shear) FvR = Calc_Row_Shear_Resistance(joint, s, r, i);
            row->FR = FR * 0.001;
            row->FvR = FvR * 0.001;
            // A row beyond the tension rows lies in the compression zone: it carries shear only, and
            // its place, the compression flange's, orders it for the shear among equal optima.
            row->z = (i < n_t ? r->row_height[i] - shift : -shift) * 0.001;
            row->Kini = 0.0;
            row->flags = 0;
        }
        jointNMV_Row_Record* upper = &model->compression_rows[0];
        jointNMV_Row_Record* lower = &model->compression_rows[1];
        lower->FR = Flange_Limit(r, true) * 0.001;
        lower->z = -shift * 0.001;
        upper->FR = Flange_Limit(r, false) * 0.001;
        upper->z = ((p->H - (p->T_FO + p->T_FU) / 2.0) - shift) * 0.001;
        upper->FvR = lower->FvR = upper->Kini = lower->Kini = 0.0;
        upper->flags = lower->flags = 0;
        for (int k = 0; k < groups.count; ++k) {
            const Group_Spec& grp = groups[k];
            model->tension_groups[k].FR = grp.FR * 0.001;
            model->tension_groups[k].first = grp.first;
            model->tension_groups[k].last = grp.last;
            model->tension_groups[k].flags = 0;
        }
        jointNMV_Clear_Loads(model);
        model->dN = -0.001 * r->N_d;
        model->dM = 1e-6 * r->M_d;
        model->dV = 0.001 * std::fabs(r->V_d);
        ok = jointNMV_Solve(model, work);
        Solution first;
        if (ok) {
            first = Take_Solution(work, shift);
            Store_Solution(first, r);
        }
        // The counterpart of 6.2.7.2(9): a row above its bolt limit makes the rows beyond it
        // follow the linear distribution about the compression flange.
        if (ok && n_t > 1 && !g->opt_limit_bolt_resistance && Computed(r, 10)) {
            std::array<double, SIDE_RESULT_ROWS> F = first.Ft;
            Solution last = first;
            const bool bottom = first.Fc_lower > first.Fc_upper + 0.001;
            const bool top = first.Fc_upper > first.Fc_lower + 0.001;
            bool solved_again = false;
            if (bottom || top) {
                model->options = NMV_LINEAR;
                model->z0 = bottom ? lower->z : upper->z;
                for (int k = 0; k < n_t - (bottom ? 1 : 0) && ok; ++k) {
                    const int i = bottom ? k : n_t - 1 - k;
                    if (!(lim95[std::size_t(i)] + 0.001 < F[std::size_t(i)])) continue;
                    model->lin_row = i;
                    ok = jointNMV_Solve(model, work);
                    if (!ok) break;
                    last = Take_Solution(work, shift);
                    F = last.Ft;
                    solved_again = true;
                }
            }
            // The flange in compression of the linearised case must carry compression in both
            // solutions (with compression at the top this is the upper flange).
            const double first_flange = bottom ? first.Fc_lower : first.Fc_upper;
            const double last_flange = bottom ? last.Fc_lower : last.Fc_upper;
            if (ok && solved_again && first_flange > 0.1 && last_flange > 0.1) {
                last.Ft = F;
                Store_Solution(last, r);
            }
        }
    }
    if (ok && r->U_mnv > 1e9) {
        r->U_mnv = 0.0;
        ok = 0;
    }
    return ok;
}

void Print_NMV_Tables(const Joint_Side_Result_Record* r, int rows, double z, const Joint_Resistance_Print* print)
{
    FILE* list = print->list;
    const int detail = print->detail;
    double sum = 0.0;
    for (int i = 0; i < rows; ++i) sum += r->F_tr_Rd[i];
    if (sum > 0.001) {
        Set_OLI_Para_Single_Tab(1, rows >= 10 ? 7.5 : 7.0);
        Printf_OLI(list, "%s%s", OLI_Line_Prefix, detail >= 1 ? "╬H" : "");
        Printf_OLI(list, "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)\n");
        Print_Row_Forces(list, r, rows, z, detail, "F╬\\tr╬r");
        if (r->load_kind == 2 && detail >= 1)
            Printf_OLI(list, "%s╬t▓F╬\\tr╬r = %.1lf kN\n", OLI_Line_Prefix, sum * 0.001);
        if (detail >= 1) Add_OLI_Para_Space(0.3);
        Clear_OLI_Para_Tabs();
    }
    if (r->F_c_Rd_lower > 0.001 || r->F_c_Rd_upper > 0.001) {
        Printf_OLI(list, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n", OLI_Line_Prefix,
                   detail >= 1 ? "╬H" : "");
        if (r->F_c_Rd_lower > 0.001)
            Printf_OLI(list, "%sunten: ╬tF╬\\c╬r = %.1lf kN\n", OLI_Line_Prefix, r->F_c_Rd_lower * 0.001);
        if (r->F_c_Rd_upper > 0.001)
            Printf_OLI(list, "%soben: ╬tF╬\\c╬r = %.1lf kN\n", OLI_Line_Prefix, r->F_c_Rd_upper * 0.001);
        if (detail >= 1) {
            Add_OLI_Para_Space(0.3);
            Add_OLI_Para_Space(-0.3);
        } else {
            Printf_OLI(list, "%sBiegetragfähigkeit\n", OLI_Line_Prefix);
        }
    }
}

}  // namespace

int Calc_Joint_NMV_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, double z,
                              Joint_Resistance_Print* print)
{
    const int rows = std::clamp(joint->geometry.side[side].rows, 0, SIDE_RESULT_ROWS);
    const bool nothing = (r->load_kind == 1 && GK_Not_Compression_Only == 0) ||
                         (std::fabs(r->N_d) < 0.01 && std::fabs(r->M_d) < 0.01 && std::fabs(r->V_d) < 0.01);
    int failed = 0;
    if (!nothing && !Solve_Interaction(joint, side, r)) {
        failed = 1;
    }
    if (failed) {
        // Fallback: the ordinary route of 6.2.7.2 gives the resistances; the error stays.
        if (print->list)
            Printf_OLI(print->list, "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion %s",
                       OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
        if (print->list) Printf_OLI(print->list, "\n");
        Calc_End_Plate_Row_Resistances(joint, side, r, z, print);
        return 1;
    }
    // The interaction gives no M_j,Rd; a case in bending keeps the rows' bending resistance for the
    // stiffness (a quiet computation of the ordinary route on a copy of the side).
    if (!nothing && r->load_kind == 0) {
        // The copy takes the bytes of the side's rows where those of the copy beyond them are
        // zero: it held no side of more rows before.
        static thread_local Joint_Side_Result_Record bending;
        static thread_local int bending_rows = 0;
        const int side_rows = joint->geometry.side[side].rows;
        if (side_rows >= bending_rows) Copy_Used_Side_Result(r, &bending, side_rows);
        else bending = *r;
        bending_rows = side_rows;
        Joint_Resistance_Print quiet{nullptr, 0, 0, 0};
        Calc_End_Plate_Row_Resistances(joint, side, &bending, z, &quiet);
        r->M_j_Rd_bending = bending.M_j_Rd;
    }
    r->M_j_Rd = r->N_j_t_Rd = r->N_j_c_Rd = 0.0;
    if (nothing) {
        for (int i = 0; i < SIDE_RESULT_ROWS; ++i) r->F_tr_Rd[i] = 0.0;
        r->F_c_Rd_lower = r->F_c_Rd_upper = 0.0;
    }
    if (print->list) Print_NMV_Tables(r, rows, z, print);
    return 0;
}
