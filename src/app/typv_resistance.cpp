// Resistances of a run without loads as the complete proofs accept them: each action is put on
// the position alone and its magnitude searched until the largest one that every proof fulfils.
#include "app/typv_resistance.h"

#include <cstdio>

#include "app/typv_calc.h"
#include "app/typv_joint.h"
#include "base/datafile.h"
#include "base/oli_marks.h"
#include "method/joint_resistance.h"
#include "joint/load_case_results.h"
#include "proof/proof_driver.h"
#include "proof/utilisation_table.h"

namespace {
// The joint of one trial load; the position's own joint keeps the results of its run.
Joint_Record Probe_Joint = {};

constexpr int MAX_PROBES = 60;
constexpr double TOLERANCE = 1e-4;   // relative width of the final bracket

struct Probe {
    bool carried;
    double U;                        // governing utilisation; -1 when a check could not be made
    char limit[TYPV_IM_LIMIT_SIZE];
};

// The run-wide state that a trial computation must not leave behind for the listed run.
struct Saved_Run_State {
    int refresh = Refresh_Mode, plot = Joint_Plot_File_State, rule_note = EC3_Rule_Note_Pending;
    Saved_Run_State() { Refresh_Mode = 1; }
    ~Saved_Run_State()
    {
        Refresh_Mode = refresh;
        Joint_Plot_File_State = plot;
        EC3_Rule_Note_Pending = rule_note;
    }
};

// Why the single load case of the trial joint is not carried.
void Name_Limit(const Joint_Record *j, Probe *p)
{
    const Joint_Side_Summary_Record r = j->summaries->Get_Side(0, 0);
    const char *legend = Get_Governing_Check_Legend(j, r, 0);
    if (j->results_flag && Joint_Resistance_Failure[0])
        std::snprintf(p->limit, sizeof p->limit, "Fehler bei der Berechnung %s", Joint_Resistance_Failure);
    else if (j->results_flag && legend)
        std::snprintf(p->limit, sizeof p->limit, "%s (Nachweis nicht möglich)", legend);
    else if (legend)
        std::snprintf(p->limit, sizeof p->limit, "%s", legend);
    else
        std::snprintf(p->limit, sizeof p->limit, "%s", "Fehler bei der Berechnung");
}

// The position computed with the one load case, as a computation with given loads does it.
Probe Run_Probe(const TypV_IM_Record *record, int action, double x)
{
    Joint_Record *j = &Probe_Joint;
    Init_Joint(j);
    Probe p{false, -1.0, ""};
    if (Build_TypV_IM_Joint(record, j) != 0) {
        std::snprintf(p.limit, sizeof p.limit, "%s", "Fehler in den Eingabedaten");
        return p;
    }
    Set_TypV_IM_Load_Options(j, LOAD_KIND_PLANE);
    Init_Load_Cases(&j->load_cases, 1, LOAD_KIND_PLANE);
    Set_TypV_IM_Action_Load(action, x, j->load_cases.plane_cases[0].values);
    TypV_IM_Run_Proofs(j, nullptr);
    if (!j->summaries) {
        std::snprintf(p.limit, sizeof p.limit, "%s", "Fehler bei der Berechnung");
        return p;
    }
    p.U = j->results_flag ? -1.0 : j->max_utilisation;
    // A load whose U is 1 (within the rule's millionth) stands at the resistance: a stated
    // resistance must be carried below 1 itself, so such a load counts as not carried here.
    p.carried = !j->results_flag && j->max_utilisation >= 0.0 && j->max_utilisation < 1.0;
    if (!p.carried) Name_Limit(j, &p);
    return p;
}

// The next trial magnitude: grown or shrunk by the utilisation (linear in the load for most
// checks) until a carried and a failed load bracket the limit, then halved.
double Next_Magnitude(double lo, double U_lo, double hi, double U_hi)
{
    if (hi <= 0.0) return U_lo > 0.001 ? 1.003 * lo / U_lo : 4.0 * lo;
    if (lo <= 0.0) return U_hi > 1.0 ? 0.998 * hi / U_hi : 0.5 * hi;
    return 0.5 * (lo + hi);
}
}  // namespace

void Set_TypV_IM_Action_Load(int action, double x, double load[3])
{
    load[0] = load[1] = load[2] = 0.0;
    switch (action) {
    case TYPV_IM_MOMENT_TOP_TENSION: load[1] = x; break;
    case TYPV_IM_MOMENT_BOTTOM_TENSION: load[1] = -x; break;
    case TYPV_IM_TENSION: load[0] = -x; break;
    case TYPV_IM_COMPRESSION: load[0] = x; break;
    case TYPV_IM_SHEAR: load[2] = x; break;
    default: break;
    }
}

TypV_IM_Accepted_Load Find_TypV_IM_Accepted_Load(const TypV_IM_Record *record, int action, double start)
{
    const Saved_Run_State saved;
    TypV_IM_Accepted_Load result{0.0, ""};
    double lo = 0.0, U_lo = 0.0, hi = 0.0, U_hi = -1.0;
    double x = start;
    for (int i = 0; i < MAX_PROBES && x > 0.0; ++i) {
        const Probe p = Run_Probe(record, action, x);
        if (p.carried) {
            lo = x, U_lo = p.U;
        } else {
            hi = x, U_hi = p.U;
            std::snprintf(result.limit, sizeof result.limit, "%s", p.limit);
        }
        if (lo > 0.0 && hi > 0.0 && hi - lo <= TOLERANCE * hi) break;
        // Not even a thousandth of the first guess is carried: nothing is.
        if (lo <= 0.0 && hi > 0.0 && hi < 1e-3 * start) break;
        x = Next_Magnitude(lo, U_lo, hi, U_hi);
    }
    // A load still carried after every trial has no limit that the proofs name.
    if (hi <= 0.0) std::snprintf(result.limit, sizeof result.limit, "%s", "kein Nachweis begrenzt die Last");
    else result.load = lo;
    return result;
}

void Find_TypV_IM_Junction_Forces(const TypV_IM_Record *record, int action, double x, Web_Line_Force *compression,
                                  Web_Line_Force *tension)
{
    const Saved_Run_State saved;
    Run_Probe(record, action, x);
    *compression = Probe_Joint.web_compression;
    *tension = Probe_Joint.web_tension;
}
