// Checking and evaluating a reinforced-concrete material set: flags, factors and indices brought
// into range, then every class and steel given its values from the class and steel tables.
#pragma once

struct RC_Material_Set_Record;

// 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 ÖNORM B 4700, 4 EN 1992-1-1.
int Get_RC_Rule_Code(const RC_Material_Set_Record *set);
// Always 0.
int Check_RC_Material_Set(RC_Material_Set_Record *set);
// 0, or 1 when a steel's design strain had to be cut by more than 0.001 below its value.
int Update_RC_Material_Set(RC_Material_Set_Record *set, int load_block);
// The admissible x/d: ξ itself when it lies within (0.001, limit], else the limit.
double Limit_Xi_Ratio(const RC_Material_Set_Record *set, double xi);
