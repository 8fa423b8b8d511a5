// Printed EN 1992 tables of the active set: the clause table of EN 1992-1-1
// and, under their part flags, the fire table of EN 1992-1-2 and the bridge
// table of EN 1992-2.
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_citation.h"
#include "annex/nad_io.h"
#include "annex/nad_print.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"

namespace {

// Part flags by catalogue position: 0 EN 1992-1-1, 1 EN 1992-1-2 (fire),
// 2 EN 1992-2 (bridges), 3 lightweight concrete rows, 4 plain concrete rows.
int EC2_Part[5];

// Appends the reset after the subscript, so whatever the caller joins on next, such as " = " and a
// number, is back in normal type.
std::string Sub(const char* symbol, const char* subscript)
{
    return std::string(symbol) + OLI_SUB + subscript + OLI_RST;
}

std::string Num(const char* format, double value)
{
    // Room for 31 characters and the terminator: snprintf cuts a longer number off instead of
    // writing past the end. The format must hold exactly one floating-point conversion; with
    // "%.2f", 1.5 becomes "1.50".
    char text[32];
    snprintf(text, sizeof text, format, value);
    return text;
}

// Clause at column 1, value at 14, meaning behind it.
void Row(FILE* list, const char* clause, const std::string& value, const char* meaning)
{
    // A blank and the clause padded to 13 put the value at column 14; the longest clause used
    // here, "3.1.6(101)P", has 11 characters. An empty clause is padded too, so a continuation row
    // stays aligned with the one above.
    NAD_Fprintf(list, " %-13s%s   %s\n", clause, value.c_str(), meaning);
}

// Switch 1: a fixed value; 2: the coefficient x of the Eurocode's function.
void Switch_Row(FILE* list, const char* clause, const std::string& symbol, int sw, double x, const char* function,
                const char* meaning)
{
    // Only 1 counts as the fixed value; 2 and whatever else the switch holds take the function
    // form. For symbol "k" and x = 0.26, switch 1 gives "k = 0.26", and switch 2 with the function
    // "x d" gives "k = x d mit x = 0.26". Four significant digits keep small ratios such as 0.0013
    // readable.
    if (sw == 1)
        Row(list, clause, symbol + " = " + Num("%.4g", x), meaning);
    else
        Row(list, clause, symbol + " = " + function + " mit x = " + Num("%.4g", x), meaning);
}

// Reads v[0] to v[3] and prints them in index order. For the partial factors that is persistent,
// fatigue, earthquake, accidental, so the label in the calling row has to name them in the same
// order.
std::string Four(const double* v, const char* format)
{
    return Num(format, v[0]) + " / " + Num(format, v[1]) + " / " + Num(format, v[2]) + " / " + Num(format, v[3]);
}

// Writes two tables: a finished one with the citation of the norm chosen by type and the name of
// the annex, then one with the column headings that is left open. The rows that follow land in the
// second, and Close_Table has to end it before another table is opened.
void Open_Table(FILE* list, int type)
{
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n %s, NA %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Norm_Citation(type, 0, 0),
                Get_NAD_Activ_Name());
    OLI_setYPositionCM(list, 1, -0.5);
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 12\n Kapitel      Wert und Bedeutung\n");
}

void Close_Table(FILE* list) { NAD_Fprintf(list, "#END_OF_TEXT\n"); }

// One value per exposure class, six classes a line.
void Exposure_Rows(FILE* list, const char* clause, const NAD_EC2_Record& b, const double* values, const char* meaning)
{
    // Half 0 takes the classes 0 to 5 and half 1 the classes 6 to 11. Clause and meaning stand on
    // the first row only, since the second continues it.
    for (int half = 0; half < 2; half++) {
        std::string text;
        for (int i = 6 * half; i < 6 * half + 6; i++)
            text += std::string(b.exposure_class_names[i]) + " " + Num("%.1f", values[i]) + "  ";
        Row(list, half ? "" : clause, text, half ? "" : meaning);
    }
}

void Factors_And_Covers(FILE* list, const NAD_EC2_Record& b)
{
    Row(list, "2.4.2.4(1)", Sub(SYM_GAMMA, "c") + " = " + Four(b.gamma_c, "%.2f"),
        "Beton: ständig / Ermüdung / Erdbeben / außergewöhnlich");
    Row(list, "", Sub(SYM_GAMMA, "s") + " = " + Four(b.gamma_s, "%.2f"), "Betonstahl, Spannstahl");
    Row(list, "2.4.2.4(2)", Sub(SYM_GAMMA, "c") + " = " + Num("%.2f", b.gamma_c_sls) + ", " + Sub(SYM_GAMMA, "s") + " = " +
                                Num("%.2f", b.gamma_s_sls),
        "Grenzzustand der Gebrauchstauglichkeit");
    // Each pair gives the factor for immediate or no bond first and the one for later bond second,
    // as the meaning column names them.
    Row(list, "5.10.9(1)P", Sub("r", "sup") + " = " + Num("%.2f", b.P_sup_immediate) + " / " + Num("%.2f", b.P_sup_post) +
                                ", " + Sub("r", "inf") + " = " + Num("%.2f", b.P_inf_immediate) + " / " +
                                Num("%.2f", b.P_inf_post),
        "Vorspannung: sofortiger oder ohne Verbund / nachträglicher Verbund");
    Row(list, "3.1.6(1)P", Sub(SYM_ALPHA, "cc") + " = " + Num("%.2f", b.alpha_cc), "Dauerstandsfestigkeit Druck");
    Row(list, "3.1.6(2)P", Sub(SYM_ALPHA, "ct") + " = " + Num("%.2f", b.alpha_ct), "Dauerstandsfestigkeit Zug");
    Exposure_Rows(list, "4.4.1.2(5)", b, b.c_min_dur, "c\xCE\\min,dur\xCEr [cm]");
    // The literal is split after \xA3 because a hex escape takes in every hex digit that follows:
    // unsplit, the c would become part of the escape and the value would no longer fit a char.
    Exposure_Rows(list, "4.4.1.2(6)", b, b.delta_c_dur_gamma, "\xA3" "c\xCE\\dur,\xC0\xCEr [cm]");
    Row(list, "4.4.1.2(7)", std::string(SYM_DELTA) + "c\xCE\\" "dur,st\xCEr = " + Num("%.1f", b.delta_c_dur_st) + " cm",
        "Verringerung bei nichtrostendem Stahl");
    Row(list, "4.4.1.2(8)", std::string(SYM_DELTA) + "c\xCE\\" "dur,add\xCEr = " + Num("%.1f", b.delta_c_dur_add) + " cm",
        "Verringerung bei zusätzlichem Schutz");
    Row(list, "4.4.1.3(1)P", std::string(SYM_DELTA) + "c\xCE\\" "dev\xCEr = " + Num("%.1f", b.delta_c_dev) + " cm",
        "Vorhaltemaß");
}

void Analysis_Rows(FILE* list, const NAD_EC2_Record& b)
{
    // The block holds the denominator, so 200 is printed as 1/200. The format drops decimals:
    // 199.6 would also appear as 1/200.
    Row(list, "5.2(6)", Sub(SYM_THETA, "0") + " = 1/" + Num("%.0f", b.theta_0_denominator), "Schiefstellung");
    Row(list, "5.5(4)", "k\xCE\\1\xCEr..k\xCE\\6\xCEr = " + Num("%.2f", b.k1_redist) + " " + Num("%.2f", b.k2_redist) + " " +
                            Num("%.2f", b.k3_redist) + " " + Num("%.2f", b.k4_redist) + " " + Num("%.2f", b.k5_redist) +
                            " " + Num("%.2f", b.k6_redist),
        "begrenzte Umlagerung");
    Switch_Row(list, "5.8.3.1(1)", Sub(SYM_LAMBDA, "lim"), b.sw_lambda_lim, b.lambda_lim_coef, "x/n\xCE/1/2\xCEr",
               "Grenzschlankheit");
    Row(list, "5.8.6(3)", Sub(SYM_GAMMA, "cE") + " = " + Num("%.2f", b.gamma_cE), "Elastizitätsmodul Theorie II. Ordnung");
}

void Shear_Rows(FILE* list, const NAD_EC2_Record& b)
{
    // The coefficient is stored without the partial factor, so the row prints the quotient without
    // working it out: 0.18 appears as "0.180/" followed by the symbol for gamma_c.
    Row(list, "6.2.2(1)", "C\xCE\\Rd,c\xCEr = " + Num("%.3f", b.C_Rd_c) + "/" + Sub(SYM_GAMMA, "c") + ", k\xCE\\1\xCEr = " +
                              Num("%.2f", b.k1_shear),
        "Querkraft ohne Bewehrung");
    Switch_Row(list, "", "v\xCE\\min\xCEr", b.sw_v_min, b.v_min_coef, "x/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCE/1/2\xCEr",
               "Mindestquerkrafttragfähigkeit");
    // Shear and torsion share the switch sw_nu but have a coefficient each, so both rows appear in
    // the same form, fixed or function, while their numbers may differ.
    Switch_Row(list, "6.2.2(6)", SYM_NU, b.sw_nu, b.nu_V, "x (1 - f\xCE\\ck\xCEr/250)", "Querkraft");
    Switch_Row(list, "6.3.2(4)", SYM_NU, b.sw_nu, b.nu_T, "x (1 - f\xCE\\ck\xCEr/250)", "Torsion");
    Row(list, "6.2.3(2)", "cot " + std::string(SYM_THETA) + " = " + Num("%.2f", b.cot_theta_min) + " ... " +
                              Num("%.2f", b.cot_theta_max),
        "Druckstrebenneigung");
    Switch_Row(list, "6.2.3(3)", Sub(SYM_NU, "1"), b.sw_nu_1, b.nu_1, "x (1 - f\xCE\\ck\xCEr/250)", "Druckstrebe");
    Row(list, "", Sub(SYM_ALPHA, "cw") + " = " + Num("%.2f", b.alpha_cw), "Spannungszustand im Druckgurt");
    Row(list, "6.2.4(4)", "cot " + Sub(SYM_THETA, "f") + " = " + Num("%.2f", b.cot_theta_fz) + " / " +
                              Num("%.2f", b.cot_theta_fd),
        "Zuggurt / Druckgurt");
    Row(list, "6.2.4(6)", "k = " + Num("%.2f", b.k_flange_joint), "Gurtanschluss ohne Nachweis");
    // One row per joint surface, with the block's own surface name as the meaning; the clause is
    // printed for index 0 alone.
    for (int i = 0; i < 4; i++)
        Row(list, i ? "" : "6.2.5(1)", "c = " + Num("%.3f", b.joint_c[i]) + ", " + std::string(SYM_MU) + " = " +
                                         Num("%.2f", b.joint_mu[i]) + ", " + SYM_NU + " = " + Num("%.2f", b.joint_nu[i]),
            b.joint_surface_names[i]);
    Row(list, "6.8.4(1)", Sub(SYM_GAMMA, "F,fat") + " = " + Num("%.2f", b.gamma_F_fat), "Ermüdung");
    Row(list, "6.8.7(1)", "k\xCE\\1\xCEr = " + Num("%.2f", b.k1_fatigue), "Ermüdung Beton unter Druck");
}

void Detailing_Rows(FILE* list, const NAD_EC2_Record& b)
{
    Row(list, "7.3.4(3)", "k\xCE\\3\xCEr = " + Num("%.3f", b.k3_crack) + ", k\xCE\\4\xCEr = " + Num("%.3f", b.k4_crack),
        "Rissabstand");
    Row(list, "7.4.2(2)", "K = " + Num("%.1f", b.K_span[0]) + " / " + Num("%.1f", b.K_span[1]) + " / " +
                              Num("%.1f", b.K_span[2]) + " / " + Num("%.1f", b.K_span[3]) + " / " + Num("%.1f", b.K_span[4]),
        "Einfeld / Endfeld / Mittelfeld / Flachdecke / Kragträger");
    Row(list, "8.2(2)", "k\xCE\\1\xCEr = " + Num("%.2f", b.k1_bar_spacing), "Stababstand");
    Switch_Row(list, "9.2.1.1(1)", "A\xCE\\s,min\xCEr", b.sw_as_min_beam, b.as_min_beam_coef,
               "x f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d", "Mindestbewehrung Balken");
    // The bound is a small ratio and needs the four decimals: 0.0013 would come out as 0.00 in the
    // format used for k1 above.
    Row(list, "", "A\xCE\\s,min\xCEr >= " + Num("%.4f", b.as_min_beam_lower) + " b\xCE\\t\xCEr d", "untere Grenze");
    Row(list, "9.2.1.2(1)", Sub(SYM_BETA, "1") + " = " + Num("%.2f", b.beta_1), "Endauflager");
    Row(list, "9.2.1.4(1)", Sub(SYM_BETA, "2") + " = " + Num("%.2f", b.beta_2), "Verankerung am Endauflager");
    Switch_Row(list, "9.2.2(5)", Sub(SYM_RHO, "w,min"), b.sw_rho_w_min, b.rho_w_min_coef,
               "x f\xCE\\" "ck\xCE/1/2\xCEr/f\xCE\\yk\xCEr", "Mindestquerkraftbewehrung");
    Switch_Row(list, "9.5.2(2)", "A\xCE\\s,min\xCEr", b.sw_as_min_column, b.as_min_column_coef,
               "x N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr", "Mindestbewehrung Stützen");
    Row(list, "", "A\xCE\\s,min\xCEr >= " + Num("%.4f", b.as_min_column_lower) + " A\xCE\\" "c\xCEr", "untere Grenze");
    Switch_Row(list, "9.6.2(1)", "A\xCE\\s,vmin\xCEr", b.sw_as_vmin_wall, b.as_vmin_wall_coef, "x A\xCE\\" "c\xCEr",
               "Mindestbewehrung Wände");
}

// The two groups are tested separately, so either can be printed without the other. No table is
// opened here: the rows continue the EN 1992-1-1 table, which is why Print_NAD_EC2 calls this
// before Close_Table.
void Lightweight_And_Plain_Rows(FILE* list, const NAD_EC2_Record& b)
{
    if (EC2_Part[3]) {
        Row(list, "11.3.5(1)", Sub(SYM_ALPHA, "lcc") + " = " + Num("%.2f", b.alpha_lcc), "Leichtbeton Druck");
        Row(list, "11.3.5(2)", Sub(SYM_ALPHA, "lct") + " = " + Num("%.2f", b.alpha_lct), "Leichtbeton Zug");
        Row(list, "11.6.1(1)", "C\xCE\\lRd,c\xCEr = " + Num("%.3f", b.C_lRd_c) + ", k\xCE\\l1\xCEr = " + Num("%.2f", b.k_l1),
            "Leichtbeton Querkraft");
        Switch_Row(list, "", "v\xCE\\l,min\xCEr", b.sw_v_l_min, b.v_l_min_coef,
                   "x k\xCE/3/2\xCEr f\xCE\\lck\xCE/1/2\xCEr", "Leichtbeton Mindestquerkraft");
        Switch_Row(list, "11.6.1(2)", Sub(SYM_NU, "l"), b.sw_nu_l, b.nu_l_V, "x (1 - f\xCE\\lck\xCEr/250)",
                   "Leichtbeton Querkraft");
        Switch_Row(list, "", Sub(SYM_NU, "l"), b.sw_nu_l, b.nu_l_T, "x (1 - f\xCE\\lck\xCEr/250)", "Leichtbeton Torsion");
        Switch_Row(list, "11.6.2(1)", Sub(SYM_NU, "1l"), b.sw_nu_1l, b.nu_1l, "x (1 - f\xCE\\lck\xCEr/250)",
                   "Leichtbeton Druckstrebe");
    }
    if (EC2_Part[4]) {
        Row(list, "12.3.1(1)", Sub(SYM_ALPHA, "cc,pl") + " = " + Num("%.2f", b.alpha_cc_pl) + ", " + Sub(SYM_ALPHA, "ct,pl") +
                                   " = " + Num("%.2f", b.alpha_ct_pl),
            "unbewehrter Beton");
        Row(list, "12.6.3(2)", "k\xCE\\p\xCEr = " + Num("%.2f", b.k_p), "unbewehrter Beton Querkraft");
    }
}

// Opens and closes a table of its own, so no other table may be open at the call.
// Print_NAD_EC2_Block keeps to this by calling it after Print_NAD_EC2 has closed its table.
void Fire_Table(FILE* list, const NAD_EC2_Record& b)
{
    Open_Table(list, 10);
    Row(list, "3.2.3(5)", b.steel_class_fire ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)", "Klasse des Betonstahls");
    Switch_Row(list, "3.3.3(1)", Sub(SYM_LAMBDA, "c"), b.sw_lambda_c, b.lambda_c_x, "Funktion von x",
               "Wärmeleitfähigkeit");
    Row(list, "6.1(5)", "Klasse " + std::to_string(b.hsc_class), "hochfester Beton");
    Row(list, "6.4.2.1(3)", "k = " + Num("%.2f", b.k_hsc_section), "Querschnittsreduktion hochfester Beton");
    Row(list, "6.4.2.2(2)", "k = " + Num("%.2f", b.k_hsc_moment), "Momententragfähigkeit hochfester Beton");
    Close_Table(list);
}

// Reads the _bridge fields where the block has separate bridge values, so a change to a building
// value such as alpha_cc does not show here.
void Bridge_Table(FILE* list, const NAD_EC2_Record& b)
{
    Open_Table(list, 21);
    Row(list, "3.1.6(101)P", Sub(SYM_ALPHA, "cc") + " = " + Num("%.2f", b.alpha_cc_bridge), "Dauerstandsfestigkeit Druck");
    Row(list, "3.1.6(102)P", Sub(SYM_ALPHA, "ct") + " = " + Num("%.2f", b.alpha_ct_bridge), "Dauerstandsfestigkeit Zug");
    Row(list, "6.2.2(101)", "C\xCE\\Rd,c\xCEr = " + Num("%.3f", b.C_Rd_c_bridge) + "/" + Sub(SYM_GAMMA, "c") +
                                ", k\xCE\\1\xCEr = " + Num("%.2f", b.k1_shear_bridge),
        "Querkraft ohne Bewehrung");
    Switch_Row(list, "", "v\xCE\\min\xCEr", b.sw_v_min_bridge, b.v_min_coef_bridge,
               "x/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCE/1/2\xCEr", "Mindestquerkrafttragfähigkeit");
    Row(list, "6.2.3(2)", "cot " + std::string(SYM_THETA) + " = " + Num("%.2f", b.cot_theta_min_bridge) + " ... " +
                              Num("%.2f", b.cot_theta_max_bridge),
        "Druckstrebenneigung");
    Row(list, "6.2.3(103)", Sub(SYM_ALPHA, "cw") + " = " + Num("%.2f", b.alpha_cw_bridge), "Spannungszustand im Druckgurt");
    Switch_Row(list, "", Sub(SYM_NU, "1"), b.sw_nu_1_bridge, b.nu_1_bridge, "x (1 - f\xCE\\ck\xCEr/250)", "Druckstrebe");
    Row(list, "6.8.7(101)", "k\xCE\\1\xCEr = " + Num("%.2f", b.k1_fatigue_bridge), "Ermüdung Beton unter Druck");
    Row(list, "7.2(102)", "k\xCE\\1\xCEr = " + Num("%.2f", b.k1_stress), "Begrenzung der Betondruckspannungen");
    Row(list, "7.2(3)", "k\xCE\\2\xCEr = " + Num("%.2f", b.k2_stress), "lineares Kriechen");
    Switch_Row(list, "9.5.2(2)", "A\xCE\\s,min\xCEr", b.sw_as_min_column_bridge, b.as_min_column_coef_bridge,
               "x N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr", "Mindestbewehrung Stützen");
    Row(list, "", "A\xCE\\s,min\xCEr >= " + Num("%.4f", b.as_min_column_lower_bridge) + " A\xCE\\" "c\xCEr",
        "untere Grenze");
    Close_Table(list);
}

}  // namespace

// If the application declares no part flags, all five parts are switched on; otherwise each flag
// is taken from the application. Both print functions call this first, so a print follows the
// flags valid at that moment and not those of an earlier one.
void Select_NAD_EC2_Print_Parts()
{
    bool by_flags = Has_NAD_Application_Part_Flags();
    for (int i = 0; i < 5; i++) EC2_Part[i] = by_flags ? Get_NAD_Application_Part_Flag(2, i) : 1;
}

// Without a list file, or with flag 0 off, it returns before Open_Table, so no table is left open.
void Print_NAD_EC2(FILE* list)
{
    if (!list) return;
    Select_NAD_EC2_Print_Parts();
    if (!EC2_Part[0]) return;
    // Get_NAD_EC2 has to deliver a block here: every row below reads through this reference, and
    // there is no branch for a null pointer.
    const NAD_EC2_Record& b = *Get_NAD_EC2();
    Open_Table(list, 4);
    Factors_And_Covers(list, b);
    Analysis_Rows(list, b);
    Shear_Rows(list, b);
    Detailing_Rows(list, b);
    Lightweight_And_Plain_Rows(list, b);
    Close_Table(list);
}

// Prints the title, the EN 1992-1-1 table and then the fire and bridge tables under flags 1 and 2.
// Those two do not depend on flag 0: if it is off, Print_NAD_EC2 returns early and they still
// follow the title.
void Print_NAD_EC2_Block(FILE* list)
{
    if (!list) return;
    Select_NAD_EC2_Print_Parts();
    OLI_setFlags(list, 0x380);
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_reserveSpaceCM(list, 6.0);
    NAD_Fprintf(list, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n %s\n0 0 -1 -1\n"
                      "#END_OF_TEXT\n",
                Get_NAD_Activ_Name());
    OLI_setYPositionCM(list, 1, -0.5);
    Print_NAD_EC2(list);
    const NAD_EC2_Record& b = *Get_NAD_EC2();
    if (EC2_Part[1]) Fire_Table(list, b);
    if (EC2_Part[2]) Bridge_Table(list, b);
}
