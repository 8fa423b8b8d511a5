// EN 1996 block of a national-annex set: defaults and "#EC6" section body (version 1).
#include "annex/nad_ec6.h"
#include <cmath>
#include "annex/nad_io.h"

void Init_NAD_EC6(NAD_EC6_Record* b)
{
    if (!b) return;
    b->option = 0;
    b->gamma_M_persistent = 1.5;
    b->gamma_M_accidental = 1.5;
    b->gamma_M_seismic = 1.5;
    b->gamma_M_ser = 1.0;
}

// The alternative set differs only in option and the accidental and seismic factors.
void Init_NAD_EC6_Alt(NAD_EC6_Record* b)
{
    if (!b) return;
    Init_NAD_EC6(b);
    b->option = 1;
    b->gamma_M_accidental = 1.3;
    b->gamma_M_seismic = 1.2;
}

void Set_NAD_EC6_Option(NAD_EC6_Record* b, int option)
{
    if (b) b->option = option;
}

int Write_NAD_EC6(FILE* file, const NAD_EC6_Record* b)
{
    if (!file || !b) return 0;
    NAD_Fprintf(file, " %d\n", 1);
    NAD_Fprintf(file, " %d\n", b->option);
    NAD_Fprintf(file, " %lf %lf %lf", b->gamma_M_persistent, b->gamma_M_accidental,
                b->gamma_M_seismic);
    return NAD_Fprintf(file, " %lf\n", b->gamma_M_ser);
}

// The reader presets zeros, not the defaults: a section of version 0 carries no factors.
int Read_NAD_EC6(FILE* file, NAD_EC6_Record* b)
{
    if (!file || !b) return 1;
    *b = NAD_EC6_Record{};
    int version = 0;
    if (!Read_NAD_Int(file, &version) || !Read_NAD_Int(file, &b->option)) return 1;
    if (version <= 0) return 0;
    if (!Read_NAD_Doubles(file, {&b->gamma_M_persistent, &b->gamma_M_accidental,
                                 &b->gamma_M_seismic, &b->gamma_M_ser}))
        return 1;
    return 0;
}

int Equal_NAD_EC6(const NAD_EC6_Record* a, const NAD_EC6_Record* b)
{
    if (!a || !b || a->option != b->option) return 0;
    return std::fabs(a->gamma_M_persistent - b->gamma_M_persistent) <= 0.0001 &&
           std::fabs(a->gamma_M_accidental - b->gamma_M_accidental) <= 0.0001 &&
           std::fabs(a->gamma_M_seismic - b->gamma_M_seismic) <= 0.0001 &&
           std::fabs(a->gamma_M_ser - b->gamma_M_ser) <= 0.0001;
}

void Copy_NAD_EC6(NAD_EC6_Record* dest, const NAD_EC6_Record* src)
{
    if (dest && src) *dest = *src;
}
