// Partial factors of concrete and reinforcement by rule set and design situation, and the switch
// of a material set to design values for a design routine with the restore of the
// characteristic values. The save area serves one set at a time.
#include "toolkit/rc_design_values.h"

#include "annex/nad_ec2.h"
#include "base/zeb_mem.h"
#include "toolkit/concrete_class.h"
#include "toolkit/rc_material_check.h"
#include "toolkit/rc_material_set.h"

#include <algorithm>

namespace {

const char *const Source = "stbmat";

// Increase of γ_c for high-strength concrete, DIN 1045-1 5.3.3(9): γ_c' = 1/(1.1 − f_ck/500) ≥ 1.
double High_Strength_Divisor(double f_ck)
{
    const double a = 0.002 * f_ck;
    return a < 0.10000000000000009 ? 1 : 1.1 - a;
}

bool Beyond_High_Strength(double f_ck) { return 0.002 * f_ck > 1.0990000000000002; }

void Set_Pair(double *gamma_c, double *gamma_s, double c, double s)
{
    if (gamma_c) *gamma_c = c;
    if (gamma_s) *gamma_s = s;
}

// Characteristic values of the set under switch: the first class, the factors and every steel.
struct RC_Set_Save_Area {
    int saved;
    const RC_Material_Set_Record *owner;   // the set the values belong to
    int index, nonlinear;
    // f_cd too: a free class keeps a design strength it holds, so the evaluation after the
    // restore would otherwise leave the switched one in place.
    double f_ck, alpha, eps_c2, eps_c2u, n, E, rho, f_ctm, f_cm, f_cd;
    double gamma_c, gamma_s;
    int steel_count;
    int *steel_index;
    double *f_yk, *f_y2, *f_tk, *eps_ud, *eps_uk, *E_s, *cleared;
};

RC_Set_Save_Area Save_Area;

// The seven value arrays of the save area and the steel field each one keeps.
struct Saved_Steel_Value {
    double *RC_Set_Save_Area::*array;
    double Rebar_Steel_Record::*field;
};
const Saved_Steel_Value Saved_Steel_Values[] = {
    {&RC_Set_Save_Area::f_yk, &Rebar_Steel_Record::f_yk},     {&RC_Set_Save_Area::f_y2, &Rebar_Steel_Record::f_y2},
    {&RC_Set_Save_Area::f_tk, &Rebar_Steel_Record::f_tk},     {&RC_Set_Save_Area::eps_ud, &Rebar_Steel_Record::eps_ud},
    {&RC_Set_Save_Area::eps_uk, &Rebar_Steel_Record::eps_uk}, {&RC_Set_Save_Area::E_s, &Rebar_Steel_Record::E_s},
    {&RC_Set_Save_Area::cleared, &Rebar_Steel_Record::cleared},
};

void Free_Save_Arrays()
{
    if (Save_Area.steel_index) Free_ZEB_Mem(Source, 1479, "Save_Index", Save_Area.steel_index);
    Save_Area.steel_index = nullptr;
    int line = 1480;
    for (const Saved_Steel_Value &v : Saved_Steel_Values) {
        double *&array = Save_Area.*v.array;
        if (array) Free_ZEB_Mem(Source, line, "Save_Value", array);
        array = nullptr;
        ++line;
    }
    Save_Area.steel_count = 0;
}

bool Alloc_Save_Arrays(int count)
{
    Save_Area.steel_count = count;
    if (count == 0) return true;
    const auto n = static_cast<size_t>(count);
    Save_Area.steel_index = static_cast<int *>(Calloc_ZEB_Mem(Source, 1309, "Save_Index", n, sizeof(int)));
    bool ok = Save_Area.steel_index != nullptr;
    int line = 1310;
    for (const Saved_Steel_Value &v : Saved_Steel_Values) {
        Save_Area.*v.array = static_cast<double *>(Calloc_ZEB_Mem(Source, line, "Save_Value", n, sizeof(double)));
        ok = ok && Save_Area.*v.array != nullptr;
        ++line;
    }
    if (!ok) Free_Save_Arrays();
    return ok;
}

void Save_Values(const RC_Material_Set_Record *set)
{
    const Concrete_Class_Record &k = set->classes[0];
    Save_Area.index = k.index;
    Save_Area.f_ck = k.f_ck;
    Save_Area.nonlinear = k.nonlinear;
    Save_Area.alpha = k.alpha;
    Save_Area.eps_c2 = k.eps_c2;
    Save_Area.eps_c2u = k.eps_c2u;
    Save_Area.n = k.n;
    Save_Area.E = k.E;
    Save_Area.rho = k.rho;
    Save_Area.f_ctm = k.f_ctm;
    Save_Area.f_cm = k.f_cm;
    Save_Area.f_cd = k.f_cd;
    Save_Area.gamma_c = set->gamma_c;
    Save_Area.gamma_s = set->gamma_s;
    for (int i = 0; i < Save_Area.steel_count; ++i) {
        Save_Area.steel_index[i] = set->steels[i].index;
        for (const Saved_Steel_Value &v : Saved_Steel_Values) (Save_Area.*v.array)[i] = set->steels[i].*v.field;
    }
    Save_Area.owner = set;
    Save_Area.saved = 1;
}

void Write_Back_Values(RC_Material_Set_Record *set)
{
    if (RC_Class_Count(set) > 0) {
        Concrete_Class_Record &k = set->classes[0];
        k.index = Save_Area.index;
        k.f_ck = Save_Area.f_ck;
        k.nonlinear = Save_Area.nonlinear;
        k.alpha = Save_Area.alpha;
        k.eps_c2 = Save_Area.eps_c2;
        k.eps_c2u = Save_Area.eps_c2u;
        k.n = Save_Area.n;
        k.E = Save_Area.E;
        k.rho = Save_Area.rho;
        k.f_ctm = Save_Area.f_ctm;
        k.f_cm = Save_Area.f_cm;
        k.f_cd = Save_Area.f_cd;
    }
    set->gamma_c = Save_Area.gamma_c;
    set->gamma_s = Save_Area.gamma_s;
    const int steels = std::min(Save_Area.steel_count, RC_Steel_Count(set));
    for (int i = 0; i < steels; ++i) {
        set->steels[i].index = Save_Area.steel_index[i];
        for (const Saved_Steel_Value &v : Saved_Steel_Values) set->steels[i].*v.field = (Save_Area.*v.array)[i];
    }
}

void Switch_Steels(RC_Material_Set_Record *set, double gamma_s)
{
    for (int i = 0; i < RC_Steel_Count(set); ++i) {
        Rebar_Steel_Record &s = set->steels[i];
        s.f_yd = s.f_yk / gamma_s;
        if (s.index == 4) {            // B500B with its class B values, EN 1992-1-1 Table C.1
            s.eps_uk = 50.0;
            s.f_tk = 1.08 * s.f_yk;
        }
        s.f_td = s.f_tk / gamma_s;
        s.eps_ud = 1000 * s.f_yd / s.E_s;
    }
}

// Bilinear and linear laws: the modulus of the law, the strain at f_cd no further than ε_c2u;
// without a modulus the values of the bilinear law of EN 1992-1-1 3.1.7(2) (ε_c3, ε_cu3).
void Switch_Linear_Law(const RC_Material_Set_Record *set, int code, Concrete_Class_Record *k, double gamma)
{
    k->f_cd = k->alpha * k->f_ck / gamma;
    bool has_E = false;
    if (set->design_law == RC_LAW_LINEAR && set->modular_ratio > 0.001 && RC_Steel_Count(set) > 0) {
        k->E = set->steels[0].E_s / (set->modular_ratio * gamma);
        has_E = true;
    } else if (set->design_law == RC_LAW_BILINEAR && k->E > 0.001) {
        k->E /= gamma;
        has_E = true;
    }
    if (has_E) {
        k->eps_c2 = std::max(-1000 * k->f_cd / k->E, k->eps_c2u);
    } else {
        double eps_c3u = 0;
        const double eps_c3 = Get_Concrete_Eps_c3(code, k->index, k->f_ck, k->rho, &eps_c3u);
        k->E = -1000 * k->f_cd / eps_c3;
        k->eps_c2 = eps_c3;
        k->eps_c2u = eps_c3u;
    }
    k->n = 1.0;
    k->f_ctm /= gamma;
    k->nonlinear = 0;
}

// Nonlinear law of EN 1992-1-1 3.1.5 with f_cm/γ as its peak and the plasticity number k.
void Switch_Nonlinear_Law(int code, Concrete_Class_Record *k, double gamma)
{
    k->f_cd = k->f_cm / gamma;
    k->E /= gamma;
    k->f_ctm /= gamma;
    if (k->index < CONCRETE_FREE_CLASS) {
        k->eps_c2 = Get_Concrete_Eps_c1(code, k->index, k->f_ck, k->rho, &k->eps_c2u);
        k->n = Get_Concrete_Sargin_K(code, k->f_cd, k->E, k->eps_c2);
    }
    k->nonlinear = 1;
}

void Switch_First_Class(RC_Material_Set_Record *set, int code, double gamma)
{
    Concrete_Class_Record *k = &set->classes[0];
    if (set->design_law == RC_LAW_BILINEAR || set->design_law == RC_LAW_LINEAR) {
        Switch_Linear_Law(set, code, k, gamma);
    } else if (set->design_law == RC_LAW_NONLINEAR) {
        Switch_Nonlinear_Law(code, k, gamma);
    } else {
        k->f_cd = k->alpha * k->f_ck / gamma;
        k->E /= gamma;
        k->f_ctm /= gamma;
        k->nonlinear = 0;
    }
    k->index = CONCRETE_FREE_CLASS;   // an evaluation keeps the design values of a free class
    // Creep stretches the strains and softens the modulus by (1 + φ); shrinkage shifts them.
    if (k->phi > 0.001) {
        k->eps_c2 *= 1 + k->phi;
        k->eps_c2u *= 1 + k->phi;
        k->E /= 1 + k->phi;
    }
    if (k->eps_cs < -0.001) {
        k->eps_c2 += k->eps_cs;
        k->eps_c2u += k->eps_cs;
    }
}

} // namespace

void Get_Concrete_Partial_Factors(int type, double f_ck, int situation, double *gamma_c, double *gamma_s,
                                  const NAD_EC2_Record *block)
{
    if (type == 0) {
        Set_Pair(gamma_c, gamma_s, 1.0, 1.0);
    } else if (type == 4 || type == 21) {
        // EN 1992-1-1 2.4.2.4 Table 2.1N and the serviceability factors of 2.4.2.4(3).
        if (situation == RC_SITUATION_PERSISTENT)
            Set_Pair(gamma_c, gamma_s, block ? block->gamma_c[0] : 1.5, block ? block->gamma_s[0] : 1.15);
        else if (situation == RC_SITUATION_ACCIDENTAL)
            Set_Pair(gamma_c, gamma_s, block ? block->gamma_c[3] : 1.2, block ? block->gamma_s[3] : 1.0);
        else if (situation != RC_SITUATION_OWN_GAMMA)
            Set_Pair(gamma_c, gamma_s, block ? block->gamma_c_sls : 1.0, block ? block->gamma_s_sls : 1.0);
    } else if (Beyond_High_Strength(f_ck)) {
        Set_Pair(gamma_c, gamma_s, 1.0, 1.0);
    } else {
        const double d = High_Strength_Divisor(f_ck);
        if (situation == RC_SITUATION_PERSISTENT) Set_Pair(gamma_c, gamma_s, 1.5 / d, 1.15);
        else if (situation == RC_SITUATION_ACCIDENTAL) Set_Pair(gamma_c, gamma_s, 1.3 / d, 1.0);
        else if (situation == RC_SITUATION_OWN_GAMMA) {
            if (gamma_c) *gamma_c /= d;
        } else Set_Pair(gamma_c, gamma_s, 1.0, 1.0);
    }
}

double Get_Plain_Concrete_Partial_Factor(int situation, double f_ck, double gamma_c)
{
    if (Beyond_High_Strength(f_ck)) return gamma_c;
    const double d = High_Strength_Divisor(f_ck);
    if (situation == RC_SITUATION_PERSISTENT) return 1.8 / d;     // DIN 1045-1 5.3.3(8): 1.5 · 1.2
    if (situation == RC_SITUATION_ACCIDENTAL) return 1.55 / d;
    if (situation == RC_SITUATION_OWN_GAMMA) return 1.2 * gamma_c;
    return 1.0;
}

int Switch_RC_Set_To_Design_Values(RC_Material_Set_Record *set, double gamma_c, double gamma_s,
                                   int serviceability)
{
    // A second switch before the restore would save design values as characteristic ones.
    if (!set || RC_Class_Count(set) == 0 || Save_Area.saved) return 0;
    if (!Alloc_Save_Arrays(RC_Steel_Count(set))) return 0;
    Save_Values(set);
    const int code = Get_RC_Rule_Code(set);
    if (serviceability == 1) {
        const NAD_EC2_Record *block = set->ec2_block;
        const bool ec2 = (set->ec2 || set->ec2_second) && block;
        gamma_c = ec2 ? block->gamma_c_sls : 1.0;
        gamma_s = ec2 ? block->gamma_s_sls : 1.0;
        set->classes[0].alpha = 1.0;
    }
    if (set->design_law != RC_LAW_UNCHANGED) {
        Switch_Steels(set, gamma_s);
        Switch_First_Class(set, code, gamma_c);
    }
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
}

int Restore_RC_Set_Characteristic_Values(RC_Material_Set_Record *set)
{
    if (!set || !Save_Area.saved || Save_Area.owner != set) return 0;
    Write_Back_Values(set);
    Update_RC_Material_Set(set, 0);
    Drop_RC_Set_Save_Area(set);
    return 1;
}

void Drop_RC_Set_Save_Area(const RC_Material_Set_Record *set)
{
    if (!Save_Area.saved || Save_Area.owner != set) return;
    Save_Area.saved = 0;
    Save_Area.owner = nullptr;
    Free_Save_Arrays();
}
