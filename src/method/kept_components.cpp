// Basic components of a joint side, the parts of S_j,ini and z_eq kept within a run of kept values.
// The key is every byte the computation reads: the joint's options and geometry, the fields of
// the side result it reads apart from the forces of the case, and the values it forms from those
// forces. Two cases alike in all of them give the same results bit for bit, so a kept computation
// serves the second. Each basic component is kept on its own: a component that takes the forces
// (the column web in compression takes sigma_com,Ed) does not make the others be computed again.
#include "method/kept_components.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "base/kept_values.h"
#include "material/profile_check.h"
#include "method/lever_arm.h"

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

// The parts the components read or write: the mask of computed components and the count of the
// tension rows with bolts; the mirrored state and the kind of load; the case's beam and bolt-row
// data with the component results that follow them to the end. The forces before them and the
// row resistances of the route are neither read nor written by a component.
std::vector<Byte_Range> Component_Ranges()
{
    const Joint_Side_Result_Record* r = &Probe();
    const std::size_t beam_data = Offset_In(r, &r->beam_data);
    assert(&r->tension_rows_with_bolts == &r->component_flags + 1 && &r->load_kind == &r->mirrored + 1);
    return {{Offset_In(r, &r->component_flags), 2 * sizeof(int)},
            {Offset_In(r, &r->mirrored), 2 * sizeof(int)},
            {beam_data, sizeof(Joint_Side_Result_Record) - beam_data}};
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

// The fields a component forms from the forces of the case or computes from what it formed, by
// component: beta_j (1, 2, 3), sigma_com,Ed of the column (2) and of the beam web (20), the section
// class and V_Ed of the moment-shear interaction (7, 9, 20), and the resistances that follow from
// them. No component reads one of these fields that another component writes: they stay out of
// the key of every component but their own, so that the forces of a case reach only the
// components that take them.
std::vector<Byte_Range> Load_Fields_Of(int gk)
{
    const Joint_Side_Result_Record& p = Probe();
    const Joint_Side_Result_Record* r = &p;
    switch (gk) {
    case 1: return {Range_Of(r, p.V_wp_Rd), Range_Of(r, p.beta_j)};
    case 2:
        return {Range_Of(r, p.F_c_wc_Rd_lower), Range_Of(r, p.F_c_wc_Rd_upper), Range_Of(r, p.beta_j),
                Range_Of(r, p.sigma_com_Ed_column)};
    case 3:
        return {Range_Of(r, p.F_t_wc_Rd), Range_Of(r, p.F_t_wc_Rd_row), Range_Of(r, p.F_t_wc_Rd_group),
                Range_Of(r, p.beta_j)};
    case 7:
        return {Range_Of(r, p.F_c_fb_Rd_lower), Range_Of(r, p.F_c_fb_Rd_upper), Range_Of(r, p.section_class),
                Range_Of(r, p.V_Ed_interaction)};
    case 9: return {Range_Of(r, p.section_class)};
    case 12: return {Range_Of(r, p.F_b_Rd_row)};
    case 15: return {Range_Of(r, p.layer_results)};
    case 20:
        return {Range_Of(r, p.F_c_v_Rd_lower), Range_Of(r, p.F_c_fb_Rd_upper_haunch), Range_Of(r, p.section_class),
                Range_Of(r, p.V_Ed_interaction), Range_Of(r, p.sigma_com_Ed_beam)};
    default: return {};
    }
}

constexpr int COMPONENT_SLOTS = 21;  // components 1 .. 20 by number

// `ranges` without the bytes of `cut` (both in the order of the record, `cut` not overlapping).
std::vector<Byte_Range> Without(const std::vector<Byte_Range>& ranges, std::vector<Byte_Range> cut)
{
    std::sort(cut.begin(), cut.end(), [](Byte_Range a, Byte_Range b) { return a.offset < b.offset; });
    std::vector<Byte_Range> left;
    for (Byte_Range range : ranges) {
        std::size_t at = range.offset;
        const std::size_t end = range.offset + range.size;
        for (const Byte_Range& c : cut) {
            if (c.offset + c.size <= at || c.offset >= end) continue;
            if (c.offset > at) left.push_back({at, c.offset - at});
            at = std::max(at, c.offset + c.size);
        }
        if (at < end) left.push_back({at, end - at});
    }
    return left;
}

// Where each component's key and result lie in the side result: the ranges it reads and writes
// without every component's load fields (`common`), its own load fields (`own`), and the load
// fields of the others (`others`), which it leaves as they are.
struct Component_Layout {
    std::vector<Byte_Range> common;
    std::size_t common_size = 0;
    std::vector<Byte_Range> own[COMPONENT_SLOTS];
    std::vector<Byte_Range> others[COMPONENT_SLOTS];
};

Component_Layout Make_Component_Layout()
{
    Component_Layout layout;
    std::vector<Byte_Range> all;
    for (int gk = 1; gk < COMPONENT_SLOTS; ++gk)
        for (Byte_Range f : Load_Fields_Of(gk))
            if (std::none_of(all.begin(), all.end(), [f](Byte_Range a) { return a.offset == f.offset; })) all.push_back(f);
    layout.common = Without(Component_Ranges(), all);
    for (const Byte_Range& range : layout.common) layout.common_size += range.size;
    for (int gk = 1; gk < COMPONENT_SLOTS; ++gk) {
        layout.own[gk] = Load_Fields_Of(gk);
        layout.others[gk] = Without(all, layout.own[gk]);
    }
    return layout;
}

const Component_Layout& Kept_Layout()
{
    static const Component_Layout layout = Make_Component_Layout();
    return layout;
}

const std::vector<Byte_Range>& Kept_Stiffness_Ranges()
{
    static const std::vector<Byte_Range> ranges = Stiffness_Ranges();
    return ranges;
}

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
    int lever_arm_approximate = 0;
    std::vector<double> values;
    std::vector<unsigned char> owner;  // the joint or the geometry
    std::vector<unsigned char> bytes;  // the side's ranges
};

// A kept component: its key (the owner is the serial of its joint, Kept_Joint), the bytes of its
// common ranges it changed (`changed` at the places `places`), its own load fields after it and
// its outcome.
struct Kept_Entry {
    unsigned joint = 0;
    Side_Key key;
    std::vector<Byte_Range> places;
    std::vector<unsigned char> changed;
    std::vector<unsigned char> own_after;
    One_Component_Outcome outcome;
};

// A joint whose components are kept, by its bytes; its serial names it in the entries, so that an
// entry of a joint that gave way is never taken for another.
struct Kept_Joint {
    unsigned serial;
    std::vector<unsigned char> bytes;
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
constexpr std::size_t KEPT_JOINTS = 4;
thread_local std::vector<Kept_Entry> Kept_Entries[COMPONENT_SLOTS];
thread_local std::vector<Kept_Joint> Kept_Joints;
thread_local unsigned Open_Joint = 0;  // serial of the joint opened; 0 none
thread_local unsigned Last_Joint_Serial = 0;
thread_local std::vector<Kept_Stiffness_Entry> Kept_Stiffness_Entries;
thread_local std::vector<Kept_Lever_Arm_Entry> Kept_Lever_Arm_Entries;
thread_local unsigned Kept_Entries_Run = 0;
thread_local Kept_Entry Noted;
thread_local int Noted_Component = 0;  // 0: nothing noted
thread_local std::vector<unsigned char> Noted_Others;  // the other components' load fields before

std::vector<unsigned char> Side_Bytes(const Joint_Side_Result_Record* r, const std::vector<Byte_Range>& ranges)
{
    std::size_t size = 0;
    for (const Byte_Range& range : ranges) size += range.size;
    std::vector<unsigned char> bytes(size);
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    unsigned char* at = bytes.data();
    for (const Byte_Range& range : ranges) {
        std::memcpy(at, base + range.offset, range.size);
        at += range.size;
    }
    return bytes;
}

// Whether the ranges of `r` hold the bytes `kept` (the ranges one after another).
bool Same_Side_Bytes(const unsigned char* kept, const Joint_Side_Result_Record* r, const std::vector<Byte_Range>& ranges)
{
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    for (const Byte_Range& range : ranges) {
        if (std::memcmp(kept, base + range.offset, range.size) != 0) return false;
        kept += range.size;
    }
    return true;
}

void Put_Side_Bytes(const unsigned char* kept, const std::vector<Byte_Range>& ranges, Joint_Side_Result_Record* r)
{
    unsigned char* base = reinterpret_cast<unsigned char*>(r);
    for (const Byte_Range& range : ranges) {
        std::memcpy(base + range.offset, kept, range.size);
        kept += range.size;
    }
}

// The places of `ranges` where `after` differs from `before` (the bytes of the ranges one after
// another), and the bytes of `after` there. A component changes a few hundred bytes of several
// thousand: blocks that are alike are passed over whole.
void Find_Changes(const std::vector<unsigned char>& before, const Joint_Side_Result_Record* after,
                  const std::vector<Byte_Range>& ranges, std::vector<Byte_Range>* places,
                  std::vector<unsigned char>* changed)
{
    constexpr std::size_t BLOCK = 64;
    const unsigned char* base = reinterpret_cast<const unsigned char*>(after);
    std::size_t at = 0;
    for (const Byte_Range& range : ranges) {
        const unsigned char* now = base + range.offset;
        const unsigned char* was = before.data() + at;
        std::size_t k = 0;
        while (k < range.size) {
            const std::size_t block = std::min(BLOCK, range.size - k);
            if (now[k] == was[k] && std::memcmp(now + k, was + k, block) == 0) {
                k += block;
                continue;
            }
            if (now[k] == was[k]) {
                ++k;
                continue;
            }
            const std::size_t first = k;
            while (k < range.size && now[k] != was[k]) ++k;
            places->push_back({range.offset + first, k - first});
            changed->insert(changed->end(), now + first, now + k);
        }
        at += range.size;
    }
}

// Compares the load values bit for bit: a value -0.0 is not 0.0 to a component that divides by it.
bool Same_Values(const std::vector<double>& kept, const std::vector<double>& now)
{
    return kept.size() == now.size() &&
           (kept.empty() || std::memcmp(kept.data(), now.data(), kept.size() * sizeof(double)) == 0);
}

Side_Key Make_Key(Owner_Bytes owner, int side, const Joint_Side_Result_Record* r,
                  const std::vector<Byte_Range>& ranges, std::vector<double> values)
{
    Side_Key k;
    k.side = side;
    k.lever_arm_approximate = Lever_Arm_Approximate;
    k.values = std::move(values);
    k.owner.assign(owner.data, owner.data + owner.size);
    k.bytes = Side_Bytes(r, ranges);
    return k;
}

bool Matches(const Side_Key& k, Owner_Bytes owner, int side, const Joint_Side_Result_Record* r,
             const std::vector<Byte_Range>& ranges, const std::vector<double>& values)
{
    // The side's ranges differ from case to case more often than the joint: compared first.
    return k.side == side && k.lever_arm_approximate == Lever_Arm_Approximate && Same_Values(k.values, values) &&
           Same_Side_Bytes(k.bytes.data(), r, ranges) && k.owner.size() == owner.size &&
           std::memcmp(k.owner.data(), owner.data, owner.size) == 0;
}

// The values of the key of a computation of a component: its load values, then the detail level,
// the sketch switch and the extra information switch.
std::vector<double> Component_Key_Values(const Component_Inputs& in)
{
    std::vector<double> values = *in.load_values;
    values.insert(values.end(), {double(in.detail), double(in.sketches),
                                 double(in.joint->print_control.extra_information)});
    return values;
}

// The key of a component: its common ranges, then its own load fields as they are before it.
std::vector<unsigned char> Component_Key_Bytes(const Joint_Side_Result_Record* r, int gk)
{
    std::vector<unsigned char> bytes = Side_Bytes(r, Kept_Layout().common);
    const std::vector<unsigned char> own = Side_Bytes(r, Kept_Layout().own[gk]);
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

bool Same_Component_Bytes(const std::vector<unsigned char>& kept, const Joint_Side_Result_Record* r, int gk)
{
    const Component_Layout& layout = Kept_Layout();
    return Same_Side_Bytes(kept.data() + layout.common_size, r, layout.own[gk]) &&
           Same_Side_Bytes(kept.data(), r, layout.common);
}

// Moves the entry used now to the end, where it is the last to give way.
template <class Entry>
const Entry* Find_Kept(std::vector<Entry>* entries, Owner_Bytes owner, int side,
                       const Joint_Side_Result_Record* r, const std::vector<Byte_Range>& ranges,
                       const std::vector<double>& values)
{
    auto kept = std::find_if(entries->begin(), entries->end(),
                             [&](const Entry& e) { return Matches(e.key, owner, side, r, ranges, values); });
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
    for (std::vector<Kept_Entry>& entries : Kept_Entries) entries.clear();
    Kept_Joints.clear();
    Open_Joint = 0;
    Kept_Stiffness_Entries.clear();
    Kept_Lever_Arm_Entries.clear();
    Kept_Entries_Run = run;
}

}  // namespace

bool Kept_Components_Active() { return Keep_Computed_Values && Kept_Profile_Values_Run() != 0; }

void Open_Kept_Components(const Joint_Record* joint)
{
    Open_Joint = 0;
    if (!Kept_Components_Active()) return;
    Begin_Run();
    const Owner_Bytes bytes = Joint_Bytes(joint);
    auto kept = std::find_if(Kept_Joints.begin(), Kept_Joints.end(), [&](const Kept_Joint& k) {
        return k.bytes.size() == bytes.size && std::memcmp(k.bytes.data(), bytes.data, bytes.size) == 0;
    });
    if (kept != Kept_Joints.end()) {
        std::rotate(kept, kept + 1, Kept_Joints.end());
    } else {
        if (Kept_Joints.size() >= KEPT_JOINTS) Kept_Joints.erase(Kept_Joints.begin());
        Kept_Joints.push_back({++Last_Joint_Serial, std::vector<unsigned char>(bytes.data, bytes.data + bytes.size)});
    }
    Open_Joint = Kept_Joints.back().serial;
}

bool Take_Kept_Component(const Component_Inputs& in, Joint_Side_Result_Record* result, One_Component_Outcome* outcome)
{
    Noted_Component = 0;
    if (!Kept_Components_Active() || Open_Joint == 0 || in.gk <= 0 || in.gk >= COMPONENT_SLOTS) return false;
    const Component_Layout& layout = Kept_Layout();
    std::vector<Kept_Entry>& entries = Kept_Entries[in.gk];
    std::vector<double> values = Component_Key_Values(in);
    auto kept = std::find_if(entries.begin(), entries.end(), [&](const Kept_Entry& e) {
        return e.joint == Open_Joint && e.key.side == in.side && e.key.lever_arm_approximate == Lever_Arm_Approximate &&
               Same_Values(e.key.values, values) && Same_Component_Bytes(e.key.bytes, in.result, in.gk);
    });
    if (kept != entries.end()) {
        std::rotate(kept, kept + 1, entries.end());
        const Kept_Entry& e = entries.back();
        unsigned char* base = reinterpret_cast<unsigned char*>(result);
        const unsigned char* changed = e.changed.data();
        for (const Byte_Range& place : e.places) {
            std::memcpy(base + place.offset, changed, place.size);
            changed += place.size;
        }
        Put_Side_Bytes(e.own_after.data(), layout.own[in.gk], result);
        *outcome = e.outcome;
        return true;
    }
    Noted = Kept_Entry{};
    Noted.joint = Open_Joint;
    Noted.key.side = in.side;
    Noted.key.lever_arm_approximate = Lever_Arm_Approximate;
    Noted.key.values = std::move(values);
    Noted.key.bytes = Component_Key_Bytes(in.result, in.gk);
    Noted_Others = Side_Bytes(in.result, layout.others[in.gk]);
    Noted_Component = in.gk;
    return false;
}

void Keep_Component(const Joint_Side_Result_Record* after, const One_Component_Outcome& outcome)
{
    const int gk = Noted_Component;
    if (gk == 0) return;
    Noted_Component = 0;
    const Component_Layout& layout = Kept_Layout();
    // A component that changed another's load fields is not kept: its key would not hold them.
    if (!Same_Side_Bytes(Noted_Others.data(), after, layout.others[gk])) return;
    Find_Changes(Noted.key.bytes, after, layout.common, &Noted.places, &Noted.changed);
    Noted.own_after = Side_Bytes(after, layout.own[gk]);
    Noted.outcome = outcome;
    Add_Kept(&Kept_Entries[gk], std::move(Noted));
    Noted = Kept_Entry{};
}

bool Take_Kept_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                         const int switches[2], Stiffness_Parts* parts)
{
    if (!Kept_Components_Active()) return false;
    Begin_Run();
    const std::vector<double> values{double(switches[0]), double(switches[1])};
    const Kept_Stiffness_Entry* e = Find_Kept(&Kept_Stiffness_Entries, Joint_Bytes(joint), side, r, Kept_Stiffness_Ranges(), values);
    if (e) *parts = e->parts;
    return e != nullptr;
}

void Keep_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, const int switches[2],
                    const Stiffness_Parts& parts)
{
    if (!Kept_Components_Active()) return;
    Begin_Run();
    const std::vector<double> values{double(switches[0]), double(switches[1])};
    Add_Kept(&Kept_Stiffness_Entries, Kept_Stiffness_Entry{Make_Key(Joint_Bytes(joint), side, r, Kept_Stiffness_Ranges(), values), parts});
}

bool Take_Kept_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double* z_eq)
{
    if (!Kept_Components_Active()) return false;
    Begin_Run();
    const Kept_Lever_Arm_Entry* e =
        Find_Kept(&Kept_Lever_Arm_Entries, Geometry_Bytes(geometry), side, r, Kept_Stiffness_Ranges(), {});
    if (e) *z_eq = e->z_eq;
    return e != nullptr;
}

void Keep_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double z_eq)
{
    if (!Kept_Components_Active()) return;
    Begin_Run();
    Add_Kept(&Kept_Lever_Arm_Entries,
             Kept_Lever_Arm_Entry{Make_Key(Geometry_Bytes(geometry), side, r, Kept_Stiffness_Ranges(), {}), z_eq});
}
