// The verdict on a utilisation with the engineer's tolerance of the final result, by the rule of
// base/utilisation_rule.h that the library's proofs ask while a computation lends it the tolerance.

#include "proof/utilisation_verdict.h"

#include "base/oli_marks.h"

Utilisation_Verdict Get_Utilisation_Verdict(double U, double tolerance)
{
    Utilisation_Verdict v;
    v.carried = Is_Utilisation_Ok_For(U, tolerance);
    v.note = Get_Utilisation_Tolerance_Note(U, tolerance);
    v.by_tolerance = !v.note.empty();
    v.colour = v.carried ? UTILISATION_COLOUR_OK : UTILISATION_COLOUR_NOT_OK;
    v.text = (v.carried ? "ok" : "nicht ok !!") + (v.note.empty() ? "" : " " + v.note);
    v.mark = Get_Utilisation_Mark_For(U, tolerance);
    return v;
}

bool Is_Utilisation_Exceeded(double U, double tolerance)
{
    return U > 0.0 && !Get_Utilisation_Verdict(U, tolerance).carried;
}
