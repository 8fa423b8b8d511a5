// Bolted, riveted or pinned connection of two plates (EN 1993-1-8 3.4 to 3.10): record, link to the
// owner's partial factors, copy, data-file block, printed input and the input check.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/plate.h"
#include "material/gamma_m.h"

// Option bits of Bolt_Conn_Record::Options.
constexpr int BC_OPT_THREAD_IN_SHEAR = 0x08;
constexpr int BC_OPT_SINGLE_LAP_ONE_ROW = 0x10;
constexpr int BC_OPT_CONCENTRIC_GROUP = 0x40;
constexpr int BC_OPT_PLATE2_NO_PROOF = 0x800;
constexpr int BC_OPT_PIN_NO_SHEAR = 0x1000;
constexpr int BC_OPT_PIN_NO_BEARING = 0x2000;
constexpr int BC_OPT_PIN_M_GIVEN = 0x4000;
constexpr int BC_OPT_SEPARATION_LAYER = 0x8000;
constexpr int BC_OPT_PLATE1_NO_PROOF = 0x10000;
constexpr int BC_OPT_PIN_20000 = 0x20000;

// Shear categories 1..3 (A..C), tension categories 4..5 (D, E).
enum Bolt_Conn_Category { BC_CAT_NONE = 0, BC_CAT_A = 1, BC_CAT_B = 2, BC_CAT_C = 3, BC_CAT_D = 4, BC_CAT_E = 5 };

// Indices into Bolt_Conn_Record::Results.
enum Bolt_Conn_Result {
  BC_F_V_RD, BC_F_B_RD_1, BC_F_B_RD_SER_1, BC_F_B_RD_2, BC_F_B_RD_SER_2, BC_F_T_RD, BC_B_P_RD, BC_U_VT,
  BC_F_P_C, BC_F_S_RD, BC_F_S_RD_SER, BC_N_NET_RD, BC_V_EFF_RD, BC_N_U_RD, BC_F_B_RD_RESIN, BC_M_RD,
  BC_M_RD_SER, BC_U_VM, BC_SIGMA_H_1, BC_F_H_RD_1, BC_SIGMA_H_2, BC_F_H_RD_2, BC_U_MAX, BC_RESULT_COUNT
};

struct Bolt_Conn_Record {
  Bolt_Record Bolt;
  Plate_Record Plate_1;
  Plate_Record Plate_2;
  int Packing;
  double T_Packing;
  int Shear_Cat;
  int Tension_Cat;
  int Options;
  double E1_1;
  double E1_2;
  double E2;
  double P1;
  double P2;
  int Distances_Unchecked;
  double A_Net;
  int Shear_Planes;
  int Slip_Class;
  double Eye_Clearance;      // pins: Δt between the eye bars
  int Eye_Option;            // pins: 0 none, 1 option A, 2 option B
  int Check_Punching;
  int Check_Shear;
  int Check_Bearing;
  int Check_Slip;
  int Check_Net;
  int Check_Tension;
  int Check_Block;
  double A_nt;
  double A_nv;
  int Angle;
  int Bolts_Per_Row;
  double A_Net_L;
  double L_j;
  double Slot_Bearing_Share; // per cent
  double F_v_Ed;
  double F_v_Ed_ser;
  double Sum_F_v_Ed;
  double F_t_Ed;
  double F_t_Ed_ser;
  double V_eff_Ed;
  double N_Ed;
  double M_Ed;               // pins, N·m
  double M_Ed_ser;           // pins, N·m
  int Detailed_Print;
  int Forces_Given;
  int Summary;
  Gamma_M_Record *Gamma_M;   // owned by the holder of the record
  int K2_One;
  int Error_Bits;
  double Results[BC_RESULT_COUNT];
};

constexpr int BOLT_CONN_VERSION = 5;

Bolt_Conn_Record *Init_Bolt_Conn(Bolt_Conn_Record *rec);
Bolt_Conn_Record *Link_Bolt_Conn(Bolt_Conn_Record *rec, Gamma_M_Record *owner_gamma, int detailed_print,
                                 int forces_given);
void Copy_Bolt_Conn(const Bolt_Conn_Record *src, Bolt_Conn_Record *dst);
int Write_Bolt_Conn(FILE *file, Bolt_Conn_Record *rec);
int Read_Bolt_Conn(FILE *file, Bolt_Conn_Record *rec, int notice);
void Print_Bolt_Conn(const Bolt_Conn_Record *rec, FILE *out, int level);
int Check_Bolt_Conn(Bolt_Conn_Record *rec, FILE *out, int messages);
