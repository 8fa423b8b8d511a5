// Names of the basic components of a joint as the output list prints them, the texts of the
// cross-section classes and the test by which a thickness marks a plate that is not really there.
#pragma once

// Long (short_form 0) or short name of basic component n, held in one static buffer that the next
// call overwrites; unknown numbers give "Grundkomponente <n>".
const char* Get_GK_Name(unsigned int n, int short_form);

// The subscripts of a plate in bending's resistances per row and per group of rows as its tables
// print them ("F_ep,Rd,3", "F_ep,Rd,2-4" of the end plate, "F_t,fc,Rd,2-4" of the column flange):
// the lines of the bolt-row resistances that take a group's value name it by the same symbol.
#define GK5_ROW_SYMBOL "ep"
#define GK4_ROW_SYMBOL "t,fc"

// Texts of cross-section classes 1 to 4, indexed by the class minus 1.
extern const char Section_Class_Texts[4][100];

// 1 when 0.001 < x < 2.499: a plate or stiffener this thin stands for "no plate".
int Is_Small_Positive(double x);

// Elastic section modulus b h^2 / 6 of a rectangle of width b and depth h.
double Calc_W_El_Rect(double b, double h);
