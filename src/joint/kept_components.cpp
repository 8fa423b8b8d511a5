// Basic components of a joint side, the parts of S_j,ini and z_eq kept within a run of kept values.
// The key is every byte the computation reads: the joint's options and geometry, the fields of
// the side result it reads apart from the forces of the case, and the values it forms from those
// forces. Two cases alike in all of them give the same results bit for bit, so a kept computation
// serves the second. sigma_com,Ed of the column stands apart from the key: only component 2 reads
// it and no component reads what component 2 makes of it, so a case that differs from a kept
// computation in it alone has component 2 computed again, on the side as it stood before that
// component, and takes the rest.
#include "joint/kept_components.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <span>

#include "base/kept_values.h"
#include "material/profile_check.h"
#include "joint/lever_arm.h"

namespace {

// Parts of a side result as byte ranges.
struct Byte_Range {
    std::size_t offset, size;
};

std::size_t Offset_In(const Joint_Side_Result_Record* r, const void* field)
{
    return static_cast<std::size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(r));
}

template <class T>
Byte_Range Range_Of(const Joint_Side_Result_Record* r, const T& field)
{
    return {Offset_In(r, &field), sizeof field};
}

const Joint_Side_Result_Record& Probe()
{
    static const Joint_Side_Result_Record probe{};
    return probe;
}

// The parts the components read or write: the utilisations of the thermal layer and its bolts
// (component 15's verdicts); the mask of computed components and the count of the tension rows
// with bolts; the mirrored state and the kind of load; the case's beam and bolt-row data with the
// component results that follow them to the end, of their arrays the entries of the side's rows
// and groups (the rest stays zero). The forces before them and the row resistances of the route
// are neither read nor written by a component.
std::vector<Byte_Range> Component_Ranges(int rows)
{
    const Joint_Side_Result_Record* r = &Probe();
    const std::size_t beam_data = Offset_In(r, &r->beam_data);
    assert(&r->tension_rows_with_bolts == &r->component_flags + 1 && &r->load_kind == &r->mirrored + 1 &&
           &r->U_Thermal_Layer_Bolts == &r->U_Thermal_Layer + 1);
    std::vector<Byte_Range> ranges = {{Offset_In(r, &r->U_Thermal_Layer), 2 * sizeof(double)},
                                      {Offset_In(r, &r->component_flags), 2 * sizeof(int)},
                                      {Offset_In(r, &r->mirrored), 2 * sizeof(int)}};
    for (const Side_Result_Range& u : Used_Side_Result_Ranges(rows, beam_data)) ranges.push_back({u.offset, u.size});
    return ranges;
}

// The fields the stiffness coefficients, their sum and the lever arm read: the joint section, the
// bolt rows, the effective widths and lengths the components left, beta_j and the layer.
std::vector<Byte_Range> Stiffness_Ranges()
{
    const Joint_Side_Result_Record& p = Probe();
    const Joint_Side_Result_Record* r = &p;
    return {Range_Of(r, p.component_flags), Range_Of(r, p.tension_rows_with_bolts), Range_Of(r, p.load_kind),
            Range_Of(r, p.beam_data.joint_section), Range_Of(r, p.hp_o), Range_Of(r, p.hp_u), Range_Of(r, p.e_o),
            Range_Of(r, p.row_pitch), Range_Of(r, p.e1_column), Range_Of(r, p.row_bolts), Range_Of(r, p.tension_group_rows),
            Range_Of(r, p.shear_rows), Range_Of(r, p.tension_rows), Range_Of(r, p.row_height), Range_Of(r, p.b_eff_c_wc),
            Range_Of(r, p.b_eff_t_wc), Range_Of(r, p.l_eff_fc_stiff_row), Range_Of(r, p.psi_fc_row),
            Range_Of(r, p.m2_fc_row), Range_Of(r, p.m_fc_row), Range_Of(r, p.l_eff_ep_stiff_row),
            Range_Of(r, p.psi_ep_row), Range_Of(r, p.m2_ep_row), Range_Of(r, p.m_ep_row), Range_Of(r, p.row_type),
            Range_Of(r, p.layer_results), Range_Of(r, p.beta_j)};
}

// The ranges of a side of each count of bolt rows, made once.
const std::vector<Byte_Range>& Kept_Component_Ranges(int rows)
{
    static const auto all = [] {
        std::array<std::vector<Byte_Range>, SIDE_RESULT_ROWS + 1> a;
        for (int n = 0; n <= SIDE_RESULT_ROWS; ++n) a[n] = Component_Ranges(n);
        return a;
    }();
    return all[std::clamp(rows, 0, SIDE_RESULT_ROWS)];
}

const std::vector<Byte_Range>& Kept_Stiffness_Ranges(int rows)
{
    static const auto all = [] {
        std::array<std::vector<Byte_Range>, SIDE_RESULT_ROWS + 1> a;
        std::vector<Side_Result_Range> whole;
        for (const Byte_Range& b : Stiffness_Ranges()) whole.push_back({b.offset, b.size});
        for (int n = 0; n <= SIDE_RESULT_ROWS; ++n)
            for (const Side_Result_Range& u : Used_Parts(whole, n)) a[n].push_back({u.offset, u.size});
        return a;
    }();
    return all[std::clamp(rows, 0, SIDE_RESULT_ROWS)];
}

// The bolt rows of side s of a geometry: its side results use its arrays that far.
int Rows_Of(const Joint_Geometry_Record* geometry, int s) { return geometry->side[s].rows; }

// The record a kept value of a side belongs to, as bytes: the joint up to its load cases
// (options, materials, bolt, component mask and geometry), or the geometry alone.
struct Owner_Bytes {
    const unsigned char* data;
    std::size_t size;
};

Owner_Bytes Joint_Bytes(const Joint_Record* joint)
{
    const unsigned char* data = reinterpret_cast<const unsigned char*>(joint);
    return {data, static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&joint->load_cases) - data)};
}

Owner_Bytes Geometry_Bytes(const Joint_Geometry_Record* geometry)
{
    return {reinterpret_cast<const unsigned char*>(geometry), sizeof *geometry};
}

// The key of a kept value of a side: its owner, the side's ranges, the values the computation
// forms from the case's forces and the switches it takes (as numbers), and the global switch of
// the lever arm.
struct Side_Key {
    int side = 0;
    int rows = 0;  // the side's bolt rows, which set its ranges
    int lever_arm_approximate = 0;
    std::vector<double> values;
    std::vector<unsigned char> owner;  // the joint or the geometry
    std::vector<unsigned char> bytes;  // the side's ranges
};

struct Kept_Entry {
    Side_Key key;
    double web_stress = 0.0;                            // sigma_com,Ed of the column it was made with
    std::vector<unsigned char> after;                   // the side ranges after the components
    std::vector<unsigned char> before_web_compression;  // the side ranges before component 2; empty without it
    Component_Outcome outcome;
};

struct Kept_Stiffness_Entry {
    Side_Key key;
    Stiffness_Parts parts;
};

struct Kept_Lever_Arm_Entry {
    Side_Key key;
    double z_eq;
};

// A joint side has few distinct inputs (the mirrored model, a few kinds of load); the one used
// longest ago gives way when more come.
constexpr std::size_t KEPT_ENTRIES = 8;
thread_local std::vector<Kept_Entry> Kept_Entries;
thread_local std::vector<Kept_Stiffness_Entry> Kept_Stiffness_Entries;
thread_local std::vector<Kept_Lever_Arm_Entry> Kept_Lever_Arm_Entries;
thread_local unsigned Kept_Entries_Run = 0;
thread_local Kept_Entry Noted;
thread_local bool Noted_Open = false;
// The kept computation a take of Web_Compression found; the entries stay as they are until it is
// completed or abandoned.
thread_local const Kept_Entry* Pending = nullptr;
thread_local unsigned Web_Compression_Takes = 0;

std::vector<unsigned char> Side_Bytes(const Joint_Side_Result_Record* r, const std::vector<Byte_Range>& ranges)
{
    std::vector<unsigned char> bytes;
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    for (const Byte_Range& range : ranges)
        bytes.insert(bytes.end(), base + range.offset, base + range.offset + range.size);
    return bytes;
}

bool Same_Side_Bytes(const std::vector<unsigned char>& kept, const Joint_Side_Result_Record* r,
                     const std::vector<Byte_Range>& ranges)
{
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    std::size_t at = 0;
    for (const Byte_Range& range : ranges) {
        if (std::memcmp(kept.data() + at, base + range.offset, range.size) != 0) return false;
        at += range.size;
    }
    return true;
}

void Put_Component_Bytes(const std::vector<unsigned char>& kept, Joint_Side_Result_Record* r, int rows)
{
    unsigned char* base = reinterpret_cast<unsigned char*>(r);
    std::size_t at = 0;
    for (const Byte_Range& range : Kept_Component_Ranges(rows)) {
        std::memcpy(base + range.offset, kept.data() + at, range.size);
        at += range.size;
    }
}

// Compares the load values bit for bit: a value -0.0 is not 0.0 to a component that divides by it.
bool Same_Values(const std::vector<double>& kept, std::span<const double> now)
{
    return kept.size() == now.size() &&
           (kept.empty() || std::memcmp(kept.data(), now.data(), kept.size() * sizeof(double)) == 0);
}

Side_Key Make_Key(Owner_Bytes owner, int side, int rows, const Joint_Side_Result_Record* r,
                  const std::vector<Byte_Range>& ranges, std::span<const double> values)
{
    Side_Key k;
    k.side = side;
    k.rows = rows;
    k.lever_arm_approximate = Lever_Arm_Approximate;
    k.values.assign(values.begin(), values.end());
    k.owner.assign(owner.data, owner.data + owner.size);
    k.bytes = Side_Bytes(r, ranges);
    return k;
}

// Compares two doubles bit for bit (two NaN of the same bits are the same).
bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same_Key(const Side_Key& a, const Side_Key& b)
{
    return a.side == b.side && a.rows == b.rows && a.lever_arm_approximate == b.lever_arm_approximate &&
           Same_Values(a.values, b.values) &&
           a.bytes == b.bytes && a.owner == b.owner;
}

bool Matches(const Side_Key& k, Owner_Bytes owner, int side, int rows, const Joint_Side_Result_Record* r,
             const std::vector<Byte_Range>& ranges, std::span<const double> values)
{
    // The side's ranges differ from case to case more often than the joint: compared first.
    return k.side == side && k.rows == rows && k.lever_arm_approximate == Lever_Arm_Approximate &&
           Same_Values(k.values, values) &&
           Same_Side_Bytes(k.bytes, r, ranges) && k.owner.size() == owner.size &&
           std::memcmp(k.owner.data(), owner.data, owner.size) == 0;
}

// The values of the key of a computation of components: the load values, then the detail level,
// the sketch switch, the extra information switch and the components taken. They are formed for
// every case, into a list the thread keeps.
std::span<const double> Component_Key_Values(const Component_Inputs& in)
{
    thread_local std::vector<double> values;
    values.assign(in.load_values->begin(), in.load_values->end());
    values.insert(values.end(), {double(in.detail), double(in.sketches),
                                 double(in.joint->print_control.extra_information), double(in.n)});
    values.insert(values.end(), in.taken, in.taken + in.n);
    return values;
}

// Moves the entry used now to the end, where it is the last to give way.
template <class Entry>
const Entry* Find_Kept(std::vector<Entry>* entries, Owner_Bytes owner, int side, int rows,
                       const Joint_Side_Result_Record* r, const std::vector<Byte_Range>& ranges,
                       std::span<const double> values)
{
    auto kept = std::find_if(entries->begin(), entries->end(),
                             [&](const Entry& e) { return Matches(e.key, owner, side, rows, r, ranges, values); });
    if (kept == entries->end()) return nullptr;
    std::rotate(kept, kept + 1, entries->end());
    return &entries->back();
}

template <class Entry>
void Add_Kept(std::vector<Entry>* entries, Entry entry)
{
    if (entries->size() >= KEPT_ENTRIES) entries->erase(entries->begin());
    entries->push_back(std::move(entry));
}

// Forgets the entries of an earlier run: its joints and data may differ in what no key holds
// (the national annex, the bolt tables).
void Begin_Run()
{
    const unsigned run = Kept_Profile_Values_Run();
    if (run == Kept_Entries_Run) return;
    Kept_Entries.clear();
    Kept_Stiffness_Entries.clear();
    Kept_Lever_Arm_Entries.clear();
    Kept_Entries_Run = run;
}

}  // namespace

bool Kept_Components_Active() { return Keep_Computed_Values && Kept_Profile_Values_Run() != 0; }

Kept_Components_Take Take_Kept_Components(const Component_Inputs& in, Joint_Side_Result_Record* result,
                                         Component_Outcome* outcome)
{
    Noted_Open = false;
    if (!Kept_Components_Active()) return Kept_Components_Take::None;
    Begin_Run();
    const std::span<const double> values = Component_Key_Values(in);
    const int rows = Rows_Of(&in.joint->geometry, in.side);
    const Kept_Entry* e =
        Find_Kept(&Kept_Entries, Joint_Bytes(in.joint), in.side, rows, in.result, Kept_Component_Ranges(rows), values);
    if (e && Same_Bits(e->web_stress, in.web_stress)) {
        Put_Component_Bytes(e->after, result, rows);
        *outcome = e->outcome;
        return Kept_Components_Take::Whole;
    }
    Noted.key = Make_Key(Joint_Bytes(in.joint), in.side, rows, in.result, Kept_Component_Ranges(rows), values);
    Noted.web_stress = in.web_stress;
    Noted_Open = true;
    if (!e || e->before_web_compression.empty() || !e->outcome.failures.empty() || !e->outcome.reasons.empty())
        return Kept_Components_Take::None;
    Pending = e;
    *outcome = e->outcome;
    Put_Component_Bytes(e->before_web_compression, result, rows);
    return Kept_Components_Take::Web_Compression;
}

void Complete_Kept_Components(Joint_Side_Result_Record* result)
{
    const double lower = result->F_c_wc_Rd_lower, upper = result->F_c_wc_Rd_upper;
    const double sigma = result->sigma_com_Ed_column;
    Put_Component_Bytes(Pending->after, result, Pending->key.rows);
    result->F_c_wc_Rd_lower = lower;
    result->F_c_wc_Rd_upper = upper;
    result->sigma_com_Ed_column = sigma;
    Pending = nullptr;
    Noted_Open = false;
    Noted = Kept_Entry{};
    ++Web_Compression_Takes;
}

void Abandon_Kept_Components(Joint_Side_Result_Record* result)
{
    // The noted key holds the side ranges as the take found them.
    Put_Component_Bytes(Noted.key.bytes, result, Noted.key.rows);
    Pending = nullptr;
}

void Keep_Components(const Joint_Side_Result_Record* after, const Joint_Side_Result_Record* before_web_compression,
                     const Component_Outcome& outcome)
{
    if (!Noted_Open) return;
    Noted_Open = false;
    const std::vector<Byte_Range>& ranges = Kept_Component_Ranges(Noted.key.rows);
    Noted.after = Side_Bytes(after, ranges);
    if (before_web_compression) Noted.before_web_compression = Side_Bytes(before_web_compression, ranges);
    Noted.outcome = outcome;
    // A computation of the same key made with another sigma_com,Ed gives way to this one.
    Kept_Entries.erase(std::remove_if(Kept_Entries.begin(), Kept_Entries.end(),
                                      [](const Kept_Entry& e) { return Same_Key(e.key, Noted.key); }),
                       Kept_Entries.end());
    Add_Kept(&Kept_Entries, std::move(Noted));
    Noted = Kept_Entry{};
}

unsigned Kept_Web_Compression_Count() { return Web_Compression_Takes; }

bool Take_Kept_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                         const int switches[2], Stiffness_Parts* parts)
{
    if (!Kept_Components_Active()) return false;
    Begin_Run();
    const std::array<double, 2> values{double(switches[0]), double(switches[1])};
    const int rows = Rows_Of(&joint->geometry, side);
    const Kept_Stiffness_Entry* e =
        Find_Kept(&Kept_Stiffness_Entries, Joint_Bytes(joint), side, rows, r, Kept_Stiffness_Ranges(rows), values);
    if (e) *parts = e->parts;
    return e != nullptr;
}

void Keep_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, const int switches[2],
                    const Stiffness_Parts& parts)
{
    if (!Kept_Components_Active()) return;
    Begin_Run();
    const std::array<double, 2> values{double(switches[0]), double(switches[1])};
    const int rows = Rows_Of(&joint->geometry, side);
    Add_Kept(&Kept_Stiffness_Entries,
             Kept_Stiffness_Entry{Make_Key(Joint_Bytes(joint), side, rows, r, Kept_Stiffness_Ranges(rows), values), parts});
}

bool Take_Kept_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double* z_eq)
{
    if (!Kept_Components_Active()) return false;
    Begin_Run();
    const int rows = Rows_Of(geometry, side);
    const Kept_Lever_Arm_Entry* e =
        Find_Kept(&Kept_Lever_Arm_Entries, Geometry_Bytes(geometry), side, rows, r, Kept_Stiffness_Ranges(rows), {});
    if (e) *z_eq = e->z_eq;
    return e != nullptr;
}

void Keep_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double z_eq)
{
    if (!Kept_Components_Active()) return;
    Begin_Run();
    Add_Kept(&Kept_Lever_Arm_Entries,
             Kept_Lever_Arm_Entry{Make_Key(Geometry_Bytes(geometry), side, Rows_Of(geometry, side), r,
                                           Kept_Stiffness_Ranges(Rows_Of(geometry, side)), {}),
                                  z_eq});
}
