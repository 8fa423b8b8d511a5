// Reinforcing-steel record of the free material definitions and its start values
// (DIN 1045-1 / EN 1992-1-1 B500): stresses and modulus in kN/m², strain as a fraction.
#pragma once

constexpr int REBAR_NAME_SIZE = 32;

struct Rebar_Steel_Record {
    char name[REBAR_NAME_SIZE];
    double f_yk;    // kN/m²
    double f_tk;    // kN/m²
    double eps_uk;  // fraction
    double E_s;     // kN/m²
};

// Kind 0 "BSt 500 (A)", 1 "BSt 500 (B)": returns the record's name; other kinds: nullptr,
// the record unchanged.
const char *Init_Rebar_Steel(Rebar_Steel_Record *record, int kind);
