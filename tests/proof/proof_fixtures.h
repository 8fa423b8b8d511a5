// Joints and result arrays for the tests of the proof stage.
#pragma once

#include <string>

#include "base/oli_marks.h"
#include "joint/joint_record.h"
#include "joint/side_result.h"
#include "joint/load_case_results.h"
#include "support/case_summaries.h"

// A joint owning its load cases and results; released at the end of the test.
struct Proof_Joint {
    Joint_Record j{};
    explicit Proof_Joint(int cases = 1)
    {
        // A proof computed alone starts as the proof driver starts every run: without the pending
        // note on the rules of EN 1993-1-8 that an earlier computation may have left.
        EC3_Rule_Note_Pending = 0;
        Init_Joint(&j);
        Init_Load_Cases(&j.load_cases, cases, LOAD_KIND_SECTION);
        Alloc_Joint_Results(&j);
    }
    ~Proof_Joint()
    {
        Free_Joint_Results(&j);
        Free_Load_Cases(&j.load_cases);
    }
    Proof_Joint(const Proof_Joint&) = delete;
    Proof_Joint& operator=(const Proof_Joint&) = delete;
    Joint_Side_Result_Record& Side(int k, int s = 0) { return j.results[k].side[s]; }
    // What a computation keeps of case k and returns to its caller, to read or change.
    Side_Summary_Edit Summary(int k, int s = 0) { return Edit_Side_Summary(j, k, s); }
};

// The number of graphic blocks ("#SHOWGRAFIC") in a captured list.
inline size_t Count_Graphic_Blocks(const std::string& text)
{
    size_t blocks = 0;
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1)) ++blocks;
    return blocks;
}
