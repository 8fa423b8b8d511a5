// Fuzz target of the internal-force imports into a loads table. The first byte chooses the reader
// (value modulo 3) and the layout (value / 3): the text import's block "#S", or the force-pick
// tool's one-cut or several-cut answer converted into combinations and merged into a table. The
// rows stay within the limits, their labels terminated and free of the list's escape byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "fuzz_support.h"
#include "joint/loads_import.h"
#include "widgets/force_select.h"

namespace {

const Loads_Page_Layout LAYOUTS[] = {
    {0, 0, 0, 0, 3}, {0, 0, 1, 0, 3}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 0},
};
constexpr int LAYOUT_COUNT = sizeof LAYOUTS / sizeof LAYOUTS[0];

void Check_Row(const Loads_Table_Row_Record& row)
{
    const size_t length = strnlen(row.label, sizeof row.label);
    FUZZ_ASSERT(length < sizeof row.label);
    const std::string bytes = Convert_UTF8_To_CP850(std::string(row.label, length));
    FUZZ_ASSERT(bytes.find('\xCE') == std::string::npos);
    for (double v : row.values) FUZZ_ASSERT(std::isfinite(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 3, &choice);
    if (!file) return 0;
    const Loads_Page_Layout* layout = &LAYOUTS[(data[0] / 3) % LAYOUT_COUNT];
    const int kind = data[0] & 0x80 ? LOAD_KIND_NODE : LOAD_KIND_SECTION_STATICS;
    std::vector<Loads_Table_Row_Record> rows;
    if (choice == 0) {
        std::string error;
        const int n = Read_Loads_Text_Import(file, layout, kind, &rows, &error);
        FUZZ_ASSERT(n == static_cast<int>(rows.size()) && n <= LOADS_IMPORT_MAX_COMBINATIONS);
        FUZZ_ASSERT(n == 0 || error.empty());
        std::fclose(file);
    } else {
        Loads_Import_Cut_Record cuts[LOADS_IMPORT_MAX_CUTS];
        int v = 0;
        const int n = Get_Component_Import_Cuts(layout, cuts, &v);
        std::vector<Loads_Import_Combination> combinations;
        if (choice == 1) {
            const int sets = Read_BeamCut_Single_Answer(file);
            if (sets > 0) Convert_One_Cut_Results(layout, &cuts[0], sets, &combinations);
        } else {
            const int sets = Read_BeamCut_Multi_Answer(file, n);
            Loads_Import_Axes_Check check{};
            if (sets > 0 && !Convert_Several_Cut_Results(layout, cuts, n, sets, &combinations, &check))
                FUZZ_ASSERT(combinations.empty());
        }
        std::fclose(file);
        FUZZ_ASSERT(combinations.size() <= static_cast<size_t>(LOADS_IMPORT_MAX_COMBINATIONS));
        rows.assign(2, Make_Loads_Template_Row(layout));
        Merge_Imported_Combinations(&rows, layout, kind, combinations);
        FUZZ_ASSERT(rows.size() == (combinations.size() > 2 ? combinations.size() : 2));
        Free_BeamCut_Results();
    }
    for (const Loads_Table_Row_Record& row : rows) Check_Row(row);
    return 0;
}
