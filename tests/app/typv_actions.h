// Test support of the resistance summary: the actions of the summary, each alone at the beam end
// in the connection plane, and whether a computation of the position with one of them carries it.
#pragma once

#include <iterator>

#include "app/typv_calc.h"
#include "app/typv_input.h"

// One action alone at the beam end in the connection plane (load kind 2): N in N with tension
// negative as in the unit cases, M in N mm with the top in tension positive, V in N.
struct TypV_Action {
    const char *name;
    double TypV_IM_Record::*field;   // kN or kNm
    double to_N;                     // kN → N, kNm → N mm
    double N, M, V;                  // direction
};
inline const TypV_Action TypV_Actions[] = {
    {"M_j1,Rd", &TypV_IM_Record::M_j1_Rd, 1e6, 0, 1, 0},
    {"M_j2,Rd", &TypV_IM_Record::M_j2_Rd, 1e6, 0, -1, 0},
    {"N_jt,Rd", &TypV_IM_Record::N_jt_Rd, 1e3, -1, 0, 0},
    {"N_jc,Rd", &TypV_IM_Record::N_jc_Rd, 1e3, 1, 0, 0},
    {"V_j,Rd", &TypV_IM_Record::V_j_Rd, 1e3, 0, 0, 1},
};

// The resistances of a run without loads.
inline void Compute_Resistances(TypV_IM_Record *r)
{
    Init_Load_Cases(&r->loads, 1, LOAD_KIND_NONE);
    Calc_TypV_IM_Connection(r, nullptr);
}

// A computation of the position with the action alone at magnitude x (kN or kNm): every proof
// fulfilled?
inline bool Carries(TypV_IM_Record *r, const TypV_Action &a, double x)
{
    Init_Load_Cases(&r->loads, 1, LOAD_KIND_PLANE);
    double *v = r->loads.plane_cases[0].values;
    v[0] = a.N * x * a.to_N, v[1] = a.M * x * a.to_N, v[2] = a.V * x * a.to_N;
    Calc_TypV_IM_Connection(r, nullptr);
    return r->error_flag == 0 && r->max_utilisation <= 1.0;
}
