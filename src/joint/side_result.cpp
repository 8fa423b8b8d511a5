// Results of a joint side and of a load case. The arrays of a computation are allocated
// zero-filled and copied as bytes, which the records allow only while they stay plain data.
#include "joint/side_result.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<Load_Case_Result_Record> &&
                  std::is_trivially_copyable_v<Load_Case_Summary_Record>,
              "result records are allocated zero-filled and copied as bytes");

double Get_Row_Bolt_Share(const Joint_Side_Record* side, const Joint_Side_Result_Record* r, int i)
{
    const int bpr = side->bolts_per_row > 0 ? side->bolts_per_row : 2;
    return r->row_bolts[i] / double(bpr);
}

void Copy_Case_Summary(const Load_Case_Result_Record* from, Load_Case_Summary_Record* to)
{
    to->U_Joint = from->U_Joint;
    for (int s = 0; s < 2; ++s) to->side[s] = from->side[s];
}

namespace {

// An array of the side result: where it lies, the size of an entry, its entries, and whether it
// counts bolt rows or groups of rows.
struct Side_Array {
    std::size_t offset, entry, entries;
    bool groups;
};

template <class T, std::size_t N>
Side_Array Array_Of(const Joint_Side_Result_Record& r, const T (&field)[N], bool groups)
{
    return {std::size_t(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&r)), sizeof(T), N, groups};
}

// Every array of bolt rows or groups of the side result, in the order of the record. An array not
// listed here counts as used whole: the first and last rows of the groups among them, which the
// plate components write for every group they can hold (-1 where there is none).
std::vector<Side_Array> Side_Arrays()
{
    static const Joint_Side_Result_Record probe{};
    const Joint_Side_Result_Record& r = probe;
    std::vector<Side_Array> a = {
        Array_Of(r, r.F_tr_Rd, false),           Array_Of(r, r.F_tr_Rd_before_compression, false),
        Array_Of(r, r.F_vr_Rd, false),           Array_Of(r, r.F_vr_Rd_unreduced, false),
        Array_Of(r, r.row_pitch, false),         Array_Of(r, r.row_shear_bolts, false),
        Array_Of(r, r.row_bolts, false),         Array_Of(r, r.row_flag, false),
        Array_Of(r, r.row_height, false),        Array_Of(r, r.shear_row_pitch, false),
        Array_Of(r, r.F_t_wc_Rd_row, false),     Array_Of(r, r.F_t_wc_Rd_group, true),
        Array_Of(r, r.fc_group_flag, false),     Array_Of(r, r.F_t_fc_Rd_row, false),
        Array_Of(r, r.l_eff_fc_row, false),      Array_Of(r, r.l_eff_fc_stiff_row, false),
        Array_Of(r, r.psi_fc_row, false),        Array_Of(r, r.m2_fc_row, false),
        Array_Of(r, r.m_fc_row, false),          Array_Of(r, r.l_eff_fc_group, true),
        Array_Of(r, r.F_t_fc_Rd_group, true),    Array_Of(r, r.ep_group_flag, false),
        Array_Of(r, r.F_t_ep_Rd_row, false),     Array_Of(r, r.l_eff_ep_row, false),
        Array_Of(r, r.l_eff_ep_stiff_row, false), Array_Of(r, r.psi_ep_row, false),
        Array_Of(r, r.m2_ep_row, false),         Array_Of(r, r.m_ep_row, false),
        Array_Of(r, r.row_type, false),          Array_Of(r, r.l_eff_ep_group, true),
        Array_Of(r, r.F_t_ep_Rd_group, true),    Array_Of(r, r.F_t_wb_Rd_row, false),
        Array_Of(r, r.F_t_wb_Rd_group, true),    Array_Of(r, r.F_b_Rd_row, false),
        Array_Of(r, r.bearing_plate_row, false),
    };
    std::sort(a.begin(), a.end(), [](const Side_Array& x, const Side_Array& y) { return x.offset < y.offset; });
    return a;
}

// Appends [from, to) to the ranges, joined to the last one where they meet.
void Append_Range(std::vector<Side_Result_Range>* ranges, std::size_t from, std::size_t to)
{
    if (to <= from) return;
    if (!ranges->empty() && ranges->back().offset + ranges->back().size == from) ranges->back().size += to - from;
    else ranges->push_back({from, to - from});
}

std::vector<Side_Result_Range> Make_Used_Ranges(int rows, std::size_t from)
{
    static const std::vector<Side_Array> arrays = Side_Arrays();
    const std::size_t n_rows = std::size_t(std::clamp(rows, 0, SIDE_RESULT_ROWS));
    const std::size_t n_groups = std::size_t(Side_Result_Groups(rows));
    std::vector<Side_Result_Range> ranges;
    std::size_t at = from;
    for (const Side_Array& a : arrays) {
        if (a.offset + a.entry * a.entries <= at) continue;
        const std::size_t used = std::min(a.groups ? n_groups : n_rows, a.entries) * a.entry;
        Append_Range(&ranges, at, std::max(at, a.offset + used));
        at = std::max(at, a.offset + a.entry * a.entries);
    }
    Append_Range(&ranges, at, sizeof(Joint_Side_Result_Record));
    return ranges;
}

}  // namespace

int Side_Result_Groups(int rows)
{
    const int n = std::clamp(rows, 0, SIDE_RESULT_ROWS);
    int groups = 0;
    for (int length = 2; length <= 10 && length <= n; ++length) groups += n - length + 1;
    return std::min(groups, SIDE_RESULT_GROUPS);
}

const std::vector<Side_Result_Range>& Used_Side_Result_Ranges(int rows, std::size_t from)
{
    // Made once for each count of rows and start (a run asks for few of them); the references
    // given out stay valid as more are made.
    struct Kept {
        int rows;
        std::size_t from;
        std::vector<Side_Result_Range> ranges;
    };
    static thread_local std::deque<Kept> kept;
    rows = std::clamp(rows, 0, SIDE_RESULT_ROWS);
    for (const Kept& k : kept)
        if (k.rows == rows && k.from == from) return k.ranges;
    kept.push_back({rows, from, Make_Used_Ranges(rows, from)});
    return kept.back().ranges;
}

std::vector<Side_Result_Range> Used_Parts(const std::vector<Side_Result_Range>& ranges, int rows)
{
    const std::vector<Side_Result_Range>& used = Used_Side_Result_Ranges(rows);
    std::vector<Side_Result_Range> parts;
    for (const Side_Result_Range& r : ranges)
        for (const Side_Result_Range& u : used) {
            const std::size_t from = std::max(r.offset, u.offset), to = std::min(r.offset + r.size, u.offset + u.size);
            if (from < to) parts.push_back({from, to - from});
        }
    return parts;
}

void Clear_Used_Side_Result(Joint_Side_Result_Record* r, int rows)
{
    unsigned char* bytes = reinterpret_cast<unsigned char*>(r);
    for (const Side_Result_Range& u : Used_Side_Result_Ranges(rows)) std::memset(bytes + u.offset, 0, u.size);
}

void Copy_Used_Side_Result(const Joint_Side_Result_Record* from, Joint_Side_Result_Record* to, int rows)
{
    const unsigned char* source = reinterpret_cast<const unsigned char*>(from);
    unsigned char* target = reinterpret_cast<unsigned char*>(to);
    for (const Side_Result_Range& u : Used_Side_Result_Ranges(rows)) std::memcpy(target + u.offset, source + u.offset, u.size);
}
