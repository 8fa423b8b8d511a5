// EN 1992 (concrete) block of a national-annex set: parameters of EN 1992-1-1,
// -1-2 and -2 with the "#EC2" section body (data versions 0 to 18).
#pragma once
#include <cstdio>

struct NAD_EC2_Record {
    int option;
    int version;  // data version as last read (18 is written); 1 in the defaults
    char exposure_class_names[12][5];
    char joint_surface_names[4][11];
    char situation_names[4][21];
    double c_min_dur[12];          // cm, 4.4.1.2(5)
    double delta_c_dur_gamma[12];  // cm, 4.4.1.2(6)
    double gamma_c[4];             // 2.4.2.4(1): persistent, fatigue, earthquake, accidental
    double gamma_s[4];
    double gamma_c_bridge[4];
    double gamma_s_bridge[4];
    double gamma_c_sls;
    double gamma_s_sls;
    double delta_c_dev;            // cm, 4.4.1.3(1)P
    double delta_c_dur_st;         // cm, 4.4.1.2(7)
    double delta_c_dur_add;        // cm, 4.4.1.2(8)
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;
    double alpha_ct_pl;
    double alpha_lcc;
    double alpha_lct;
    double gamma_cE;
    double as_min_beam_coef;
    double as_min_column_coef;
    double as_vmin_wall_coef;
    double as_min_beam_lower;
    double as_min_column_lower;
    double k1_redist, k2_redist, k3_redist, k4_redist, k5_redist, k6_redist;
    double v12_factor;
    double C_Rd_c;
    double v_min_coef;
    double k1_shear;
    double nu_V;
    double nu_T;
    double C_lRd_c;
    double v_l_min_coef;
    double k_l1;
    double nu_l_V;
    double nu_l_T;
    double cot_theta_min;
    double cot_theta_max;
    double nu_1;
    double nu_1l;
    double alpha_cw;
    double k_flange_joint;
    double joint_c[4];
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min_coef;
    double cot_theta_fz;
    double cot_theta_fd;
    double k_p;
    double k3_crack;
    double k4_crack;
    double k1_fatigue;
    double gamma_F_fat;
    double K_span[5];
    double k1_bar_spacing;
    double beta_1;
    double beta_2;
    double theta_0_denominator;
    double lambda_c_x;
    double k_hsc_section;
    double k_hsc_moment;
    double lambda_lim_coef;
    double alpha_cc_bridge;
    double alpha_ct_bridge;
    double C_Rd_c_bridge;
    double v_min_coef_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge;
    double cot_theta_max_bridge;
    double alpha_cw_bridge;
    double nu_1_bridge;
    double k1_fatigue_bridge;
    double k1_stress, k2_stress, k3_stress, k4_stress, k5_stress;
    double as_min_column_coef_bridge;
    double as_min_column_lower_bridge;
    double P_sup_immediate;
    double P_sup_post;
    double P_inf_immediate;
    double P_inf_post;
    int sw_as_min_beam;
    int sw_as_min_column;
    int sw_as_vmin_wall;
    int sw_k2_redist;
    int sw_k4_redist;
    int sw_v_min;
    int sw_nu;
    int sw_v_l_min;
    int sw_nu_l;
    int sw_nu_1;
    int sw_nu_1l;
    int sw_rho_w_min;
    int sw_lambda_c;
    int steel_class_fire;
    int hsc_class;
    int sw_lambda_lim;
    int sw_as_min_column_bridge;
    int sw_v_min_bridge;
    int sw_nu_1_bridge;
    double extra_value_a;
    double extra_value_b;
    int extra_switch;
};

void Init_NAD_EC2(NAD_EC2_Record* block);
void Set_NAD_EC2_Option(NAD_EC2_Record* block, int option);
int Write_NAD_EC2(FILE* file, const NAD_EC2_Record* block);
// 0 when read (or the count of invalid switches); -1 when the body is short.
int Read_NAD_EC2(FILE* file, NAD_EC2_Record* block);
// The bridge, stress, bridge partial and prestress factors that go with the
// block's option, as the reader gives them to sets of older data versions.
void Preset_NAD_EC2_Option_Values(NAD_EC2_Record* block);
int Check_NAD_EC2_Switches(NAD_EC2_Record* block, int repair);
int Equal_NAD_EC2(const NAD_EC2_Record* a, const NAD_EC2_Record* b);  // 0 equal, 1 differ
void Copy_NAD_EC2(NAD_EC2_Record* dest, const NAD_EC2_Record* src);
void Init_EC2_Params_For_Norm(int type, NAD_EC2_Record* block);
void Init_EC2_Params_Default(NAD_EC2_Record* block);
