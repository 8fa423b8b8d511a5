// A small host dialog of the national-annex editing pages for the tests (the program's own sheet
// does not open them): a sheet from (20, 10) to (619, 469) with the page's area from (30, 40) to
// (430, 425) (or to the right edge given), break at (30, 435), OK at (577, 435). The page edits a copy of the active block; OK
// takes the copy into the active set and writes the user set's file, break forgets it.
#pragma once

#include "annex/nad_active.h"
#include "annex/nad_pages.h"
#include "annex/nad_set.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <string>

enum { HOST_AREA = 1, HOST_OK = 2, HOST_BREAK = 3 };

template <typename Block, typename Fill, typename Copy>
int Edit_In_Host(Block* active, Fill fill, Copy copy_into, int file_number, int right = 430)
{
    Block copy = *active;
    Define_Prop_Sheet(20, 10, 619, 469, 1, 1, "Parameter bearbeiten", 10, 1);
    Add_Single_Button_to_PS(30, 435, 1, HOST_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(577, 435, 1, HOST_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Escape_Area_to_PS(30, 40, right - PS_SLIDER_WIDTH, 425, 1, HOST_AREA);
    const int area = Create_View_Area(30, 40, right, 425, 0, 1);
    Set_View_Area_Color(area, Nearest_RGB_Color(255, 255, 255));
    fill(area, &copy);
    Activate_Prop_Sheet();
    int result = 0;
    while (result != HOST_OK && result != HOST_BREAK) {
        result = Edit_Prop_Sheet();
        if (result == HOST_AREA && Handle_View_Area_Event(area)) fill(area, &copy);
    }
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    if (result != HOST_OK) return 0;
    copy_into(active, &copy);
    return Write_NAD_File(file_number, &Active_NAD) == 0;
}

inline int Edit_EC3_In_Host(int file_number)
{
    return Edit_In_Host(Get_NAD_EC3(), [](int area, NAD_EC3_Record* b) { Build_NAD_EC3_Sheet(area, b, 1); },
                        Copy_NAD_EC3, file_number);
}

// Screen points of the page's fields (content x 136, the row's baseline y; the area's origin is
// (30, 40)): gamma_M0 and gamma_M1 of the persistent situation.
inline const std::string Gamma_M0 = "click 180 128\n", Gamma_M1 = "click 180 148\n", Nowhere = "click 500 300\n";

inline const std::string Host_Ok = "click 592 445\n", Host_Break = "click 45 445\n";
