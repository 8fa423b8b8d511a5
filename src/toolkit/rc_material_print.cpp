// Material tables of a reinforced-concrete set in the output list: the concrete table of the
// first class, the steel table beside it, the legends and the notes on the glass-fibre bar and
// on lattice girders, as "#SHOWTABLE" blocks with the layout calls of the list library.
#include "toolkit/rc_material_print.h"

#include "text/cp850.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "toolkit/concrete_class.h"
#include "toolkit/rc_material_set.h"
#include "toolkit/rebar_table.h"

#include <cstdarg>
#include <string>

namespace {

#define SYM_PER_MILLE "\x89"
// The records hold N/mm², which is numerically the same as MN/m², so the tables print them
// unconverted: 210000 N/mm² of steel modulus appears as 210000.0 under this unit.
#define MN_M2 "MN/m" OLI_SUP "2" OLI_RST

// One piece of list text; the stdio table's fprintf writes it in cp850.
__attribute__((format(printf, 2, 3))) void List_Printf(FILE *file, const char *format, ...)
{
    // Formatting goes into a string first, so a long legend line needs no fixed buffer. The
    // finished text is then passed through "%s", which keeps a percent sign in it from being read
    // as a format again. If formatting fails, nothing is written.
    std::string text;
    va_list args;
    va_start(args, format);
    const bool formatted = Format_Vargs(text, format, args);
    va_end(args);
    if (formatted) ZEB_Stdio_Table.fprintf(file, "%s", text.c_str());
}

// A name in cp850 before it is padded, so that "%-8s" counts the bytes the list will hold.
std::string Cp850(const char *name) { return Convert_UTF8_To_CP850(name); }

const Concrete_Class_Record *First_Class(const RC_Material_Set_Record *set)
{
    return RC_Class_Count(set) > 0 ? &set->classes[0] : nullptr;
}

// Null past the last steel, which is how the callers learn that a second steel is absent. A
// negative i is not caught; the callers pass 0 or 1.
const Rebar_Steel_Record *Steel_At(const RC_Material_Set_Record *set, int i)
{
    return i < RC_Steel_Count(set) ? &set->steels[i] : nullptr;
}

// Decides on the density column in the heading, the unit line, the value row and the legend alike.
// They must all ask this function with the same record, or the columns shift against each other. A
// normal-weight table class needs no column because the check sets its density to 2200.
bool Has_Density_Column(const Concrete_Class_Record *k)
{
    return k->lightweight || k->index >= CONCRETE_FREE_CLASS;
}

// Ends the table still open and begins the legend as a table of its own. The caller must print
// exactly as many text lines as it passes in rows, then the "0 0 -1 -1" line, and leave the
// closing "#END_OF_TEXT" to Print_RC_Material_Tables.
void Start_Legend(FILE *file, int rows)
{
    List_Printf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5);
    List_Printf(file, "#SHOWTABLE\n0 0 %d\n", rows);
}

// For a DIN 1045 set f_cd holds β_R, read from the class table without a partial factor, and
// eps_c2 is the strain printed as ε_b1. With or without legends the last block stays open, and the
// caller ends it.
void Print_Old_Concrete(FILE *file, const Concrete_Class_Record *k, int legends)
{
    List_Printf(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    List_Printf(file, " Beton   %s" OLI_SUB "WN" OLI_RST "    %s" OLI_SUB "R" OLI_RST "    %s" OLI_SUB "b1" OLI_RST
                      "     n       E" OLI_SUB "b" OLI_RST "\n", SYM_BETA, SYM_BETA, SYM_EPS);
    List_Printf(file, "        " MN_M2 "  " MN_M2 "   %s      -      " MN_M2 "\n", SYM_PER_MILLE);
    List_Printf(file, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", Cp850(k->name).c_str(), k->f_ck, k->f_cd, k->eps_c2, k->n,
                k->E);
    if (!legends) return;
    Start_Legend(file, 3);
    List_Printf(file, "  Würfeldruckfestigkeit %s" OLI_SUB "WN" OLI_RST ",  Rechenwert der Betondruckfestigkeit %s" OLI_SUB
                      "R" OLI_RST "\n", SYM_BETA, SYM_BETA);
    List_Printf(file, "  Dehnung beim Erreichen der Festigkeitsgrenze %s" OLI_SUB "b1" OLI_RST ",  Elastizitätsmodul E" OLI_SUB
                      "b" OLI_RST "\n", SYM_EPS);
    // The 13 arguments follow the symbols of the formula from left to right, so a change to the
    // text must keep their order. Compressive strains are negative, hence the ≥ running downwards
    // from 0. With n = 2, ε_b1 = -2 and ε_b = -1 the stress is β_R (1 - 0.5²) = 0.75 β_R.
    List_Printf(file, "  Betonspannungen %s" OLI_SUB "b" OLI_RST " = %s" OLI_SUB "R" OLI_RST " (1-(1-%s" OLI_SUB "b" OLI_RST
                      "/%s" OLI_SUB "b1" OLI_RST ")" OLI_SUP "n" OLI_RST ") für 0%s%s" OLI_SUB "b" OLI_RST ">%s" OLI_SUB
                      "b1" OLI_RST "  und  %s" OLI_SUB "b" OLI_RST " = %s" OLI_SUB "R" OLI_RST " für %s" OLI_SUB "b1" OLI_RST
                      "%s%s" OLI_SUB "b" OLI_RST ">%s" OLI_SUB "b1u" OLI_RST "\n",
                SYM_SIGMA, SYM_BETA, SYM_EPS, SYM_EPS, SYM_GE, SYM_EPS, SYM_EPS, SYM_SIGMA, SYM_BETA, SYM_EPS, SYM_GE, SYM_EPS,
                SYM_EPS);
    List_Printf(file, "0 0 -1 -1\n");
}

void Print_New_Concrete_Legend(FILE *file, const Concrete_Class_Record *k, int austrian, int nonlinear)
{
    // The Austrian legend has one line more, for τ_d. The nonlinear variant replaces one line by
    // another, so it leaves the count alone.
    Start_Legend(file, austrian ? 5 : 4);
    if (nonlinear)
        List_Printf(file, " Charakteristische Druckfestigkeit f" OLI_SUB "ck" OLI_RST
                          ", Mittelwert der Zylinderdruckfestigkeit f" OLI_SUB "cm" OLI_RST "\n");
    else
        List_Printf(file, " Bemessungswert der Zylinderdruckfestigkeit f" OLI_SUB "cd" OLI_RST " = %sf" OLI_SUB "ck" OLI_RST
                          " / %s" OLI_SUB "c" OLI_RST "\n", austrian ? "" : SYM_ALPHA OLI_SUB "c" OLI_RST " ", SYM_GAMMA);
    if (austrian) List_Printf(file, "  Rechenwert der Schubspannungen " SYM_TAU OLI_SUB "d" OLI_RST "\n");
    List_Printf(file, " Dehnung beim Erreichen der Festigkeitsgrenze %s" OLI_SUB "c2" OLI_RST ",  Bruchdehnung %s" OLI_SUB
                      "c2u" OLI_RST "\n", SYM_EPS, SYM_EPS);
    List_Printf(file, " Betonspannungen %s" OLI_SUB "c" OLI_RST " = f" OLI_SUB "cd" OLI_RST " (1-(1-%s" OLI_SUB "c" OLI_RST
                      "/%s" OLI_SUB "c2" OLI_RST ")" OLI_SUP "n" OLI_RST ") für 0%s%s" OLI_SUB "c" OLI_RST ">%s" OLI_SUB
                      "c2" OLI_RST "  und  %s" OLI_SUB "c" OLI_RST " = f" OLI_SUB "cd" OLI_RST " für %s" OLI_SUB "c2" OLI_RST
                      "%s%s" OLI_SUB "c" OLI_RST ">%s" OLI_SUB "c2u" OLI_RST "\n",
                SYM_SIGMA, SYM_EPS, SYM_EPS, SYM_GE, SYM_EPS, SYM_EPS, SYM_SIGMA, SYM_EPS, SYM_GE, SYM_EPS, SYM_EPS);
    List_Printf(file, " Elastizitätsmodul E" OLI_SUB "cm" OLI_RST ", Mittelwert der zentrischen Zugfestigkeit f" OLI_SUB
                      "ctm" OLI_RST);
    // The density text continues the line of the elastic modulus, whose newline comes only
    // afterwards; the row count given to Start_Legend therefore holds with and without it.
    if (Has_Density_Column(k)) List_Printf(file, ", Rohdichte %s" OLI_SUB "c" OLI_RST, SYM_RHO);
    List_Printf(file, "\n0 0 -1 -1\n");
}

// Heading, units and values are written in three passes that branch alike on nonlinear, austrian
// and density. A column added or widened in one pass has to be changed in the other two. The
// nonlinear argument comes from the caller; neither the class's own nonlinear field nor the set's
// system_resistance is consulted here.
void Print_New_Concrete(FILE *file, const RC_Material_Set_Record *set, const Concrete_Class_Record *k, int nonlinear,
                        int legends)
{
    const int austrian = set->austrian;
    const char *lightweight_name = k->lightweight ? Get_Lightweight_Class_Name(k->index) : nullptr;
    // A lightweight class is stored under its table name, so its own name is looked up here,
    // falling back to the stored one if the lookup gives null.
    const std::string name = Cp850(lightweight_name ? lightweight_name : k->name);
    const bool density = Has_Density_Column(k);
    List_Printf(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
    // For a nonlinear analysis f_cm takes the place of the α column, and the strains are headed as
    // those of the nonlinear law, which Scale_To_System_Resistance puts into eps_c2 and eps_c2u.
    if (nonlinear)
        List_Printf(file, " Beton     f" OLI_SUB "ck" OLI_RST "   f" OLI_SUB "cm" OLI_RST "  %s" OLI_SUB "c1" OLI_RST "   %s"
                          OLI_SUB "c1u" OLI_RST "   n" OLI_SUB "c" OLI_RST " ", SYM_EPS, SYM_EPS);
    else
        List_Printf(file, " Beton     f" OLI_SUB "ck" OLI_RST "   %s   %s" OLI_SUB "c2" OLI_RST "   %s" OLI_SUB "c2u" OLI_RST
                          "   n" OLI_SUB "c" OLI_RST " ", austrian ? SYM_TAU OLI_SUB "d" OLI_RST : SYM_ALPHA " ", SYM_EPS,
                    SYM_EPS);
    if (density) List_Printf(file, "  %s" OLI_SUB "c" OLI_RST " ", SYM_RHO);
    List_Printf(file, "    E" OLI_SUB "cm" OLI_RST "   f" OLI_SUB "ctm" OLI_RST " \n");
    if (nonlinear)
        List_Printf(file, "          " MN_M2 " " MN_M2 "  %s     %s     -   ", SYM_PER_MILLE, SYM_PER_MILLE);
    else
        List_Printf(file, "          " MN_M2 " %s  %s     %s     -   ", austrian ? MN_M2 : " -   ", SYM_PER_MILLE,
                    SYM_PER_MILLE);
    if (density) List_Printf(file, "kg/m" OLI_SUP "3" OLI_RST);
    List_Printf(file, "  " MN_M2 "  " MN_M2 "\n");
    // The strengths are printed as the record holds them. After scaling to the system resistance
    // with γ_R = 1.3 and γ_c = 1.5, a class of f_ck = 30 appears as 30 · 1.3 / 1.5 = 26.0.
    if (nonlinear)
        List_Printf(file, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name.c_str(), k->f_ck, k->f_cm, k->eps_c2, k->eps_c2u,
                    Format_Concrete_Exponent(k->n));
    else
        List_Printf(file, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name.c_str(), k->f_ck,
                    austrian ? Get_Concrete_Tau_d(k->index, k->f_ck) : k->alpha, k->eps_c2, k->eps_c2u,
                    Format_Concrete_Exponent(k->n));
    if (density) List_Printf(file, "%5.0lf", k->rho);
    List_Printf(file, "%9.1lf%6.3lf\n", k->E, k->f_ctm);
    if (legends) Print_New_Concrete_Legend(file, k, austrian, nonlinear);
}

void Print_Old_Steel_Row(FILE *file, const std::string &name, double f_y, double E_s)
{
    List_Printf(file, "%-13s %6.1lf%9.1lf\n", name.c_str(), f_y, E_s);
}

void Print_Old_Steels(FILE *file, const RC_Material_Set_Record *set, int extra_steel, int legends)
{
    // Not tested for null: the caller prints steels only when the set has a first one.
    const Rebar_Steel_Record *first = Steel_At(set, 0);
    const Rebar_Steel_Record *second = Steel_At(set, 1);
    List_Printf(file, " Bewehrung      %s" OLI_SUB "S" OLI_RST "      E" OLI_SUB "s" OLI_RST "\n", SYM_BETA);
    List_Printf(file, "               " MN_M2 "   " MN_M2 "\n");
    // f_yd serves as β_S because Check_Header sets γ_s to 1.0 for DIN 1045, which makes it equal
    // to f_yk.
    Print_Old_Steel_Row(file, Cp850(first->name), first->f_yd, first->E_s);
    if (second && second->index != first->index) Print_Old_Steel_Row(file, Cp850(second->name), second->f_yd, second->E_s);
    // This steel has no record in the set, so its strength comes from the table and its modulus is
    // the 210000 that Evaluate_Steel_Values gives the old steels. A negative extra_steel adds no
    // row.
    if (second && extra_steel >= 0 && extra_steel < REBAR_OLD_STEELS && extra_steel != first->index &&
        extra_steel != second->index)
        Print_Old_Steel_Row(file, Cp850(Get_Rebar_Steel_Name(extra_steel, 0)), Get_Rebar_Fyk(extra_steel), 210000);
    if (!legends) return;
    Start_Legend(file, 2);
    List_Printf(file, " Streckgrenze der Bewehrung %s" OLI_SUB "S" OLI_RST "\n", SYM_BETA);
    List_Printf(file, " Elastizitätsmodul E" OLI_SUB "s" OLI_RST "\n");
    List_Printf(file, "0 0 -1 -1\n");
}

void Print_New_Steel_Row(FILE *file, const std::string &name, double f_yk, double f_tk, double eps_uk, double E_s)
{
    List_Printf(file, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), f_yk, f_tk, eps_uk, E_s);
}

// The suffix tells bottom from top reinforcement for free steels, which all carry the name " frei"
// after evaluation. It is appended after the conversion to cp850, and its bytes count towards the
// padded name width.
void Print_Set_Steel_Row(FILE *file, const Rebar_Steel_Record *s, const char *free_suffix)
{
    std::string name = Cp850(s->name);
    if (free_suffix && s->index == REBAR_FREE_STEEL) name += free_suffix;
    Print_New_Steel_Row(file, name, s->f_yk, s->f_tk, s->eps_uk, s->E_s);
}

void Print_New_Steels(FILE *file, const RC_Material_Set_Record *set, int extra_steel, int bending, int legends)
{
    const Rebar_Steel_Record *first = Steel_At(set, 0);
    const Rebar_Steel_Record *second = Steel_At(set, 1);
    List_Printf(file, " Bewehrung     f" OLI_SUB "yk" OLI_RST "    f" OLI_SUB "tk" OLI_RST "   %s" OLI_SUB "su" OLI_RST
                      "     E" OLI_SUB "s" OLI_RST "\n", SYM_EPS);
    List_Printf(file, "              " MN_M2 "  " MN_M2 "   %s     " MN_M2 "\n", SYM_PER_MILLE);
    Print_Set_Steel_Row(file, first, bending ? " " OLI_ESC "T(unten)" OLI_RST : nullptr);
    // Two table steels of equal index have the same values and share one row. Two free steels have
    // equal indices too, but their entered values may differ, so both are printed.
    if (bending && second && (second->index != first->index || second->index == REBAR_FREE_STEEL))
        Print_Set_Steel_Row(file, second, " " OLI_ESC "T(oben)" OLI_RST " ");
    if (extra_steel >= 0 && extra_steel <= REBAR_LAST_TABLE_STEEL && extra_steel != first->index &&
        (!second || extra_steel != second->index)) {
        // Get_Rebar_Ftk also delivers the ultimate strain through the pointer, so it has to run
        // before the row is printed. The free steel is excluded by the upper bound, as its values
        // exist only in a set's record.
        double eps_uk = 0;
        const double f_yk = Get_Rebar_Fyk(extra_steel);
        const double f_tk = Get_Rebar_Ftk(extra_steel, f_yk, &eps_uk);
        Print_New_Steel_Row(file, Cp850(Get_Rebar_Steel_Name(extra_steel, 0)), f_yk, f_tk, eps_uk, Get_Rebar_Es(extra_steel));
    }
    if (!legends) return;
    Start_Legend(file, 3);
    List_Printf(file, " Bemessungswert der Streckgrenze f" OLI_SUB "yd" OLI_RST " = f" OLI_SUB "yk" OLI_RST " / %s" OLI_SUB "s"
                      OLI_RST "\n", SYM_GAMMA);
    List_Printf(file, " Bemessungswert der Zugfestigkeit f" OLI_SUB "td" OLI_RST " = f" OLI_SUB "tk" OLI_RST " / %s" OLI_SUB
                      "s" OLI_RST "\n", SYM_GAMMA);
    List_Printf(file, " Stahlbruchdehnung %s" OLI_SUB "su" OLI_RST ", Elastizitätsmodul E" OLI_SUB "s" OLI_RST "\n", SYM_EPS);
    List_Printf(file, "0 0 -1 -1\n");
}

// A complete block that closes itself, so the preceding table must already be ended. The text has
// to be a single line with its own newline, because the closing "0 0 -1 -1" follows it directly.
void Print_Note(FILE *file, const char *text)
{
    OLI_setYPositionCM(file, 1, -0.6);
    List_Printf(file, "#SHOWTABLE\n0 0 1\n%s0 0 -1 -1\n#END_OF_TEXT\n", text);
}

bool Is_Steel(const Rebar_Steel_Record *s, int index) { return s && s->index == index; }

// Each note appears at most once, even when both steels of the set match.
void Print_Notes(FILE *file, const RC_Material_Set_Record *set, int extra_steel)
{
    const Rebar_Steel_Record *first = Steel_At(set, 0);
    const Rebar_Steel_Record *second = Steel_At(set, 1);
    if (Is_Steel(first, REBAR_GLASS_FIBRE) || Is_Steel(second, REBAR_GLASS_FIBRE))
        Print_Note(file, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                         "(Zulassung Z-1.6-238 vom 8.7.2019)\n");
    if (Is_Steel(first, REBAR_LATTICE_GIRDER) || Is_Steel(second, REBAR_LATTICE_GIRDER) ||
        extra_steel == REBAR_LATTICE_GIRDER)
        Print_Note(file, " Gitterträger: Synonym für Bewehrung mit f" OLI_SUB "yk" OLI_RST " = 420 N/mm" OLI_SUP "2" OLI_RST
                         " (weitere Informationen s. Handbuch)\n");
}

} // namespace

// The result is 6 characters wide in the two fixed cases as well, to keep the later columns in
// place. A formatted number lives in a static buffer that the next call overwrites, so print or
// copy it first.
const char *Format_Concrete_Exponent(double n)
{
    // formatNumber writes up to width + 40 bytes.
    static char text[6 + 40];
    if (n < 0) return "  --- ";
    // With so large an exponent the parabola is practically a rectangle: at half of ε_c2 the
    // stress is already f_cd (1 - 0.5^100), in effect f_cd.
    if (n >= 100) return " Block";
    return formatNumber(n, 0, 6, 2, 2, text);
}

void Print_RC_Material_Tables(FILE *file, const RC_Material_Set_Record *set, int extra_steel, int bending,
                              int nonlinear, int legends, double left_margin, int margin_chars)
{
    if (!file || !set) return;
    const float left = static_cast<float>(left_margin);
    OLI_setMarginsChar(file, 1, left, margin_chars, 0, margin_chars);
    // Has to come before the concrete table is written, since the steel table is later placed by
    // OLI_MARGIN_BESIDE_MAX.
    OLI_resetMaxMargin(file);
    OLI_reserveSpaceCM(file, 3.5);
    const Concrete_Class_Record *k = First_Class(set);
    const Rebar_Steel_Record *s = Steel_At(set, 0);
    // A negative index suppresses the table. Check_RC_Material_Set raises such indices to 0, so
    // this concerns sets that have not been through it.
    const bool concrete = k && k->index >= 0;
    const bool steel = s && s->index >= 0;
    if (concrete) {
        // Slot 8 keeps the height at which the concrete table starts; restoring the same slot
        // below puts the steel table beside it instead of underneath.
        OLI_storeYPosition(file, 8);
        if (set->Use_New_Standards == 0) Print_Old_Concrete(file, k, legends);
        else Print_New_Concrete(file, set, k, nonlinear, legends);
        List_Printf(file, "#END_OF_TEXT\n");
        // Nothing to undo here: the margins are still the caller's, and the notes concern steels
        // only.
        if (!steel) return;
        OLI_restoreYPosition(file, 8);
        OLI_setMarginsChar(file, OLI_MARGIN_BESIDE_MAX | 1, 1.5f, 7, 0, 7);
    }
    if (!steel) return;
    List_Printf(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    if (set->Use_New_Standards == 0) Print_Old_Steels(file, set, extra_steel, legends);
    else Print_New_Steels(file, set, extra_steel, bending, legends);
    List_Printf(file, "#END_OF_TEXT\n");
    // Only a steel table set beside the concrete has moved the margins; they go back to the
    // caller's values so that the notes start at the left again.
    if (concrete) {
        OLI_setMarginsChar(file, 1, left, margin_chars, 0, margin_chars);
        OLI_setYPositionCM(file, 4, 0);
    }
    // Last, because each note opens its own block and the steel table or its legend must be closed
    // by then.
    Print_Notes(file, set, extra_steel);
}
