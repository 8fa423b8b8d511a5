// EN 1993 block of a national-annex set: defaults, "#EC3" section body with
// its version history (sub-block versions 0 to 4), comparison and copy.
#include "annex/nad_ec3.h"
#include <cctype>
#include "annex/nad_io.h"
#include "annex/nad_set.h"

// Fills, saves, loads, compares and copies a block made of an option and two sub-blocks, each with
// its own format version. Saving writes the newest layout under fixed headings; loading finds
// those headings, starts from the defaults and overwrites as many fields as the stored version
// holds. Fields an older body lacks therefore keep their default values. The version in memory
// records what was last read, and it also decides whether a sub-block takes part in a comparison.
// A new field has to be added to defaults, writer, reader and comparison together.
void Init_NAD_EC3_1(NAD_EC3_1_Record* sub)
{
    if (!sub) return;
    sub->version = 4;
    sub->gamma_M0 = 1.0;
    sub->gamma_M1 = 1.0;
    sub->gamma_M2 = 1.25;
    sub->gamma_M0_acc = 1.0;
    sub->gamma_M1_acc = 1.0;
    sub->gamma_M2_acc = 1.25;
    sub->apply_f_ltb = 0;
    sub->gamma_M_fi = 1.0;
    sub->lambda_LT0 = 0.4;
    sub->beta_LT = 0.75;
    sub->f_given = 0;
    sub->f_value = 1.0;
    sub->kc_from_table = 1;
    sub->kc_value = 1.0;
}

void Init_NAD_EC3_1_Alt(NAD_EC3_1_Record* sub)
{
    if (!sub) return;
    // The base defaults must come first, as they would overwrite the values below. The variant
    // differs in three fields: gamma_M1 1.1 instead of 1.0, gamma_M2_acc 1.15 instead of 1.25, and
    // the f switch on.
    Init_NAD_EC3_1(sub);
    sub->gamma_M1 = 1.1;
    sub->gamma_M2_acc = 1.15;
    sub->apply_f_ltb = 1;
}

void Init_NAD_EC3_8(NAD_EC3_8_Record* sub)
{
    if (!sub) return;
    sub->version = 4;
    sub->gamma_M3 = 1.25;
    sub->gamma_M4 = 1.0;
    sub->gamma_M5 = 1.0;
    sub->gamma_M6_ser = 1.0;
    sub->gamma_M7 = 1.1;
    sub->gamma_M3_ser = 1.1;
    sub->shear_lag_note = 3;
    sub->eta = 1.2;
    sub->gamma_Mf_dt_low = 1.0;
    sub->gamma_Mf_sl_low = 1.15;
    sub->gamma_Mf_dt_high = 1.15;
    sub->gamma_Mf_sl_high = 1.35;
    sub->gamma_M_ser = 1.0;
}

// Both default sets share the same EC3-8 values; the null check is the one in Init_NAD_EC3_8.
void Init_NAD_EC3_8_Alt(NAD_EC3_8_Record* sub)
{
    Init_NAD_EC3_8(sub);
}

void Init_NAD_EC3(NAD_EC3_Record* block)
{
    if (!block) return;
    block->option = 0;
    Init_NAD_EC3_1(&block->ec3_1);
    Init_NAD_EC3_8(&block->ec3_8);
}

void Init_NAD_EC3_Alt(NAD_EC3_Record* block)
{
    if (!block) return;
    // Option 1 marks the alternative set, 0 the standard one from Init_NAD_EC3.
    block->option = 1;
    Init_NAD_EC3_1_Alt(&block->ec3_1);
    Init_NAD_EC3_8_Alt(&block->ec3_8);
}

// Changes the option alone; the parameters are not reset to the defaults that go with it.
void Set_NAD_EC3_Option(NAD_EC3_Record* block, int option)
{
    if (block) block->option = option;
}

int Write_NAD_EC3_1(FILE* file, const NAD_EC3_1_Record* s)
{
    if (!file || !s) return 0;
    // The number is fixed at 4 because all version 4 fields follow, whatever s->version says. A
    // record read as version 1 is thus saved as version 4, with defaults in the fields its source
    // did not have.
    NAD_Fprintf(file, " %d", 4);
    NAD_Fprintf(file, " %lf %lf %lf", s->gamma_M0, s->gamma_M1, s->gamma_M2);
    NAD_Fprintf(file, " %lf %lf %lf", s->gamma_M0_acc, s->gamma_M1_acc, s->gamma_M2_acc);
    NAD_Fprintf(file, " %d %lf\n", s->apply_f_ltb, s->gamma_M_fi);
    return NAD_Fprintf(file, " %lf %lf %d %lf %d %lf\n", s->lambda_LT0, s->beta_LT, s->f_given,
                       s->f_value, s->kc_from_table, s->kc_value);
}

int Write_NAD_EC3_8(FILE* file, const NAD_EC3_8_Record* s)
{
    if (!file || !s) return 0;
    NAD_Fprintf(file, " %d", 4);
    // The order of values is the file format: Read_NAD_EC3_8 takes them back by position, not by
    // name.
    NAD_Fprintf(file, " %lf %lf %lf %lf %lf %lf\n", s->gamma_M3, s->gamma_M4, s->gamma_M5,
                s->gamma_M6_ser, s->gamma_M7, s->gamma_M3_ser);
    NAD_Fprintf(file, " %d %lf\n", s->shear_lag_note, s->eta);
    NAD_Fprintf(file, " %lf %lf %lf %lf\n", s->gamma_Mf_dt_low, s->gamma_Mf_sl_low,
                s->gamma_Mf_dt_high, s->gamma_Mf_sl_high);
    return NAD_Fprintf(file, " %lf\n", s->gamma_M_ser);
}

int Write_NAD_EC3(FILE* file, const NAD_EC3_Record* block)
{
    if (!file || !block) return 0;
    // Read_NAD_EC3 searches for this heading with its leading space, so the text must change in
    // both places or not at all.
    NAD_Fprintf(file, " EC3-1 Parameter\n");
    Write_NAD_EC3_1(file, &block->ec3_1);
    NAD_Fprintf(file, " EC3-8 Parameter\n");
    return Write_NAD_EC3_8(file, &block->ec3_8);
}

namespace {

// The failed token reader has put the position back, which also clears the end-of-file flag:
// look past the blanks instead, and leave the position where it was.
bool At_End_Of_Values(FILE* file)
{
    const long start = ftell(file);
    // An int, so that EOF stays distinct from every character value.
    int c;
    do c = fgetc(file);
    while (c != EOF && isspace(c));
    const bool end = c == EOF;
    // Returning to the start lets the next heading search see the characters consumed here. If
    // ftell failed there is no position to return to.
    if (start >= 0) fseek(file, start, SEEK_SET);
    return end;
}

// The six joint factors that every version of the EC3-8 sub-block begins with.
int Read_EC3_8_First_Six(FILE* file, NAD_EC3_8_Record* s)
{
    return Read_NAD_Doubles(file, {&s->gamma_M3, &s->gamma_M4, &s->gamma_M5, &s->gamma_M6_ser,
                                   &s->gamma_M7, &s->gamma_M3_ser});
}

}  // namespace

// Version 0 holds gamma_M0..M2, 1 adds the accidental factors, 2 the f switch,
// 3 gamma_M,fi, 4 the lateral-torsional buckling parameters.
int Read_NAD_EC3_1(FILE* file, NAD_EC3_1_Record* s)
{
    // Defaults go in first, so each early return below leaves the fields of later versions filled.
    // A version 1 body, for example, ends after six factors and keeps gamma_M_fi at 1.0.
    Init_NAD_EC3_1(s);
    s->version = 0;
    if (!Read_NAD_Int(file, &s->version)) return 1;
    if (!Read_NAD_Doubles(file, {&s->gamma_M0, &s->gamma_M1, &s->gamma_M2})) return 1;
    if (s->version == 0) return 0;
    if (!Read_NAD_Doubles(file, {&s->gamma_M0_acc, &s->gamma_M1_acc, &s->gamma_M2_acc})) return 1;
    if (s->version == 1) return 0;
    if (!Read_NAD_Int(file, &s->apply_f_ltb)) return 1;
    if (s->version == 2) return 0;
    if (!Read_NAD_Double(file, &s->gamma_M_fi)) return 1;
    if (s->version == 3) return 0;
    // The six values in turn, as far as they are there: only the end of the file before the
    // first of them is a failure.
    if (!Read_NAD_Double(file, &s->lambda_LT0)) return At_End_Of_Values(file) ? 1 : 0;
    (void)(Read_NAD_Double(file, &s->beta_LT) && Read_NAD_Int(file, &s->f_given) &&
           Read_NAD_Double(file, &s->f_value) && Read_NAD_Int(file, &s->kc_from_table) &&
           Read_NAD_Double(file, &s->kc_value));
    // A version 4 body that breaks off still succeeds. With only 0.2 and 1.0 present, lambda_LT0
    // and beta_LT take them, reading stops at f_given, and f_value, kc_from_table and kc_value
    // keep their defaults.
    return 0;
}

// The version tests add up: versions 0 and 1 hold the six factors only, 2 adds the note and eta, 3
// the four gamma_Mf values, 4 gamma_M_ser.
int Read_NAD_EC3_8(FILE* file, NAD_EC3_8_Record* s)
{
    Init_NAD_EC3_8(s);
    s->version = 0;
    // Kept in a local until the whole body is read, so a failure part way leaves s->version at 0.
    int version = 0;
    if (!Read_NAD_Int(file, &version)) return 1;
    if (!Read_EC3_8_First_Six(file, s)) return 1;
    if (version >= 2 && !(Read_NAD_Int(file, &s->shear_lag_note) && Read_NAD_Double(file, &s->eta))) return 1;
    if (version >= 3 && !Read_NAD_Doubles(file, {&s->gamma_Mf_dt_low, &s->gamma_Mf_sl_low,
                                                 &s->gamma_Mf_dt_high, &s->gamma_Mf_sl_high}))
        return 1;
    if (version >= 4 && !Read_NAD_Double(file, &s->gamma_M_ser)) return 1;
    s->version = version;
    return 0;
}

namespace {

// The oldest old format: option, an EC3-1 body and six EC3-8 factors without version.
void Read_NAD_EC3_Oldest(FILE* file, NAD_EC3_Record* block)
{
    // The option stands directly after the heading here, before the EC3-1 body.
    if (!Read_NAD_Int(file, &block->option)) return;
    if (Read_NAD_EC3_1(file, &block->ec3_1)) return;
    // No version is stored for these factors, so ec3_8.version stays 0 and Compare_NAD_EC3_8
    // passes over the block.
    Read_EC3_8_First_Six(file, &block->ec3_8);
}

}  // namespace

// Nothing is returned: on a missing heading or failed read, the parts not reached keep their
// defaults.
void Read_NAD_EC3(FILE* file, NAD_EC3_Record* block, int mode)
{
    if (!file || !block) return;
    block->option = 0;
    Init_NAD_EC3_1(&block->ec3_1);
    Init_NAD_EC3_8(&block->ec3_8);
    // Version 0 replaces the 4 set by the defaults, so a sub-block that is never read does not
    // pass for a current one.
    block->ec3_1.version = 0;
    block->ec3_8.version = 0;
    // Only the old format carries the option in front of the sub-blocks; with another mode it
    // stays 0.
    if (mode == 0) {
        if (Find_NAD_Section_Line(file, " EC3 Parameter", "#NAD", nullptr) == 1) {
            if (!Read_NAD_Int(file, &block->option)) return;
        } else {
            // Without the general heading, an EC3-8 heading marks the oldest format, whose body
            // holds both sub-blocks.
            if (Find_NAD_Section_Line(file, " EC3-8 Parameter", "#NAD", nullptr) == 1)
                Read_NAD_EC3_Oldest(file, block);
            // The oldest body is complete at this point and has no separate EC3-1 heading to look
            // for.
            return;
        }
    }
    if (Find_NAD_Section_Line(file, " EC3-1 Parameter", "#NAD", nullptr) != 1) return;
    // A failed EC3-1 body ends the whole read, leaving EC3-8 at its defaults with version 0.
    if (Read_NAD_EC3_1(file, &block->ec3_1)) return;
    if (Find_NAD_Section_Line(file, " EC3-8 Parameter", "#NAD", nullptr) == 1)
        Read_NAD_EC3_8(file, &block->ec3_8);
}

int Compare_NAD_EC3_1(const NAD_EC3_1_Record* a, const NAD_EC3_1_Record* b)
{
    if (!a || !b) return 1;
    // Below version 2 on either side the sub-block counts as equal, whatever its values.
    if (a->version < 2 || b->version < 2) return 0;
    // Both arrays must list the same fields in the same order, since they are compared by index.
    // The integer switches are compared exactly further down.
    const double da[] = {a->gamma_M0, a->gamma_M0_acc, a->gamma_M1, a->gamma_M1_acc, a->gamma_M2,
                         a->gamma_M2_acc, a->gamma_M_fi, a->lambda_LT0, a->beta_LT, a->f_value,
                         a->kc_value};
    const double db[] = {b->gamma_M0, b->gamma_M0_acc, b->gamma_M1, b->gamma_M1_acc, b->gamma_M2,
                         b->gamma_M2_acc, b->gamma_M_fi, b->lambda_LT0, b->beta_LT, b->f_value,
                         b->kc_value};
    if (NAD_Values_Differ(da, db, sizeof da / sizeof da[0])) return 1;
    return a->apply_f_ltb != b->apply_f_ltb || a->f_given != b->f_given ||
           a->kc_from_table != b->kc_from_table;
}

int Compare_NAD_EC3_8(const NAD_EC3_8_Record* a, const NAD_EC3_8_Record* b)
{
    if (!a || !b) return 1;
    // The threshold is 1 here, not 2 as for EC3-1.
    if (a->version < 1 || b->version < 1) return 0;
    const double da[] = {a->gamma_M3, a->gamma_M4, a->gamma_M5, a->gamma_M6_ser, a->gamma_M7,
                         a->gamma_M3_ser, a->eta, a->gamma_Mf_dt_low, a->gamma_Mf_sl_low,
                         a->gamma_Mf_dt_high, a->gamma_Mf_sl_high, a->gamma_M_ser};
    const double db[] = {b->gamma_M3, b->gamma_M4, b->gamma_M5, b->gamma_M6_ser, b->gamma_M7,
                         b->gamma_M3_ser, b->eta, b->gamma_Mf_dt_low, b->gamma_Mf_sl_low,
                         b->gamma_Mf_dt_high, b->gamma_Mf_sl_high, b->gamma_M_ser};
    if (NAD_Values_Differ(da, db, sizeof da / sizeof da[0])) return 1;
    return a->shear_lag_note != b->shear_lag_note;
}

// Returns 1 at the first difference found; a null pointer counts as a difference, even when both
// are null.
int Compare_NAD_EC3(const NAD_EC3_Record* a, const NAD_EC3_Record* b)
{
    if (!a || !b) return 1;
    if (Compare_NAD_EC3_1(&a->ec3_1, &b->ec3_1)) return 1;
    if (a->option != b->option) return 1;
    return Compare_NAD_EC3_8(&a->ec3_8, &b->ec3_8);
}

void Copy_NAD_EC3_1(NAD_EC3_1_Record* dest, const NAD_EC3_1_Record* src)
{
    if (!dest || !src) return;
    // The version describes how the destination was read, so it is saved across the whole-struct
    // assignment. Copying a version 4 source into a version 2 record gives the new values, still
    // marked 2.
    int version = dest->version;
    *dest = *src;
    dest->version = version;
}

void Copy_NAD_EC3_8(NAD_EC3_8_Record* dest, const NAD_EC3_8_Record* src)
{
    if (!dest || !src) return;
    int version = dest->version;
    *dest = *src;
    dest->version = version;
}

// Copies the parameters only; the destination keeps its own option and both of its versions.
void Copy_NAD_EC3(NAD_EC3_Record* dest, const NAD_EC3_Record* src)
{
    if (!dest || !src) return;
    Copy_NAD_EC3_1(&dest->ec3_1, &src->ec3_1);
    Copy_NAD_EC3_8(&dest->ec3_8, &src->ec3_8);
}

// Every parameter combination is admissible; the family's check accepts all.
int Check_NAD_EC3(const NAD_EC3_Record*) { return 0; }
// The argument is not looked at, so null gives 0 as well.
int Check_NAD_EC3_1(const NAD_EC3_1_Record*) { return 0; }
int Check_NAD_EC3_8(const NAD_EC3_8_Record*) { return 0; }
