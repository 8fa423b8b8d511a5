// Free material definitions: class tables of DIN 1045-1 and the old DIN 1045 (7.88), the start
// values and derived values of a free concrete and steel, and their records in the versioned data
// file.
#include "toolkit/free_material.h"

#include "base/quoted.h"
#include "base/basic_tools.h"
#include "base/numeric.h"
#include "toolkit/vdf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
// One row per strength class. lightweight_name is null from C70/85 on, so a row may be used for
// lightweight concrete only below LIGHTWEIGHT_CLASS_COUNT. The rows must stay in ascending f_ck,
// because Interpolate_Free_Concrete_Eps_c1 searches them in that order.
struct Free_Concrete_Class {
    const char *name;
    const char *lightweight_name;
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// DIN 1045-1 Table 9 (normal) and 10 (lightweight names), kN/m² and signed strains.
const Free_Concrete_Class Concrete_Classes[FREE_CONCRETE_CLASS_COUNT] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", nullptr, 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", nullptr, 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", nullptr, 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", nullptr, 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55}};

// Values in the field order of Old_Concrete_Record: name, β_WN, β_R, three shear stresses, two
// bond zone values, E_b, in kN/m². The initialisers are positional, so a change to the struct's
// order must be repeated here.
const Old_Concrete_Record Old_Concrete_Classes[OLD_CONCRETE_CLASS_COUNT] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000}};

struct Old_Rebar_Steel {
    const char *name;
    double beta_S, beta_Z, factor, E_s;
};

// The last two rows carry the same value for β_S and β_Z, so a free steel made from them gets f_tk
// = f_yk, without hardening.
const Old_Rebar_Steel Old_Rebar_Steels[OLD_REBAR_STEEL_COUNT] = {
    {"BSt 220/340", 220000, 340000, 1.01, 210000000},
    {"BSt 420 S", 420000, 420000, 1.3, 210000000},
    {"BSt 500 S", 500000, 500000, 1.4, 210000000}};

const char *const Old_Standard_Name = "DIN 1045 (7.88)";
const int Old_Default_Concrete = 1;   // B25
const int Old_Default_Steel = 2;      // BSt 500 S
// Multiplied by ρ² this gives η_E = (ρ/2200)²; a density of 1600 gives about 0.529.
const double Inverse_Normal_Density_Squared = 2.0661157024793388e-07;   // 1/2200²
const double Spare_Value = 0.0;

// f_cm = f_ck + 8 MN/m² (DIN 1045-1 Table 9), f_ck in kN/m².
double Mean_Strength_MN(double f_ck) { return 0.001 * f_ck + 8.0; }

// α_i = 0.8 + 0.2 f_cm/88 ≤ 1.0 (DIN 1045-1 9.1.3): the reduction of the tangent modulus to E_cm.
double Modulus_Reduction(double f_ck)
{
    // 0.2 f_cm/88 is written as f_cm/440. C30/37 has f_cm = 38, so the ratio is 0.0864 and the
    // factor 0.886; C80/95 reaches f_cm = 88, and from there on the factor is 1.0.
    double ratio = Mean_Strength_MN(f_ck) / 440.0;
    return ratio >= 0.19999999999999996 ? 1.0 : 0.8 + ratio;
}

// An index below the table gives row 0 and one beyond it the last row, so lookups through this
// function stay inside the table.
int Clamp_Index(int index, int count) { return std::clamp(index, 0, count - 1); }

// Structure version before the record's fields: a name that begins with a digit is the version
// line of a file that has one; else the record predates versions and counts as version 0.
// 0 when the version is on the stack (to be ended by End_VDF_Struct_Read), else 1.
int Begin_Record_Read(char *name, size_t capacity, double program_version)
{
    // The position is kept because the first text read may turn out to be the version line, which
    // then has to be read again as a version.
    long start = Tell_VDF_Read();
    if (Read_VDF_Value(name, 't', Get_VDF_Struct_Version(), 0.0, capacity))
        return 1;
    if (name[0] < '0' || name[0] > '9') {
        // The push needs a free place on the stack. Version 0 is pushed for an old record too, so
        // that the callers can end both kinds of record with the same End_VDF_Struct_Read.
        if (VDF_Version_Stack.depth >= VDF_STACK_SIZE - 1)
            return 1;
        ++VDF_Version_Stack.depth;
        Set_VDF_Struct_Version(0.0);
        return 0;
    }
    // The depth is saved so that a failed seek or version read leaves the stack as it was found;
    // the callers do not end a record whose start failed.
    int depth = VDF_Version_Stack.depth;
    if (Seek_VDF_Read(start) || Read_VDF_Struct_Version(program_version) != 0) {
        VDF_Version_Stack.depth = depth;
        return 1;
    }
    // The version line is consumed now, so this second read fetches the real name. If it fails,
    // the version just pushed is ended here, because the caller returns at once on 1.
    if (Read_VDF_Value(name, 't', Get_VDF_Struct_Version(), 0.0, capacity)) {
        End_VDF_Struct_Read();
        return 1;
    }
    return 0;
}

// Fields present since the record's first version.
int Read_Double(double *value) { return Read_VDF_Value(value, 'd', 0.0, 0.0, 0); }
int Read_Int(int *value) { return Read_VDF_Value(value, 'i', 0.0, 0.0, 0); }

// Writes the values in the order given and stops at the first failure. That order is the file
// layout, so it has to match the order of the reads.
int Write_Doubles(std::initializer_list<const double *> values)
{
    for (const double *v : values)
        if (Write_VDF_Value(v, 'd'))
            return 1;
    return 0;
}

// The stored name holds at most 55 characters: a longer one from the file is cut there.
int Read_Name(char *name, double program_version)
{
    // The text is read into a buffer of its own, so a failed start leaves the record's old name
    // untouched.
    char text[VDF_TEXT_SIZE];
    if (Begin_Record_Read(text, sizeof text, program_version))
        return 1;
    Copy_String_Trimmed(text, name, FREE_MATERIAL_NAME_SIZE, 0);
    return 0;
}
}

// Fills a record from a class row. The density argument counts for lightweight concrete alone;
// normal concrete gets 2200 whatever is passed. Flag and density are stored before the index
// check, so an index outside the table still changes these two fields and leaves the rest as they
// were.
void Init_Free_Concrete(Free_Concrete_Record *record, int index, int lightweight, double density)
{
    record->lightweight = lightweight;
    record->density = lightweight ? density : NORMAL_CONCRETE_DENSITY;
    // The lower limit for lightweight concrete also keeps the null names of the higher rows away
    // from the formatted copy below.
    int classes = lightweight ? LIGHTWEIGHT_CLASS_COUNT : FREE_CONCRETE_CLASS_COUNT;
    if (index < 0 || index >= classes)
        return;
    const Free_Concrete_Class &c = Concrete_Classes[index];
    std::snprintf(record->name, sizeof record->name, "%s", lightweight ? c.lightweight_name : c.name);
    record->f_ck = c.f_ck;
    record->alpha = lightweight ? 0.8 : 0.85;
    record->eps_c2 = c.eps_c2;
    record->eps_c2u = c.eps_c2u;
    record->n = c.n;
    record->auto_modulus = 1;
    // E_cm is the tangent modulus times the reduction factor: for C30/37, 31.94 million kN/m²
    // times 0.886 gives about 28.31 million.
    double E_c0m = Get_Free_Concrete_E_C0m(c.f_ck);
    double E_cm = Modulus_Reduction(c.f_ck) * E_c0m;
    if (lightweight) {
        // DIN 1045-1 Table 10: ε_lc1 from f_lcm and E_lc0m; E_lcm scaled by η_E = (ρ/2200)².
        record->eps_c1 = record->eps_c1u = Calc_Neg_Product_Ratio(1.2, c.f_ck + 8000.0, E_c0m);
        // The density enters squared: at 1600 kg/m³ the 28.31 million of f_ck = 30000 falls to
        // about 14.97 million kN/m².
        record->E_cm = density * density * Inverse_Normal_Density_Squared * E_cm;
    } else {
        record->eps_c1 = c.eps_c1;
        record->eps_c1u = c.eps_c1u;
        record->E_cm = E_cm;
    }
}

// The whole name is copied: a copy that cut it would change the name of a restored record.
void Copy_Free_Concrete(Free_Concrete_Record *destination, const Free_Concrete_Record *source)
{
    // Source and destination must not be the same buffer in the formatted copy below, which is
    // undefined for overlapping strings.
    if (destination == source)
        return;
    std::snprintf(destination->name, sizeof destination->name, "%s", source->name);
    destination->f_ck = source->f_ck;
    destination->alpha = source->alpha;
    destination->eps_c1 = source->eps_c1;
    destination->eps_c1u = source->eps_c1u;
    destination->eps_c2 = source->eps_c2;
    destination->eps_c2u = source->eps_c2u;
    destination->n = source->n;
    destination->lightweight = source->lightweight;
    destination->density = source->density;
    destination->auto_modulus = source->auto_modulus;
    destination->E_cm = source->E_cm;
}

// Gives both strains for a strength between the classes by linear interpolation and holds the end
// values outside the table. For f_ck = 19531.25 the bracket is 16000 to 20000, t = 0.883, and ε_c1
// becomes −0.0019 − 0.883 · 0.0002 = −0.00208, while ε_c1u stays −0.0035.
void Interpolate_Free_Concrete_Eps_c1(double *eps_c1, double *eps_c1u, double f_ck)
{
    const Free_Concrete_Class &first = Concrete_Classes[0];
    const Free_Concrete_Class &last = Concrete_Classes[FREE_CONCRETE_CLASS_COUNT - 1];
    if (f_ck <= first.f_ck) {
        *eps_c1 = first.eps_c1;
        *eps_c1u = first.eps_c1u;
        return;
    }
    // A strength equal to the last class passes this test and is met in the loop with t = 1, which
    // gives the same end values.
    if (f_ck > last.f_ck) {
        *eps_c1 = last.eps_c1;
        *eps_c1u = last.eps_c1u;
        return;
    }
    for (int i = 1; i < FREE_CONCRETE_CLASS_COUNT; ++i) {
        const Free_Concrete_Class &low = Concrete_Classes[i - 1], &high = Concrete_Classes[i];
        // With ascending rows, the first row not below f_ck is the upper end of the bracket and
        // the row before it the lower end. A NaN fails this comparison too, so it is taken at i =
        // 1 and reaches both results through t.
        if (f_ck > high.f_ck)
            continue;
        double t = (f_ck - low.f_ck) / (high.f_ck - low.f_ck);
        *eps_c1 = low.eps_c1 + t * (high.eps_c1 - low.eps_c1);
        *eps_c1u = low.eps_c1u + t * (high.eps_c1u - low.eps_c1u);
        return;
    }
    // Only a NaN strength is in no bracket.
    *eps_c1 = *eps_c1u = std::numeric_limits<double>::quiet_NaN();
}

// Turns an old class into a free concrete of the newer rules, with an index beyond the table taken
// as the nearest class. Returns the length of the name, which carries a note that the class is no
// longer standardised.
int Init_Free_Concrete_From_Old_Class(Free_Concrete_Record *record, int index)
{
    const Old_Concrete_Record &old = Old_Concrete_Classes[Clamp_Index(index, OLD_CONCRETE_CLASS_COUNT)];
    int length = std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", old.name);
    // β_WN is converted to f_ck by a fixed factor: B25 gives 0.78125 · 25000 = 19531.25 kN/m².
    // This must come before the interpolation, which reads f_ck.
    record->f_ck = 0.78125 * old.beta_WN;
    record->alpha = 0.85;
    Interpolate_Free_Concrete_Eps_c1(&record->eps_c1, &record->eps_c1u, record->f_ck);
    record->lightweight = 0;
    record->auto_modulus = 1;
    record->eps_c2 = -0.002;
    record->eps_c2u = -0.0035;
    record->n = 2.0;
    record->density = NORMAL_CONCRETE_DENSITY;
    // The modulus is the old class's own E_b, 30000000 kN/m² for B25, and is not calculated from
    // f_ck.
    record->E_cm = old.E_b;
    return length;
}

// Reduction of the tensile strength for lightweight concrete: 1.0 at 2200 kg/m³, 0.836 at 1600.
double Get_Lightweight_Eta1(double density) { return 0.4 + 0.6 * density / NORMAL_CONCRETE_DENSITY; }

namespace {
// f_ctm in MN/m² to one decimal (DIN 1045-1 Table 9): 0.30 f_ck^(2/3) up to C50/60, else
// 2.12 ln(1 + f_cm/10).
double Rounded_Fctm_MN(double f_ck)
{
    // The strength is rounded to whole kN/m² before the comparison, so a value such as 54999.9999
    // left by a calculation still takes the logarithmic branch of C55/67. C30/37 gives 2.896 and
    // C60/75 gives 4.355 MN/m².
    double f_ctm = Round_To_Decimals(f_ck, 0) < 55000.0 ? 0.30 * std::pow(0.001 * f_ck, 2.0 / 3.0)
                                                         : 2.12 * std::log(1.0 + Mean_Strength_MN(f_ck) / 10.0);
    // Rounding happens before the callers apply η_1 and the fractile factor, so both build on the
    // table value: 2.9 for C30/37.
    return Round_To_Decimals(f_ctm, 1);
}
}

// The factor 1000 turns MN/m² into kN/m². C30/37 at 2200 kg/m³ gives 2900, the same f_ck at 1600
// about 2425.
double Get_Free_Concrete_Fctm(double f_ck, double density)
{
    return 1000.0 * Get_Lightweight_Eta1(density) * Rounded_Fctm_MN(f_ck);
}

// f_ctk;0,05 = 0.7 f_ctm.
double Get_Free_Concrete_Fctk005(double f_ck, double density)
{
    // 700 is the fractile factor 0.7 times 1000 for kN/m²; C30/37 at 2200 kg/m³ gives 2030.
    return 700.0 * Get_Lightweight_Eta1(density) * Rounded_Fctm_MN(f_ck);
}

// E_c0m = 9500 (f_ck + 8)^(1/3) MN/m² (DIN 1045-1 9.1.3), here in kN/m².
double Get_Free_Concrete_E_C0m(double f_ck) { return 9500000.0 * std::cbrt(Mean_Strength_MN(f_ck)); }

// This is the value for normal density; Read_Free_Concrete applies the density factor itself for
// lightweight concrete.
double Get_Free_Concrete_E_Cm(double f_ck) { return Modulus_Reduction(f_ck) * Get_Free_Concrete_E_C0m(f_ck); }

// γ_c by design situation (1 accidental, 4 none), times γ_c' = 1/(1.1 − f_ck/500) ≥ 1 for high
// strength concrete (DIN 1045-1 5.3.3).
double Get_Free_Concrete_Gamma_c(double f_ck, int kind)
{
    // Every kind other than 1 and 4 takes the value 1.5.
    double gamma = kind == 1 ? 1.3 : kind == 4 ? 1.0 : 1.5;
    // 2e-06 f_ck is f_ck/500 with f_ck in kN/m². The extra factor passes 1 above 50000: for C60/75
    // it is 1/(1.1 − 0.12) = 1.020, so 1.5 becomes 1.531. It multiplies the 1.0 of kind 4 as well.
    return gamma * std::max(1.0, 1.0 / (1.1 - 2e-06 * f_ck));
}

// β_cc(t) = exp(s (1 − √(28/t))) (EN 1992-1-1 3.1.2(6)), s by cement kind.
double Get_Concrete_Age_Factor(double t, int cement_kind)
{
    // Ages up to one day return 1, which also keeps zero and negative ages out of the division and
    // the root below.
    if (t <= 1.0)
        return 1.0;
    // Kinds other than 1 to 3 take 0.21. With kind 2 and t = 7 the result is exp(0.25 · (1 − 2)) =
    // 0.779; at 28 days it is 1 for every kind, and later it exceeds 1.
    double s = cement_kind == 1 ? 0.38 : cement_kind == 2 ? 0.25 : cement_kind == 3 ? 0.20 : 0.21;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// Returns −a·b/c, used for compression strains, which are negative here. A divisor within 1e-5 of
// zero gives 0 instead of an infinite value.
double Calc_Neg_Product_Ratio(double a, double b, double c)
{
    if (std::fabs(c) < 1e-5)
        return 0.0;
    return -a * b / c;
}

// B500 after DIN 488: f_tk = 1.05 f_yk, ε_uk = 2.5 %; kinds A and B differ only in their names.
const char *Init_Rebar_Steel(Free_Rebar_Record *record, int kind)
{
    // The check comes before the first write, so a refused kind leaves the record unchanged.
    // Init_EC2_Rebar_Steel relies on this and on the nullptr, and replaces the name afterwards.
    if (record == nullptr || kind < 0 || kind > 1)
        return nullptr;
    std::snprintf(record->name, sizeof record->name, "%s", kind == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    record->f_yk = 500000.0;
    record->f_tk = 1.05 * record->f_yk;
    record->eps_uk = 0.025;
    record->E_s = 200000000.0;
    return record->name;
}

// Unlike Init_Rebar_Steel this clamps a wrong index instead of refusing it. The ultimate strain is
// 0.005 for all old steels; the row's factor has no place in the free record and is dropped.
int Init_Free_Rebar_From_Old_Steel(Free_Rebar_Record *record, int index)
{
    const Old_Rebar_Steel &old = Old_Rebar_Steels[Clamp_Index(index, OLD_REBAR_STEEL_COUNT)];
    int length = std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", old.name);
    record->f_yk = old.beta_S;
    record->f_tk = old.beta_Z;
    record->eps_uk = 0.005;
    record->E_s = 210000000.0;
    return length;
}

double Get_Free_Rebar_Gamma_s(int kind) { return kind == 1 ? 1.0 : 1.15; }

// Copies the row of the clamped index and returns that row plus 5, so an index of 7 stores B55 and
// returns 9.
int Init_Old_Concrete(Old_Concrete_Record *record, int index)
{
    int i = Clamp_Index(index, OLD_CONCRETE_CLASS_COUNT);
    *record = Old_Concrete_Classes[i];
    return i + 5;
}

// The old standard takes no free concrete definition, so this reports the fact on the console,
// stores B25 instead and returns 1.
int Init_Old_Concrete_Default(Old_Concrete_Record *record)
{
    Print_Console_Message("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", Old_Standard_Name,
                          Old_Concrete_Classes[Old_Default_Concrete].name);
    Init_Old_Concrete(record, Old_Default_Concrete);
    return 1;
}

// β_Z is not carried over, as the old record has no field for it; the strain is the same 0.005 for
// each row.
void Init_Old_Rebar(Old_Rebar_Record *record, int index)
{
    const Old_Rebar_Steel &old = Old_Rebar_Steels[Clamp_Index(index, OLD_REBAR_STEEL_COUNT)];
    std::snprintf(record->name, sizeof record->name, "%s", old.name);
    record->beta_S = old.beta_S;
    record->strain = 0.005;
    record->factor = old.factor;
    record->E_s = old.E_s;
}

// Counterpart of Init_Old_Concrete_Default for steel: message, BSt 500 S as the substitute, return
// value 1.
int Init_Old_Rebar_Default(Old_Rebar_Record *record)
{
    Print_Console_Message("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", Old_Standard_Name,
                          Old_Rebar_Steels[Old_Default_Steel].name);
    Init_Old_Rebar(record, Old_Default_Steel);
    return 1;
}

// Both hooks leave the record untouched and return 1.
int Old_Concrete_Hook(Old_Concrete_Record *) { return 1; }
int Old_Rebar_Hook(Old_Rebar_Record *) { return 1; }

// The sequence of fields is the file format and must stay in step with Read_Free_Concrete. The
// spare zero after the density holds a place in that sequence; dropping it would shift the fields
// behind it. A failure stops the writing at once, so a partly written record can remain in the
// file.
int Write_Free_Concrete(const Free_Concrete_Record *record)
{
    if (Write_VDF_Struct_Version(FREE_CONCRETE_VERSION) || Write_VDF_Value(record->name, 't') ||
        Write_Doubles({&record->f_ck, &record->alpha, &record->eps_c2, &record->eps_c2u, &record->n}) ||
        Write_VDF_Value(&record->lightweight, 'i') || Write_Doubles({&record->density, &Spare_Value}) ||
        Write_VDF_Value(&record->auto_modulus, 'i') || Write_VDF_Value(&record->E_cm, 'd'))
        return 1;
    return End_VDF_Line();
}

int Write_Free_Rebar(const Free_Rebar_Record *record)
{
    if (Write_VDF_Struct_Version(FREE_REBAR_VERSION) || Write_VDF_Value(record->name, 't') ||
        Write_Doubles({&record->f_yk, &record->f_tk, &record->eps_uk, &record->E_s, &Spare_Value}))
        return 1;
    return End_VDF_Line();
}

// ε_c1 and ε_c1u are not stored and keep the record's values.
int Read_Free_Concrete(Free_Concrete_Record *record)
{
    // On failure Read_Name has already put the version stack in order, so no End_VDF_Struct_Read
    // belongs here.
    if (Read_Name(record->name, FREE_CONCRETE_VERSION))
        return 1;
    double spare = 0.0;
    // The chain stops at the first failed read, so after a failure the record can hold a mixture
    // of new and old values. The spare is read merely to step over its place.
    int failed = Read_Double(&record->f_ck) || Read_Double(&record->alpha) || Read_Double(&record->eps_c2) ||
                 Read_Double(&record->eps_c2u) || Read_Double(&record->n) || Read_Int(&record->lightweight) ||
                 Read_Double(&record->density) || Read_Double(&spare) ||
                 Read_VDF_Value(&record->auto_modulus, 'i', 1.2, 1.0, 0);
    if (!failed) {
        // E_cm is worked out before its own read because it is passed along as the substitute
        // value for records older than that field. It therefore needs f_ck, the lightweight flag
        // and the density from the file first.
        double E_cm = Get_Free_Concrete_E_Cm(record->f_ck);
        if (record->lightweight)
            E_cm *= record->density * record->density * Inverse_Normal_Density_Squared;
        failed = Read_VDF_Value(&record->E_cm, 'd', 1.1, E_cm, 0);
        // Normal concrete returns to 2200 whatever density the file holds, the same rule as in
        // Init_Free_Concrete.
        if (!record->lightweight)
            record->density = NORMAL_CONCRETE_DENSITY;
    }
    // Runs after a failed read as well, so that the version pushed by Read_Name does not stay on
    // the stack for the next record.
    End_VDF_Struct_Read();
    return failed ? 1 : 0;
}

int Read_Free_Rebar(Free_Rebar_Record *record)
{
    if (Read_Name(record->name, FREE_REBAR_VERSION))
        return 1;
    // Takes up the spare value that Write_Free_Rebar puts after E_s.
    double spare = 0.0;
    int failed = Read_Double(&record->f_yk) || Read_Double(&record->f_tk) || Read_Double(&record->eps_uk) ||
                 Read_Double(&record->E_s) || Read_Double(&spare);
    End_VDF_Struct_Read();
    return failed ? 1 : 0;
}
