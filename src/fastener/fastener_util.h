// Small services shared by the fastener and weld code: the German-annex switch, message boxes that stay
// silent in a quiet run, the 0.3 cm block indent and the utilisation rule of the proofs.
#pragma once
#include <cstdio>

// Nonzero when the active national-annex set asks for the rules of the German annex (NA-DE).
int Is_NA_DE_Active();

// Modal message box with a printf-style text; shown only when the caller asks for it and the
// program is not in a quiet run (Refresh_Mode): a quiet run reports into the output list only.
void Show_Fastener_Message(int messages, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Raises (+1) or lowers (-1) the paragraph indent of the output list by one 0.3 cm block step.
void Shift_OLI_Indent(int steps);

// U = E / R with the rule shared by all proofs: 1 < U < 1.001 counts as 1, an undeterminable U (NaN)
// as 1000 (failed). Raises *U_max.
double Rate_Utilisation(double E, double R, double *U_max);

// Mark of a rated utilisation: ok up to 1, not ok above.
const char *Get_Utilisation_Mark(double U);
