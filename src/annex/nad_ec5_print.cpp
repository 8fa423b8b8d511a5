// Printed EN 1995 tables of the active set: material factors, modification
// and deformation factors, deflection limits, crack factor, shape factor and
// the clause table of the national-annex rules, each under its part flag.
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_io.h"
#include "annex/nad_print.h"
#include "text/cp850.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"

namespace {

// Part flags by catalogue position: 0 material factors, 1 k_mod, 2 k_def,
// 3 deflection limits, 4 crack factor, 5 k_shape, 6 w_net,fin combination,
// 7 NCI 6.3.3(2), 8 clause table.
int EC5_Part[9];

// Adjacent literals joined by the compiler into one string, passed as a %s argument in the clause
// table.
const char* const GAMMA_M = SYM_GAMMA OLI_SUB "M" OLI_RST;

// Returns a temporary string; its c_str() may be used only within the same full expression, as in
// Modification_Factors.
std::string Cp850(const char* text) { return Convert_UTF8_To_CP850(text); }

// Opens a table that End_Table must close. The columns text may hold two lines: in the calls here
// a fifth number gives how many column positions follow on the second, as in "2" with "28 47".
// Crack_Factor passes no positions.
void Title_Table(FILE* list, const char* title, const char* columns, const char* header)
{
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n %s\n%s\n %s\n", title, columns, header);
}

void End_Table(FILE* list) { NAD_Fprintf(list, "#END_OF_TEXT\n"); }

void Material_Factors(FILE* list, const NAD_EC5_Record& b)
{
    // The positions follow from the row format: one blank, 26 characters and a blank make 28; 18
    // characters and a blank more make 47. Change widths and positions together.
    Title_Table(list, "Materialsicherheitsbeiwerte", "1 0 -1 -1 2\n 28 47", "Bemessungssituation        Baustoff           \xC0\xCE\\M\xCEr");
    // The literal is split after \x81 because a hex escape takes in all hex digits that follow,
    // and the "b" of the next syllable is one.
    NAD_Fprintf(list, " %-26s %-18s %5.2lf\n", "st\x84ndig und vor\x81" "bergehend", "Vollholz", b.gamma_M_solid);
    NAD_Fprintf(list, " %-26s %-18s %5.2lf\n", "", "Brettschichtholz", b.gamma_M_glulam);
    NAD_Fprintf(list, " %-26s %-18s %5.2lf\n", "au\xE1" "ergew\x94hnlich", "alle", b.gamma_M_acc);
    NAD_Fprintf(list, " %-26s %-18s %5.2lf\n", "Brandschutz", "alle", b.gamma_M_fire);
    End_Table(list);
}

void Modification_Factors(FILE* list, const NAD_EC5_Record& b)
{
    // The order must match the first index of k_mod, from permanent to very short loads.
    const char* durations[5] = {"ständig", "lange", "mittel", "kurz", "sehr kurz"};
    Title_Table(list, "Modifikationsbeiwerte", "1 0 -1 -1 3\n 26 33 40",
                "Lasteinwirkungsdauer     NKL 1  NKL 2  NKL 3");
    // Converted before formatting because %-24s pads by bytes. "ständig" has 7 characters but 8
    // bytes in UTF-8, so a later conversion would leave the row one column short.
    for (int i = 0; i < 5; i++)
        NAD_Fprintf(list, " %-24s %5.2lf  %5.2lf  %5.2lf\n", Cp850(durations[i]).c_str(), b.k_mod[i][0],
                    b.k_mod[i][1], b.k_mod[i][2]);
    End_Table(list);
}

void Deformation_Factors(FILE* list, const NAD_EC5_Record& b)
{
    Title_Table(list, "Verformungsbeiwerte", "1 0 -1 -1 3\n 26 33 40", "                         NKL 1  NKL 2  NKL 3");
    NAD_Fprintf(list, " %-24s %5.2lf  %5.2lf  %5.2lf\n", "k\xCE\\" "def\xCEr", b.k_def[0], b.k_def[1], b.k_def[2]);
    End_Table(list);
}

// Column 0 is the span and column 1 the cantilever; the default first row gives l/300 and l/150.
// The second value starts at 26 + 5 + 5 = 36, as the positions say.
void Deflection_Limits(FILE* list, const NAD_EC5_Record& b)
{
    const char* rows[3] = {"w\xCE\\inst\xCEr", "w\xCE\\fin\xCEr", "w\xCE\\net,fin\xCEr"};
    Title_Table(list, "Verformungsgrenzwerte", "1 0 -1 -1 2\n 26 36", "                         Einfeldträger Kragträger");
    for (int i = 0; i < 3; i++)
        NAD_Fprintf(list, " %-24s l/%3.0f     l/%3.0f\n", rows[i], b.defl_limit[i][0], b.defl_limit[i][1]);
    End_Table(list);
}

// k_cr: mode 1 the values of EN 1995-1-1 6.1.7(2), mode 2 those of the German annex.
void Crack_Factor_Lines(FILE* list, const NAD_EC5_Record& b)
{
    const char* k_cr = "k\xCE\\" "cr\xCEr";
    // Mode 2 prints fixed rules and ignores k_cr_solid and k_cr_other. Any other mode, 0 included,
    // prints the two stored numbers.
    if (b.k_cr_mode == 2) {
        NAD_Fprintf(list, " %s = 2,0/f\xCE\\v,k\xCEr f\x81r Nadelvollholz\n", k_cr);
        NAD_Fprintf(list, " %s = 0,67 f\x81r Laubvollholz\n", k_cr);
        NAD_Fprintf(list, " %s = 2,5/f\xCE\\v,k\xCEr f\x81r Brettschichtholz\n", k_cr);
        NAD_Fprintf(list, " %s = 1,0 f\x81r andere Holzprodukte\n", k_cr);
        return;
    }
    NAD_Fprintf(list, " %s = %.2f f\x81r Vollholz und Brettschichtholz\n", k_cr, b.k_cr_solid);
    NAD_Fprintf(list, " %s = %.2f f\x81r andere Holzprodukte\n", k_cr, b.k_cr_other);
}

void Crack_Factor(FILE* list, const NAD_EC5_Record& b)
{
    Title_Table(list, "Rissfaktor", "1 0 -1 -1", "Tragfähigkeit: Rissfaktor");
    Crack_Factor_Lines(list, b);
    End_Table(list);
}

// Called without a condition, since each line tests its own part flag and forms a complete table
// block.
void Single_Lines(FILE* list, const NAD_EC5_Record& b)
{
    if (EC5_Part[5])
        NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n k\xCE\\shape\xCEr = 1 + %.2f h/b \xF3 %.2f\n#END_OF_TEXT\n",
                    b.k_shape_slope, b.k_shape_max);
    // Only the value 1 selects the characteristic combination; any other prints the
    // quasi-permanent one.
    if (EC5_Part[6])
        NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n w\xCE\\net,fin\xCEr: %s\n#END_OF_TEXT\n",
                    b.w_net_fin_comb == 1 ? "w\xCE\\inst\xCEr aus der charakteristischen Kombination (EC 5, 7.2)"
                                          : "w\xCE\\inst\xCEr aus der quasi-ständigen Kombination (NA.A1)");
    if (EC5_Part[7])
        NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n NCI zu 6.3.3(2): Faktor %.2f für die bezogene "
                          "Kippschlankheit\n#END_OF_TEXT\n",
                    b.nci_factor);
}

// The texts line up at column 1 + 13 + 31 = 45. The factor rows of Clause_Table reach the same
// column with 14 blanks, 30 characters and one blank.
void Rule_Row(FILE* list, const char* clause, int applied, const char* rule)
{
    NAD_Fprintf(list, " %-13s%-31s%s\n", clause, applied ? "angewendet" : "nicht angewendet", rule);
}

void Clause_Table(FILE* list, const NAD_EC5_Record& b)
{
    // Names for gamma_M_material[0] to [7], in index order. Entries 8 and 9 are printed below, and
    // only for a set with an option.
    const char* materials[8] = {"Furnierschichtholz, Sperrholz, OSB", "Spanplatten", "Faserplatten, hart",
                                "Faserplatten, mittelhart", "MDF-Platten", "Faserplatten, weich",
                                "Verbindungen", "Nagelplatten"};
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n");
    Rule_Row(list, "2.3.1.2(2)P", b.na1_applies, "Tabelle NA.1");
    NAD_Fprintf(list, " %-13s%-31s%s\n", "2.4.1", "", "Teilsicherheitsbeiwerte");
    NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", "Vollholz", GAMMA_M, b.gamma_M_solid);
    NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", "Brettschichtholz", GAMMA_M, b.gamma_M_glulam);
    NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", "Brettsperrholz", GAMMA_M, b.gamma_M_clt);
    for (int i = 0; i < 8; i++)
        NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", materials[i], GAMMA_M, b.gamma_M_material[i]);
    // The annex switches appear only when the set has an option; otherwise the table ends with the
    // material factors.
    if (b.option) {
        NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", "Stahl in Verbindungen", GAMMA_M, b.gamma_M_material[8]);
        NAD_Fprintf(list, "              %-30s %s = %5.2lf\n", "Gipskarton, etc.", GAMMA_M, b.gamma_M_material[9]);
        Rule_Row(list, "3.1.3", b.na4_applies, "Tabelle NA.4");
        Rule_Row(list, "8.3.2", b.na15_applies, "Tabelle NA.15");
        Rule_Row(list, "8.3.1.2", b.na11_applies, "NA.11");
        Rule_Row(list, "8.5.3 (2)", b.threaded_rods_na, "Gewindestangen nach NA-DE");
        Rule_Row(list, "6.3.3 (7)", b.ltb_na, "Biegedrillknicken nach NA-DE");
        // Both texts are padded to 29 characters, which with the two blanks gives the 31 of
        // Rule_Row. A new wording must keep that length.
        NAD_Fprintf(list, " %-13s%s  Verbindungsmittel\n", "8.2.4 (1)",
                    b.simplified_fastener_na ? "vereinfachtes Verf. nach NAD " : "Verfahren nach EC 5          ");
        Rule_Row(list, "9.2.4.2", b.na20_applies, "NA.20");
        Rule_Row(list, "9.2.4.2", b.na21_applies, "NA.21");
        Rule_Row(list, "6.1", b.na816_applies, "NA.8.1.6");
        Rule_Row(list, "8.6", b.na7_applies, "NA.7");
    }
    End_Table(list);
    // Relies on Print_NAD_EC5 printing part 4 before the clause table.
    if (b.option && EC5_Part[4]) return;  // the k_cr table stood above
    // Works on a copy, so the active set stays as it is. Without an option the mode 1 values 0.67
    // and 1.0 are printed whatever the set holds; with one, the stored values are used.
    NAD_EC5_Record k_cr = b;
    if (!b.option) {
        k_cr.k_cr_mode = 1;
        k_cr.k_cr_solid = 0.67;
        k_cr.k_cr_other = 1.0;
    }
    Crack_Factor(list, k_cr);
}

}  // namespace

// Without application flags all nine parts are switched on. The result stays in EC5_Part until the
// next call.
void Select_NAD_EC5_Print_Parts()
{
    bool by_flags = Has_NAD_Application_Part_Flags();
    for (int i = 0; i < 9; i++) EC5_Part[i] = by_flags ? Get_NAD_Application_Part_Flag(5, i) : 1;
}

// Gives the state of the last selection, and 0 for a part outside 0 to 8 or before any selection
// was made.
int Get_NAD_EC5_Print_Part(int part)
{
    return part >= 0 && part < 9 ? EC5_Part[part] : 0;
}

void Print_NAD_EC5(FILE* list)
{
    if (!list) return;
    // Selects afresh on each print, so the tests below and those inside Single_Lines and
    // Clause_Table see the current flags.
    Select_NAD_EC5_Print_Parts();
    const NAD_EC5_Record& b = *Get_NAD_EC5();
    OLI_setFlags(list, 0x380);
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_reserveSpaceCM(list, 6.0);
    // The heading with the name of the set is printed even if all parts are off.
    NAD_Fprintf(list, "#SHOWTABLE\n1 2 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n %s\n"
                      " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 -1 -1\n#END_OF_TEXT\n",
                Get_NAD_Activ_Name());
    OLI_setYPositionCM(list, 1, -0.5);
    if (EC5_Part[0]) Material_Factors(list, b);
    if (EC5_Part[1]) Modification_Factors(list, b);
    if (EC5_Part[2]) Deformation_Factors(list, b);
    if (EC5_Part[3]) Deflection_Limits(list, b);
    if (EC5_Part[4]) Crack_Factor(list, b);
    Single_Lines(list, b);
    if (EC5_Part[8]) Clause_Table(list, b);
}
