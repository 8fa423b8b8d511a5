// nadgen: writes the installed national-annex data with the program's own
// writers, so that reader and shipped files agree:
//   <data>/data/NAD/Standard.NAD     "EC-Standardparameter" (recommended values)
//   <data>/data/NAD/Deutschland.NAD  "Deutschland" (German national annexes)
//   <data>/exec/Z6-OD318/APP0168.DEF application definition of program 168
//   <data>/exec/Z6-OD318/VERSION     program version file
// Usage: nadgen <data directory>   (the repository's data/)
#include <cstdio>
#include <filesystem>
#include <string>
#include "annex/nad_io.h"
#include "annex/nad_set.h"
#include "base/filenames.h"

namespace {

// Writes beside the target and renames over it.
bool Write_File(const std::string& path, void (*write)(FILE*, const NAD_Record*), const NAD_Record* set)
{
    std::error_code folder_error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folder_error);
    std::string temp;
    FILE* file = folder_error ? nullptr : Create_File_Beside(path, &temp);
    if (file) write(file, set);
    if (!file || !Replace_File_By_Copy(file, temp, path, !ferror(file))) {
        fprintf(stderr, "nadgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

void Write_Set(FILE* file, const NAD_Record* set) { Write_NAD(file, set); }

void Make_Standard_Set(NAD_Record* set)
{
    Reset_NAD_Record(set);
    set->country_code = 19;
    Set_NAD_Record_Name(set, "EC-Standardparameter");
}

// "Deutschland": option 1 and the values that go with it in every block,
// the second defaults of EN 1993, EN 1996 and EN 1999 (gamma_M1 1.1,
// gamma_M2 accidental 1.15, f applied to chi_LT; masonry gamma_M 1.5/1.3/1.2)
// and the German concrete parameters (gamma_c accidental 1.3, alpha_cc 0.85,
// delta_c_dev 1.5 cm, gamma_cE 1.5, bridges after DIN EN 1992-2/NA).
void Make_German_Set(NAD_Record* set)
{
    Reset_NAD_Record(set);
    set->country_code = 18;
    set->option = 1;
    Set_NAD_Record_Name(set, "Deutschland");
    Init_EC2_Params_For_Norm(0, &set->ec2);
    set->ec2.option = 1;
    Preset_NAD_EC2_Option_Values(&set->ec2);
    Init_NAD_EC3_Alt(&set->ec3);
    set->ec5.option = 1;
    set->ec5.na20_applies = set->ec5.na21_applies = set->ec5.na816_applies = set->ec5.na7_applies = 1;
    set->ec5.k_shape_slope = 0.05;
    set->ec5.k_shape_max = 1.3;
    Init_NAD_EC6_Alt(&set->ec6);
    Init_NAD_EC9_Alt(&set->ec9);
}

// Program 168 uses EN 1990 for buildings and of EN 1993 the partial factors,
// the gamma_M2 row with the bolt/weld lines, EN 1993-1-8, EN 1993-1-5 and
// EN 1993-1-2 (part positions 0 1 2 3 6 9).
void Write_Application(FILE* file, const NAD_Record*)
{
    NAD_Fprintf(file, "#NAME\n\xAEV6-EC3 - Typisierte IM-Verbindung\xAF\n");
    NAD_Fprintf(file, "#SERVICE\n\xAE" "Stahlbau\xAF\n");
    NAD_Fprintf(file, "#NADS -1\n 10 0 0 1111001001 0 0 0 0 0 0\n");
}

void Write_Version(FILE* file, const NAD_Record*)
{
    NAD_Fprintf(file, "Z6-OD318 V6-EC3 Typisierte IM-Verbindung, Version 1.00\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <data directory>\n", argv[0]);
        return 2;
    }
    std::string nad = Join_Path(Join_Path(argv[1], "data"), "NAD");
    std::string exec = Join_Path(Join_Path(argv[1], "exec"), "Z6-OD318");
    static NAD_Record set;
    bool ok = true;
    Make_Standard_Set(&set);
    ok &= Write_File(Join_Path(nad, "Standard.NAD"), Write_Set, &set);
    Make_German_Set(&set);
    ok &= Write_File(Join_Path(nad, "Deutschland.NAD"), Write_Set, &set);
    ok &= Write_File(Join_Path(exec, "APP0168.DEF"), Write_Application, nullptr);
    ok &= Write_File(Join_Path(exec, "VERSION"), Write_Version, nullptr);
    return ok ? 0 : 1;
}
