// Material, plate, partial-factor, profile and section-selection blocks of a position file: each
// reader on the same bytes, strings terminated, a refused block reported; a material read as good
// holds no negative or non-finite strength, E or beta_w.
#include "fuzz_material_sound.h"
#include "fuzz_support.h"
#include "material/gamma_m.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/profile.h"
#include "material/section_sel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 5, &choice);
    if (file == nullptr)
        return 0;
    switch (choice) {
    case 0: {
        Material_Record m;
        Init_Material(&m);
        FUZZ_ASSERT(Read_Material(file, &m) != 0 || Material_Read_Sound(m));
        FUZZ_TERMINATED(m.Name);
        break;
    }
    case 1: {
        Plate_Record p;
        Init_Plate(&p);
        FUZZ_ASSERT(Read_Plate(file, &p) != 0 || Material_Read_Sound(p.Material));
        FUZZ_TERMINATED(p.Material.Name);
        break;
    }
    case 2: {
        Gamma_M_Record g;
        Init_Gamma_M(&g);
        Read_Gamma_M(file, &g);
        break;
    }
    case 3: {
        Profile_Record p;
        Init_Profile(&p);
        Read_Profile(file, &p);
        FUZZ_TERMINATED(p.Name);
        FUZZ_TERMINATED(p.Material.Name);
        break;
    }
    default: {
        Section_Sel_Record s;
        Init_Section_Sel(&s);
        Read_Section_Sel(file, &s);
        FUZZ_TERMINATED(s.Name);
        break;
    }
    }
    std::fclose(file);
    return 0;
}
