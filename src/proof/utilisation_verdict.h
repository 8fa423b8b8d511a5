// The verdict on a utilisation U: one rule for every place that shows one (the proof lines, the
// result of each load case, the final result, the tables of the list, the sheet's bars), which says
// whether U is carried, in which words and in which colour.
#pragma once

#include <string>

#include "base/utilisation_rule.h"

enum Utilisation_Colour { UTILISATION_COLOUR_OK = 0, UTILISATION_COLOUR_NOT_OK = 1 };

struct Utilisation_Verdict {
    bool carried;               // U up to 1, or above 1 within the engineer's tolerance
    bool by_tolerance;          // carried above 1 by the tolerance alone
    Utilisation_Colour colour;  // the colour of ok (blue in the list) or of not ok (red)
    std::string note;           // "(1% Toleranz)" where carried by the tolerance alone, else empty
    std::string text;           // "ok", "ok (1% Toleranz)" or "nicht ok !!"
    std::string mark;           // the list's bold coloured "ok" or "nicht ok !!", then "  (1% Toleranz)"
};

// tolerance: the "Toleranz im Endergebnis" of the print control in per cent (0 to 10); a U up to
// 1 + tolerance/100 is carried, the tolerance named where U exceeds 1 (a U below 1.001 counts as 1).
// A U below -0.001 (a check that could not be made) is never carried.
Utilisation_Verdict Get_Utilisation_Verdict(double U, double tolerance);

// A U above 0 that the verdict does not carry: red in a table, a failure in the list.
bool Is_Utilisation_Exceeded(double U, double tolerance);
