// Built-in reinforcing steels of the reinforced-concrete material sets: old DIN 1045 steels,
// steels of ductility class A and B, a glass-fibre bar and lattice girders, with their lookups.
// Stresses and E_s in MN/m², strains in per mille.
#pragma once

// Steel index: 0..2 old DIN 1045 steels, 3..12 table steels, 13 a free definition.
constexpr int REBAR_OLD_STEELS = 3;
constexpr int REBAR_LAST_TABLE_STEEL = 12;
constexpr int REBAR_FREE_STEEL = 13;
constexpr int REBAR_GLASS_FIBRE = 5;
constexpr int REBAR_LATTICE_GIRDER = 6;

// Every lookup treats an index outside 0..12 (negative ones too) as a steel not in the tables.
double Get_Rebar_Fyk(int index);
double Get_Rebar_Ftk(int index, double f_yk, double *eps_uk);
double Get_Rebar_Es(int index);
int Get_Rebar_High_Ductility(int index);
double Get_Rebar_Strain_Limit_Value(int a, int b, double x);
// Name in one static buffer that each call overwrites: table names, for 13 "Biegebemessung"
// (bending) or "frei", else "".
const char *Get_Rebar_Steel_Name(int index, int bending);
// k = f_tk / f_yk and ε_uk of a table steel 3..12, else 0.
double Get_Rebar_Table_K(int index);
double Get_Rebar_Table_Eps_uk(int index);
