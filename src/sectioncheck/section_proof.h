// Section proof of a member section: elastic stresses on the section model, one plastic method
// (interaction formula or partial internal forces), the c/t class and flexural buckling, with
// the fire case; the result values and the optional record of every intermediate value.
#pragma once

#include <cstdio>

#include "material/proof_data.h"
#include "sectioncheck/proof_settings.h"
#include "thinwall/pif.h"
#include "thinwall/plo.h"
#include "thinwall/tsvex.h"

// Method bits of the working set.
constexpr int PROOF_INTERACTION = 0x1;
constexpr int PROOF_SIGMA = 0x4;
constexpr int PROOF_TAU = 0x8;
constexpr int PROOF_SIGMA_V = 0x10;
constexpr int PROOF_EL_747 = 0x20;
constexpr int PROOF_EL_749 = 0x40;
constexpr int PROOF_EL_750 = 0x80;
constexpr int PROOF_ELASTIC_ALL = 0x3FC;
constexpr int PROOF_FIRE = 0x400;
constexpr int PROOF_CLASS = 0x1000;
constexpr int PROOF_BUCKLING_1 = 0x10000;
constexpr int PROOF_BUCKLING_2 = 0x20000;
constexpr int PROOF_BUCKLING_3 = 0x40000;
constexpr int PROOF_TSV = 0x100000;
constexpr int PROOF_VARIANT = 0x200000;
constexpr int PROOF_PLO = 0x400000;
constexpr int PROOF_TSVEX = 0x1000000;

// Result code bits.
constexpr int PROOF_R_SIGMA = 0x100;
constexpr int PROOF_R_SHEAR = 0x200;
constexpr int PROOF_R_SIGMA_V = 0x400;
constexpr int PROOF_R_UTIL = 0x800;
constexpr int PROOF_R_CLASS = 0x1000;
constexpr int PROOF_R_GOVERNING = 0x2000;
constexpr int PROOF_R_PLASTIC = 0x4000;
constexpr int PROOF_R_NOT_PROVEN = 0x8000;
constexpr int PROOF_R_METHOD_FAILED = 0x11008000;
constexpr int PROOF_R_NO_MODEL = 0x1F008000;

// One extreme stress point: coordinates relative to the centroid (cm) and σ, τ, σ_v (kN/cm²).
struct Proof_Stress_Point {
  double Y, Z, Sigma, Tau, Sigma_V;
};

// Order of the seven extreme points.
enum Proof_Point_Index {
  POINT_SIGMA_MIN = 0, POINT_SIGMA_MAX, POINT_SIGMA_ABS, POINT_TAU_MIN, POINT_TAU_MAX, POINT_TAU_ABS, POINT_SIGMA_V
};

// The alpha of a governing part's class-1 or class-2 limit (EN 1993-1-1 Table 5.2): the one that
// stands (Plastic: the compressed fraction at the plastic neutral axis, else the elastic
// 1/(1 - psi)), both values (the plastic one negative for an outstand whose free edge is in
// tension), psi, the part's kind (2 internal, 0 or 1 outstand), and the terms of
// the plastic one: c, t and the compressed length c_c (mm); Mid_Axis where the axis of pure
// bending halves the part, so that alpha = 0.5 + N/(2 c t f_y,d) (at most 1). Psi_Forces is the
// ratio of the part's end stresses, of which Psi holds -1 where they give less; Unbent where the
// section carries no bending (no M_y, M_z, B): N alone compresses it wholly.
struct Proof_CT_Alpha {
  double Alpha, Alpha_Elastic, Alpha_Plastic, Psi, c, t, c_c;
  int Plastic, Kind, Mid_Axis;
  double Psi_Forces;
  int Unbent;
};

struct Section_Proof_Result_Record {
  int Method_Bits;
  int Final_Bits;
  int Result_Code;
  int Class_Index;           // required class - 1; -1 when not checked
  // The elastic stress asked for class 2: the largest sigma_v (point POINT_SIGMA_V) exceeds f_y,d.
  int Class_By_Stress;
  Section_Proof_Options Options;
  TSV_Result_Record TSV;
  TSVEX_Result_Record TSVEX;  // result of the extended method
  Proof_Stress_Point Points[7];
  double F_yd, Tau_Rd, Sigma_R;  // × 0.1: kN/cm²
  double U_Sigma, U_Tau, U_Sigma_V, U_Elastic;
  PLO_Result_Record PLO;     // result of the plastic limit state
  double U_CT_Internal, U_CT_Outstand;
  // The c/t of the governing internal and outstand part and its limit max c/t: U = c/t / max c/t.
  double CT_Internal, CT_Limit_Internal, CT_Outstand, CT_Limit_Outstand;
  // max c/t = factor * epsilon (raised epsilon where the raised flag is set); factor 0: not a plate.
  double CT_Factor_Internal, CT_Eps_Internal, CT_Factor_Outstand, CT_Eps_Outstand;
  int CT_Raised_Internal, CT_Raised_Outstand;
  // Where raised: epsilon' = epsilon (f_yd / sigma_com,Ed)^0.5 with epsilon, sigma_com,Ed and the
  // classification's f_yd (N/mm²).
  double CT_Eps_Plain_Internal, CT_Sigma_Com_Internal, CT_Eps_Plain_Outstand, CT_Sigma_Com_Outstand, CT_F_yd;
  // Classes 1 and 2: the alpha of each governing part, and the compression N_Ed (kN) of the
  // plastic neutral axis.
  Proof_CT_Alpha CT_Alpha_Internal, CT_Alpha_Outstand;
  double CT_N_Ed;
  double U_Section;
  double U_Class;
  double U_Buckling;
  double U_Overall;
};

// Stream for the proof's own account; nothing in the program sets it.
extern FILE* Section_Proof_Log;

int Check_Section_Proof(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                        double M_y, double M_z, double T_w, double B, Section_Code_Record* code, char* name,
                        Section_Proof_Data_Record* data, double gamma_M0, double* O1, double* O2, double* O3,
                        double* O4, double* O5, double* O6, double* O7, double* O8, double* O9, double gamma_M1,
                        double* O10, int flags, int spatial, FILE* import_file, int pass_through,
                        Section_Proof_Result_Record* result);

int Check_Section_Proof_Without_Tw(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double B, Section_Code_Record* code, char* name,
                                   Section_Proof_Data_Record* data, double gamma_M, double* O1, double* O2,
                                   double* O3, double* O4, double* O5, double* O6, double* O7, double* O8, double* O9,
                                   int flags, int spatial, FILE* import_file, int pass_through);
int Check_Section_Proof_With_Tw(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                                double M_y, double M_z, double T_w, double B, Section_Code_Record* code, char* name,
                                Section_Proof_Data_Record* data, double gamma_M, double* O1, double* O2, double* O3,
                                double* O4, double* O5, double* O6, double* O7, double* O8, double* O9, int flags,
                                int spatial, FILE* import_file, int pass_through);
int Check_Section_Proof_With_Result(const Section_Proof_Options* options, double N, double V_y, double V_z,
                                    double T_t, double M_y, double M_z, double T_w, double B,
                                    Section_Code_Record* code, char* name, Section_Proof_Data_Record* data,
                                    double gamma_M, double* O1, double* O2, double* O3, double* O4, double* O5,
                                    double* O6, double* O7, double* O8, double* O9, int flags, int spatial,
                                    FILE* import_file, int pass_through, Section_Proof_Result_Record* result);

int Get_Section_Proof_Methods(const Section_Proof_Options* options, const Section_Code_Record* code, const char* name,
                              const Section_Proof_Data_Record* data, int spatial);
