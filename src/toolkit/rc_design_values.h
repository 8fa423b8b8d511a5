// Partial factors γ_c and γ_s of the concrete rule sets, and the temporary switch of a
// reinforced-concrete material set to design values with the way back.
#pragma once

struct NAD_EC2_Record;
struct RC_Material_Set_Record;

// Rule types of the factor functions: 0 DIN 1045 (7.88), 4 EN 1992-1-1, 21 EN 1992-2, every
// other one DIN 1045-1.
enum {
    RC_SITUATION_PERSISTENT = 0,
    RC_SITUATION_ACCIDENTAL = 1,
    RC_SITUATION_OWN_GAMMA = 2
};

void Get_Concrete_Partial_Factors(int type, double f_ck, int situation, double *gamma_c, double *gamma_s,
                                  const NAD_EC2_Record *block);
double Get_Plain_Concrete_Partial_Factor(int situation, double f_ck, double gamma_c);

// 1 when switched; 0 when nothing changed: a save array could not be had, the set holds no class,
// or another switch is still waiting for its restore (the saved characteristic values are kept).
int Switch_RC_Set_To_Design_Values(RC_Material_Set_Record *set, double gamma_c, double gamma_s,
                                   int serviceability);
// 1 when restored; 0, changing nothing, when nothing is saved or the saved state belongs to
// another set.
int Restore_RC_Set_Characteristic_Values(RC_Material_Set_Record *set);
// Forgets a pending save of this set (its records are being freed); nothing for another set.
void Drop_RC_Set_Save_Area(const RC_Material_Set_Record *set);
