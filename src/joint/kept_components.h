// Basic components of a joint side, the parts of its S_j,ini and its equivalent lever arm kept
// within a run: computed once and reused for every load case whose inputs to them are the same,
// so that a case does not compute them again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// What the computation of a side's basic components leaves besides the side result: the list of
// the components that failed (" 4, 5"), the reason of each failed component that gave one and the
// detail of the failure (GK_Failure_Detail).
struct Component_Outcome {
    std::string failures;
    std::vector<std::pair<int, std::string>> reasons;
    const char* detail = nullptr;
};

// The inputs of a computation of the components `taken` (n of them) of side `side` at a detail
// level with or without sketches: everything they read of the joint and of the side result
// `result`, except the forces of the case, for which `load_values` and `web_stress` stand (the
// values the components form from them, Get_Component_Load_Values; web_stress is sigma_com,Ed of
// the column, which only component 2 reads, NaN where it does not form it).
struct Component_Inputs {
    const Joint_Record* joint;
    int side;
    const Joint_Side_Result_Record* result;
    const int* taken;
    int n;
    int detail, sketches;
    const std::vector<double>* load_values;
    double web_stress;
};

// What Take_Kept_Components finds for a case.
enum class Kept_Components_Take {
    // Nothing kept for these inputs: they are noted, for Keep_Components to keep with the
    // computation that follows.
    None,
    // The computation of the same inputs: the side result and the outcome hold what it left.
    Whole,
    // A computation without failures of the same inputs but sigma_com,Ed of the column: the side
    // result stands as it stood before its component 2 and the outcome is that computation's.
    // Component 2 is computed again on it; Complete_Kept_Components then puts the rest of the
    // kept computation around its results, or Abandon_Kept_Components gives the side back for a
    // whole computation.
    Web_Compression
};

// Whether components are kept now: within a run of kept values (Kept_Profile_Values_Scope) with
// Keep_Computed_Values on. Outside one every computation is made anew.
bool Kept_Components_Active();

// The computation kept for the same inputs, taken before the components are computed: copies what
// it left into `in.result` and `outcome` and returns true. Without one it notes the inputs, which
// Keep_Components keeps together with what the computation made of them, and returns false.
Kept_Components_Take Take_Kept_Components(const Component_Inputs& in, Joint_Side_Result_Record* result,
                                         Component_Outcome* outcome);
// After a take of Web_Compression whose component 2 was computed again without failure: the side
// result becomes the kept computation's with the results of that component 2 (its two
// resistances F_c,wc,Rd and sigma_com,Ed of the column), which no other component reads.
void Complete_Kept_Components(Joint_Side_Result_Record* result);
// After a take of Web_Compression whose component 2 failed: the side result as it was before the
// take; the inputs stay noted for the whole computation, which replaces the kept one.
void Abandon_Kept_Components(Joint_Side_Result_Record* result);

// Keeps the computation of the inputs the last Take_Kept_Components noted: `after` the side result
// and `outcome` as it left them, `before_web_compression` the side result as it stood before its
// component 2 (null where component 2 was not computed).
void Keep_Components(const Joint_Side_Result_Record* after, const Joint_Side_Result_Record* before_web_compression,
                     const Component_Outcome& outcome);
// The cases this thread served by a take of Web_Compression, for the tests.
unsigned Kept_Web_Compression_Count();

// The parts of S_j,ini that do not depend on the forces of the case beyond whether k_1 is formed:
// the sum of 1/k_i (valid: every coefficient could be formed; k1_formed: the sum holds 1/k_1) and
// the lever arm z (formed where the sum is valid and not 0).
struct Stiffness_Parts {
    bool valid;
    bool k1_formed;
    double sum;
    double z;
};

// The parts kept for the joint, side `side` in the state `r` and the two switches (k_1 formed,
// the detail level); false when none are kept (or values are not kept now).
bool Take_Kept_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                         const int switches[2], Stiffness_Parts* parts);
void Keep_Stiffness(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, const int switches[2],
                    const Stiffness_Parts& parts);

// The equivalent lever arm z_eq kept for the geometry and side `side` in the state `r` (the rows
// and the stiffness values of the components); false when none is kept.
bool Take_Kept_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double* z_eq);
void Keep_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r, double z_eq);
