// Test access to the packed summaries of a joint's load cases: their bytes for comparisons of
// whole runs, and an editable side whose changes go back into the joint when the edit ends.
#pragma once

#include <cstring>
#include <string>

#include "joint/joint_record.h"
#include "proof/case_summary_store.h"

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
