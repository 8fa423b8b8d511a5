// Resistances of a run without loads as the complete proofs accept them: for each action alone
// at the beam end, the largest load that a computation with that load carries, and the check
// that limits it.
#pragma once

#include "app/typv_input.h"
#include "joint/joint_record.h"

// The actions of the summary, each alone in the connection plane at the beam end.
enum TypV_IM_Action {
    TYPV_IM_MOMENT_TOP_TENSION,
    TYPV_IM_MOMENT_BOTTOM_TENSION,
    TYPV_IM_TENSION,
    TYPV_IM_COMPRESSION,
    TYPV_IM_SHEAR,
    TYPV_IM_ACTIONS
};

constexpr int TYPV_IM_LIMIT_SIZE = 200;

struct TypV_IM_Accepted_Load {
    double load;                        // N or N mm; 0 when no load is carried
    char limit[TYPV_IM_LIMIT_SIZE];     // the check that fails just above it, or why none is carried
};

// N, M, V of the load case (N and N mm; N > 0 compression as in the unit cases) of the action
// with the magnitude x.
void Set_TypV_IM_Action_Load(int action, double x, double load[3]);

// The largest magnitude of the action that a computation of the position with that single load
// case carries (no check failed, U < 1), found to 0.01 % from the first guess `start` (> 0);
// the record's own loads and results are left as they are.
TypV_IM_Accepted_Load Find_TypV_IM_Accepted_Load(const TypV_IM_Record *record, int action, double start);

// What the position carries across its column's flange-to-web junction under the action alone
// with the magnitude x (N or N mm), the neck welds' load: a flange's compression and the tension
// zone's tension, each over its width there (load_case 1; 0 where the computation gives none).
void Find_TypV_IM_Junction_Forces(const TypV_IM_Record *record, int action, double x, Web_Line_Force *compression,
                                  Web_Line_Force *tension);
