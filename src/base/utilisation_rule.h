// The one rule by which a utilisation U = E/R counts as carried: every proof line, status bit and
// colour of the library asks it, as the final result of a computation does, with the engineer's
// tolerance of that final result ("Toleranz im Endergebnis") while the computation lends it.
#pragma once

#include <string>

// 1 + tolerance/100: the largest utilisation a tolerance in per cent carries (none below 0).
double Get_Carried_Utilisation_Limit(double tolerance);

// u from -0.001 up to the limit of the tolerance, u as the caller has it: carried. A u below
// -0.001 is a check that could not be made, which nothing carries; NaN is never carried.
bool Is_Utilisation_Carried(double u, double tolerance);

// "(1% Toleranz)" with the tolerance as it is given ("2.5", not a whole per cent that was not
// applied) where U, counted as 1 below 1.001 (Round_Utilisation), is carried above 1 by the
// tolerance alone; else empty.
std::string Get_Utilisation_Tolerance_Note(double U, double tolerance);

// The screens' word for a carried U: "ok", or above 1 (U counted as 1 below 1.001)
// "ok (2.5 % Toleranz)" with the tolerance that carries it.
std::string Get_Utilisation_Ok_Text(double U, double tolerance);

// The tolerance in force: the one the running computation lends, 0 outside one.
double Get_Utilisation_Tolerance();

// The question every proof asks of its U, for its mark, its colour and its status bits: U, counted
// as 1 below 1.001, carried with the tolerance in force (without one: U up to 1), or with the
// tolerance given.
bool Is_Utilisation_Ok(double U);
bool Is_Utilisation_Ok_For(double U, double tolerance);

// For its lifetime, every question of the library (Is_Utilisation_Ok, Get_Utilisation_Mark) is
// answered with the tolerance of the computation that writes the list; afterwards with the one
// in force before it.
class Utilisation_Tolerance_Scope {
public:
    explicit Utilisation_Tolerance_Scope(double tolerance);
    ~Utilisation_Tolerance_Scope();
    Utilisation_Tolerance_Scope(const Utilisation_Tolerance_Scope&) = delete;
    Utilisation_Tolerance_Scope& operator=(const Utilisation_Tolerance_Scope&) = delete;

private:
    double saved_tolerance_;
};
