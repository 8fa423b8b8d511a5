// Basic components of a joint side kept within a run of kept values. The key is every byte the
// components read: the joint's options and geometry, the side result apart from the forces of the
// case, the components taken, and the values the components form from the forces. Two cases alike
// in all of them give the same components bit for bit, so a kept computation serves the second.
#include "method/kept_components.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "base/kept_values.h"
#include "material/profile_check.h"
#include "method/lever_arm.h"

namespace {

// The parts of a side result the components read or write, as byte ranges: the mask of computed
// components and the count of the tension rows with bolts; the mirrored state and the kind of load;
// the case's beam and bolt-row data with the component results that follow them to the end. The
// forces before them and the row resistances of the route are neither read nor written by a
// component.
struct Byte_Range {
    std::size_t offset, size;
};

std::size_t Offset_In(const Joint_Side_Result_Record* r, const void* field)
{
    return static_cast<std::size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(r));
}

std::vector<Byte_Range> Side_Ranges()
{
    static const Joint_Side_Result_Record probe{};
    const Joint_Side_Result_Record* r = &probe;
    const std::size_t beam_data = Offset_In(r, &r->beam_data);
    assert(&r->tension_rows_with_bolts == &r->component_flags + 1 && &r->load_kind == &r->mirrored + 1);
    return {{Offset_In(r, &r->component_flags), 2 * sizeof(int)},
            {Offset_In(r, &r->mirrored), 2 * sizeof(int)},
            {beam_data, sizeof(Joint_Side_Result_Record) - beam_data}};
}

const std::vector<Byte_Range>& Kept_Side_Ranges()
{
    static const std::vector<Byte_Range> ranges = Side_Ranges();
    return ranges;
}

// The joint up to its load cases: options, materials, bolt, component mask and geometry.
std::size_t Joint_Key_Size(const Joint_Record* joint)
{
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&joint->load_cases) -
                                    reinterpret_cast<const char*>(joint));
}

struct Kept_Entry {
    int side = 0;
    int detail = 0, sketches = 0;
    int lever_arm_approximate = 0;
    int extra_information = 0;
    std::vector<int> taken;
    std::vector<double> load_values;
    std::vector<unsigned char> joint;   // the joint up to its load cases
    std::vector<unsigned char> before;  // the side ranges before the components
    std::vector<unsigned char> after;   // and after them
    Component_Outcome outcome;
};

// A joint side has few distinct inputs (the mirrored model, a few kinds of load); the one used
// longest ago gives way when more come.
constexpr std::size_t KEPT_ENTRIES = 8;
thread_local std::vector<Kept_Entry> Kept_Entries;
thread_local unsigned Kept_Entries_Run = 0;
thread_local Kept_Entry Noted;
thread_local bool Noted_Open = false;

std::vector<unsigned char> Side_Bytes(const Joint_Side_Result_Record* r)
{
    std::vector<unsigned char> bytes;
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    for (const Byte_Range& range : Kept_Side_Ranges())
        bytes.insert(bytes.end(), base + range.offset, base + range.offset + range.size);
    return bytes;
}

bool Same_Side_Bytes(const std::vector<unsigned char>& kept, const Joint_Side_Result_Record* r)
{
    const unsigned char* base = reinterpret_cast<const unsigned char*>(r);
    std::size_t at = 0;
    for (const Byte_Range& range : Kept_Side_Ranges()) {
        if (std::memcmp(kept.data() + at, base + range.offset, range.size) != 0) return false;
        at += range.size;
    }
    return true;
}

void Put_Side_Bytes(const std::vector<unsigned char>& kept, Joint_Side_Result_Record* r)
{
    unsigned char* base = reinterpret_cast<unsigned char*>(r);
    std::size_t at = 0;
    for (const Byte_Range& range : Kept_Side_Ranges()) {
        std::memcpy(base + range.offset, kept.data() + at, range.size);
        at += range.size;
    }
}

// Compares the load values bit for bit: a value -0.0 is not 0.0 to a component that divides by it.
bool Same_Values(const std::vector<double>& kept, const std::vector<double>& now)
{
    return kept.size() == now.size() &&
           (kept.empty() || std::memcmp(kept.data(), now.data(), kept.size() * sizeof(double)) == 0);
}

bool Matches(const Kept_Entry& e, const Component_Inputs& in)
{
    return e.side == in.side && e.detail == in.detail && e.sketches == in.sketches && e.lever_arm_approximate == Lever_Arm_Approximate &&
           e.extra_information == in.joint->print_control.extra_information &&
           static_cast<int>(e.taken.size()) == in.n && std::equal(e.taken.begin(), e.taken.end(), in.taken) &&
           Same_Values(e.load_values, *in.load_values) && e.joint.size() == Joint_Key_Size(in.joint) &&
           std::memcmp(e.joint.data(), in.joint, e.joint.size()) == 0 && Same_Side_Bytes(e.before, in.result);
}

// Forgets the entries of an earlier run: its joints and data may differ in what no key holds
// (the national annex, the bolt tables).
void Begin_Run()
{
    const unsigned run = Kept_Profile_Values_Run();
    if (run == Kept_Entries_Run) return;
    Kept_Entries.clear();
    Kept_Entries_Run = run;
}

}  // namespace

bool Kept_Components_Active() { return Keep_Computed_Values && Kept_Profile_Values_Run() != 0; }

bool Take_Kept_Components(const Component_Inputs& in, Joint_Side_Result_Record* result, Component_Outcome* outcome)
{
    Noted_Open = false;
    if (!Kept_Components_Active()) return false;
    Begin_Run();
    auto kept = std::find_if(Kept_Entries.begin(), Kept_Entries.end(),
                             [&in](const Kept_Entry& e) { return Matches(e, in); });
    if (kept != Kept_Entries.end()) {
        std::rotate(kept, kept + 1, Kept_Entries.end());
        const Kept_Entry& e = Kept_Entries.back();
        Put_Side_Bytes(e.after, result);
        *outcome = e.outcome;
        return true;
    }
    Noted.side = in.side;
    Noted.detail = in.detail;
    Noted.sketches = in.sketches;
    Noted.lever_arm_approximate = Lever_Arm_Approximate;
    Noted.extra_information = in.joint->print_control.extra_information;
    Noted.taken.assign(in.taken, in.taken + in.n);
    Noted.load_values = *in.load_values;
    const unsigned char* joint = reinterpret_cast<const unsigned char*>(in.joint);
    Noted.joint.assign(joint, joint + Joint_Key_Size(in.joint));
    Noted.before = Side_Bytes(in.result);
    Noted_Open = true;
    return false;
}

void Keep_Components(const Joint_Side_Result_Record* after, const Component_Outcome& outcome)
{
    if (!Noted_Open) return;
    Noted_Open = false;
    Noted.after = Side_Bytes(after);
    Noted.outcome = outcome;
    if (Kept_Entries.size() >= KEPT_ENTRIES) Kept_Entries.erase(Kept_Entries.begin());
    Kept_Entries.push_back(std::move(Noted));
    Noted = Kept_Entry{};
}
