// The concrete partial factors of EN 1992-1-1 cached from the active national-annex set, and the
// B500 reinforcing steels named after their ductility class.
#pragma once

// Concrete partial factors of EN 1992-1-1 2.4.2.4 from the active national-annex set, by design
// situation: 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental.
constexpr int EC2_SITUATIONS = 5;
struct EC2_Factor_Cache {
    int option;                        // the EC2 block's leading int, passed on uninterpreted
    double gamma_c[EC2_SITUATIONS];
    double gamma_s[EC2_SITUATIONS];
    double gamma_c_sls;
    double gamma_s_sls;
    double alpha_cc;                   // 3.1.6(1)P
    double alpha_lct;                  // 11.3.5(2)
};

struct NAD_EC2_Record;
NAD_EC2_Record *Load_EC2_Factors(void);
double Get_EC2_Gamma_C(int index);
double Get_EC2_Gamma_S(int index);
const EC2_Factor_Cache *Get_EC2_Factors(void);
double Get_EC2_Design_Strength(double f, int index);

struct Free_Rebar_Record;
// Initialises a B500 reinforcing steel of ductility class A (kind 0) or B (kind 1) and names it
// "B500A" or "B500B"; other kinds: nullptr, the record unchanged.
const char *Init_EC2_Rebar_Steel(Free_Rebar_Record *record, int kind);
