// EN 1999 block of a national-annex set: defaults and "#EC9" section body
// (version 4; versions 1 to 3 had one factor for gamma_M0 and gamma_M1).
#include "annex/nad_ec9.h"
#include "annex/nad_io.h"

// Manages the aluminium factors of one set, from defaults through file exchange to comparison and
// copy. The reader starts from the defaults and replaces what the stored version holds, while the
// writer puts out layout 4 only. Reading returns 0 for success, whereas the equality test returns
// 1 for equal.
void Init_NAD_EC9(NAD_EC9_Record* b)
{
    if (!b) return;
    b->option = 0;
    b->version = 4;
    b->gamma_M0 = 1.1;
    b->gamma_M1 = 1.1;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.1;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.0;
    b->gamma_Mp_ser = 1.0;
    b->c_constant = 1.2;
}

// Differs from the standard set in the option alone, yet that is enough for Equal_NAD_EC9 to tell
// them apart.
void Init_NAD_EC9_Alt(NAD_EC9_Record* b)
{
    if (!b) return;
    Init_NAD_EC9(b);
    b->option = 1;
}

void Set_NAD_EC9_Option(NAD_EC9_Record* b, int option)
{
    if (b) b->option = option;
}

int Write_NAD_EC9(FILE* file, const NAD_EC9_Record* b)
{
    if (!file || !b) return 0;
    // The layout number is fixed and does not come from b->version, which may still name an older
    // format.
    NAD_Fprintf(file, " %d\n", 4);
    NAD_Fprintf(file, " %d\n", b->option);
    NAD_Fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->gamma_M0, b->gamma_M1,
                b->gamma_M2, b->gamma_Mp, b->gamma_Mw, b->gamma_Ms_ser, b->gamma_Ms_ult,
                b->gamma_Ma, b->gamma_Mp_ser);
    return NAD_Fprintf(file, " %lf\n", b->c_constant);
}

namespace {

// Returns 1 on failure, the reverse of the token readers it calls. Version 1 ends after gamma_Mp,
// version 2 adds five factors and version 3 c_constant; what is missing keeps its default.
int Read_EC9_Factors(FILE* file, NAD_EC9_Record* b, int version)
{
    if (version <= 3) {
        // one factor for cross-sections and instability
        if (!Read_NAD_Double(file, &b->gamma_M0) || !Read_NAD_Double(file, &b->gamma_M2)) return 1;
        // An old row "1.1 1.25" gives gamma_M0 and gamma_M1 1.1 and gamma_M2 1.25.
        b->gamma_M1 = b->gamma_M0;
    } else if (!Read_NAD_Doubles(file, {&b->gamma_M0, &b->gamma_M1, &b->gamma_M2})) {
        return 1;
    }
    if (!Read_NAD_Double(file, &b->gamma_Mp)) return 1;
    if (version >= 2 && !Read_NAD_Doubles(file, {&b->gamma_Mw, &b->gamma_Ms_ser, &b->gamma_Ms_ult,
                                                  &b->gamma_Ma, &b->gamma_Mp_ser}))
        return 1;
    if (version >= 3 && !Read_NAD_Double(file, &b->c_constant)) return 1;
    return 0;
}

}  // namespace

int Read_NAD_EC9(FILE* file, NAD_EC9_Record* b)
{
    if (!file || !b) return 1;
    Init_NAD_EC9(b);
    if (!Read_NAD_Int(file, &b->version) || !Read_NAD_Int(file, &b->option)) return 1;
    // Version 0 holds only the option, so the defaults stand and the read succeeds.
    if (b->version <= 0) return 0;
    return Read_EC9_Factors(file, b, b->version);
}

// A null argument counts as unequal, and the version is not compared. The tolerance absorbs the
// rounding to six decimals in the file.
int Equal_NAD_EC9(const NAD_EC9_Record* a, const NAD_EC9_Record* b)
{
    if (!a || !b || a->option != b->option) return 0;
    // Both lists need the same fields in the same order.
    const double fa[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_Mp, a->gamma_Mw,
                         a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser,
                         a->c_constant};
    const double fb[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_Mp, b->gamma_Mw,
                         b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser,
                         b->c_constant};
    return !NAD_Values_Differ(fa, fb, sizeof fa / sizeof fa[0]);
}

void Copy_NAD_EC9(NAD_EC9_Record* dest, const NAD_EC9_Record* src)
{
    if (!dest || !src) return;
    // dest keeps the version it was read with.
    int version = dest->version;
    *dest = *src;
    dest->version = version;
}
