// sheetdemo OUTPUT [HELPDIR]: a full-screen sheet with a register of two pages (a number and a
// text field; a scrolled list), cancel, help and OK. OK writes the values to OUTPUT and ends;
// cancel and the window's close button ask first. Runs headless under a script (ZEB_GUI=script).
#include "base/filenames.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstdio>
#include <string>

namespace {

// Edit_Prop_Sheet hands back one int for tabs, buttons and the name area alike, and main tells
// them apart by these values, so the five codes must differ.
constexpr int Page_Input = 10001, Page_List = 10002, Code_Name = 50, Code_Ok = 8, Code_Cancel = 9;
constexpr int List_Lines = 40;

// The float field is given the address of moment, so a typed value reaches Write_Values through
// here; the handles stay 0 until main adds the elements.
struct Demo {
    double moment = 0.0;
    char name[41] = "Anschluss";
    int page = Page_Input;
    int field = 0, name_area = 0, list = 0, slider = 0;
};
Demo D;

// Serves the window's close button and the cancel button. When it returns 0x8000 the sheets and
// graphics are already shut down, so the caller must not draw or edit any more; 0 leaves
// everything open.
int Ask_Close(void)
{
    Init_Message();
    Set_Message_Title("Beenden");
    Fill_Message("Eingaben verwerfen?");
    if (!Answer_is_Yes(0)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

void Draw_List(int, int, int scroll_y, int x1, int y1, int x2, int y2, void*)
{
    pxFgc(15);
    pxRect(x1, y1, x2, y2);
    pxView(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    // Each row is drawn every time and the view cuts off what falls outside. The diameter cycles
    // through 12, 16, 20 and 24: i = 5 gives "Zeile 6: Schraube M16".
    for (int i = 0; i < List_Lines; ++i) {
        const std::string line = "Zeile " + std::to_string(i + 1) + ": Schraube M" + std::to_string(12 + 4 * (i % 4));
        pxText(x1 + 6, y1 + 14 + 16 * i - scroll_y, line.c_str());
    }
    // Opens the view to the whole window again, or later drawing would stay confined to the list's
    // rectangle.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// Clears the page area and leaves just the chosen page's elements active. The name is painted by
// hand, as its place holds only an escape area; the list is painted by its callback Draw_List.
void Draw_Page(void)
{
    pxFgc(GetZEBColor(-1));
    pxRect(5, 37, NPIXEL_X - 7, NPIXEL_Y - 50);
    const bool input = D.page == Page_Input;
    Change_Activity_PS(D.field, input ? 1 : 0);
    Change_Activity_PS(D.name_area, input ? 1 : 0);
    Change_Activity_PS(D.list, input ? 0 : 1);
    Change_Activity_PS(D.slider, input ? 0 : 1);
    pxFgc(BLACK_CI);
    if (input) {
        pxText(20, 80, "M_Ed [kNm] =");
        pxText(20, 115, "Bezeichnung");
        pxFgc(15);
        pxRect(120, 101, 288, 119);
        pxFgc(BLACK_CI);
        pxText(124, 115, D.name);
    }
}

void Write_Values(const char* path)
{
    std::string temporary;
    FILE* f = Create_File_Beside(path, &temporary);
    if (f == nullptr) return;
    const bool written = std::fprintf(f, "M_Ed = %.2f\nBezeichnung = %s\n", D.moment, D.name) > 0;
    Replace_File_By_Copy(f, temporary, path, written);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("usage: %s OUTPUT [HELPDIR]\n", argv[0]);
        return 2;
    }
    Init_RFont();
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Set_MouseWheel_Activity(1);
    ZEBSetFrameTitle("Beispielblatt");
    ZEBSetCloseFct(Ask_Close);
    Init_Helpview(argc > 2 ? argv[2] : ".", "ZADA_168.HLP");
    const int W = NPIXEL_X, H = NPIXEL_Y;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 20, 1);
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, W - 1, H - 1);
    const int reg = Add_Register_to_PS(4, 6, W - 6, H - 46, 30);
    Add_Member_to_Register(reg, 4, 104, 1, Page_Input);
    Add_Member_to_Register(reg, 105, 205, 1, Page_List);
    pxFgc(BLACK_CI);
    // Painted once: Draw_Page fills from y = 37 down, so captions at y = 26 survive its repaints.
    pxText(28, 26, "Eingabe");
    pxText(137, 26, "Liste");
    D.field = Add_Float_to_PS(120, 80, 10, "%.2f", 1, 10, &D.moment);
    D.name_area = Add_Escape_Area_to_PS(120, 101, 288, 119, 1, Code_Name);
    D.list = Add_Scrollable_Area_to_PS(20, 50, W - 60, H - 70, 1, 0, 10, 10, Draw_List, nullptr, 1);
    // The height is 40 * 16 + 6 = 646; the last row's baseline at 14 + 16 * 39 = 638 lies inside
    // it.
    Resize_Origin_of_Scrollable_Area_PS(D.list, W - 80, List_Lines * 16 + 6);
    D.slider = Add_VSlider_to_Scrollable_Area(D.list, 5, 10, -1, 0);
    Set_VSlider_Speed(D.slider, 0.1, 0.0);
    Add_Single_Button_to_PS(W - 130, H - 36, 1, Code_Cancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(W - 88, H - 36, "sheetdemo");
    Add_Single_Button_to_PS(W - 50, H - 36, 1, Code_Ok, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    for (;;) {
        Draw_Page();
        const int r = Edit_Prop_Sheet();
        if (r == Code_Ok) {
            Write_Values(argv[1]);
            break;
        }
        // After a yes the graphics are gone, so main returns at once instead of breaking to the
        // closing calls below.
        if (r == Code_Cancel && Ask_Close() == 0x8000) return 0;
        if (r == Page_Input || r == Page_List) D.page = r;
        if (r == Code_Name) {
            // At most 40 characters, which leaves the last of the 41 bytes for the terminating
            // null.
            Set_Short_Edit_Text_Scrollmode(static_cast<int>(sizeof D.name) - 1);
            Short_Edit_Text(120, 101, D.name, 20, 0);
        }
    }
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
}
