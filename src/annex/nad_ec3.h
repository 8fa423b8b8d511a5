// EN 1993 block of a national-annex set: partial factors and nationally
// determined parameters of EN 1993-1-1, -1-2, -1-5, -1-8, -1-9 and -6,
// with the "#EC3" section body of the set file and its version history.
#pragma once
#include <cstdio>

struct NAD_EC3_1_Record {
    int version;          // format version of the sub-block as last read (4 after init)
    double gamma_M0;      // 6.1(1) cross-section resistance
    double gamma_M1;      // 6.1(1) member instability
    double gamma_M2;      // 6.1(1) fracture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;  // the same three in the accidental design situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int apply_f_ltb;      // 6.3.2.2(2): 1 = modification factor f applied to chi_LT
    double gamma_M_fi;    // EN 1993-1-2 2.3(1)
    double lambda_LT0;    // 6.3.2.3(1), eq. (6.57)
    double beta_LT;       // 6.3.2.3(1), eq. (6.57)
    int f_given;          // 6.3.2.3(2): 1 = f takes f_value
    double f_value;
    int kc_from_table;    // 1 = kc from Table 6.6 (used when f_given is 0)
    double kc_value;
};

struct NAD_EC3_8_Record {
    int version;            // format version as last read (4 after init)
    double gamma_M3;        // EN 1993-1-8 2.2(2) slip, category C, ULS
    double gamma_M4;        // injection bolts
    double gamma_M5;        // hollow-section lattice girder joints
    double gamma_M6_ser;    // pins at SLS
    double gamma_M7;        // preload of high-strength bolts
    double gamma_M3_ser;    // slip, category B, SLS
    int shear_lag_note;     // EN 1993-1-5 3.1(1): governing note
    double eta;             // EN 1993-1-5 5.1(2)
    double gamma_Mf_dt_low; // EN 1993-1-9 3(7)
    double gamma_Mf_sl_low;
    double gamma_Mf_dt_high;
    double gamma_Mf_sl_high;
    double gamma_M_ser;     // EN 1993-6 7.5(1)
};

struct NAD_EC3_Record {
    int option;
    NAD_EC3_1_Record ec3_1;
    NAD_EC3_8_Record ec3_8;
};

void Init_NAD_EC3(NAD_EC3_Record* block);
void Init_NAD_EC3_1(NAD_EC3_1_Record* sub);
void Init_NAD_EC3_8(NAD_EC3_8_Record* sub);
void Init_NAD_EC3_Alt(NAD_EC3_Record* block);
void Init_NAD_EC3_1_Alt(NAD_EC3_1_Record* sub);
void Init_NAD_EC3_8_Alt(NAD_EC3_8_Record* sub);
void Set_NAD_EC3_Option(NAD_EC3_Record* block, int option);

int Write_NAD_EC3(FILE* file, const NAD_EC3_Record* block);
int Write_NAD_EC3_1(FILE* file, const NAD_EC3_1_Record* sub);
int Write_NAD_EC3_8(FILE* file, const NAD_EC3_8_Record* sub);
// mode 1: body of a "#EC3" section; mode 0: old format bounded by the next "#NAD".
void Read_NAD_EC3(FILE* file, NAD_EC3_Record* block, int mode);
int Read_NAD_EC3_1(FILE* file, NAD_EC3_1_Record* sub);  // 0 success, 1 failure
int Read_NAD_EC3_8(FILE* file, NAD_EC3_8_Record* sub);  // 0 success, 1 failure

int Compare_NAD_EC3(const NAD_EC3_Record* a, const NAD_EC3_Record* b);  // 1 = differ
int Compare_NAD_EC3_1(const NAD_EC3_1_Record* a, const NAD_EC3_1_Record* b);
int Compare_NAD_EC3_8(const NAD_EC3_8_Record* a, const NAD_EC3_8_Record* b);
// Copies take the destination first.
void Copy_NAD_EC3(NAD_EC3_Record* dest, const NAD_EC3_Record* src);
void Copy_NAD_EC3_1(NAD_EC3_1_Record* dest, const NAD_EC3_1_Record* src);
void Copy_NAD_EC3_8(NAD_EC3_8_Record* dest, const NAD_EC3_8_Record* src);
int Check_NAD_EC3(const NAD_EC3_Record* block);
int Check_NAD_EC3_1(const NAD_EC3_1_Record* sub);
int Check_NAD_EC3_8(const NAD_EC3_8_Record* sub);
