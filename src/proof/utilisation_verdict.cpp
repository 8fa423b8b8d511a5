// The verdict on a utilisation with the engineer's tolerance of the final result, and the rule it
// lends the list's utilisation marks while a computation runs.

#include "proof/utilisation_verdict.h"

#include "base/oli_marks.h"
#include "frame/print_control.h"
#include "text/value_range.h"

namespace {

// The marks of the running computation, made once for its tolerance: the library's lines keep the
// pointers while several marks stand in one line.
std::string Run_Marks[3];
double Run_Tolerance = 0.0;
bool Run_Active = false;

const char* Run_Utilisation_Mark(double U)
{
    const Utilisation_Verdict v = Get_Utilisation_Verdict(U, Run_Tolerance);
    return Run_Marks[v.by_tolerance ? 2 : v.carried ? 0 : 1].c_str();
}

void Set_Run_Tolerance(double tolerance)
{
    Run_Tolerance = tolerance;
    Run_Active = true;
    Run_Marks[0] = Get_OLI_Mark_Ok();
    Run_Marks[1] = Get_OLI_Mark_Not_Ok();
    Run_Marks[2] = Get_Utilisation_Verdict(Get_Carried_Utilisation_Limit(tolerance), tolerance).mark;
    Set_Utilisation_Mark_Rule(Run_Utilisation_Mark);
}

}  // namespace

Utilisation_Verdict Get_Utilisation_Verdict(double U, double tolerance)
{
    // A U above 1 and below 1.001 is the list's 1 (its proofs store and print it as 1, ok).
    const double u = U > 1.0 && U < 1.001 ? 1.0 : U;
    Utilisation_Verdict v;
    v.carried = Is_Utilisation_Carried(u, tolerance);
    v.by_tolerance = v.carried && u > 1.0;
    v.colour = v.carried ? UTILISATION_COLOUR_OK : UTILISATION_COLOUR_NOT_OK;
    // The tolerance as it is given ("2.5", not a whole per cent that was not applied).
    if (v.by_tolerance) v.note = "(" + Value_Range_Number(tolerance) + "% Toleranz)";
    const std::string after = v.note.empty() ? "" : " " + v.note;
    v.text = (v.carried ? "ok" : "nicht ok !!") + after;
    v.mark = std::string(v.carried ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok()) + (after.empty() ? "" : " " + after);
    return v;
}

bool Is_Utilisation_Exceeded(double U, double tolerance)
{
    return U > 0.0 && !Get_Utilisation_Verdict(U, tolerance).carried;
}

Utilisation_Tolerance_Scope::Utilisation_Tolerance_Scope(double tolerance)
    : saved_tolerance_(Run_Tolerance), saved_active_(Run_Active)
{
    Set_Run_Tolerance(tolerance);
}

Utilisation_Tolerance_Scope::~Utilisation_Tolerance_Scope()
{
    if (saved_active_) Set_Run_Tolerance(saved_tolerance_);
    else {
        Run_Active = false;
        Set_Utilisation_Mark_Rule(nullptr);
    }
}
