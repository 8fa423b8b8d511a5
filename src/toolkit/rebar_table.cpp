// Reinforcing-steel table: old DIN 1045 steels, B500 to B600 of ductility class A and B
// (EN 1992-1-1 Annex C), the ComBAR glass-fibre bar, lattice girders and the ÖNORM steels.
#include "toolkit/rebar_table.h"

#include <cstdio>

namespace {

// A row's position in Steels is its steel index, so rows must keep their order: REBAR_GLASS_FIBRE
// (5) and REBAR_LATTICE_GIRDER (6) point at fixed rows.
struct Steel_Row {
    const char *name;
    double f_yk;
    double k;        // f_tk / f_yk
    double eps_uk;   // per mille
    double E_s;
    int ductility_B;
};

// EN 1992-1-1 Table C.1: class A k ≥ 1.05, ε_uk ≥ 2.5 %; class B k ≥ 1.08, ε_uk ≥ 5.0 %.
const Steel_Row Steels[REBAR_LAST_TABLE_STEEL + 1] = {
    {" BSt 220/340", 220, 1, 5, 210000, 0},
    {" BSt 420", 420, 1, 5, 210000, 0},
    {" BSt 500", 500, 1, 5, 210000, 0},
    {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},
    {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0},
    {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},
    {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},
    {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0},
};

bool Is_Listed(int index) { return index >= 0 && index <= REBAR_LAST_TABLE_STEEL; }
bool Is_Table_Steel(int index) { return index >= REBAR_OLD_STEELS && index <= REBAR_LAST_TABLE_STEEL; }

} // namespace

double Get_Rebar_Fyk(int index) { return Is_Listed(index) ? Steels[index].f_yk : 0; }

// Scales the caller's f_yk, not the table's: index 4 with 500 gives 1.08 · 500 = 540. Old steels
// 0..2 return f_yk unchanged but still deliver their ε_uk; an unlisted index leaves *eps_uk
// untouched. eps_uk may be null.
double Get_Rebar_Ftk(int index, double f_yk, double *eps_uk)
{
    if (!Is_Listed(index)) return f_yk;
    if (eps_uk) *eps_uk = Steels[index].eps_uk;
    return Is_Table_Steel(index) ? Steels[index].k * f_yk : f_yk;
}

double Get_Rebar_Es(int index) { return Is_Listed(index) ? Steels[index].E_s : 0; }

int Get_Rebar_High_Ductility(int index) { return Is_Table_Steel(index) ? Steels[index].ductility_B : 0; }

// For b = 0 the base is 24 and x is ignored, so a = 0 gives 25; with b set, x = 2500 and a = 1
// also give 25.
double Get_Rebar_Strain_Limit_Value(int a, int b, double x) { return (b ? 0.01 * x : 24) + (a == 0 ? 1 : 0); }

// Copy the result before asking for another name: two calls within one printf would show the same
// text twice.
const char *Get_Rebar_Steel_Name(int index, int bending)
{
    static char name[24];
    const char *text = "";
    if (Is_Listed(index)) text = Steels[index].name;
    else if (index == REBAR_FREE_STEEL) text = bending ? "Biegebemessung" : "frei";
    std::snprintf(name, sizeof name, "%s", text);
    return name;
}

// Old steels 0..2 give 0 here although their rows hold values, unlike in Get_Rebar_Ftk.
double Get_Rebar_Table_K(int index) { return Is_Table_Steel(index) ? Steels[index].k : 0; }
double Get_Rebar_Table_Eps_uk(int index) { return Is_Table_Steel(index) ? Steels[index].eps_uk : 0; }
