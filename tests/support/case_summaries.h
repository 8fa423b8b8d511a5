// Test access to the packed summaries of a joint's load cases: their bytes for comparisons of
// whole runs, and an editable side whose changes go back into the joint when the edit ends.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "joint/joint_record.h"
#include "joint/case_summary_store.h"

// The values of two byte strings of results, read as doubles, that differ by more than 1e-9 of
// the value (at least of 1); -1 when their sizes differ. The M-N-V program is solved from the
// basis the solve before it ended in, so that the solver's path, which depends on the cases
// computed before, may leave the last bits of a result: far below the digits any list prints.
inline int Differing_Results(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return -1;
    int differing = 0;
    for (size_t k = 0; k + sizeof(double) <= a.size(); k += sizeof(double)) {
        double x, y;
        std::memcpy(&x, a.data() + k, sizeof x);
        std::memcpy(&y, b.data() + k, sizeof y);
        if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::fabs(x - y) <= 1e-9 * std::fmax(1.0, std::fabs(y))))
            ++differing;
    }
    return differing;
}

// The summaries of the joint's first `count` cases, each as its whole record reads back.
inline std::string Summary_Bytes(const Joint_Record& j, int count)
{
    std::string bytes;
    for (int k = 0; j.summaries && k < count; ++k) {
        const Load_Case_Summary_Record c = j.summaries->Get(k);
        bytes.append(reinterpret_cast<const char*>(&c), sizeof c);
    }
    return bytes;
}

// Side s of case k as a record to read and change (through -> on a temporary); a changed side is
// put back as the edit ends (the end of the statement for a temporary, of the scope for a named
// edit). One that was only read puts nothing back, so that it cannot undo another edit of the
// same statement.
struct Side_Summary_Edit : Joint_Side_Summary_Record {
    Case_Summary_Store* store;
    int k, s;
    Joint_Side_Summary_Record read;
    Joint_Side_Summary_Record* operator->() { return this; }
    ~Side_Summary_Edit()
    {
        const Joint_Side_Summary_Record& now = *this;
        if (std::memcmp(&now, &read, sizeof read) != 0) store->Put_Side(k, s, now);
    }
};

inline Side_Summary_Edit Edit_Side_Summary(Joint_Record& j, int k, int s)
{
    const Joint_Side_Summary_Record read = j.summaries->Get_Side(k, s);
    return Side_Summary_Edit{{read}, j.summaries, k, s, read};
}

// Case k's governing utilisation set to U.
inline void Set_Case_U_Joint(Joint_Record& j, int k, double U)
{
    Load_Case_Summary_Record c = j.summaries->Get(k);
    c.U_Joint = U;
    j.summaries->Put(k, c);
}
