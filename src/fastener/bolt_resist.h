// Resistances of one fastener of a bolted connection by EN 1993-1-8 Tables 3.4 and 3.10 and 3.9, 3.10.2:
// shear, bearing, tension, punching, slip and block tearing.
#pragma once
#include <cstdio>
#include "fastener/bolt_conn.h"

int Get_Bolt_M12_Shear_Factor(const Bolt_Record *bolt, double *factor);
int Calc_Bolt_Conn_Shear(Bolt_Conn_Record *rec, FILE *out, int level);
int Calc_Bolt_Conn_Bearing(Bolt_Conn_Record *rec, FILE *out, int level, int plate_no);
int Calc_Bolt_Conn_Tension(Bolt_Conn_Record *rec, FILE *out, int level);
// plate_index: the subscript under which the list names the plate's thickness ("fc" for a column
// flange); null for t_p, the plate under head or nut.
int Calc_Bolt_Conn_Punching(Bolt_Conn_Record *rec, FILE *out, int level, const char *plate_index = nullptr);
int Calc_Bolt_Conn_Slip(Bolt_Conn_Record *rec, FILE *out, int level);
double Calc_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y, double f_u,
                                     double gamma_M0, double gamma_M2, FILE *out, int level);
