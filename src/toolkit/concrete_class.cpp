// Concrete class tables (old DIN 1045, DIN 1045-1 / EN 1992-1-1 and ÖNORM B 4700 rows) and the
// class parameter rules of the four rule sets; pure functions of their arguments.
#include "toolkit/concrete_class.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Answers questions about a concrete class, such as strength, moduli, strains and curve
// parameters, from a class index, a rule code, f_ck and the density rho. The index picks the
// source: old classes first, then the table rows, then the free class, which searches the table by
// f_ck. The rule code decides whether a value is read or computed; under EC2 rules the moduli and
// strains follow from f_ck and rho and leave the index aside. The strain functions return the peak
// strain and hand out the ultimate strain through a pointer, both in per mille and negative in
// compression.
struct Old_Class_Row {
    const char *name;
    double beta_WN;
    double beta_R;
    double E_b;
    double f_ck_new;   // equivalent f_ck under the semi-probabilistic rules
};

// Strengths must rise from row to row, because Get_Old_Class_Index stops at the first one large
// enough.
const Old_Class_Row Old_Classes[CONCRETE_OLD_CLASSES] = {
    {" B15", 15, 10.5, 26000, 12},
    {" B25", 25, 17.5, 30000, 20},
    {" B35", 35, 23, 34000, 28},
    {" B45", 45, 27, 37000, 33},
    {" B55", 55, 30, 39000, 36},
};

// eps_c2u also serves as the ultimate strain that goes with eps_c3, which has no ultimate column
// of its own.
struct Class_Row {
    const char *name;
    double f_ck, E, eps_c1, eps_c1u, eps_c2, eps_c2u, eps_c3, n, f_ctm;
};

// DIN 1045-1 Table 9 (the first 15 rows) and the ÖNORM B 4700 classes.
const Class_Row Rows[CONCRETE_TABLE_ROWS] = {
    {" C12/15", 12, 21800, -1.8, -3.5, -2.0, -3.5, -1.35, 2.0, 1.6},
    {" C16/20", 16, 23400, -1.9, -3.5, -2.0, -3.5, -1.35, 2.0, 1.9},
    {" C20/25", 20, 24900, -2.1, -3.5, -2.0, -3.5, -1.35, 2.0, 2.2},
    {" C25/30", 25, 26700, -2.2, -3.5, -2.0, -3.5, -1.35, 2.0, 2.6},
    {" C30/37", 30, 28300, -2.3, -3.5, -2.0, -3.5, -1.35, 2.0, 2.9},
    {" C35/45", 35, 29900, -2.4, -3.5, -2.0, -3.5, -1.35, 2.0, 3.2},
    {" C40/50", 40, 31400, -2.5, -3.5, -2.0, -3.5, -1.35, 2.0, 3.5},
    {" C45/55", 45, 32800, -2.55, -3.5, -2.0, -3.5, -1.35, 2.0, 3.8},
    {" C50/60", 50, 34300, -2.6, -3.5, -2.0, -3.5, -1.35, 2.0, 4.1},
    {" C55/67", 55, 35700, -2.65, -3.4, -2.03, -3.1, -1.35, 2.0, 4.2},
    {" C60/75", 60, 37000, -2.7, -3.3, -2.06, -2.7, -1.4, 1.9, 4.4},
    {" C70/85", 70, 39700, -2.8, -3.2, -2.1, -2.5, -1.5, 1.8, 4.6},
    {" C80/95", 80, 42300, -2.9, -3.1, -2.14, -2.4, -1.6, 1.7, 4.8},
    {" C90/105", 90, 43800, -2.95, -3.0, -2.17, -2.3, -1.65, 1.6, 5.0},
    {" C100/115", 100, 45200, -3.0, -3.0, -2.2, -2.2, -1.7, 1.55, 5.2},
    {" Ö-B15", 11.3, 26000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 1.6},
    {" Ö-B20", 15, 27500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 1.9},
    {" Ö-B25", 18.8, 29000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.2},
    {" Ö-B30", 22.5, 30500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.6},
    {" Ö-C30/37", 27.8, 32000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.9},
    {" Ö-B40", 30, 32500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.0},
    {" Ö-C35/45", 33.8, 34000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.3},
    {" Ö-B50", 37.5, 35000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.5},
    {" Ö-C45/55", 41.3, 36000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.8},
    {" Ö-B60", 45, 37000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 4.1},
};

// Design shear stress τ_d of the ÖNORM rows 15..24.
const double Onorm_Tau_d[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

const char *const Lightweight_Names[CONCRETE_LIGHTWEIGHT_NAMES] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38",
    " LC40/44", " LC45/50", " LC50/55", " LC55/60", " LC60/66"};

// The rows searched by strength; row 24 (Ö-B60) has the strength of row 7 and is never found.
constexpr int Searched_Rows = 24;

// A negative code stands for the EC2 rules, so this has to run before a code is compared. A mapped
// code passes through unchanged, so nested calls may map it again.
int Rule_Code(int code) { return code < 0 ? CONCRETE_RULES_EC2 : code; }
bool Is_Old_Class(int index) { return index >= 0 && index < CONCRETE_OLD_CLASSES; }
// The row is the index less CONCRETE_OLD_CLASSES: index 5 is C12/15 and index 20 is Ö-B15.
bool Is_Table_Class(int index) { return index >= CONCRETE_OLD_CLASSES && index < CONCRETE_FREE_CLASS; }

// Lightweight concrete (EN 1992-1-1 11.1): oven-dry density at most 2000 kg/m³.
bool Is_Lightweight(double rho) { return rho < 2001; }
// The moduli apply this factor without testing for lightweight concrete: rho = 2200 gives 1 and
// leaves them as they are, 1650 gives 0.5625.
double Eta_E(double rho) { return (rho / 2200) * (rho / 2200); }           // 11.3.2(1)
double Eta_1(double rho) { return 0.4 + 0.00027272727272727274 * rho; }   // 11.3.1(1): 0.4 + 0.6 ρ/2200

// Mean strength used by the moduli: f_ck + 8 (Table 3.1), an f_ck below 12 as it stands.
double Modulus_Fcm(double f_ck) { return f_ck < 12 ? f_ck : f_ck + 8; }

double Pow4(double x) { return x * x * x * x; }

// Row of a class: the table row itself, for a free class the row of equal or next strength.
int Class_Row_Of(int index, double f_ck)
{
    if (Is_Table_Class(index)) return index - CONCRETE_OLD_CLASSES;
    if (index >= CONCRETE_FREE_CLASS) {
        // A free f_ck of 32 equals no row and lands on C35/45.
        const int row = Find_Concrete_Row_By_Fck(f_ck);
        // Searched_Rows means "not found" and must not be used as a row: Rows[24] exists, but it
        // is Ö-B60.
        if (row < Searched_Rows) return row;
    }
    // Old classes and free strengths beyond the table have no row; the callers then keep their
    // default values.
    return -1;
}

// The index must be an old class, which the callers test first. B25 gives 0.25 times the cube root
// of 625, about 2.14.
double Old_Fctm(int index) { return 0.25 * std::cbrt(Old_Classes[index].beta_WN * Old_Classes[index].beta_WN); }

// EN 1992-1-1 Table 3.1: 0.30 f_ck^(2/3) for the normal strengths, 2.12 ln(1 + f_cm/10) above.
double General_Fctm(double f_ck)
{
    // With the limit just under 55, C55/67 already takes the logarithm: 50 gives about 4.07 here,
    // 55 about 4.21 below.
    if (f_ck < 54.9) return 0.30 * std::cbrt(f_ck * f_ck);
    return 2.12 * std::log(1 + (f_ck + 8) / 10);
}

// Codes 1, 3 and other: the strains of the class's row, or of the row found for a free class.
double Row_Strains(int index, double f_ck, double eps, double eps_u, double Class_Row::*field,
                   double Class_Row::*field_u, double *out)
{
    // The member pointers choose the two table columns to read; without a row the defaults passed
    // in eps and eps_u go out unchanged.
    const int row = Class_Row_Of(index, f_ck);
    if (row >= 0) {
        eps = Rows[row].*field;
        eps_u = Rows[row].*field_u;
    }
    *out = eps_u;
    return eps;
}

// The peak strain e of an EN 1992-1-1 law with its ultimate strain, both as compression:
// ε_cu2 = ε_cu3 = 3.5 ‰, above C50/60 2.6 + 35 ((90 − f_ck)/100)^4 (Table 3.1); lightweight
// concrete η_1 times that (Table 11.3.1); never below e.
double EC2_Strain_Pair(double e, double f_ck, double rho, double *out)
{
    // Worked on as positive amounts, so that max compares magnitudes; the signs turn on the way
    // out. An f_ck of 70 gives 2.6 + 35 * 0.2^4 = 2.656.
    double eu = f_ck > 50 ? 2.6 + 35 * Pow4((90 - f_ck) / 100) : 3.5;
    if (Is_Lightweight(rho)) eu *= Eta_1(rho);
    // Matters for strong lightweight concrete: f_ck 80 with rho 1650 gives 2.6035 * 0.85 = 2.21,
    // which is raised to the peak strain of about 2.52 so that the curve does not end before its
    // peak.
    eu = std::max(eu, e);
    *out = -eu;
    return -e;
}

} // namespace

// B25 yields 20 under the new rules and 25 under the old ones. The free class yields 0, as its
// strength is not stored here, and so do the table classes under the old rules.
double Get_Concrete_Class_Fck(int new_rules, int index)
{
    if (new_rules) {
        if (Is_Old_Class(index)) return Old_Classes[index].f_ck_new;
        if (Is_Table_Class(index)) return Rows[index - CONCRETE_OLD_CLASSES].f_ck;
        return 0;
    }
    return Is_Old_Class(index) ? Old_Classes[index].beta_WN : 0;
}

int Get_Old_Class_Index(double beta)
{
    for (int i = 0; i < 4; ++i)
        if (std::fabs(beta - Old_Classes[i].beta_WN) < 0.001) return i;
    // Otherwise the next stronger class, with 0.1 of tolerance: 30 gives B35, 25.05 still B25.
    // What exceeds 45.1 ends at B55, even above 55.
    for (int i = 0; i < 4; ++i)
        if (beta < Old_Classes[i].beta_WN + 0.1) return i;
    return 4;
}

int Find_Concrete_Row_By_Fck(double f_ck)
{
    // Equal strength has to be tried over all searched rows first, because the ÖNORM rows start
    // again at low strengths: 18.8 finds Ö-B25 here, whereas the search below would stop at
    // C20/25.
    for (int row = 0; row < Searched_Rows; ++row)
        if (std::fabs(f_ck - Rows[row].f_ck) < 0.001) return row;
    // The first 15 rows rise up to 100, so this pass ends within them or finds nothing; 17 gives
    // C20/25, and from 100.1 on the result is Searched_Rows.
    for (int row = 0; row < Searched_Rows; ++row)
        if (f_ck < Rows[row].f_ck + 0.1) return row;
    return Searched_Rows;
}

double Get_Concrete_Tau_d(int index, double f_ck)
{
    // Indices 20 to 29 are the ÖNORM rows 15 to 24 shifted by the five old classes. Other classes
    // use the formula, where an f_ck of 27 gives 0.27.
    if (index >= 20 && index <= 29) return Onorm_Tau_d[index - 20];
    return 0.09 * std::cbrt(f_ck);
}

double Get_Concrete_Fcm(int code, double f_ck, double rho)
{
    code = Rule_Code(code);
    // Comes before the rule sets are told apart, so it holds for all of them.
    if (f_ck < 12) return f_ck;
    if (code == CONCRETE_RULES_DIN1045_88) return f_ck + 5;
    // EN 1992-1-1 Table 11.3.1: f_lcm of LC12/13 is 17, of LC16/18 22, then f_lck + 8.
    if (code == CONCRETE_RULES_EC2 && Is_Lightweight(rho) && f_ck < 20)
        return f_ck + 5 + (f_ck - 12) * (0.125 + 0.03125 * (f_ck - 12));
    // The lightweight formula joins this one without a jump: at f_ck = 20 its addition would be 5
    // + 8 * 0.375 = 8.
    return f_ck + 8;
}

// Ratio of secant to tangent modulus. Under DIN 1045-1 it grows with strength, from 0.864 at f_cm
// = 28 to the cap of 1 at 88.
double Get_Concrete_Alpha_i(int code, double f_cm)
{
    code = Rule_Code(code);
    if (code == CONCRETE_RULES_DIN1045_1) return std::clamp(0.8 + f_cm / 440, 0.8, 1.0);  // DIN 1045-1 (9.1.3)
    if (code == CONCRETE_RULES_EC2) return 0.9523809523809523;                              // E_cm = E_c / 1.05
    return 1;
}

double Get_Concrete_E_Secant(int code, int index, double f_ck, double rho, double *tangent)
{
    code = Rule_Code(code);
    // Not Get_Concrete_Fcm: the moduli take f_ck + 8 without the special additions for the old
    // rules or for light classes.
    const double f_cm = Modulus_Fcm(f_ck);
    double E = 0, E_t = 0;
    if (code == CONCRETE_RULES_DIN1045_88) {
        // A class without an old row leaves both moduli at 0.
        if (Is_Old_Class(index)) E = E_t = Old_Classes[index].E_b;
    } else if (code == CONCRETE_RULES_ONORM) {
        if (Is_Old_Class(index)) E = Old_Classes[index].E_b;
        else if (Is_Table_Class(index)) E = Rows[index - CONCRETE_OLD_CLASSES].E;
        else E = 22000 * std::pow(f_cm / 10, 0.3);
        E_t = E;
    } else if (code == CONCRETE_RULES_DIN1045_1) {
        E_t = 9500 * Eta_E(rho) * std::cbrt(f_cm);                // E_c0m, DIN 1045-1 (9.1.3)
        // For f_ck = 20 and rho = 2200 the tangent modulus is about 28850 and the secant modulus
        // 0.8636 times that, about 24910, close to the 24900 in the table.
        E = Get_Concrete_Alpha_i(code, f_cm) * E_t;
    } else if (code == CONCRETE_RULES_EC2) {
        E = 22000 * Eta_E(rho) * std::pow(f_cm / 10, 0.3);        // Table 3.1, E_lcm = η_E E_cm (11.3.2)
        E_t = 1.05 * E;                                           // E_c = 1.05 E_cm, 3.1.5(1)
    } else {
        E = E_t = 9500 * Eta_E(rho) * std::cbrt(f_cm);
    }
    if (tangent) *tangent = E_t;
    return E;
}

double Get_Concrete_E_Tangent(int code, int index, double f_ck, double rho)
{
    code = Rule_Code(code);
    // These two rule sets have one modulus for both purposes, so the secant function supplies it.
    if (code == CONCRETE_RULES_DIN1045_88 || code == CONCRETE_RULES_ONORM)
        return Get_Concrete_E_Secant(code, index, f_ck, rho, nullptr);
    const double f_cm = Modulus_Fcm(f_ck);
    // 23100 is 1.05 * 22000; it must change together with the two factors in
    // Get_Concrete_E_Secant, or the two functions disagree on the tangent.
    if (code == CONCRETE_RULES_EC2) return 23100 * Eta_E(rho) * std::pow(f_cm / 10, 0.3);
    return 9500 * Eta_E(rho) * std::cbrt(f_cm);
}

double Get_Concrete_Fctm(int code, int index, double f_ck, double rho, double given)
{
    code = Rule_Code(code);
    double f_ctm;
    // The one place where given counts: old rules with a class that has no old row.
    if (code == CONCRETE_RULES_DIN1045_88)
        f_ctm = Is_Old_Class(index) ? Old_Fctm(index) : given;
    else if (code == CONCRETE_RULES_ONORM && Is_Old_Class(index))
        f_ctm = Old_Fctm(index);
    else if (code == CONCRETE_RULES_ONORM && Is_Table_Class(index))
        f_ctm = Rows[index - CONCRETE_OLD_CLASSES].f_ctm;
    else
        f_ctm = General_Fctm(f_ck);
    if (Is_Lightweight(rho)) f_ctm *= Eta_1(rho);   // f_lctm = η_1 f_ctm, 11.3.1(3)
    return f_ctm;
}

double Get_Concrete_Fctm_Scaled(int code, int index, double f_ck, double rho, double given)
{
    return 1.575 * Get_Concrete_Fctm(code, index, f_ck, rho, given);
}

double Get_Concrete_Exponent_n(int code, int index, double f_ck)
{
    code = Rule_Code(code);
    if (code == CONCRETE_RULES_DIN1045_88) return 2.0;
    // Computed from f_ck even for a table class, so C70/85 gets 1.4 + 23.4 * 0.2^4 = 1.437 and not
    // the 1.8 of its row.
    if (code == CONCRETE_RULES_EC2)
        return f_ck > 50 ? 1.4 + 23.4 * Pow4((90 - f_ck) / 100) : 2.0;   // Table 3.1
    const int row = Class_Row_Of(index, f_ck);
    return row >= 0 ? Rows[row].n : 2.0;
}

double Get_Concrete_Eps_c2(int code, int index, double f_ck, double rho, double *eps_c2u)
{
    code = Rule_Code(code);
    double u = 0;
    // A caller that does not want the ultimate strain passes null; the local then takes the value,
    // and the branches below can write without testing.
    double *out = eps_c2u ? eps_c2u : &u;
    if (code == CONCRETE_RULES_DIN1045_88) {
        *out = -3.5;
        return -2.0;
    }
    if (code == CONCRETE_RULES_EC2) {
        // Table 3.1: ε_c2 = 2.0 + 0.085 (f_ck − 50)^0.53; it stops at 2.6, the value of C90/105
        // and of C100/115 in the German annex.
        double e = 2.0;
        if (f_ck > 50) {
            const double d = 0.085 * std::pow(f_ck - 50, 0.53);
            // At f_ck = 90 the addition is about 0.6005, so the cap takes hold just there.
            e = d > 0.6000000000000001 ? 2.6 : 2.0 + d;
        }
        return EC2_Strain_Pair(e, f_ck, rho, out);
    }
    const double e = Row_Strains(index, f_ck, -2.0, -3.5, &Class_Row::eps_c2, &Class_Row::eps_c2u, out);
    // Both values are negative, so max picks the one nearer zero: at rho = 1650 a limit of -3.5
    // shrinks to -2.975, while the -2.5 of C70/85 stays.
    if (Is_Lightweight(rho)) *out = std::max(*out, -3.5 * Eta_1(rho));
    return e;
}

double Get_Concrete_Eps_c3(int code, int index, double f_ck, double rho, double *eps_c3u)
{
    code = Rule_Code(code);
    double u = 0;
    double *out = eps_c3u ? eps_c3u : &u;
    if (code == CONCRETE_RULES_DIN1045_88) {
        *out = -3.5;
        return -1.35;
    }
    if (code == CONCRETE_RULES_EC2) {
        // Table 3.1: ε_c3 = 1.75 + 0.55 (f_ck − 50)/40, ε_cu3 = ε_cu2.
        double e = 1.75;
        if (f_ck > 50) {
            // 0.01375 is 0.55 / 40: an f_ck of 70 gives 1.75 + 0.275 = 2.025. The cap of 2.4 is
            // reached at about 97.3.
            const double d = 0.01375 * (f_ck - 50);
            e = d > 0.6499999999999999 ? 2.4 : 1.75 + d;
        }
        return EC2_Strain_Pair(e, f_ck, rho, out);
    }
    double e;
    // Old classes have no row, and the default of -2.0 passed below would replace the -1.35 they
    // need.
    if (Is_Old_Class(index)) {
        e = -1.35;
        *out = -3.5;
    } else {
        e = Row_Strains(index, f_ck, -2.0, -3.5, &Class_Row::eps_c3, &Class_Row::eps_c2u, out);
    }
    if (Is_Lightweight(rho)) *out = std::max(*out, -3.5 * Eta_1(rho));
    return e;
}

double Get_Concrete_Eps_c1(int code, int index, double f_ck, double rho, double *eps_c1u)
{
    code = Rule_Code(code);
    double u = 0;
    double *out = eps_c1u ? eps_c1u : &u;
    if (code == CONCRETE_RULES_DIN1045_88) {
        *out = -3.5;
        return -2.0;
    }
    // Tested ahead of the EC2 branch, so it serves every rule set but the old one. With EC2 rules,
    // f_ck = 20 and rho = 1650, f is 28 and E about 16850, which gives -1.66 for both strains.
    if (Is_Lightweight(rho)) {
        // ε_lc1 = f_lcm / E_lcm with the class's secant modulus (Table 11.3.1), ε_lcu1 = ε_lc1.
        const double f = Get_Concrete_Fcm(code, f_ck, rho);
        const double E = Get_Concrete_E_Secant(code, index, f_ck, rho, nullptr);
        *out = -1000 * f / E;
        return *out;
    }
    if (code == CONCRETE_RULES_EC2) {
        // Table 3.1: ε_c1 = 0.7 f_cm^0.31 ≤ 2.8; ε_cu1 = 3.5, from C50/60 on 2.8 + 27 ((98 − f_cm)/100)^4.
        const double f_cm = Modulus_Fcm(f_ck);
        double e = 0.7 * std::pow(f_cm, 0.31);
        double eu;
        if (e > 2.8 && f_ck <= 50) {
            *out = -3.5;
            return -2.8;
        }
        if (e > 2.8) e = 2.8;
        // An f_ck of exactly 50 still takes 3.5; 70 has f_cm = 78 and gives 2.8 + 27 * 0.2^4 =
        // 2.843.
        eu = f_ck <= 50 ? 3.5 : 2.8 + 27 * Pow4((98 - f_cm) / 100);
        eu = std::max(eu, e);
        *out = -eu;
        return -e;
    }
    return Row_Strains(index, f_ck, -2.0, -3.5, &Class_Row::eps_c1, &Class_Row::eps_c1u, out);
}

// Expects the secant modulus in E and turns it into the tangent modulus; f_cm must not be 0.
double Get_Concrete_Sargin_K(int code, double f_cm, double E, double eps_c1)
{
    code = Rule_Code(code);
    double E_prime = E, lower = 1;
    if (code == CONCRETE_RULES_DIN1045_1) {
        const double alpha_i = f_cm < 0 ? 0.8 : Get_Concrete_Alpha_i(code, f_cm);
        E_prime = E / alpha_i;
        lower = 1 / alpha_i;
    } else if (code == CONCRETE_RULES_EC2) {
        E_prime = 1.05 * E;   // k = 1.05 E_cm |ε_c1| / f_cm, 3.1.5(1)
        lower = 1.05;
    }
    // eps_c1 is negative and in per mille, hence the factor -0.001. The lower bound is the ratio
    // of the two moduli, so the initial slope does not fall below the tangent modulus over the
    // secant modulus. EC2 with f_cm = 28, E = 29962 and eps_c1 = -1.967 gives about 2.21.
    return std::max(lower, -0.001 * eps_c1 * E_prime / f_cm);
}

double Select_Concrete_Constant(int a, int b)
{
    // b counts only when a is not 0.
    if (a == 0) return 2.6749687014126984;
    return b ? 2.5 : 3.0;
}

const char *Get_Concrete_Class_Name(int index)
{
    // One buffer for all calls: the next call overwrites the name, so copy it before asking for
    // another. An unknown index gives an empty string, not null.
    static char name[24];
    const char *text = "";
    if (Is_Old_Class(index)) text = Old_Classes[index].name;
    else if (Is_Table_Class(index)) text = Rows[index - CONCRETE_OLD_CLASSES].name;
    else if (index == CONCRETE_FREE_CLASS) text = "frei";
    std::snprintf(name, sizeof name, "%s", text);
    return name;
}

double Get_Old_Class_Beta_R(int index) { return Is_Old_Class(index) ? Old_Classes[index].beta_R : 0; }
double Get_Old_Class_E(int index) { return Is_Old_Class(index) ? Old_Classes[index].E_b : 0; }

const char *Get_Lightweight_Class_Name(int index)
{
    // Counts from the same offset as the table classes, so index 5 is LC12/13 and 15 is LC60/66;
    // outside that range the result is null, which callers have to test.
    const int row = index - CONCRETE_OLD_CLASSES;
    return row >= 0 && row < CONCRETE_LIGHTWEIGHT_NAMES ? Lightweight_Names[row] : nullptr;
}
