// Free material definitions after DIN 1045-1: a freely defined concrete and reinforcing steel
// with their start values, derived values, partial factors and storage in the versioned data
// file; the records of the old DIN 1045 (7.88). Stresses and moduli in kN/m², strains as signed
// fractions (compression negative), density in kg/m³.
#pragma once

constexpr int FREE_MATERIAL_NAME_SIZE = 56;
constexpr int OLD_MATERIAL_NAME_SIZE = 24;
constexpr int FREE_CONCRETE_CLASS_COUNT = 15;   // C12/15 … C100/115
constexpr int LIGHTWEIGHT_CLASS_COUNT = 11;     // LC12/13 … LC60/66
constexpr int OLD_CONCRETE_CLASS_COUNT = 5;     // B15 … B55
constexpr int OLD_REBAR_STEEL_COUNT = 3;
constexpr double FREE_CONCRETE_VERSION = 1.2;
constexpr double FREE_REBAR_VERSION = 1.0;
constexpr double NORMAL_CONCRETE_DENSITY = 2200.0;

struct Free_Concrete_Record {
    char name[FREE_MATERIAL_NAME_SIZE];
    double f_ck;
    double alpha;       // reduction factor of the compressive strength
    double eps_c1;
    double eps_c1u;
    double eps_c2;
    double eps_c2u;
    double n;
    int lightweight;
    double density;
    int auto_modulus;   // 1: E_cm follows from f_ck
    double E_cm;
};

struct Free_Rebar_Record {
    char name[FREE_MATERIAL_NAME_SIZE];
    double f_yk;
    double f_tk;
    double eps_uk;
    double E_s;
};

struct Old_Concrete_Record {
    char name[OLD_MATERIAL_NAME_SIZE];
    double beta_WN;
    double beta_R;
    double tau_011;
    double tau_012;
    double tau_02;
    double bond_zone_1;
    double bond_zone_2;
    double E_b;
};

struct Old_Rebar_Record {
    char name[OLD_MATERIAL_NAME_SIZE];
    double beta_S;
    double strain;
    double factor;
    double E_s;
};

// Free concrete. Init: index 0 … 14 of the class table (lightweight 0 … 10); any other index stores
// only the lightweight flag and the density.
void Init_Free_Concrete(Free_Concrete_Record *record, int index, int lightweight, double density);
void Copy_Free_Concrete(Free_Concrete_Record *destination, const Free_Concrete_Record *source);
void Interpolate_Free_Concrete_Eps_c1(double *eps_c1, double *eps_c1u, double f_ck);
int Init_Free_Concrete_From_Old_Class(Free_Concrete_Record *record, int index);
double Get_Lightweight_Eta1(double density);
double Get_Free_Concrete_Fctm(double f_ck, double density);
double Get_Free_Concrete_Fctk005(double f_ck, double density);
double Get_Free_Concrete_E_C0m(double f_ck);
double Get_Free_Concrete_E_Cm(double f_ck);
double Get_Free_Concrete_Gamma_c(double f_ck, int kind);
double Get_Concrete_Age_Factor(double t, int cement_kind);
double Calc_Neg_Product_Ratio(double a, double b, double c);

// Free steel. Init_Rebar_Steel: kind 0 "BSt 500 (A)", 1 "BSt 500 (B)"; returns the record's name,
// or nullptr (record unchanged) for any other kind.
const char *Init_Rebar_Steel(Free_Rebar_Record *record, int kind);
int Init_Free_Rebar_From_Old_Steel(Free_Rebar_Record *record, int index);
double Get_Free_Rebar_Gamma_s(int kind);

// Old DIN 1045 (7.88); indexes beyond the tables are taken as the nearest entry.
int Init_Old_Concrete(Old_Concrete_Record *record, int index);
int Init_Old_Concrete_Default(Old_Concrete_Record *record);
void Init_Old_Rebar(Old_Rebar_Record *record, int index);
int Init_Old_Rebar_Default(Old_Rebar_Record *record);
int Old_Concrete_Hook(Old_Concrete_Record *record);
int Old_Rebar_Hook(Old_Rebar_Record *record);

// Storage in the current files of the versioned data file: 0, or 1 on any failure.
int Write_Free_Concrete(const Free_Concrete_Record *record);
int Write_Free_Rebar(const Free_Rebar_Record *record);
int Read_Free_Concrete(Free_Concrete_Record *record);
int Read_Free_Rebar(Free_Rebar_Record *record);
