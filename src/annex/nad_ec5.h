// EN 1995 (timber) block of a national-annex set and its "#EC5" section body
// (version 17), carried for the library's timber programs.
#pragma once
#include <cstdio>

struct NAD_EC5_Record {
    int option;
    int version;                 // format version as last read (17 after init)
    int na1_applies;             // 2.3.1.2(2)P load-duration classes by Table NA.1
    int na11_applies;            // 8.3.1.2(2)P penetration depths above 4 d
    double gamma_M_material[10]; // Table 2.3: LVL/plywood/OSB ... gypsum board
    int na4_applies;             // 3.1.3 Table NA.4
    int na15_applies;            // 8.3.2 Table NA.15
    int threaded_rods_na;        // 8.5.3(2)
    int ltb_na;                  // 6.3.3(7)
    int simplified_fastener_na;  // 8.2.4(1)
    int kmod_na1_b;              // k_mod by Table NA.1 index (b)
    int flag_21;                 // stored with gamma_M_fire, not interpreted
    double gamma_M_solid;
    double gamma_M_glulam;
    double gamma_M_acc;
    double gamma_M_fire;
    double k_mod[5][3];          // load duration x service class
    double k_def[3];
    double defl_limit[3][2];     // l/x divisors: w_inst, w_fin, w_net,fin x (span, cantilever)
    int k_cr_mode;               // 1 EC5 values, 2 annex values
    int w_net_fin_comb;
    double k_cr_solid;
    double k_cr_other;
    int na20_applies;            // 9.2.4.2
    int na21_applies;            // 9.2.4.2
    int na816_applies;           // 6.1
    int na7_applies;             // 8.6
    double k_shape_slope;
    double k_shape_max;
    double nci_factor;           // NCI 6.3.3(2)
    double gamma_M_clt;
};

void Init_NAD_EC5(NAD_EC5_Record* block);
void Set_NAD_EC5_Option(NAD_EC5_Record* block, int option);
int Write_NAD_EC5(FILE* file, const NAD_EC5_Record* block);
// mode 1: "#EC5" section body; mode 0: old format after " EC5 Parameter".
int Read_NAD_EC5(FILE* file, NAD_EC5_Record* block, int mode);  // 0 success, 1 failure
int Compare_NAD_EC5(const NAD_EC5_Record* a, const NAD_EC5_Record* b);  // 1 = differ
void Copy_NAD_EC5(NAD_EC5_Record* dest, const NAD_EC5_Record* src);
int Check_NAD_EC5(const NAD_EC5_Record* block);
