// typvsample: writes the sample positions of the typed-connection program (input files
// "_NN.INP" and title files "_NN.TXT" of component TV01) from catalogue rows and loads.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/typv_catalogue.h"
#include "frame/position_text.h"
#include "app/typv_input.h"
#include "text/cp850.h"
#include "base/stdio_table.h"
#include "base/oli.h"
#include "material/profile_library.h"

namespace {
struct Sample_Load {
    const char *label;
    double N_kN, M_kNm, V_kN;
};

// What a sample's list prints besides the defaults of a new position (bits).
enum Sample_Print {
    PRINT_FILED = 1,          // as an engineer files it: the material safety factors, the code list
                              // ("Vorschriften") and each check's clause
    PRINT_INPUT = 2,          // the input parameters with the strengths of the materials (f_y, f_ub)
    PRINT_DETAILED = 4,       // the governing combination in detail, with the basic components
};

struct Sample {
    int file_id;
    const char *title;
    int connection_type;      // 0 beam-to-column, 1 splice
    int grade_index, bolt_class_index;
    int row_id;
    const char *column;       // beam-to-column only
    int stiffeners;
    int load_kind;
    std::vector<Sample_Load> loads;
    int print;                // Sample_Print bits
};

void Set_Sample_Print(Print_Control_Record *pc, int print)
{
    if (print & PRINT_FILED) pc->material_factors = pc->rules = 1;
    if (print & PRINT_INPUT) pc->input = pc->extra_information = 1;
    if (print & PRINT_DETAILED) pc->intermediate_results = 1;
}

// The path of a sample's file: the folder's name is used whole, however long it is.
std::string Sample_Path(const std::string &dir, const Sample &s, const char *extension)
{
    const std::string id = std::to_string(s.file_id);
    return dir + "/TV01_" + (s.file_id < 10 ? "0" : "") + id + extension;
}

// Says which file could not be written; false.
bool Not_Written(const std::string &path)
{
    std::fprintf(stderr, "typvsample: %s cannot be written\n", path.c_str());
    return false;
}

// The title file holds at most POSITION_TITLE_MAX characters of a title (cp850, one byte each).
bool Write_Title(const std::string &dir, const Sample &s)
{
    const std::string path = Sample_Path(dir, s, ".TXT");
    if (Convert_UTF8_To_CP850(s.title).size() > POSITION_TITLE_MAX) {
        std::fprintf(stderr, "typvsample: the title of sample %d is longer than %d characters\n", s.file_id,
                     POSITION_TITLE_MAX);
        return false;
    }
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return Not_Written(path);
    bool ok = Get_ZEB_Stdio()->fprintf(f, "ZEB-Position\n%d\n%s\n", s.file_id, s.title) >= 0;
    ok = std::fclose(f) == 0 && ok;
    return ok || Not_Written(path);
}

bool Write_Sample(const std::string &dir, const Sample &s)
{
    TypV_IM_Record r{};
    Init_TypV_IM_Record(&r);
    r.connection_type = s.connection_type;
    r.grade_index = s.grade_index;
    r.bolt_class_index = s.bolt_class_index;
    r.row.id = s.row_id;
    if (Load_TypV_IM_Row(&r.row, s.grade_index, s.bolt_class_index) != 0) {
        std::fprintf(stderr, "typvsample: the catalogue has no row %d\n", s.row_id);
        return false;
    }
    if (s.column) {
        if (Set_Profile_By_Name(&r.column, s.column) != 0) {
            std::fprintf(stderr, "typvsample: the profile table has no column %s\n", s.column);
            return false;
        }
        r.stiffeners = s.stiffeners;
    }
    Set_Sample_Print(&r.print_control, s.print);
    Init_Load_Cases(&r.loads, static_cast<int>(s.loads.size()), s.load_kind);
    Load_Case_Row_Record *cases = Get_Active_Load_Cases(&r.loads);
    for (size_t i = 0; cases && i < s.loads.size(); ++i) {
        if (std::snprintf(cases[i].label, sizeof cases[i].label, "%s", s.loads[i].label) >=
            static_cast<int>(sizeof cases[i].label)) {
            std::fprintf(stderr, "typvsample: the label \"%s\" does not fit a load case\n", s.loads[i].label);
            Free_TypV_IM_Record(&r);
            return false;
        }
        cases[i].values[0] = s.loads[i].N_kN * 1e3;
        cases[i].values[1] = s.loads[i].M_kNm * 1e6;
        cases[i].values[2] = s.loads[i].V_kN * 1e3;
    }
    const std::string path = Sample_Path(dir, s, ".INP");
    FILE *f = std::fopen(path.c_str(), "w");
    bool ok = f && Write_TypV_IM_Input(f, &r) == 0;
    ok = f && Get_ZEB_Stdio()->fprintf(f, "\n\nACTIV_NADNAME\n\xAE%s\xAF\n", "Deutschland") >= 0 && ok;
    ok = f && std::fclose(f) == 0 && ok;
    Free_TypV_IM_Record(&r);
    if (!ok) return Not_Written(path);
    return Write_Title(dir, s);
}

// The four sample positions into output_dir from the catalogue of private_dir.
int Write_Samples(const char *private_dir, const char *output_dir)
{
    Init_ZEB_Stdio();
    if (Read_TypV_IM_Catalogue_From(private_dir)) {
        std::fprintf(stderr, "typvsample: the catalogue in %s cannot be read\n", private_dir);
        return 1;
    }
    const std::vector<Sample> samples = {
        // A beam on a flush end plate (row 10049: no overhang) at a column that runs through.
        {1, "IPE 300 bündig an durchlaufender Stütze HEB 300", 0, 0, 6, 10049, "HE300B", 0, LOAD_KIND_PLANE,
         {{"Eigengewicht + Schnee", -20, 85, 95}, {"Eigengewicht + Wind", 10, -40, 45}, {"Montage", 0, 30, 25}},
         PRINT_FILED | PRINT_INPUT | PRINT_DETAILED},
        {2, "Trägerstoß IPE 300, beidseitig überstehend", 1, 0, 6, 10051, nullptr, 0, LOAD_KIND_PLANE,
         {{"Volllast", 0, 95, 60}, {"Teillast", 15, 70, 35}, {"Wind von links", -10, -40, 25}}, PRINT_FILED | PRINT_INPUT},
        {3, "Trägerstoß HEB 400, 4 und 2 Schrauben je Reihe", 1, 0, 6, 11491, nullptr, 0,
         LOAD_KIND_NONE, {}, PRINT_FILED},
        {4, "Riegel IPE 400 an Stütze HEB 400, überstehend", 0, 2, 5, 0, "HE400B", 1, LOAD_KIND_PLANE,
         {{"LK 1", 0, 215, 120}, {"LK 2", -30, 150, 100}, {"LK 3", 0, -60, 40}, {"LK 4", 20, 90, 80},
          {"LK 5", 0, 245, 130}, {"LK 6", 0, 0, 50}},
         PRINT_FILED | PRINT_DETAILED},
    };
    for (Sample s : samples) {
        if (s.row_id == 0) {
            // The first extended-at-the-top row of IPE400 in the S355 / 8.8 table.
            TypV_IM_Row_Record key{};
            std::snprintf(key.profile, sizeof key.profile, "IPE400");
            const int *ids = Filter_TypV_IM_Rows(&key, s.grade_index, s.bolt_class_index, 1, 0);
            if (!ids) {
                std::fprintf(stderr, "typvsample: the catalogue has no row of IPE400 extended at the top\n");
                return 1;
            }
            s.row_id = ids[0];
        }
        if (!Write_Sample(output_dir, s)) {
            std::fprintf(stderr, "typvsample: sample %d cannot be written\n", s.file_id);
            return 1;
        }
        std::printf("typvsample: TV01_%02d.INP row %d\n", s.file_id, s.row_id);
    }
    return 0;
}

// A fresh folder under the system's temporary directory; empty when none can be made.
std::string Make_Scratch_Dram()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "typvsample-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: typvsample DATA_DIR PRIVATE_DIR OUTPUT_DIR\n");
        return 2;
    }
    setenv("DATA", argv[1], 1);
    // The national-annex module keeps the user's sets under DRAM and makes its folder there on first
    // use; the samples name their annex set themselves, so a folder of this run serves as DRAM.
    const std::string dram = Make_Scratch_Dram();
    if (dram.empty()) {
        std::fprintf(stderr, "typvsample: no temporary folder for DRAM\n");
        return 1;
    }
    setenv("DRAM", dram.c_str(), 1);
    const int result = Write_Samples(argv[2], argv[3]);
    std::error_code ignored;
    std::filesystem::remove_all(dram, ignored);
    return result;
}
