// The painter module's entry: the table of its functions, handed to the program that loads it.
#include "paint/paint_fonts.h"
#include "paint/paint_internal.h"

extern "C" __attribute__((visibility("default"))) const Paint_Functions* Open_Paint_Module(const std::string& font_dir)
{
    static const Paint_Functions functions = [] {
        Paint_Functions f{};
        Add_Canvas_Functions(&f);
        Add_Page_Functions(&f);
        Add_Font_Functions(&f);
        return f;
    }();
    Set_DejaVu_Folder(font_dir);
    return &functions;
}
