// Built-in concrete classes of the reinforced-concrete material sets and the rules that give a
// class its strength, moduli, strains and tensile strength under the four rule sets.
// Stresses in MN/m², strains in per mille (compression negative), density in kg/m³.
#pragma once

// Rule codes; a negative code counts as EN 1992-1-1, any other as the "other" branches.
enum {
    CONCRETE_RULES_DIN1045_88 = 0,
    CONCRETE_RULES_DIN1045_1 = 1,
    CONCRETE_RULES_ONORM = 3,
    CONCRETE_RULES_EC2 = 4
};

// Class index: 0..4 old DIN 1045 classes, 5..29 table rows 0..24, 30 a free definition.
constexpr int CONCRETE_OLD_CLASSES = 5;
constexpr int CONCRETE_TABLE_ROWS = 25;
constexpr int CONCRETE_FREE_CLASS = 30;
constexpr int CONCRETE_LIGHTWEIGHT_NAMES = 11;   // rows 0..10 have an LC name

double Get_Concrete_Class_Fck(int new_rules, int index);
int Get_Old_Class_Index(double beta);
int Find_Concrete_Row_By_Fck(double f_ck);
double Get_Concrete_Tau_d(int index, double f_ck);
double Get_Concrete_Fcm(int code, double f_ck, double rho);
double Get_Concrete_Alpha_i(int code, double f_cm);
double Get_Concrete_E_Secant(int code, int index, double f_ck, double rho, double *tangent);
double Get_Concrete_E_Tangent(int code, int index, double f_ck, double rho);
double Get_Concrete_Fctm(int code, int index, double f_ck, double rho, double given);
double Get_Concrete_Fctm_Scaled(int code, int index, double f_ck, double rho, double given);
double Get_Concrete_Exponent_n(int code, int index, double f_ck);
double Get_Concrete_Eps_c2(int code, int index, double f_ck, double rho, double *eps_c2u);
double Get_Concrete_Eps_c3(int code, int index, double f_ck, double rho, double *eps_c3u);
double Get_Concrete_Eps_c1(int code, int index, double f_ck, double rho, double *eps_c1u);
double Get_Concrete_Sargin_K(int code, double f_cm, double E, double eps_c1);
double Select_Concrete_Constant(int a, int b);
// Name in one static buffer that each call overwrites: old names, row names, "frei", else "".
const char *Get_Concrete_Class_Name(int index);

// Table values the evaluation of a set reads besides the rules above.
double Get_Old_Class_Beta_R(int index);                // β_R of an old class, else 0
double Get_Old_Class_E(int index);                     // E_b of an old class, else 0
const char *Get_Lightweight_Class_Name(int index);     // " LC12/13" … for index 5..15, else nullptr
