// Printed material tables of an evaluated reinforced-concrete set in the output list: the first
// concrete class and beside it the reinforcing steels, their legends and the notes.
#pragma once

#include <cstdio>

struct RC_Material_Set_Record;

// Exponent n as the tables show it, in one static buffer: "  --- " for a negative n,
// " Block" from 100 on, else formatNumber(n, 0, 6, 2, 2).
const char *Format_Concrete_Exponent(double n);

// extra_steel: a table steel 0..12 listed in addition (else none); bending: the first two steels
// are the bottom and top reinforcement; nonlinear: the concrete with its nonlinear-law values;
// legends: legends under the tables; left margin in cm and margin characters of the list.
void Print_RC_Material_Tables(FILE *file, const RC_Material_Set_Record *set, int extra_steel, int bending,
                              int nonlinear, int legends, double left_margin, int margin_chars);
