// What the record families of the basic components share: the version line of their text blocks,
// the partial-factor line of their printouts, the "Widerstand" status lines of compute and the
// indentation step of their printed blocks.
#pragma once
#include <cstdio>

// Reads the version of a family's text block and checks it against the family's own version
// (input file). Returns 0 when the block may be read on (*version set), 1 for a short read, a
// negative version or one newer than the program's (the version check shows its message).
int Read_GK_Version(FILE *file, int current_version, int *version);

// Writes the version line " %d\n"; 1 on a write error.
int Write_GK_Version(FILE *file, int version);

// Closes the printout with the partial-factor text already written by the caller: "  (genormt)" or
// "  (benutzerdefiniert)" and the line end.
void Print_GK_Gamma_Tail(FILE *list, int genormt);

// The line "Sicherheitsbeiwert:  γM0 = 1.00  (genormt)" with one named factor.
void Print_GK_Gamma_Line(FILE *list, const char *name, double gamma, int genormt);

// Status of a computed resistance: 1 with the line "Widerstand < 0" (red mark) below -0.001 N,
// 1 with "Widerstand = 0" (blue mark) below 0.001 N, otherwise 0.
int Print_GK_Resistance_Status(FILE *list, double resistance);

// The factors of the active national-annex set (gamma_M0 … gamma_M3,ser, nine values, steel).
void Get_GK_Gamma_Array(double gamma[9]);

// Raises (step > 0) or lowers the indent of the next paragraph when a list is given.
void Step_GK_Indent(FILE *list, double step);
