// Steps shared by the T-stub operations of this folder (check, effective lengths, resistance) and
// not used elsewhere: the preparation of the record, the label texts and the flange checks.
#pragma once
#include <cstdio>
#include "component/tstub.h"

// The bolt diameters the eccentricities of method 2 of EN 1993-1-8 Table 6.2 take, named where the
// list uses them: e_w = d_w/4 with d_w the washer's diameter or the width across points of the
// bolt head or nut (Get_Bolt_Bearing_Diameter); e' also takes the width across flats.
#define TSTUB_D_P_NAME "Durchmesser der Unterlegscheibe"
#define TSTUB_D_E_NAME "Eckenmaß des Schraubenkopfs"
#define TSTUB_D_S_NAME "Schlüsselweite"

// "d_p = 44.00 mm (Durchmesser der Unterlegscheibe)" or "d_e = 45.20 mm (Eckenmaß des
// Schraubenkopfs)": the d_w of e_w with its symbol, its figure and what it is.
void Print_TStub_D_W(FILE *out, const Bolt_Bearing_Diameter &d_w);
// e_w = d_w/4 of method 2 of Table 6.2; 0 for method 1 and for the thesis method with four bolts
// per row, which takes e' instead.
double Get_TStub_E_W(int table62, int n_sr, int four_bolt_method, const Bolt_Bearing_Diameter &d_w);

// n_sr other than 4 counts as 2.
inline int TStub_Bolts_Per_Row(const TStub_Record *record) { return record->N_Sr == 4 ? 4 : 2; }

// The normalisation that check and resistance run first (plate widths, b_st, Table 6.2 method,
// the bolt as an ordinary bolt in a normal hole, the part forced by given lengths).
void Prepare_TStub(TStub_Record *record);
// n_sr other than 2 and 4 becomes 2; the extended part is one individual outer row next to the
// tension flange, an outer row between the flanges lies next to no flange, and the column flange
// has two bolts per row.
void Normalise_TStub_Part(TStub_Record *record, int part);
// Sets or empties the two general labels.
void Set_TStub_Labels(int on);
// The flange dimension checks and the plate and bolt checks; 1 when an error was found.
int Check_TStub_Flange(TStub_Record *record, FILE *out, int message_flag);
// Number of design tensions a record really holds (n_b within 0 … TSTUB_MAX_ROWS).
int TStub_Row_Count(const TStub_Record *record);

// Values of one resistance computation that live only during the call.
struct TStub_Calc_Work {
  double k, gamma;              // f_y and gamma_M0, or f_u and gamma_M2 (ultimate flag)
  double M_pl_1, M_pl_2, M_bp;  // plastic moments of the flange and the backing plates, Nmm
  Bolt_Bearing_Diameter d_w;    // the bolt's d_w (Get_Bolt_Bearing_Diameter)
  double e_w;                   // Get_TStub_E_W
  double M_st_1, M_st_2;        // plastic moments of the tension stiffener (four bolts, thesis)
  double F_t_Rd, Sum_F_t_Rd;    // one bolt, all bolts of the T-stub, N
  double n, n1, n2, n_s, m_s;
  double psi_F, psi_S, kappa_Fi, kappa_Fa;
  double F_1, F_2, F_3, F_4;    // mode resistances, N (F_4: additional condition of the handbook)
};

// The terms of the last resistance (Get_TStub_Terms); Calc_TStub clears them first.
extern TStub_Terms Kept_TStub_Terms;
// Keeps the terms of a resistance just found (valid when F_T_Rd is finite); F_3_bolts is mode 3
// before the additional condition of four bolts per row.
void Keep_TStub_Terms(const TStub_Record &r, const TStub_Calc_Work &w, int mode, double F_3_bolts, double F_T_Rd);
// Two bolts per row: the lines of one failure mode as level 1 prints them, its caption and formula;
// without prying mode 1 stands for modes 1 and 2 together. step: the formula's indentation.
void Print_Two_Bolt_Mode(const TStub_Record &r, const TStub_Calc_Work &w, int mode, int no_prying, int backing,
                         FILE *out, double step);
// "maßgebender Durchmesser der Schraube d_w = d_p = 44.00 mm (...)  →  e_w = d_w/4 = 11.0 mm".
void Print_TStub_E_W(FILE *out, const TStub_Calc_Work &w);
// The line that compares L_b with L_b* and says whether prying forces can occur.
void Print_Prying_Line(FILE *out, double L_b, double L_b_star, int no_prying);
// Four bolts per row: the distances n, n1, n2 (or n_s, m_s of the thesis method).
void Calc_Four_Bolt_Distances(const TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level);
// Four bolts per row: the plastic moments of the tension stiffener (thesis method, IH2).
void Calc_Four_Bolt_Stiffener_Moments(const TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level);
// The caption of failure mode 1, 2 or 3, kept on its page with the formula line after it.
void Print_Mode_Caption(FILE *out, int mode);
// The mode that gives the resistance: 3 where the bolts alone are weaker than both modes with
// yielding, else the weaker of 1 and 2 (2 on a tie). Without prying F_2 is infinite: 1 stands for
// modes 1 and 2 together.
int Get_Governing_Mode(double F_1, double F_2, double F_3);
// Four bolts per row: modes 1 to 3 (and the additional condition); returns F_T,Rd before the L-stub rule,
// NaN when a mode cannot be found (zero denominators of the formulas).
double Calc_Four_Bolt_Modes(TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level);
// Four bolts per row, thesis method: the limit of the beam flange or tension stiffener.
void Check_Four_Bolt_Beam_Flange(TStub_Record *record, const TStub_Calc_Work *w, FILE *out, int level);
