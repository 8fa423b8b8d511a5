// The concrete partial factors of the active national-annex set's EC2 block, ordered by design
// situation, the design strength f_cd they give, and the B500 reinforcing steels.
#include "toolkit/ec2_factors.h"
#include "annex/nad_active.h"
#include "toolkit/free_material.h"

#include <cassert>
#include <cstdio>

namespace {
EC2_Factor_Cache EC2_Factors = {};

// The EC2 block keeps its factors as persistent/transient, fatigue, earthquake, accidental; the
// cache orders them by situation index, with the accidental factor at 1 and again at 4.
const int EC2_Block_Slot[EC2_SITUATIONS] = {0, 3, 2, 1, 3};

double Cached_Factor(const double *factors, int index)
{
    assert(index >= 0 && index < EC2_SITUATIONS);
    return (index >= 0 && index < EC2_SITUATIONS) ? factors[index] : 0.0;
}
}

NAD_EC2_Record *Load_EC2_Factors(void)
{
    NAD_EC2_Record *block = Get_NAD_EC2();
    EC2_Factors.option = block->option;
    for (int i = 0; i < EC2_SITUATIONS; ++i) {
        EC2_Factors.gamma_c[i] = block->gamma_c[EC2_Block_Slot[i]];
        EC2_Factors.gamma_s[i] = block->gamma_s[EC2_Block_Slot[i]];
    }
    EC2_Factors.gamma_c_sls = block->gamma_c_sls;
    EC2_Factors.gamma_s_sls = block->gamma_s_sls;
    EC2_Factors.alpha_cc = block->alpha_cc;
    EC2_Factors.alpha_lct = block->alpha_lct;
    return block;
}

double Get_EC2_Gamma_C(int index) { return Cached_Factor(EC2_Factors.gamma_c, index); }

double Get_EC2_Gamma_S(int index) { return Cached_Factor(EC2_Factors.gamma_s, index); }

const EC2_Factor_Cache *Get_EC2_Factors(void)
{
    Load_EC2_Factors();
    return &EC2_Factors;
}

// f_cd = alpha_cc * f_ck / gamma_C (EN 1992-1-1 3.1.6(1)P) for the situation's gamma_C.
double Get_EC2_Design_Strength(double f, int index)
{
    Load_EC2_Factors();
    return f * EC2_Factors.alpha_cc / Get_EC2_Gamma_C(index);
}

const char *Init_EC2_Rebar_Steel(Free_Rebar_Record *record, int kind)
{
    if (Init_Rebar_Steel(record, kind) == nullptr)
        return nullptr;
    std::snprintf(record->name, sizeof record->name, "%s", kind == 0 ? "B500A" : "B500B");
    return record->name;
}
