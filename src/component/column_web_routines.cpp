// Column web routines: omega, rho, shear area with web plates, the web-plate check and the shear
// transfer length, each printing its own formula lines when given an output list.
#include "component/column_web_routines.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/printed_terms.h"
#include "fastener/fastener_util.h"
#include "material/plate_resistance.h"
#include "sectioncheck/classify.h"

namespace {

// The omega_1 and omega_2 lines of the detailed omega print.
#define OMEGA_TERM(k) "1 / [1 + " k "%s(b" OLI_SUB "eff" OLI_RST "%st" OLI_SUB "w" OLI_RST "/A" OLI_SUB "v" OLI_RST \
                      ")" OLI_SUP "2" OLI_RST "]" OLI_SUP "1/2" OLI_RST " = %.3lf"
// These names are string literals joined into the format strings. Each OMEGA_TERM brings two %s
// and one %.3lf, so every use must pass two multiplication signs and then the value, in that
// order.
#define OMEGA_1 SYM_OMEGA OLI_SUB "1" OLI_RST
#define OMEGA_2 SYM_OMEGA OLI_SUB "2" OLI_RST

// Leaves the line open; the last print in Print_Omega ends it.
void Print_Omega_1(FILE* list, double omega_1)
{
    Printf_OLI(list, "%smit  " OMEGA_1 " = " OMEGA_TERM("1.3"), OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign,
               omega_1);
}

void Print_Omega_2(FILE* list, double omega_2)
{
    Printf_OLI(list, "%smit  " OMEGA_2 " = " OMEGA_TERM("5.2"), OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign,
               omega_2);
}

// The case is chosen again from beta, so these limits must stay the same as those in
// Calc_Omega_Shear_Interaction, or the printed formula would not belong to the printed omega.
// Level 1 gives the result alone, other levels the formula and its terms.
void Print_Omega(FILE* list, int level, double beta, double omega, double omega_1, double omega_2)
{
    Printf_OLI(list, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", OLI_Line_Prefix);
    const bool detailed = level != 1;
    if (beta < -0.001) {
        Printf_OLI(list, " " SYM_BETA " < 0  %s", Get_OLI_Mark_Not_Ok());
    } else if (beta < 0.501) {
        if (detailed)
            Printf_OLI(list, ": 0 " SYM_LE " " SYM_BETA " " SYM_LE " 0.5  " SYM_ARROW " ");
        Printf_OLI(list, " " SYM_OMEGA " = %.3lf", 1.0);
    } else if (beta < 0.999) {
        Printf_OLI(list, " 0.5 < " SYM_BETA " < 1  " SYM_ARROW " ");
        if (!detailed) {
            Printf_OLI(list, " " SYM_OMEGA " = %.3lf", omega);
        } else {
            Printf_OLI(list, " " SYM_OMEGA " = " OMEGA_1 " + 2%s(1-" SYM_BETA ")%s(1-" OMEGA_1 ") = %.3lf\n",
                       OLI_Times_Sign, OLI_Times_Sign, omega);
            Print_Omega_1(list, omega_1);
        }
    } else if (beta < 1.001) {
        Printf_OLI(list, " " SYM_BETA " = 1  " SYM_ARROW " ");
        if (!detailed) {
            Printf_OLI(list, " " SYM_OMEGA " = %.3lf", omega);
        } else {
            Printf_OLI(list, " " SYM_OMEGA " = " OMEGA_1 " = %.3lf\n", omega);
            Print_Omega_1(list, omega_1);
        }
    } else if (beta < 1.999) {
        Printf_OLI(list, " 1 < " SYM_BETA " < 2  " SYM_ARROW " ");
        if (!detailed) {
            Printf_OLI(list, " " SYM_OMEGA " = %.3lf", omega);
        } else {
            Printf_OLI(list, " " SYM_OMEGA " = " OMEGA_1 " + (" SYM_BETA "-1)%s(" OMEGA_2 "-" OMEGA_1 ") = %.3lf\n",
                       OLI_Times_Sign, omega);
            // Interpolation between both factors needs both terms, so this line takes the two
            // signs and the value twice.
            Printf_OLI(list, "%smit  " OMEGA_1 " = " OMEGA_TERM("1.3") ",  " OMEGA_2 " = " OMEGA_TERM("5.2"),
                       OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, omega_1, OLI_Times_Sign, OLI_Times_Sign,
                       omega_2);
        }
    } else if (beta < 2.001) {
        Printf_OLI(list, " " SYM_BETA " = 2  " SYM_ARROW " ");
        if (!detailed) {
            Printf_OLI(list, " " SYM_OMEGA " = %.3lf", omega);
        } else {
            Printf_OLI(list, " " SYM_OMEGA " = " OMEGA_2 " = %.3lf\n", omega);
            Print_Omega_2(list, omega_2);
        }
    }
    Printf_OLI(list, "\n");
}

// Message box of the web-plate check: only when the caller asks for marks and boxes.
#define WEB_PLATE_BOX(marks, messages, ...) Show_Fastener_Message((marks) && (messages), __VA_ARGS__)

// Gives an empty text rather than null when no mark is due, so the result can be tested by its
// first character. A failure is marked whenever marks are on, a pass only if show_ok asks for it.
const char* Check_Mark(int marks, bool failed, bool show_ok)
{
    if (!marks)
        return "";
    if (failed)
        return Get_OLI_Mark_Not_Ok();
    return show_ok ? Get_OLI_Mark_Ok() : "";
}

// Ends the comparison line in every case; the two spaces before the mark appear only when there is
// one.
void Print_Comparison_End(FILE* list, int marks, bool failed, bool show_ok)
{
    const char* mark = Check_Mark(marks, failed, show_ok);
    if (*mark != '\0')
        Printf_OLI(list, "  %s", mark);
    Printf_OLI(list, "\n");
}

}  // namespace

// Plastic modulus b t²/4 of a rectangle bent across its thickness t: b = 200 and t = 10 give 5000.
double Calc_W_Pl_Rect(double b, double t)
{
    return t * t * (b * 0.25);
}

// A_v must not be 0. For b_eff_c t_w / A_v = 0.5, omega_1 is 0.869 and omega_2 is 0.659; beta =
// 0.75 then gives 0.934 and beta = 1.5 gives 0.764. The list and level affect only the print.
double Calc_Omega_Shear_Interaction(double b_eff_c, double t_w, double A_v, double beta, FILE* list, int level)
{
    const double x = b_eff_c * t_w / A_v;
    const double omega_1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    const double omega_2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
    double omega;
    // A negative factor marks a beta outside 0 to 2; callers must test for it before multiplying a
    // resistance by the result.
    if (beta < -0.001)
        omega = -1.0;
    else if (beta < 0.501)
        omega = 1.0;
    else if (beta < 0.999)
        omega = omega_1 + 2.0 * (1.0 - beta) * (1.0 - omega_1);
    else if (beta < 1.001)
        omega = omega_1;
    else if (beta < 1.999)
        omega = omega_1 + (beta - 1.0) * (omega_2 - omega_1);
    else if (beta < 2.001)
        omega = omega_2;
    else
        omega = -1.0;
    if (list != nullptr && level >= 1)
        Print_Omega(list, level, beta, omega, omega_1, omega_2);
    return omega;
}

// With b_eff_c = d_w = 200, f_y = 235, E = 210000 and t_w = 8 the slenderness is 0.779, above the
// limit, and rho becomes 0.579 / 0.779² = 0.954. E and t_w must not be 0.
double Calc_Web_Buckling_Rho(double d_w, double f_y, double E, double t_w, double b_eff_c, FILE* list, int level)
{
    const double lambda_p = 0.932 * std::sqrt(b_eff_c * d_w * f_y / (E * t_w * t_w));
    const bool buckles = lambda_p > 0.72 + 0.001;
    const double rho = buckles ? (lambda_p - 0.2) / (lambda_p * lambda_p) : 1.0;
    if (list == nullptr || level < 1)
        return rho;
    // λp with the digits whose (λp - 0.2)/λp² gives ρ as printed: 0.7254 for ρ = 0.998, not 0.725
    // that gives 0.999.
    Printed_Term lambda{lambda_p, 3};
    // Without buckling rho is 1 whatever the slenderness, so the three decimals set above are
    // enough and no search is needed.
    if (buckles)
        Choose_Term_Decimals(1, &lambda, [](const double* v) { return (v[0] - 0.2) / (v[0] * v[0]); }, rho, 3);
    Printf_OLI(list,
               "%sPlattenschlankheitsgrad " SYM_LAMBDA OLI_SUB "p" OLI_RST " = 0.932%s[(b" OLI_SUB "eff,c" OLI_RST
               "%sd" OLI_SUB "w" OLI_RST "%sf" OLI_SUB "y" OLI_RST ") / (E%st" OLI_SUB "w" OLI_RST OLI_SUP "2" OLI_RST
               ")]" OLI_SUP "1/2" OLI_RST " = %.*lf",
               OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, lambda.decimals, lambda_p);
    if (level != 1)
        Printf_OLI(list, ",  E = %.0lf N/mm²", E);
    Printf_OLI(list, "\n");
    if (buckles)
        Printf_OLI(list,
                   "%sAbminderungsbeiwert für Stegbeulen " SYM_RHO " = (" SYM_LAMBDA OLI_SUB "p" OLI_RST "-0.2) / " SYM_LAMBDA
                   OLI_SUB "p" OLI_RST OLI_SUP "2" OLI_RST " = %.3lf\n",
                   OLI_Line_Prefix, rho);
    else
        Printf_OLI(list, "%sAbminderungsbeiwert für Stegbeulen " SYM_RHO " = 1\n", OLI_Line_Prefix);
    return rho;
}

// Areas are in mm² and printed in cm². A_vc = 3000, b_s = 150, t_s = 12 and t_wc = 8 give 3000 +
// 150 * 8 = 4200, printed as 42.00. A second plate changes the text but not the area.
double Calc_Shear_Area_Web_Plates(double A_vc, int n_s, double b_s, double t_s, double t_wc, FILE* list, int level)
{
    const bool printing = list != nullptr;
    if (n_s < 1) {
        if (printing && level >= 2)
            Printf_OLI(list, "%sSchubfläche A" OLI_SUB "v" OLI_RST " = %.2lf cm²\n", OLI_Line_Prefix, A_vc * 0.01);
        return A_vc;
    }
    // EN 1993-1-8 6.2.6.1(6): one plate counts, and no thicker than the web.
    double t = t_s < 0.1 ? t_wc : t_s;
    // The 0.1 tolerance only decides whether the reduction is printed; the cap below is exact. A
    // plate of 8.05 on a web of 8 counts as 8 without a remark.
    const bool limited = t > t_wc + 0.1;
    if (t > t_wc)
        t = t_wc;
    const double A_v = A_vc + b_s * t;
    if (!printing)
        return A_v;
    if (level >= 2) {
        Printf_OLI(list, "%sAnordnung von zusätzlichen Stegblechen", OLI_Line_Prefix);
        if (n_s != 1)
            Printf_OLI(list, " (nur ein Stegblech zulässig)");
        Printf_OLI(list, ":\n");
        // The indent lasts beyond this block and is taken back before the final return under the
        // same level condition. A return added in between would leave later output indented.
        Add_OLI_Para_Indent(0.3);
        if (limited)
            Printf_OLI(list,
                       "%sStegblechdicke t" OLI_SUB "s" OLI_RST " > t" OLI_SUB "wc" OLI_RST "  " SYM_ARROW "  t" OLI_SUB
                       "s" OLI_RST " = t" OLI_SUB "wc" OLI_RST " = %.1lf mm\n",
                       OLI_Line_Prefix, t_wc);
        Printf_OLI(list, "%sSchubfläche ohne Verstärkung A" OLI_SUB "v" OLI_RST "' = %.2lf cm²\n", OLI_Line_Prefix,
                   A_vc * 0.01);
        Printf_OLI(list,
                   "%sErhöhung der Schubfläche um " SYM_DELTA "A" OLI_SUB "v" OLI_RST " = b" OLI_SUB "s" OLI_RST "%st" OLI_SUB
                   "s" OLI_RST " = %.2lf cm²,  b" OLI_SUB "s" OLI_RST " = %.1lf mm,  t" OLI_SUB "s" OLI_RST " = %.1lf mm\n",
                   OLI_Line_Prefix, OLI_Times_Sign, b_s * t * 0.01, b_s, t);
    }
    if (level >= 1)
        Printf_OLI(list, "%sSchubfläche mit Verstärkung A" OLI_SUB "v" OLI_RST "%s = %.2lf cm²\n", OLI_Line_Prefix,
                   level >= 2 ? " = A" OLI_SUB "v" OLI_RST "'+" SYM_DELTA "A" OLI_SUB "v" OLI_RST : "", A_v * 0.01);
    if (level >= 2)
        Add_OLI_Para_Indent(-0.3);
    return A_v;
}

// Runs independent comparisons and collects failures in error, so one call reports all of them.
// Dimensions near 0 count as not given and skip the comparisons that need them. The marks switch
// also governs the message boxes and whether a failure reaches the return value.
int Check_Web_Plate(const Plate_Record* plate, double a_s, double t_wc, double d_c, const Material_Record* column,
                    double b_eff_t, double b_eff_c, double l_min, int marks, FILE* list, int messages, int print_all)
{
    const double t_s = plate->T, b_s = plate->B, l_s = plate->L;
    // A failed comparison is printed whenever there is a list, a passed one only with print_all.
    const auto shows = [&](bool failed) { return list != nullptr && (failed || print_all); };
    bool error = false;

    // 1. Thickness: a thinner plate is reported, never an error.
    double t;
    if (t_s > 0.1) {
        t = t_s;
        // The tolerance of 0.05 is half the last digit of a length printed with one decimal, so
        // differences that vanish in such a print do not fail.
        const bool thin = t_s < t_wc - 0.05;
        if (shows(thin)) {
            const Printed_Check c = Get_Printed_Check_GE(t_s, 1, t_wc, 1, thin);
            Printf_OLI(list, "%sStegblechdicke t" OLI_SUB "s" OLI_RST " = %.*lf mm %s Stegdicke t" OLI_SUB "wc" OLI_RST
                       " = %.*lf mm",
                       OLI_Line_Prefix, c.a_decimals, t_s, c.sign, c.b_decimals, t_wc);
            Print_Comparison_End(list, marks, thin, true);
        }
    } else {
        // A plate without its own thickness takes that of the web, and the slenderness limit below
        // is then built on it.
        t = t_wc;
        if (list != nullptr && print_all)
            Printf_OLI(list, "%sStegblechdicke t" OLI_SUB "s" OLI_RST " = Stegdicke t" OLI_SUB "wc" OLI_RST
                       " = %.1lf mm\n", OLI_Line_Prefix, t_wc);
    }

    // 2. Width against slenderness, 40 eps t.
    if (t > 0.1 && b_s > 0.1) {
        const double eps = static_cast<double>(Calc_Epsilon_235(column->Fy, 0.0, nullptr));
        // With eps = 1 and t = 8 the limit is 320: a width of 320.04 is no error, 320.1 is one.
        const double limit = 40.0 * eps * t;
        const bool wide = b_s > limit + 0.05;
        error = error || wide;
        if (shows(wide)) {
            const bool marked = b_s > limit + 0.001;
            const Printed_Check c = Get_Printed_Check_LE(b_s, 1, limit, 2, marked);
            Printf_OLI(list, "%sStegblechbreite b" OLI_SUB "s" OLI_RST " = %.*lf mm %s 40%s" SYM_EPS "%st" OLI_SUB "s"
                       OLI_RST " = %.*lf mm,  " SYM_EPS " = %.2lf",
                       OLI_Line_Prefix, c.a_decimals, b_s, c.sign, OLI_Times_Sign, OLI_Times_Sign, c.b_decimals, limit,
                       eps);
            Print_Comparison_End(list, marks, marked, print_all);
        }
        if (wide)
            WEB_PLATE_BOX(marks, messages, "Stegblechbreite > %.2lf mm (40*¥*Stegblechdicke)!", limit);
    }

    // 3. Width against the web depth between the welds or root radii.
    if (b_s > 0.1) {
        // A fillet weld with throat a_s has a leg of √2 a_s, and one leg is taken off at each end:
        // d_c = 200 and a_s = 5 leave 185.86.
        const double w = d_c - 2.0 * std::sqrt(2.0) * a_s;
        const bool with_weld = a_s > 0.001;
        const bool narrow = with_weld ? b_s < w - 0.05 : b_s < d_c - 0.05;
        error = error || narrow;
        // Chooses the wording for the list and the box alike. The plain d_c text remains only for
        // a failure without a weld when print_all is off; otherwise the formula with the weld term
        // is shown, even if that term is 0.
        const bool weld_line = with_weld || print_all;
        if (shows(narrow)) {
            const Printed_Check c = Get_Printed_Check_GE(b_s, 1, weld_line ? w : d_c, 1, narrow);
            if (weld_line)
                Printf_OLI(list, "%sStegblechbreite b" OLI_SUB "s" OLI_RST " = %.*lf mm %s d" OLI_SUB "c" OLI_RST
                           "-2%sa" OLI_SUB "s" OLI_RST "%s2" OLI_SUP "1/2" OLI_RST " = %.*lf mm",
                           OLI_Line_Prefix, c.a_decimals, b_s, c.sign, OLI_Times_Sign, OLI_Times_Sign, c.b_decimals, w);
            else
                Printf_OLI(list, "%sStegblechbreite b" OLI_SUB "s" OLI_RST " = %.*lf mm %s Stützensteghöhe zwischen "
                           "den Ausrundungen d" OLI_SUB "c" OLI_RST " = %.*lf mm",
                           OLI_Line_Prefix, c.a_decimals, b_s, c.sign, c.b_decimals, d_c);
            Print_Comparison_End(list, marks, narrow, print_all);
        }
        if (narrow && weld_line)
            WEB_PLATE_BOX(marks, messages, "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des "
                                           "Schweißnahtschenkels am Steg!");
        else if (narrow)
            WEB_PLATE_BOX(marks, messages, "Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!");
    }

    // 4. Length against the effective widths of the web in compression and tension.
    if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001) {
        // Effective widths of 180 and 160 need 340, so a plate of 339.9 fails while 339.96 is
        // within the tolerance.
        const double need = b_eff_c + b_eff_t;
        const bool short_plate = l_s < need - 0.05;
        error = error || short_plate;
        if (shows(short_plate)) {
            const Printed_Check c = Get_Printed_Check_GE(l_s, 1, need, 2, short_plate);
            Printf_OLI(list, "%sStegblechlänge l" OLI_SUB "s" OLI_RST " = %.*lf mm %s b" OLI_SUB "eff,c" OLI_RST "+b"
                       OLI_SUB "eff,t" OLI_RST " = %.*lf mm",
                       OLI_Line_Prefix, c.a_decimals, l_s, c.sign, c.b_decimals, need);
            Print_Comparison_End(list, marks, short_plate, print_all);
        }
        if (short_plate)
            WEB_PLATE_BOX(marks, messages,
                          "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!");
    }

    // 5. Length against the minimum length.
    if (l_min > 0.1 && l_s > 0.1) {
        const bool short_plate = l_s < l_min - 0.05;
        error = error || short_plate;
        if (shows(short_plate)) {
            const Printed_Check c = Get_Printed_Check_GE(l_s, 1, l_min, 2, short_plate);
            Printf_OLI(list, "%sStegblechlänge l" OLI_SUB "s" OLI_RST " = %.*lf mm %s min l" OLI_SUB "s" OLI_RST
                       " = %.*lf mm",
                       OLI_Line_Prefix, c.a_decimals, l_s, c.sign, c.b_decimals, l_min);
            // This line ends itself instead of through Print_Comparison_End, because a failure is
            // told by a sentence and not by a mark.
            if (marks && short_plate)
                Printf_OLI(list, ", Stegblech wird nicht berücksichtigt.");
            else if (marks)
                Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
            Printf_OLI(list, "\n");
        }
        if (short_plate)
            WEB_PLATE_BOX(marks, messages, "Stegblechlänge < Trägerhöhe!");
    }

    // 6. The plate's steel must be at least as strong as the column's.
    if (plate->Material.Fy < column->Fy - 0.1 || plate->Material.Fu < column->Fu - 0.1) {
        // Falling short in either Fy or Fu by more than 0.1 is enough. Nothing is printed on a
        // pass, so the line needs no print_all.
        error = true;
        if (list != nullptr) {
            Printf_OLI(list, "%sDie Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des "
                       "Stützenprofils", OLI_Line_Prefix);
            Print_Comparison_End(list, marks, true, false);
        }
        WEB_PLATE_BOX(marks, messages,
                      "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils!");
    }

    // 7. Without marks the check only warns.
    if (marks)
        return error ? 1 : 0;
    // Failures found above still get this one summary line, while the caller receives 0 and goes
    // on as if the plate had passed.
    if (error && list != nullptr)
        Printf_OLI(list, "%sAbmessungen des Stegblechs überprüfen %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 0;
}

// Returns 1 when the length is too short or the input unusable, otherwise 0. F_Rd = 200000 N, t =
// 10, f_y = 235 and gamma_M0 = 1 give a shear strength of 135.7 and 73.7 mm; r = 12 raises the
// minimum to 85.7 mm.
int Check_Shear_Transfer_Length(int stiffener, const Plate_Record* plate, double r, double t, double F_Rd,
                                double f_y, double gamma_M0, const char* index, FILE* list, int level)
{
    // These values end up in denominators. Near 0 the check counts as failed, and nothing is
    // printed.
    if (t < 0.001 || f_y < 0.001 || gamma_M0 < 0.001)
        return 1;
    // Selects the index in the printed symbols only; the calculation is the same for both kinds.
    const char* sub = stiffener ? "st" : "R";
    const double tau_Rd = Calc_Shear_Design_Strength(f_y, gamma_M0);
    const double l_min = 0.5 * F_Rd / (t * tau_Rd) + r;
    const double length = plate->L;
    const bool too_short = l_min > length + 0.001;
    // The verdict stands before any printing, so list and level cannot change it.
    if (list == nullptr)
        return too_short ? 1 : 0;
    // The index goes into %s below, which needs a valid string.
    if (index == nullptr)
        index = "";
    Printf_OLI(list, "%sl" OLI_SUB "%s,min" OLI_RST, OLI_Line_Prefix, sub);
    if (level >= 1)
        Printf_OLI(list, " = 0.5%sF" OLI_SUB "Rd" OLI_RST " / (t" OLI_SUB "%s" OLI_RST "%s" SYM_TAU OLI_SUB "Rd" OLI_RST ")",
                   OLI_Times_Sign, index, OLI_Times_Sign);
    // A radius of 0.1 or less is left out of the printed formula and of the values listed below
    // it, although l_min still contains it.
    if (r > 0.1)
        Printf_OLI(list, " + r" OLI_SUB "%s" OLI_RST, sub);
    const Printed_Check c = Get_Printed_Check_LE(l_min, 1, length, 1, too_short);
    Printf_OLI(list, " = %.*lf mm  %s  %.*lf mm = l" OLI_SUB "%s" OLI_RST, c.a_decimals, l_min, c.sign, c.b_decimals,
               length, sub);
    Printf_OLI(list, "  %s\n", too_short ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok());
    if (level >= 1) {
        Printf_OLI(list, "%smit " SYM_TAU OLI_SUB "Rd" OLI_RST " = f" OLI_SUB "y%s" OLI_RST "/(3" OLI_SUP "1/2" OLI_RST
                   "%s" SYM_GAMMA OLI_SUB "M0" OLI_RST ") = %.1lf N/mm²",
                   OLI_Line_Prefix, index, OLI_Times_Sign, tau_Rd);
        // Level 1 adds the force in kN to the strength; higher levels list the thickness and
        // radius instead.
        if (level == 1) {
            Printf_OLI(list, ",  F" OLI_SUB "Rd" OLI_RST " = %.1lf kN", F_Rd * 0.001);
        } else {
            Printf_OLI(list, ",  t" OLI_SUB "%s" OLI_RST " = %.1lf mm", index, t);
            if (r > 0.1)
                Printf_OLI(list, ",  r" OLI_SUB "%s" OLI_RST " = %.1lf mm", sub, r);
        }
        Printf_OLI(list, "\n");
    }
    return too_short ? 1 : 0;
}
