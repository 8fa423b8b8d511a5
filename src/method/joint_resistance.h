// Joint resistance of one side of a joint by the component method of EN 1993-1-8: selection and
// computation of the basic components, bolt-row tension resistances (6.2.7.2), welded and cleat
// sides, shear resistances and the use of the M-N-V interaction. Forces in N, lengths in mm.
#pragma once

#include <cstdio>
#include <vector>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Order in which the basic components of a side are tried (component 9 is passed over).
extern const int Joint_GK_Order[15];

// Run-wide flags of the component selection: some component was selected; some component was
// selected that is not only one of the compression side. Calc_Joint_Resistance resets both for
// every side it computes (the proofs read the values of the side just computed).
extern int GK_Any_Selected;
extern int GK_Not_Compression_Only;

// Left by Calc_Joint_Resistance for the side just computed: the bending resistance was found with
// both flanges in tension (pure tension) or both in compression (pure compression).
extern int Bending_In_Tension_State;
extern int Bending_In_Compression_State;

// Left by Calc_Joint_Resistance for the side just computed: what could not be computed when it
// failed, as the list's error line names it ("der Grundkomponente(n) 7"); empty after success.
constexpr int JOINT_RESISTANCE_FAILURE_SIZE = 160;
extern char Joint_Resistance_Failure[JOINT_RESISTANCE_FAILURE_SIZE];

// Set by a basic component that fails for a reason the error line names beside its number;
// Calc_Joint_Resistance clears it for every side.
extern const char* GK_Failure_Detail;

// lim F_t,Rd of each bolt row of the last end-plate side (EN 1993-1-8 6.2.7.2(9)).
extern double Bolt_Row_Tension_Limits[SIDE_RESULT_ROWS];

// Mask bit of basic component n.
constexpr int GK_Bit(int n) { return 1 << (n - 1); }

// 0: the components can be computed; 1: a mask selection holds no component of the joint type.
int Print_Joint_GK_Selection(const Joint_Record* joint, int side, FILE* list, int level);

// One basic component of a side for one load case; 0 done (or not needed), 1 input or
// computation error.
int Calc_Joint_GK(int gk, Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int level,
                  int sketches);

// With the sketch switch set and a list open: ends the open paragraph, so that a component's sketch
// can follow its data check; false otherwise.
bool Open_Component_Sketch(int sketch, FILE* list);

// The values that the components `taken` (n of them, computed at `detail`) form from the forces of
// the case before they are computed, appended to `values`: beta_j, sigma_com,Ed of the beam web,
// the section class, what component 7 takes of V_Ed of the moment-shear interaction, the direction
// of the shear force at the bolts in bearing and the forces of the thermal layer. sigma_com,Ed of
// the column, which only component 2 takes, goes to *web_stress (NaN where component 2 does not
// form it). Returns that V_Ed (-1 where no component forms it); the side result is left as it was.
double Get_Component_Load_Values(const Joint_Record* joint, int side, Joint_Side_Result_Record* result,
                                 const int* taken, int n, int detail, std::vector<double>* values,
                                 double* web_stress);

// Transformation parameter beta_j of EN 1993-1-8 5.3(9) and Table 5.4, stored in the side result.
double Calc_Joint_Beta(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int print);

// The whole resistance of a side; 0 done, the refusal of the selection, or 1 on failure.
int Calc_Joint_Resistance(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int detail,
                          int sketches, int intermediate, int message_box);

// Printing context of the resistance routes.
struct Joint_Resistance_Print {
    FILE* list;            // none: nothing is printed
    int detail;            // 0 short, 1 standard, 2 full
    int intermediate;      // the intermediate-result lines may be printed
    int governing;         // the lines naming governing components may be printed
};

// EN 1993-1-8 6.2.7.2: bolt-row tension resistances, M_j,Rd, N_j,t,Rd and N_j,c,Rd of an end plate.
void Calc_End_Plate_Row_Resistances(const Joint_Record* joint, int side, Joint_Side_Result_Record* result,
                                    double z, Joint_Resistance_Print* print);
// Compression resistances of the two flanges: the smallest of V_wp,Rd/beta_j and the values of
// components 2, 7, 20 and 15 that are computed and named in the mask (component bits).
constexpr int GK_COMPRESSION_SIDE = (1 << 0) | (1 << 1) | (1 << 6) | (1 << 14) | (1 << 19);
void Calc_Flange_Compression_Resistances(const Joint_Side_Result_Record* result, double* lower, double* upper,
                                         int components);
// Welded side and flange cleats: tension zone, compression reductions and M_j,Rd, N_j,t,Rd, N_j,c,Rd.
void Calc_Welded_Side_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, double z,
                                 const Joint_Resistance_Print* print);
void Calc_Cleat_Side_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, double z,
                                const Joint_Resistance_Print* print);
// Shear resistance of bolt row i before the reduction for tension (components 11 and 12): the row's
// bolts taking shear with F_v,Rd each, limited by the row's bearing resistance; 0 where neither
// component was computed.
double Calc_Row_Shear_Resistance(const Joint_Record* joint, const Joint_Side_Record* side,
                                 const Joint_Side_Result_Record* result, int row);
// Shear resistances; with_bolts 0 gives the shear-only route (V_ep,Rd, V_wp,Rd, V_pl,Rd).
// mnv: the row shear forces were found by the M-N-V interaction. Returns 1 when an M12 check fails.
int Calc_Joint_Shear_Resistances(const Joint_Record* joint, int side, Joint_Side_Result_Record* result,
                                 int with_bolts, int mnv, const Joint_Resistance_Print* print);
// M-N-V interaction of an end-plate side; 0 solved or nothing to solve, 1 failed (the ordinary
// route of 6.2.7.2 has then been run).
int Calc_Joint_NMV_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, double z,
                              Joint_Resistance_Print* print);

// The star of F_tr,Rd* and of F_c,Rd* is said once in a list, below the line that first uses it;
// a run of the proofs with a list starts the notes afresh.
constexpr int RESISTANCE_STAR_TENSION = 1;
constexpr int RESISTANCE_STAR_COMPRESSION = 2;
void Reset_Resistance_Star_Notes();
void Print_Resistance_Star_Note(FILE* list, int star);

// Lines shared by the resistance routes: the flanges' compression resistance and the results
// M_j,Rd, N_j,t,Rd, N_j,c,Rd of the side.
void Print_Flange_Compression(FILE* list, const Joint_Side_Result_Record* result, int detail, bool with_kind);
// The rows' tension values under "Reihe n:", each with `symbol` (a resistance, or a force of the
// M-N-V distribution).
void Print_Row_Forces(FILE* list, const Joint_Side_Result_Record* result, int n, double z, int detail,
                      const char* symbol);
// Beside a row's value: a row of four bolts that the rules for a side in tension or compression
// count as its two inner bolts (EN 1993-1-8 6.2.7.2 treats rows of two) says so.
void Print_Row_Bolts_Note(FILE* list, const Joint_Side_Result_Record* result, int row);
void Print_Moment_Heading(FILE* list, int detail);
void Print_Side_Results(FILE* list, const Joint_Side_Result_Record* result, int detail, bool below_zero_note,
                        bool with_moment);
