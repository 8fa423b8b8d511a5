// Input record of one position of the typed-connection program: the choice of the typed
// connection, the column, the loads, the print control and the results of the last
// computation; its defaults and its text in the position input file "_%02d.INP".
#pragma once

#include <cstdio>

#include "frame/print_control.h"
#include "app/typv_catalogue.h"
#include "joint/load_cases.h"
#include "material/profile.h"

constexpr int TYPV_IM_INPUT_VERSION = 1;
constexpr int TYPV_IM_RESULT_VALUES = 25;
constexpr int TYPV_IM_EXAMPLE_ROW_ID = 10012;

// The 25 results of one combination (slots: see the results page); utilisations as fractions.
struct TypV_IM_Result_Row {
    double v[TYPV_IM_RESULT_VALUES];
};

struct TypV_IM_Record {
    int connection_type;         // 0 beam-to-column, 1 beam splice
    int bolt_class_index;        // 5 = 8.8, 6 = 10.9
    int grade_index;             // 0 S235, 2 S355
    int mirrored;
    int overhang_filter;         // 0 none, 1 top, 2 both, 3 all
    TypV_IM_Row_Record row;
    Profile_Record column;
    int stiffeners;
    Load_Cases_Record loads;
    Print_Control_Record print_control;
    TypV_IM_Result_Row *results; // one per combination, at least one; owned
    int result_count;
    double max_utilisation;
    double min_stiffness;        // N mm/rad
    double rotation;             // rad
    int governing;               // 0-based, -1 none
    int error_flag;
    double S_j_ini;              // MNm/rad, resistances only
    double M_j1_Rd, M_j2_Rd;     // kNm
    double N_jt_Rd, N_jc_Rd;     // kN
    double V_j_Rd;               // kN
    double M_c_Rd;               // kNm
    int loads_given;
};

extern TypV_IM_Record TypV_IM_Input;

void Init_TypV_IM_Record(TypV_IM_Record *record);
void Reset_TypV_IM_Record(TypV_IM_Record *record);
void Reset_TypV_IM_Record_Example(TypV_IM_Record *record);
// Frees the owned parts (results, loads, remarks) of a record going out of use.
void Free_TypV_IM_Record(TypV_IM_Record *record);
// A fresh zeroed result array of max(n, 1) rows and all result values reset.
void Reset_TypV_IM_Results(TypV_IM_Record *record, int n);
int Write_TypV_IM_Input(FILE *file, TypV_IM_Record *record);
int Read_TypV_IM_Input(FILE *file, TypV_IM_Record *record);
