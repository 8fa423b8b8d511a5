// Closed-form section values of standard shapes (solid rectangle torsion, flat and round bars,
// rolled shapes) and the plastic utilisation of five kinds of standard sections under N, M, V.
#pragma once

double Calc_Rect_Torsion(double* I_t, double a, double b);
int Calc_Simple_Section_Values(int type, const float* dims, double* values, int n);
int Calc_Rolled_Section_Values(int type, const float* dims, int wanted, double* values);

int Calc_Section_Utilisation(int unused, double N, double M, double V, const double* D, int kind, double* M_R,
                             int* exceeded, double* U, double* failed_pair);
int Call_Section_Output_Hook(int a, int b, int c, int d);
void Clear_Section_Output_Hooks();
double Sign_Transfer(double a, double b);
int Match_Record_Key_2(const void* record, const int* key);
int Match_Record_Key_3(const void* record, const int* key);
