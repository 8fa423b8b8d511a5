// Pin connections, EN 1993-1-8 3.13: the serviceability contact stress and bearing resistance of a
// replaceable pin; the pin checks themselves run inside Calc_Bolt_Conn_Proof (bolt_proof.h).
#pragma once
#include <cstdio>
#include "fastener/bolt_conn.h"

// sigma_h,Ed of the pin against eye-bar 1 or 2 (Table 3.10); stored in the record; 1 when it
// cannot be determined (stored as -1). Does nothing for fasteners other than pins.
int Calc_Pin_Contact_Stress_SLS(Bolt_Conn_Record *rec, FILE *out, int level, int plate);

// F_b,Rd,ser = 0.6 f_y,min d t / gamma_M6,ser of eye-bar 1 or 2; 1 when it came out negative.
int Calc_Pin_Bearing_SLS(Bolt_Conn_Record *rec, FILE *out, int level, int plate);

// The decimals with which the pin's bending check prints its given moment M_Ed (two in kNm, or more
// where its figures need them beside M_Rd and U), for a line that states the moment before it.
int Get_Pin_Moment_Decimals(const Bolt_Conn_Record *rec);
