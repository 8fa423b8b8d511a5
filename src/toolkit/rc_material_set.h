// Reinforced-concrete material set: rule set, partial factors, concrete classes, reinforcing
// steels and the set's own EN 1992 annex block; initialise, allocate, reset, free and copy.
// Stresses and moduli in MN/m², strains in per mille (compression negative), density in kg/m³.
#pragma once

struct NAD_EC2_Record;

constexpr int RC_NAME_SIZE = 24;

struct Concrete_Class_Record {
    int index;            // 0..4 old DIN 1045, 5..29 table classes, 30 free
    int lightweight;
    double f_ck;          // old rules: β_WN
    double spare;
    double eps_c2;        // ε_c1 or ε_c3 after a switch to design values
    double eps_c2u;
    double n;
    double E;             // E_cm (old rules E_b)
    double rho;
    double f_ctm;
    double f_cm;
    double spare_b[3];
    double phi;           // creep coefficient
    double eps_cs;        // shrinkage strain, negative
    int spare_int[3];
    double spare_c[6];
    char name[RC_NAME_SIZE];
    double f_cd;          // α f_ck / γ_c (old rules β_R)
    double eta_1;
    double f_ctk_005;
    double cleared[2];    // set to 0 by the evaluation
    double alpha;         // α_cc
    int nonlinear;        // 1 after a switch to the nonlinear law
};

struct Rebar_Steel_Record {
    int index;            // 0..2 old DIN 1045, 3..12 table steels, 13 free
    double f_y2;
    double f_yk;
    double f_tk;
    double cleared;
    double eps_uk;
    double eps_ud;
    double E_s;
    double spare;
    char name[RC_NAME_SIZE];
    double f_yd;
    double f_td;
};

// Design laws of the switch to design values.
enum {
    RC_LAW_PARABOLA = 0,
    RC_LAW_NONLINEAR = 1,
    RC_LAW_BILINEAR = 2,
    RC_LAW_LINEAR = 3,
    RC_LAW_UNCHANGED = 4
};

struct RC_Material_Set_Record {
    int Use_New_Standards;    // 0 DIN 1045 (7.88), 1 semi-probabilistic standards
    int edition;
    int austrian;             // ÖNORM B 4700
    int ec2;                  // EN 1992-1-1
    int ec2_second;           // EN 1992 with the block's second α_cc (bridges)
    int factor_level;         // 0, 1 or 2: γ_R of the system resistance
    int option_a;
    int option_b;
    double gamma_c;
    double gamma_s;
    int design_law;
    double modular_ratio;     // E_s / E_c of design law 3
    int class_count;
    int steel_count;
    Concrete_Class_Record *classes;
    Rebar_Steel_Record *steels;
    NAD_EC2_Record *ec2_block;
    int system_resistance;
    double xi_limit;          // x/d; 0 = derive
};

void Init_RC_Material_Set(RC_Material_Set_Record *set);
// 0, or 1 when an allocation failed; the count of an array that could not be had is 0.
int Alloc_RC_Material_Set(RC_Material_Set_Record *set, int class_count, int steel_count);
void Reset_RC_Material_Set(RC_Material_Set_Record *set);
void Free_RC_Material_Set(RC_Material_Set_Record *set);
void Copy_RC_Material_Set(const RC_Material_Set_Record *src, RC_Material_Set_Record *dst);
void Copy_Rebar_Steel(const Rebar_Steel_Record *src, Rebar_Steel_Record *dst);
void Set_RC_Material_Values(RC_Material_Set_Record *set, int kind, int i, double a, double b, double c,
                            double d, double e, double f, double g);

// Entries that exist: the count, or 0 while the array is missing (after a free or a failed
// allocation). Every loop over the entries of a set runs to these.
int RC_Class_Count(const RC_Material_Set_Record *set);
int RC_Steel_Count(const RC_Material_Set_Record *set);
