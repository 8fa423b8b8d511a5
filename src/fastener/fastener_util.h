// Small services shared by the fastener and weld code: the German-annex switch, message boxes that stay
// silent in a quiet run and the utilisation rule of the proofs.
#pragma once
#include <cstdio>

#include "text/value_range.h"

// Nonzero when the active national-annex set asks for the rules of the German annex (NA-DE).
int Is_NA_DE_Active();

// Nonzero when message boxes are to be shown: the caller asks for them and the program is not in
// a quiet run (Refresh_Mode).
int Use_Message_Boxes(int messages);

// Modal message box with a printf-style text; shown only when the caller asks for it and the
// program is not in a quiet run (Refresh_Mode): a quiet run reports into the output list only.
void Show_Fastener_Message(int messages, const char *format, ...) __attribute__((format(printf, 2, 3)));

// U = E / R of a proof that prints no E against R (an interaction's sum against 1): U within a
// millionth above 1 counts as 1 (Round_Utilisation), an undeterminable U (NaN) as 1000 (failed). Raises *U_max. A line "E sign R" takes
// its U from Get_Proof_Relation, which makes its figures and U agree.
double Rate_Utilisation(double E, double R, double *U_max);

// The packing plate of a connection block: a whole plate block (a plate as Init_Plate leaves it)
// of which only the thickness t_p counts. 0 on success, 1 on failure.
int Write_Packing_Plate(FILE *file, double t_p);
int Read_Packing_Plate(FILE *file, double *t_p);

// Lengths, areas and strengths of the connection blocks read from a file: a size is never
// negative, its lengths as those of the plates (Plate_Size_Range); an elongation at fracture in
// per cent neither.
extern const Value_Range &Fastener_Length_Range;  // mm
extern const Value_Range Fastener_Area_Range;     // mm²
extern const Value_Range &Fastener_Strength_Range; // N/mm², those of the materials (Material_Strength_Range)
extern const Value_Range Fastener_Percent_Range;  // %
