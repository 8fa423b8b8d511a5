// The information box of the desktop imports: the heading and the lines of the position's import
// information file (read as text of this program).
#include "joint/import_info.h"

#include "base/filenames.h"
#include "joint/loads_import.h"
#include "widgets/view_area.h"

namespace {
constexpr int HEADING_GAP = 22, LINE_GAP = 18;
} // namespace

void Show_Import_Info(int view_area, int x, int* y, void*)
{
    // Without a file there is no import to tell of: the box stays empty.
    if (Check_Component_File_Exists(".EXP") != 1) return;
    Add_Text_to_View_Area(view_area, x, *y, IMPORT_INFO_HEADING, 0, 0, 0);
    *y += HEADING_GAP;
    for (const std::string& line : Read_Import_Info_Lines()) {
        Add_Text_to_View_Area(view_area, x, *y, line.c_str(), 0, 0, 0);
        *y += LINE_GAP;
    }
}
