// Reinforced-concrete material set: lifecycle of the record, its class and steel arrays and its
// own EN 1992 annex block. The arrays come from the memory wrappers tagged "stbmat".
#include "toolkit/rc_material_set.h"

#include "annex/nad_ec2.h"
#include "base/zeb_mem.h"
#include "toolkit/rc_design_values.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const Source = "stbmat";

// Clears only the scalar settings; the counts, the two array pointers and the annex block stay, so
// an allocated set can be reset without losing its memory.
void Reset_Header(RC_Material_Set_Record *set)
{
    set->Use_New_Standards = set->edition = set->austrian = set->ec2 = set->ec2_second = 0;
    set->factor_level = set->option_a = set->option_b = 0;
    set->gamma_c = set->gamma_s = 0;
    set->design_law = 0;
    set->modular_ratio = 0;
    set->system_resistance = 0;
    set->xi_limit = 0;
}

// Counts and the three pointers are left out on purpose: with shared pointers both sets would own
// the same arrays, and freeing both would release them twice.
void Copy_Header(const RC_Material_Set_Record *src, RC_Material_Set_Record *dst)
{
    dst->Use_New_Standards = src->Use_New_Standards;
    dst->edition = src->edition;
    dst->austrian = src->austrian;
    dst->ec2 = src->ec2;
    dst->ec2_second = src->ec2_second;
    dst->factor_level = src->factor_level;
    dst->option_a = src->option_a;
    dst->option_b = src->option_b;
    dst->gamma_c = src->gamma_c;
    dst->gamma_s = src->gamma_s;
    dst->design_law = src->design_law;
    dst->modular_ratio = src->modular_ratio;
    dst->system_resistance = src->system_resistance;
    dst->xi_limit = src->xi_limit;
}

// The precision stops reading after 23 bytes, so a source name that fills all 24 bytes without a
// terminator is cut to 23 and dst is still terminated.
void Copy_Name(char *dst, const char *src)
{
    std::snprintf(dst, RC_NAME_SIZE, "%.*s", RC_NAME_SIZE - 1, src);
}

// A zeroed array of count records, or none for count 0; *count becomes 0 when memory is short,
// so that no caller walks a missing array.
template <class Record>
Record *Alloc_Entries(int line, const char *name, int *count)
{
    if (*count <= 0) {
        *count = 0;
        return nullptr;
    }
    auto *entries = static_cast<Record *>(Calloc_ZEB_Mem(Source, line, name, static_cast<size_t>(*count), sizeof(Record)));
    if (!entries) *count = 0;
    return entries;
}

} // namespace

int RC_Class_Count(const RC_Material_Set_Record *set)
{
    return set && set->classes && set->class_count > 0 ? set->class_count : 0;
}

int RC_Steel_Count(const RC_Material_Set_Record *set)
{
    return set && set->steels && set->steel_count > 0 ? set->steel_count : 0;
}

// Meant for a raw record: the pointers are overwritten, not freed, so a set that holds arrays must
// go through Free_RC_Material_Set first. It has to run before the first allocation, which begins
// by freeing whatever the pointers hold.
void Init_RC_Material_Set(RC_Material_Set_Record *set)
{
    if (!set) return;
    set->class_count = set->steel_count = 0;
    set->classes = nullptr;
    set->steels = nullptr;
    set->ec2_block = nullptr;
    Reset_RC_Material_Set(set);
}

int Alloc_RC_Material_Set(RC_Material_Set_Record *set, int class_count, int steel_count)
{
    if (!set) return 1;
    Free_RC_Material_Set(set);
    // The requested sizes are kept apart because Alloc_Entries sets a count to 0 on failure.
    // Wanted 3 and got 0 means failure, while wanted 0 and got 0 is a valid empty array.
    const int wanted_classes = class_count > 0 ? class_count : 0;
    const int wanted_steels = steel_count > 0 ? steel_count : 0;
    set->class_count = wanted_classes;
    set->steel_count = wanted_steels;
    set->classes = Alloc_Entries<Concrete_Class_Record>(154, "Beton", &set->class_count);
    set->steels = Alloc_Entries<Rebar_Steel_Record>(155, "Stahl", &set->steel_count);
    set->ec2_block = static_cast<NAD_EC2_Record *>(Calloc_ZEB_Mem(Source, 156, "NAD_EC2", 1, sizeof(NAD_EC2_Record)));
    // On failure the parts that were obtained stay in the set and remain owned by it until the
    // next free.
    if (set->class_count != wanted_classes || set->steel_count != wanted_steels || !set->ec2_block) return 1;
    Init_EC2_Params_For_Norm(1, set->ec2_block);   // DIN 1045-1 defaults
    // Clears the header; the annex defaults just loaded survive, since the reset does not touch
    // the block.
    Reset_RC_Material_Set(set);
    return 0;
}

// Zeroes the entries in place and keeps array sizes and annex block. The count functions guard the
// memsets, so a set without arrays only has its header cleared.
void Reset_RC_Material_Set(RC_Material_Set_Record *set)
{
    if (!set) return;
    Reset_Header(set);
    if (RC_Class_Count(set) > 0) std::memset(set->classes, 0, sizeof(Concrete_Class_Record) * static_cast<size_t>(set->class_count));
    if (RC_Steel_Count(set) > 0) std::memset(set->steels, 0, sizeof(Rebar_Steel_Record) * static_cast<size_t>(set->steel_count));
}

void Free_RC_Material_Set(RC_Material_Set_Record *set)
{
    if (!set) return;
    Drop_RC_Set_Save_Area(set);   // a switch to design values cannot be restored any more
    if (set->classes) Free_ZEB_Mem(Source, 129, "Beton", set->classes);
    if (set->steels) Free_ZEB_Mem(Source, 130, "Stahl", set->steels);
    if (set->ec2_block) Free_ZEB_Mem(Source, 131, "NAD_EC2", set->ec2_block);
    // The counts keep their old values here; null pointers are what make RC_Class_Count and
    // RC_Steel_Count report 0, and they make a second free harmless.
    set->classes = nullptr;
    set->steels = nullptr;
    set->ec2_block = nullptr;
}

// Deep copy into an initialised dst, whose previous arrays are released. Copying a set onto itself
// must return early, because the allocation would free the source before it is read.
void Copy_RC_Material_Set(const RC_Material_Set_Record *src, RC_Material_Set_Record *dst)
{
    if (!src || !dst || src == dst) return;
    Alloc_RC_Material_Set(dst, RC_Class_Count(src), RC_Steel_Count(src));
    // Must follow the allocation, which resets the header of dst.
    Copy_Header(src, dst);
    // Loops run to the counts of dst, which are 0 where an array could not be had.
    const int classes = RC_Class_Count(dst);
    for (int i = 0; i < classes; ++i) {
        dst->classes[i] = src->classes[i];
        Copy_Name(dst->classes[i].name, src->classes[i].name);
    }
    const int steels = RC_Steel_Count(dst);
    for (int i = 0; i < steels; ++i) {
        // Copy_Rebar_Steel leaves this field out, so it is carried over here.
        dst->steels[i].spare = src->steels[i].spare;
        Copy_Rebar_Steel(&src->steels[i], &dst->steels[i]);
    }
    if (dst->ec2_block && src->ec2_block) Copy_NAD_EC2(dst->ec2_block, src->ec2_block);
}

void Copy_Rebar_Steel(const Rebar_Steel_Record *src, Rebar_Steel_Record *dst)
{
    if (!src || !dst) return;
    dst->index = src->index;
    Copy_Name(dst->name, src->name);
    dst->f_y2 = src->f_y2;
    dst->f_yk = src->f_yk;
    dst->f_tk = src->f_tk;
    dst->cleared = src->cleared;
    dst->eps_uk = src->eps_uk;
    dst->eps_ud = src->eps_ud;
    dst->E_s = src->E_s;
    dst->f_yd = src->f_yd;
    dst->f_td = src->f_td;
}

// Kind 0 fills the first concrete class and ignores i; kind 1 fills steel i and does not read c, f
// and g. Any other kind, or an entry that does not exist, changes nothing. Fields not assigned
// here, such as index and name, keep their values.
void Set_RC_Material_Values(RC_Material_Set_Record *set, int kind, int i, double a, double b, double c,
                            double d, double e, double f, double g)
{
    if (kind == 0 && RC_Class_Count(set) > 0) {
        Concrete_Class_Record &k = set->classes[0];
        k.f_ck = a;
        // With a = 30 and b = 25.5 this gives α = 0.85.
        k.alpha = a > 0 ? b / a : 0;   // b is α f_ck; without a strength α is left to the check
        k.eps_c2 = c;
        k.eps_c2u = d;
        k.n = e;
        k.E = f;
        k.f_ctm = g;
        // Zeroed so that no design or mean strength belonging to the previous f_ck remains beside
        // the new one.
        k.f_cd = 0;
        k.f_cm = 0;
    } else if (kind == 1 && i >= 0 && i < RC_Steel_Count(set)) {
        Rebar_Steel_Record &s = set->steels[i];
        s.f_y2 = s.f_yk = a;
        s.f_tk = b;
        s.eps_uk = d;
        s.E_s = e;
        s.cleared = s.f_yd = s.f_td = 0;
    }
}
