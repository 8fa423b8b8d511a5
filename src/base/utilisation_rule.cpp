// The rule that says whether a utilisation is carried, and the tolerance a computation lends it.

#include "base/utilisation_rule.h"

#include "base/numeric.h"
#include "text/value_range.h"

namespace {
// Per cent; 0 outside a computation: the plain rule U <= 1.
double Lent_Tolerance = 0.0;
}  // namespace

double Get_Carried_Utilisation_Limit(double tolerance) { return 1.0 + (tolerance > 0.0 ? tolerance : 0.0) / 100.0; }

bool Is_Utilisation_Carried(double u, double tolerance)
{
    return u >= -0.001 && u <= Get_Carried_Utilisation_Limit(tolerance);
}

std::string Get_Utilisation_Tolerance_Note(double U, double tolerance)
{
    if (Round_Utilisation(U) <= 1.0 || !Is_Utilisation_Ok_For(U, tolerance)) return "";
    return "(" + Value_Range_Number(tolerance) + "% Toleranz)";
}

std::string Get_Utilisation_Ok_Text(double U, double tolerance)
{
    if (Round_Utilisation(U) <= 1.0) return "ok";
    return "ok (" + Value_Range_Number(tolerance) + " % Toleranz)";
}

double Get_Utilisation_Tolerance() { return Lent_Tolerance; }

bool Is_Utilisation_Ok_For(double U, double tolerance) { return Is_Utilisation_Carried(Round_Utilisation(U), tolerance); }

bool Is_Utilisation_Ok(double U) { return Is_Utilisation_Ok_For(U, Lent_Tolerance); }

Utilisation_Tolerance_Scope::Utilisation_Tolerance_Scope(double tolerance) : saved_tolerance_(Lent_Tolerance)
{
    Lent_Tolerance = tolerance;
}

Utilisation_Tolerance_Scope::~Utilisation_Tolerance_Scope() { Lent_Tolerance = saved_tolerance_; }
