// EN 1995 block of a national-annex set: defaults and "#EC5" section body
// (version 17) with the reader of every older version.
#include "annex/nad_ec5.h"
#include "annex/nad_io.h"
#include "annex/nad_set.h"

// Holds the life cycle of one timber parameter record: defaults, writing, reading, comparing and
// copying. Reading first gives each field its default and then overwrites, in file order, those
// that the stored version carries, so a short old body still yields a complete record. Writing
// uses layout 17 throughout, including a few early columns that the reader skips. Writer and
// reader share no table of fields, so a change to one must be matched in the other at the same
// position and under the right version number.
void Init_NAD_EC5(NAD_EC5_Record* b)
{
    if (!b) return;
    *b = NAD_EC5_Record{};
    b->version = 17;
    const double materials[10] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};
    for (int i = 0; i < 10; i++) b->gamma_M_material[i] = materials[i];
    b->flag_21 = 1;
    b->gamma_M_solid = 1.3;
    b->gamma_M_glulam = 1.3;
    b->gamma_M_acc = 1.0;
    b->gamma_M_fire = 1.0;
    const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                                {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < 3; k++) b->k_mod[i][k] = k_mod[i][k];
    b->k_def[0] = 0.6;
    b->k_def[1] = 0.8;
    b->k_def[2] = 2.0;
    const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 2; k++) b->defl_limit[i][k] = limits[i][k];
    b->k_cr_mode = 1;
    b->w_net_fin_comb = 1;
    b->k_cr_solid = 0.67;
    b->k_cr_other = 1.0;
    b->k_shape_slope = 0.15;
    b->k_shape_max = 2.0;
    b->nci_factor = 1.0;
    b->gamma_M_clt = 1.3;
}

void Set_NAD_EC5_Option(NAD_EC5_Record* b, int option)
{
    // Only the flag changes. The switches and shape values that go with an option are preset while
    // reading, not here.
    if (b) b->option = option;
}

// Writes layout 17 whatever b->version holds. The result is that of the last NAD_Fprintf alone, or
// 0 for a null argument.
int Write_NAD_EC5(FILE* f, const NAD_EC5_Record* b)
{
    if (!f || !b) return 0;
    const double* m = b->gamma_M_material;
    NAD_Fprintf(f, " %d\n %d\n %d\n", 17, b->option, b->na1_applies);
    // The reader skips these four values. The mode and crack factors it keeps are written further
    // down and are read from version 8 on.
    NAD_Fprintf(f, " %d %lf %lf %lf\n", b->k_cr_mode == 0 ? 1 : 0, b->k_cr_solid, b->k_cr_solid,
                b->k_cr_other);
    NAD_Fprintf(f, " %d\n", b->na11_applies);
    // The first two values here and gamma_M_acc in the next row only hold their places: the reader
    // skips them and takes all three from the row after kmod_na1_b.
    NAD_Fprintf(f, " %lf %lf %lf %lf %lf %lf\n", b->gamma_M_solid, b->gamma_M_glulam, m[0], m[1],
                m[2], m[3]);
    NAD_Fprintf(f, " %lf %lf %lf %lf %lf\n", m[4], m[5], m[6], m[7], b->gamma_M_acc);
    NAD_Fprintf(f, " %lf %lf\n", m[8], m[9]);
    NAD_Fprintf(f, " %d\n %d\n %d\n %d %d\n", b->na4_applies, b->na15_applies, b->threaded_rods_na,
                b->ltb_na, b->simplified_fastener_na);
    // This row and the tables below keep two decimals, so 1.234 comes back as 1.23 and
    // Compare_NAD_EC5, which compares exactly, reports a difference.
    NAD_Fprintf(f, " %d %.2f %.2f %.2f\n", b->kmod_na1_b, b->gamma_M_solid, b->gamma_M_glulam,
                b->gamma_M_acc);
    // One row per service class with its five load durations. The reader must nest its loops the
    // same way.
    for (int k = 0; k < 3; k++)
        NAD_Fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][k], b->k_mod[1][k],
                    b->k_mod[2][k], b->k_mod[3][k], b->k_mod[4][k]);
    NAD_Fprintf(f, " %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    // Divisors are rounded to whole numbers, spans first, then cantilevers. The line runs on up to
    // gamma_M_fire, and the blank that opens each format keeps neighbouring numbers apart.
    NAD_Fprintf(f, " %.0f %.0f %.0f", b->defl_limit[0][0], b->defl_limit[1][0], b->defl_limit[2][0]);
    NAD_Fprintf(f, " %.0f %.0f %.0f", b->defl_limit[0][1], b->defl_limit[1][1], b->defl_limit[2][1]);
    NAD_Fprintf(f, " %d %.2f %.2f", b->k_cr_mode, b->k_cr_solid, b->k_cr_other);
    NAD_Fprintf(f, " %d", b->w_net_fin_comb);
    NAD_Fprintf(f, " %d %.2f\n", b->flag_21, b->gamma_M_fire);
    // na21_applies goes before na20_applies, against the order in the record, because version 11
    // brought the first and version 12 the second.
    NAD_Fprintf(f, " %d  \n %d  \n %d  \n %d  \n", b->na21_applies, b->na20_applies,
                b->na816_applies, b->na7_applies);
    NAD_Fprintf(f, " %f %f %f\n", b->k_shape_slope, b->k_shape_max, b->nci_factor);
    return NAD_Fprintf(f, " %lf \n", b->gamma_M_clt);
}

namespace {

// Versions 3 to 6: material factors and the annex switches of that time.
int Read_EC5_Up_To_6(FILE* f, NAD_EC5_Record* b, int v)
{
    // Runs for each version from 3 on, 17 included. Versions 3 to 6 have no other source for the
    // skipped factors, so those keep their defaults of 1.3, 1.3 and 1.0.
    double skip = 0;
    double* m = b->gamma_M_material;
    if (!Read_NAD_Doubles(f, {&skip, &skip, &m[0], &m[1], &m[2], &m[3]})) return 0;
    if (!Read_NAD_Doubles(f, {&m[4], &m[5], &m[6], &m[7], &skip})) return 0;
    if (!Read_NAD_Doubles(f, {&m[8], &m[9]}) || !Read_NAD_Int(f, &b->na4_applies)) return 0;
    if (v >= 4 && !Read_NAD_Int(f, &b->na15_applies)) return 0;
    if (v >= 5 && !Read_NAD_Int(f, &b->threaded_rods_na)) return 0;
    if (v >= 6 && !Read_NAD_Ints(f, {&b->ltb_na, &b->simplified_fastener_na})) return 0;
    return 1;
}

// Version 7 on: the service-class tables, written by columns.
int Read_EC5_Tables(FILE* f, NAD_EC5_Record* b)
{
    if (!Read_NAD_Int(f, &b->kmod_na1_b)) return 0;
    if (!Read_NAD_Doubles(f, {&b->gamma_M_solid, &b->gamma_M_glulam, &b->gamma_M_acc})) return 0;
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 5; i++)
            if (!Read_NAD_Double(f, &b->k_mod[i][k])) return 0;
    if (!Read_NAD_Doubles(f, b->k_def, 3)) return 0;
    for (int k = 0; k < 2; k++)
        for (int i = 0; i < 3; i++)
            if (!Read_NAD_Double(f, &b->defl_limit[i][k])) return 0;
    return 1;
}

// Each step adds what its version brought, so the order of the tests is the order in the file.
// Version 9, for example, reads the crack values and w_net_fin_comb, then stops; gamma_M_fire
// stays 1.0 and gamma_M_clt 1.3. Below version 8 nothing is read and the result is 1.
int Read_EC5_From_8(FILE* f, NAD_EC5_Record* b, int v)
{
    if (v >= 8 && !(Read_NAD_Int(f, &b->k_cr_mode) && Read_NAD_Doubles(f, {&b->k_cr_solid, &b->k_cr_other})))
        return 0;
    if (v >= 9 && !Read_NAD_Int(f, &b->w_net_fin_comb)) return 0;
    if (v >= 10 && !(Read_NAD_Int(f, &b->flag_21) && Read_NAD_Double(f, &b->gamma_M_fire))) return 0;
    if (v >= 11 && !Read_NAD_Int(f, &b->na21_applies)) return 0;
    if (v >= 12 && !Read_NAD_Int(f, &b->na20_applies)) return 0;
    if (v >= 13 && !Read_NAD_Int(f, &b->na816_applies)) return 0;
    if (v >= 14 && !Read_NAD_Int(f, &b->na7_applies)) return 0;
    if (v >= 15 && !Read_NAD_Doubles(f, {&b->k_shape_slope, &b->k_shape_max})) return 0;
    if (v >= 16 && !Read_NAD_Double(f, &b->nci_factor)) return 0;
    if (v >= 17 && !Read_NAD_Double(f, &b->gamma_M_clt)) return 0;
    return 1;
}

// Fields that older versions lack take the values that go with the set's option.
void Preset_EC5_By_Option(NAD_EC5_Record* b)
{
    // Any nonzero option counts as on. A version 14 body with option 1 thus reads its four
    // switches from the file but keeps slope 0.05 and maximum 1.3 from here.
    int on = b->option != 0;
    b->na20_applies = b->na21_applies = b->na816_applies = b->na7_applies = on;
    b->k_shape_slope = on ? 0.05 : 0.15;
    b->k_shape_max = on ? 1.3 : 2.0;
}

int Read_EC5_Body(FILE* f, NAD_EC5_Record* b)
{
    int v = 0;
    if (!Read_NAD_Int(f, &v)) return 0;
    b->version = v;
    if (!Read_NAD_Int(f, &b->option)) return 0;
    // Must stand after the option is read and before the fields it presets, or it would overwrite
    // values from the file.
    Preset_EC5_By_Option(b);
    // A version 0 body ends after the option and one number that is not kept.
    if (v == 0) {
        double skip = 0;
        return Read_NAD_Double(f, &skip);
    }
    // Version 1 ends with these values. The integer and the three numbers after na1_applies are
    // read only to move past them.
    int skip_int = 0;
    double skip = 0;
    if (!Read_NAD_Int(f, &b->na1_applies) || !Read_NAD_Int(f, &skip_int) ||
        !Read_NAD_Doubles(f, {&skip, &skip, &skip}))
        return 0;
    if (v >= 2 && !Read_NAD_Int(f, &b->na11_applies)) return 0;
    if (v >= 3 && !Read_EC5_Up_To_6(f, b, v)) return 0;
    if (v >= 7 && !Read_EC5_Tables(f, b)) return 0;
    return Read_EC5_From_8(f, b, v);
}

}  // namespace

// Turns the 1 for success of the inner readers into 0. On failure the record is still filled, with
// defaults and whatever was read before the fault.
int Read_NAD_EC5(FILE* file, NAD_EC5_Record* block, int mode)
{
    if (!file || !block) return 1;
    Init_NAD_EC5(block);
    // Mode 0 has to find its heading first; without it the block keeps the defaults. Other modes
    // read from the current position.
    if (mode == 0 && Find_NAD_Section_Line(file, " EC5 Parameter", "#NAD", nullptr) != 1) return 1;
    return Read_EC5_Body(file, block) ? 0 : 1;
}

int Compare_NAD_EC5(const NAD_EC5_Record* a, const NAD_EC5_Record* b)
{
    if (!a || !b) return 1;
    // If either record was read from a version below 10, the two count as equal without a look at
    // their values.
    if (a->version < 10 || b->version < 10) return 0;
    // Every field but the version, flag_21 and gamma_M_fire takes part.
    const NAD_EC5_Record& x = *a;
    const NAD_EC5_Record& y = *b;
    // The two pointer lists are compared index by index, so a field must be added to both at the
    // same place. The loop bound follows from the array size.
    const int* ix[] = {&x.option, &x.na1_applies, &x.na11_applies, &x.na4_applies, &x.na15_applies,
                       &x.threaded_rods_na, &x.ltb_na, &x.simplified_fastener_na, &x.kmod_na1_b,
                       &x.k_cr_mode, &x.w_net_fin_comb, &x.na20_applies, &x.na21_applies,
                       &x.na816_applies, &x.na7_applies};
    const int* iy[] = {&y.option, &y.na1_applies, &y.na11_applies, &y.na4_applies, &y.na15_applies,
                       &y.threaded_rods_na, &y.ltb_na, &y.simplified_fastener_na, &y.kmod_na1_b,
                       &y.k_cr_mode, &y.w_net_fin_comb, &y.na20_applies, &y.na21_applies,
                       &y.na816_applies, &y.na7_applies};
    for (unsigned i = 0; i < sizeof ix / sizeof ix[0]; i++)
        if (*ix[i] != *iy[i]) return 1;
    // Same pairing as above. The test is exact, without the tolerance of NAD_Values_Differ.
    const double dx[] = {x.gamma_M_solid, x.gamma_M_glulam, x.gamma_M_acc, x.k_cr_solid,
                         x.k_cr_other, x.k_shape_slope, x.k_shape_max, x.nci_factor, x.gamma_M_clt};
    const double dy[] = {y.gamma_M_solid, y.gamma_M_glulam, y.gamma_M_acc, y.k_cr_solid,
                         y.k_cr_other, y.k_shape_slope, y.k_shape_max, y.nci_factor, y.gamma_M_clt};
    for (unsigned i = 0; i < sizeof dx / sizeof dx[0]; i++)
        if (dx[i] != dy[i]) return 1;
    for (int i = 0; i < 10; i++)
        if (x.gamma_M_material[i] != y.gamma_M_material[i]) return 1;
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < 3; k++)
            if (x.k_mod[i][k] != y.k_mod[i][k]) return 1;
    for (int i = 0; i < 3; i++)
        if (x.k_def[i] != y.k_def[i] || x.defl_limit[i][0] != y.defl_limit[i][0] ||
            x.defl_limit[i][1] != y.defl_limit[i][1])
            return 1;
    return 0;
}

void Copy_NAD_EC5(NAD_EC5_Record* dest, const NAD_EC5_Record* src)
{
    if (!dest || !src) return;
    // The version tells how dest itself was read, and Compare_NAD_EC5 depends on it, so it
    // outlives the copy.
    int version = dest->version;
    *dest = *src;
    dest->version = version;
}

// Every parameter combination is admissible; the family's check accepts all.
int Check_NAD_EC5(const NAD_EC5_Record*) { return 0; }
