// Start values of a free reinforcing steel: B500 with f_tk = 1.05 f_yk and ε_uk = 2.5 %, the two
// kinds differ only in their names.
#include "toolkit/rebar_steel.h"

#include <cstdio>

const char *Init_Rebar_Steel(Rebar_Steel_Record *record, int kind)
{
    if (record == nullptr || kind < 0 || kind > 1)
        return nullptr;
    std::snprintf(record->name, sizeof record->name, "%s", kind == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    record->f_yk = 500000.0;
    record->f_tk = 1.05 * record->f_yk;
    record->eps_uk = 0.025;
    record->E_s = 2.0e8;
    return record->name;
}
