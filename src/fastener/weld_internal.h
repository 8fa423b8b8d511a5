// Helpers of the weld resistances shared between the single-weld proofs and the connection driver.
#pragma once
#include <cstdio>
#include "fastener/weld_conn.h"

// Proof line of a design line force against F_w,Rd (both N/m, printed in kN/cm); raises U_max.
int Print_Weld_Force_Proof(Weld_Conn_Record *rec, double F_Ed, FILE *out, const char *label);

// f_vw,d of the governing plate with the record's gamma_M2; prints its formula at level 2 and more.
double Get_Weld_Conn_Shear_Strength(Weld_Conn_Record *rec, FILE *out, int level);

// Result flags 0 and every result value 0.
void Clear_Weld_Conn_Results(Weld_Conn_Record *rec);

// The resultant line force (N/m) of a proof whose loads are given as a line force (kind 1) or a
// stress (kind 2, on the throat a); plate forces (kind 0) are resolved by the throat forces instead.
void Set_Weld_Given_Resultant(Weld_Conn_Record *rec, double a);
