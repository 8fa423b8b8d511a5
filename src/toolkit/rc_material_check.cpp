// Check and evaluation of a reinforced-concrete material set: range corrections of the header,
// classes and steels, then the class and steel values from the tables and rules, the design
// strain of the steels, the limit of x/d and the scaling to the system resistance.
#include "toolkit/rc_material_check.h"

#include "annex/nad_active.h"
#include "annex/nad_citation.h"
#include "annex/nad_ec2.h"
#include "toolkit/concrete_class.h"
#include "toolkit/rc_material_set.h"
#include "toolkit/rebar_table.h"

#include <cmath>
#include <cstdio>

namespace {

bool Is_EC2_Set(const RC_Material_Set_Record *set) { return set->ec2 || set->ec2_second; }

// Partial factor not given (below 0.001): the serviceability factor of an EC2 set's block,
// else 1.0.
double Default_Factor(const RC_Material_Set_Record *set, double gamma, double block_gamma)
{
    if (gamma >= 0.001) return gamma;
    return Is_EC2_Set(set) && set->ec2_block ? block_gamma : 1.0;
}

void Check_Header(RC_Material_Set_Record *set)
{
    if (set->Use_New_Standards != 0 && set->edition) Set_Norm_Edition_Switch(0);
    if (set->Use_New_Standards < 0) set->Use_New_Standards = 0;
    if (set->Use_New_Standards > 1) set->Use_New_Standards = 1;
    if (set->Use_New_Standards == 0) {
        set->edition = set->austrian = set->ec2 = set->ec2_second = 0;
        set->gamma_c = set->gamma_s = 1.0;
        return;
    }
    const NAD_EC2_Record *block = set->ec2_block;
    set->gamma_c = Default_Factor(set, set->gamma_c, block ? block->gamma_c_sls : 1.0);
    set->gamma_s = Default_Factor(set, set->gamma_s, block ? block->gamma_s_sls : 1.0);
}

void Set_Normal_Concrete(Concrete_Class_Record *k)
{
    k->lightweight = 0;
    k->rho = 2200;
}

// Lightweight concrete of EN 1992-1-1 section 11: 800 to 2000 kg/m³. A density that was never
// given (0) is normal concrete, not the lightest lightweight class.
void Check_Density(const RC_Material_Set_Record *set, Concrete_Class_Record *k)
{
    if (k->rho > 2200) Set_Normal_Concrete(k);
    else if (set->edition || set->ec2_second) Set_Normal_Concrete(k);
    else if (k->rho < 0.001 && !k->lightweight) Set_Normal_Concrete(k);
    else if (k->rho < 800) {
        k->rho = 800;
        k->lightweight = 1;
    } else if (k->lightweight && k->rho > 2000) k->rho = 2000;
    else if (k->rho >= 2001) Set_Normal_Concrete(k);
    else k->lightweight = 1;
}

// α_cc not given: the block's α_lcc or α_cc (EN 1992-1-1 11.3.5, 3.1.6), its bridge α_cc for
// the second EC2 rules, else 0.85.
double Default_Alpha(const RC_Material_Set_Record *set, const Concrete_Class_Record *k)
{
    const NAD_EC2_Record *block = set->ec2_block;
    if (set->ec2) return block ? (k->lightweight ? block->alpha_lcc : block->alpha_cc) : 0.85;
    if (set->ec2_second && block) return block->alpha_cc_bridge;
    return 0.85;
}

void Check_Class(RC_Material_Set_Record *set, Concrete_Class_Record *k)
{
    if (k->index < 0) k->index = 0;
    if (set->Use_New_Standards == 0 || set->austrian) {
        Set_Normal_Concrete(k);
        k->alpha = 1.0;
        if (set->Use_New_Standards == 0) {
            if (k->index > 4) k->index = 1;                       // B25
        } else if (k->index >= 31) {
            k->index = 22;                                        // Ö-B25
        } else if (k->index >= 14 && k->index <= 19) {
            k->index = 29;                                        // C55/67..C100/115: Ö-B60
        }
    } else {
        if (k->index >= 31) {
            k->index = 7;                                         // C20/25
            Set_Normal_Concrete(k);
        }
        Check_Density(set, k);
        if (k->alpha < 0.001) k->alpha = Default_Alpha(set, k);
    }
    if (k->n < 1.0) k->n = 1.0;
}

void Check_Steel(RC_Material_Set_Record *set, Rebar_Steel_Record *s)
{
    if (s->index < 0) s->index = 0;
    if (set->Use_New_Standards == 0) {
        if (s->index > 2) s->index = 2;
    } else if (set->austrian) {
        if (s->index > 13) s->index = 12;
        if (s->index == REBAR_LATTICE_GIRDER) s->index = 11;
    } else if (s->index >= 14) {
        s->index = 3;                                             // B500A
    }
    // The glass-fibre bar's approval asks for γ_s 2.0 and the larger system factor.
    if (set->Use_New_Standards && s->index == REBAR_GLASS_FIBRE && set->factor_level <= 1) {
        set->factor_level = 2;
        set->gamma_s = 2.0;
    }
}

void Load_Block(RC_Material_Set_Record *set, int code, int load_block)
{
    if (code != CONCRETE_RULES_EC2) {
        Init_EC2_Params_For_Norm(1, set->ec2_block);
        return;
    }
    if (!load_block || !set->ec2_block) return;
    const NAD_EC2_Record *active = Get_NAD_EC2();
    if (active) Copy_NAD_EC2(set->ec2_block, active);
    else Init_EC2_Params_Default(set->ec2_block);
}

void Set_Name(char *name, const char *text) { std::snprintf(name, RC_NAME_SIZE, "%s", text); }

// Lightweight factor η_1 (EN 1992-1-1 11.3.1); ÖNORM and the edition rules know no
// lightweight concrete.
void Set_Eta_1(const RC_Material_Set_Record *set, Concrete_Class_Record *k)
{
    if (k->lightweight && !set->austrian && !set->edition) {
        k->eta_1 = 0.4 + 0.6 * k->rho / 2200;
    } else {
        k->eta_1 = 1.0;
        k->lightweight = 0;
    }
}

void Evaluate_Old_Class(const RC_Material_Set_Record *set, int code, Concrete_Class_Record *k)
{
    const bool old = set->Use_New_Standards == 0;
    Set_Name(k->name, Get_Concrete_Class_Name(k->index));
    k->f_ck = Get_Concrete_Class_Fck(set->Use_New_Standards, k->index);
    k->f_cd = old ? Get_Old_Class_Beta_R(k->index) : k->alpha * k->f_ck / set->gamma_c;
    k->lightweight = 0;
    k->eps_c2 = -2.0;
    k->eps_c2u = -3.5;
    k->n = 2.0;
    k->rho = 2200;
    k->eta_1 = 1.0;
    k->E = Get_Old_Class_E(k->index);
    k->f_cm = k->f_ck < 12 ? k->f_ck : k->f_ck + (old ? 5 : 8);
    if (old) {
        k->f_ctm = k->f_ctk_005 = 0.25 * std::cbrt(k->f_ck * k->f_ck);
    } else {
        k->f_ctm = Get_Concrete_Fctm(code, k->index, k->f_ck, 2200, 0);
        k->f_ctk_005 = 0.7 * k->f_ctm;   // 5 % fractile, EN 1992-1-1 Table 3.1
    }
}

void Evaluate_Table_Class(const RC_Material_Set_Record *set, int code, Concrete_Class_Record *k)
{
    Set_Name(k->name, Get_Concrete_Class_Name(k->index));
    k->f_ck = set->Use_New_Standards ? Get_Concrete_Class_Fck(1, k->index) : 0;
    k->f_cd = k->alpha * k->f_ck / set->gamma_c;
    k->eps_c2 = Get_Concrete_Eps_c2(code, k->index, k->f_ck, k->rho, &k->eps_c2u);
    k->n = Get_Concrete_Exponent_n(code, k->index, k->f_ck);
    Set_Eta_1(set, k);
    k->E = Get_Concrete_E_Secant(code, k->index, k->f_ck, k->rho, nullptr);
    k->f_cm = Get_Concrete_Fcm(code, k->f_ck, k->rho);
    k->f_ctm = Get_Concrete_Fctm(code, k->index, k->f_ck, k->rho, 0);
    k->f_ctk_005 = 0.7 * k->f_ctm;
}

// A free class keeps what was entered and gets only the values left at 0.
void Evaluate_Free_Class(const RC_Material_Set_Record *set, int code, Concrete_Class_Record *k)
{
    Set_Name(k->name, " frei");
    Set_Eta_1(set, k);
    if (k->E < 0.001) k->E = Get_Concrete_E_Secant(code, k->index, k->f_ck, k->rho, nullptr);
    if (k->f_ctm < 0.001) k->f_ctm = Get_Concrete_Fctm(code, k->index, k->f_ck, k->rho, 0);
    if (k->f_cm < 0.001) k->f_cm = Get_Concrete_Fcm(code, k->f_ck, k->rho);
    if (k->n < 0.001) k->n = Get_Concrete_Exponent_n(code, k->index, k->f_ck);
    if (k->f_cd < 0.001) k->f_cd = k->alpha * k->f_ck / set->gamma_c;
    k->f_ctk_005 = 0.7 * k->f_ctm;
}

void Evaluate_Class(const RC_Material_Set_Record *set, int code, Concrete_Class_Record *k)
{
    if (k->index < CONCRETE_OLD_CLASSES) Evaluate_Old_Class(set, code, k);
    else if (k->index < CONCRETE_FREE_CLASS) Evaluate_Table_Class(set, code, k);
    else Evaluate_Free_Class(set, code, k);
    k->cleared[0] = k->cleared[1] = 0;
    k->nonlinear = 0;
}

void Evaluate_Steel_Values(const RC_Material_Set_Record *set, Rebar_Steel_Record *s)
{
    const double gamma_s = set->gamma_s;
    if (s->index < REBAR_OLD_STEELS) {
        Set_Name(s->name, Get_Rebar_Steel_Name(s->index, 0));
        s->f_y2 = s->f_yk = s->f_tk = Get_Rebar_Fyk(s->index);
        s->f_yd = s->f_td = s->f_yk / gamma_s;
        s->E_s = 210000;
        s->eps_uk = 5.0;
        return;
    }
    if (s->index <= REBAR_LAST_TABLE_STEEL) {
        Set_Name(s->name, Get_Rebar_Steel_Name(s->index, 0));
        s->f_y2 = s->f_yk = Get_Rebar_Fyk(s->index);
        s->f_yd = s->f_yk / gamma_s;
        s->E_s = Get_Rebar_Es(s->index);
        if (s->index == REBAR_GLASS_FIBRE) {
            s->f_tk = s->f_yk;                       // linear elastic up to failure
            s->eps_uk = 1000 * s->f_yd / s->E_s;
        } else if (s->index == REBAR_LATTICE_GIRDER) {
            s->f_tk = s->f_yk;
            s->eps_uk = 25.0;
        } else if (s->index < 11) {
            // German annex to EN 1992-1-1, 3.2.7(2): design with ε_ud = 25 ‰ and
            // f_tk,cal = 1.05 f_yk (525 N/mm² for B500) for class A and B alike.
            s->eps_uk = 25.0;
            s->f_tk = 1.05 * s->f_yk;
        } else {
            s->eps_uk = Get_Rebar_Table_Eps_uk(s->index);
            s->f_tk = Get_Rebar_Table_K(s->index) * s->f_yk;
        }
        s->f_td = s->f_tk / gamma_s;
        return;
    }
    Set_Name(s->name, " frei");
    if (s->E_s < 0.001) s->E_s = 200000;
    if (s->f_y2 < 0.001 || s->f_y2 > s->f_yk) s->f_y2 = s->f_yk;
    if (s->f_tk < 0.001) s->f_tk = s->f_yk;
    if (s->eps_uk < s->eps_ud) s->eps_uk = s->eps_ud;
    s->f_yd = s->f_yk / gamma_s;
    s->f_td = s->f_tk / gamma_s;
}

// Design strain limit ε_ud: the yield strain f_yd/E_s while x/d is derived, else the steel strain
// at the given x/d with the first class's ultimate strain; never beyond ε_uk. Returns 1 when it
// had to be cut by more than 0.001.
int Set_Design_Strain(const RC_Material_Set_Record *set, Rebar_Steel_Record *s)
{
    const double xi = set->xi_limit;
    if (set->Use_New_Standards == 0) s->eps_ud = 3.0;
    else if (xi < 0.001 || RC_Class_Count(set) == 0) s->eps_ud = 1000 * s->f_yd / s->E_s;
    else if (xi <= 0.999) s->eps_ud = (1 - 1 / xi) * set->classes[0].eps_c2u;
    else s->eps_ud = 0;
    int cut = 0;
    if (s->eps_ud > s->eps_uk) {
        cut = s->eps_ud > s->eps_uk + 0.001;
        s->eps_ud = s->eps_uk;
    }
    s->cleared = 0;
    return cut;
}

// x/d at which the first steel reaches ε_ud while the first class reaches ε_c2u.
void Set_Xi_Limit(RC_Material_Set_Record *set)
{
    if (set->Use_New_Standards == 0) {
        set->xi_limit = 0;
        return;
    }
    if (RC_Class_Count(set) == 0 || RC_Steel_Count(set) == 0) return;
    const Rebar_Steel_Record &s = set->steels[0];
    const double eps_c2u = set->classes[0].eps_c2u;
    if (set->xi_limit < 0.001 || s.eps_uk == s.eps_ud) {
        const double d = eps_c2u - s.eps_ud;
        set->xi_limit = d != 0 ? eps_c2u / d : 0;
    } else if (set->xi_limit > 0.999) {
        set->xi_limit = 1.0;
    }
}

// Scaling to the system resistance γ_R of a nonlinear analysis (DIN 1045-1 8.5.1): strengths
// times γ_R/γ, the class's strains those of the nonlinear law.
void Scale_To_System_Resistance(RC_Material_Set_Record *set, int code)
{
    if (set->Use_New_Standards == 0 || !set->system_resistance || set->gamma_c <= 1.01) return;
    const double gamma_R = set->factor_level == 0 ? 1.3 : 1.1;
    const double r_c = gamma_R / set->gamma_c;
    const double r_s = gamma_R / set->gamma_s;
    set->gamma_c = set->gamma_s = gamma_R;
    for (int i = 0; i < RC_Class_Count(set); ++i) {
        Concrete_Class_Record &k = set->classes[i];
        k.f_ck *= r_c;
        k.eps_c2 = Get_Concrete_Eps_c1(code, k.index, k.f_ck, k.rho, &k.eps_c2u);
        k.f_ctm *= r_c;
        k.f_cm *= r_c;
        k.E *= r_c;
        k.f_cd = k.alpha * k.f_ck / set->gamma_c;
    }
    for (int i = 0; i < RC_Steel_Count(set); ++i) {
        Rebar_Steel_Record &s = set->steels[i];
        s.f_yk *= r_s;
        s.f_tk *= r_s;
        s.f_yd = s.f_yk / set->gamma_s;
        s.f_td = s.f_tk / set->gamma_s;
    }
}

} // namespace

int Get_RC_Rule_Code(const RC_Material_Set_Record *set)
{
    if (set->Use_New_Standards == 0) return CONCRETE_RULES_DIN1045_88;
    if (Is_EC2_Set(set)) return CONCRETE_RULES_EC2;
    return set->austrian ? CONCRETE_RULES_ONORM : CONCRETE_RULES_DIN1045_1;
}

int Check_RC_Material_Set(RC_Material_Set_Record *set)
{
    if (!set) return 0;
    Check_Header(set);
    for (int i = 0; i < RC_Class_Count(set); ++i) Check_Class(set, &set->classes[i]);
    for (int i = 0; i < RC_Steel_Count(set); ++i) Check_Steel(set, &set->steels[i]);
    return 0;
}

int Update_RC_Material_Set(RC_Material_Set_Record *set, int load_block)
{
    if (!set) return 0;
    Load_Block(set, Get_RC_Rule_Code(set), load_block);
    if (Check_RC_Material_Set(set) != 0) return 1;
    const int code = Get_RC_Rule_Code(set);
    for (int i = 0; i < RC_Class_Count(set); ++i) Evaluate_Class(set, code, &set->classes[i]);
    int cut = 0;
    for (int i = 0; i < RC_Steel_Count(set); ++i) {
        Evaluate_Steel_Values(set, &set->steels[i]);
        cut |= Set_Design_Strain(set, &set->steels[i]);
    }
    Set_Xi_Limit(set);
    Scale_To_System_Resistance(set, code);
    return cut;
}

double Limit_Xi_Ratio(const RC_Material_Set_Record *set, double xi)
{
    double a = 0;
    // x_u/d ≤ 0.45 up to C50/60, 0.35 above and for lightweight concrete (EN 1992-1-1 5.6.3).
    if (set && set->Use_New_Standards && (!Is_EC2_Set(set) || Get_NAD_Option() != 0) && RC_Class_Count(set) > 0) {
        const Concrete_Class_Record &k = set->classes[0];
        a = k.f_ck < 54.9 && !k.lightweight ? 0.45 : 0.35;
    }
    return xi < 0.001 || xi > a ? a : xi;
}
