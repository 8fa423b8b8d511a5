// Equivalent T-stub flange in tension of EN 1993-1-8 6.2.4 to 6.2.6: the record with its geometry,
// bolt, plates and results; init, clear, copy, link, check, text block and input print, and the
// effective lengths (Tables 6.4 to 6.6) and resistances (Table 6.2, four bolts per row) built on it.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/material.h"

// The design tensions are stored per bolt row; a T-stub never holds more rows than this.
constexpr int TSTUB_MAX_ROWS = 20;
constexpr int TSTUB_VERSION = 8;
constexpr int TSTUB_GEOMETRY_VERSION = 5;

// Parts of a T-stub.
constexpr int TSTUB_PART_COLUMN_FLANGE = 0;
constexpr int TSTUB_PART_END_PLATE = 1;
constexpr int TSTUB_PART_EXTENDED = 2;

// Methods for four bolts per row.
constexpr int TSTUB_METHOD_AIF = 0;
constexpr int TSTUB_METHOD_THESIS = 1;
constexpr int TSTUB_METHOD_HANDBOOK = 2;

struct TStub_Record {
  int N_Sr;                 // bolts per row: 2 or 4 (anything else counts as 2)
  int N_B;                  // bolt rows of the T-stub (1: one row alone)
  int Individual;           // 1: row considered individually (group: lengths from single-row values)
  int Inner;                // 1: inner bolt row, 0: outer (end) row
  int Adjacent;             // 1: next to a stiffener, the beam tension flange or a tension stiffener
  int Stiffened_Ext;        // 1: the extended part of the end plate is stiffened
  double E;                 // bolt axis to the free edge across the T-stub (four bolts: w3), mm
  double P;                 // pitch of the bolt rows, mm
  double M;                 // bolt axis to the web root, mm
  double M2;                // bolt axis to the stiffener or the beam flange root, mm
  double E1;                // end row to the free end; <= 0.1: no free end
  double M1;                // bolt axis in the extended part to the beam flange root (m_x), mm
  double W_Ext;             // bolt distance in the extended part; <= 0.1: b_p - 2e
  double B_P;               // width of the end plate, mm
  double W;                 // bolt distance; four bolts per row: w2 (inner to outer bolt), mm
  double B_St;              // width of the beam tension flange or tension stiffener, mm
  double A_St;              // throat of the weld at that flange or stiffener, mm
  double L_Weld;            // length of those welds, mm; 0: l_eff (a flange along the T-stub)
  int Weld_Stiffeners;      // column flange: stiffeners beside the T-stub, each welded over 2 b_1
  int Four_Bolt_Method;     // TSTUB_METHOD_*
  int Lengths_Given;        // 1: l_eff,1 and l_eff,2 are the user's
  int Distance_Check_Mode;  // 0 none, 1 a violation is an error, 2 reported only
  double L_Eff_1;           // effective length of mode 1 (sum over the rows), mm
  double L_Eff_2;           // effective length of mode 2, mm
  Plate_Record Flange;      // thickness t_f, length l_f, material
  Plate_Record Stiffener;   // four bolts per row: tension stiffener or beam flange; length = b_st
  int Backing_Plates;
  double T_Bp;              // thickness of the backing plates (flange material)
  Bolt_Record Bolt;         // washer diameter d_p of all distance checks
  int Part;                 // TSTUB_PART_*
  int Table62_Method;       // EN 1993-1-8 Table 6.2 mode 1: 0 method 1, 1 method 2 (with e_w)
  double T_2;               // thickness of the connected plate; printed only above 0.1
  double T_W;               // thickness of the T-stub web
  int IH2;                  // four bolts per row: 1 flush end plate IH2, 0 extended IH4
  int Weld_Check_Off;       // 1: welds at the beam flange or stiffener not checked
  int L_Stub_Flag;          // 1: compute as L-stub (reduced T-stub)
  int One_Bolt;             // 1: only one bolt in the extended part is checked
  double F_t_Ed[TSTUB_MAX_ROWS];  // design tension per bolt of each row, N
  int Owner_Flag;
  int Loads_Given;          // 1: design tensions given, the proof is printed
  int Summary;              // 1: close with the maximum utilisation and the verdict
  const Gamma_M_Record *Gamma;    // borrowed from the owner: gamma_M0, gamma_M2, gamma_M7
  double E_Min;             // governing edge distance for n (set by the caller)
  double M_Mode;            // m of the mode formulas (set by the caller)
  int Ultimate;             // 1: plastic moments with f_u and gamma_M2, k2 = 1 for the bolts
  int Weld_Method;          // 1: welds with f_vw,d; 0: with f_1w,d
  int Error_Bits;           // bit 0: resistance not found or proof failed
  double F_T_Rd;            // result, N
  double L_Eff_Used;        // result: the l_eff,1 of the resistance, mm
  double Psi_F;             // result: flange weighting factor (four bolts, thesis method)
  double Spare_Result;
  double U_Max;             // result: highest utilisation, -1 when no resistance was found
};

// The resistance of a T-stub as a list needs it where the T-stub's own lines are not printed (the
// short list): its rows and bolts, its method and part, the governing mode and every term the modes'
// formulas take (EN 1993-1-8 Table 6.2, and the methods for four bolts per row), so that the value
// can be formed again. Kept by the last resistance (Calc_TStub), valid only when it was found.
struct TStub_Terms {
  int valid;
  int method, part, table62, l_stub, n_sr, n_b;
  int mode;                       // governing mode 1, 2 or 3 (1: mode 1-2 without prying)
  int no_prying, prying_compared, backing;   // two bolts per row: L_b against L_b*, backing plates
  double L_b, L_b_star;           // mm
  double m, e_min, w;             // m of the modes, e_min and w (w2, inner to outer bolt)
  double d_e, d_0, d_s;           // the bolt's d_e, hole d_0 and d_s (e' of the thesis method)
  Bolt_Bearing_Diameter d_w;      // d_w of e_w = d_w/4 (method 2 of Table 6.2)
  double n, n1, n2, n_s, m_s;
  double psi_F, psi_S, kappa_Fi, kappa_Fa;
  double M_pl_1, M_pl_2, M_st_1, M_st_2, M_bp;   // Nmm
  double l_eff_1, l_eff_2, t_f, t_bp, f, gamma;   // what M_pl,Rd is made of: f_y and gamma_M0 (f_u, gamma_M2)
  int ultimate;
  double F_t_Rd, Sum_F_t_Rd;               // N
  double F_1, F_2, F_3, F_4, F_3_limited;  // modes; F_3 before and after the additional condition
  double max_F;                   // thesis method: the beam flange's limit, 0 none
  double F_w;                     // the welds at the flange where they limit the value, 0 none
};

const TStub_Terms &Get_TStub_Terms();
// The governing mode's lines as the T-stub prints them at level 1, then the lines with its terms
// (distances, moments, bolt forces) and the other modes' values.
void Print_TStub_Terms(FILE *out, const TStub_Terms &terms);

// Labels of the messages of the T-stub operations; an empty text means no label.
extern char TStub_Msg_Label[80];
extern char TStub_List_Label[80];
extern char TStub_Distance_Msg_Label[80];
extern char TStub_Distance_List_Label[80];

int Init_TStub(TStub_Record *record);
TStub_Record *Clear_TStub(TStub_Record *record);
int Copy_TStub(const TStub_Record *source, TStub_Record *destination);
// Ties an embedded T-stub to its owner: the owner's flag, its load switch and its partial factors.
void Link_TStub(TStub_Record *record, int owner_flag, int load_switch, const Gamma_M_Record *gamma);
int Is_TStub_L_Stub(const TStub_Record *record);
int Check_TStub(TStub_Record *record, FILE *out, int message_flag, int label_flag);
int Write_TStub(FILE *file, const TStub_Record *record);
int Read_TStub(FILE *file, TStub_Record *record);
void Print_TStub(const TStub_Record *record, FILE *out, int level);
void Print_TStub_Method_Ref(int method, int kind, FILE *out, int level);

// Effective lengths (EN 1993-1-8 Tables 6.4 to 6.6 and the rules for four bolts per row).
struct TStub_Row_Record {
  int Individual, Adjacent, Inner, Stiffened;
  double M, E, E1, M2, P, M_X, B_P, W_Ext, W2, B_St, A_St;
  double Alpha;
  double L_Nc_I, L_Cp_I;
  double L_Nc_Si, L_Cp_Si;
  double L_Nc_A, L_Cp_A;
  double L_Nc_Sa, L_Cp_Sa;
};

double Calc_Alpha_Factor(FILE *out, int level, double m, double e, double m2);
void Calc_TStub_Leff_Column_Flange(TStub_Row_Record *row, FILE *out, int level);
void Calc_TStub_Leff_End_Plate(TStub_Row_Record *row, FILE *out, int level);
void Calc_TStub_Leff_Four_Bolts(TStub_Row_Record *row, int method, FILE *out, int level);
void Calc_TStub_Effective_Lengths(TStub_Record *record, int part, double d_p, FILE *out, int level, int separate);

// Resistance (EN 1993-1-8 Table 6.2).
int Calc_TStub(TStub_Record *record, FILE *out, int level, int from_component);
int Check_TStub_Four_Bolt_Rules(TStub_Record *record, int part, double d_p, FILE *out, int message_flag);
double Check_TStub_Distance_M(int part, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                              FILE *out, int level);
double Check_TStub_Distance_E(int part, double b1, double b2, double e, double e1, FILE *out, int level);
void Print_TStub_Leff_Warning(FILE *out);
void Print_TStub_Resistance_Warning(FILE *out);
// The first distance rule that made a T-stub impossible since the last clear, as its list line
// says it ("" none). It is kept also when the component prints nothing, so that the joint's
// failure line can name it at every detail level.
void Clear_TStub_Failure_Reason();
const char *Get_TStub_Failure_Reason();
