// The window of a component sketch: scale choice and caption, preamble, and the footnote that
// closes the window and explains that only the essential dimensions are to scale.
#include "sketch/sketch_frame.h"

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "sketch/sketch_primitives.h"

double Last_Sketch_Width_CM = 0.0;
double Last_Sketch_Height_CM = 0.0;

namespace {

constexpr double PAGE_WIDTH_CM = 16.0;
constexpr double PAGE_HEIGHT_CM = 5.0;
bool Window_Open = false;

}  // namespace

bool Is_Sketch_Window_Open() { return Window_Open; }

void Write_Sketch_Window_Preamble()
{
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Write_Sketch_Solid_Line();
    Set_GR_Dimension_Flags(8);
    Set_GR_Palette_Colour(0);
}

void Open_Own_Sketch_Window(FILE* list, double x1, double y1, double x2, double y2, double s)
{
    Init_Plot_Palette();
    Open_GR_Window(list, x1, y1, x2, y2, s, s, 0.0, nullptr);
    Set_GR_Colour_Mode(1);
    Begin_GR_Element();
    Write_Sketch_Window_Preamble();
}

void Draw_Own_Sketch_Scale_Caption(double x, double y, double n)
{
    Set_GR_Palette_Colour(10);
    Draw_GR_Text_Printf(x, y, 0, 3, "Maßstab 1:%.1lf", n);
    Set_GR_Palette_Colour(0);
}

void Close_Own_Sketch_Window(FILE* list)
{
    End_GR_Element();
    Fprintf_If_Open(GR_Stream, " -1\n");
    OLI_setYPositionCM(list, 1, -0.5);
}

double Draw_Sketch_Scale_Caption(double left, double right, double height, double d, double e, double f,
                                 double g, double scale, FILE* list)
{
    const double W = left + right;
    if (height < 0.001 || W < 0.001) return scale;
    const double m_x = f + 0.4 + 2 * d;
    const double m_y = e + 0.4 + g;
    double s = 0.0;
    bool caption = false;
    if (scale > 0.001) {
        s = 0.1 / scale;
        caption = W * s + m_x <= PAGE_WIDTH_CM && height * s + m_y <= PAGE_HEIGHT_CM;
    }
    // Calc_Sketch_Scale never returns 0: a tiny extent gives 1:1 rather than a division by zero.
    if (!caption) s = Calc_Sketch_Scale(W, height, PAGE_WIDTH_CM - 0.4 - 2 * d - f, PAGE_HEIGHT_CM - 0.4 - e - g, 1);
    Last_Sketch_Width_CM = s * W + m_x;
    Last_Sketch_Height_CM = s * height + m_y;
    const double u = 1.0 / s;
    const double x2 = W + (f + 0.2 + 2 * d) * u;
    const double y2 = -(g + 0.2) * u;
    Open_GR_Window(list, -0.2 * u, height + (e + 0.2) * u, x2, y2, s, s, 0.0, nullptr);
    Window_Open = true;
    Set_GR_Colour_Mode(1);
    Begin_GR_Element();
    Write_Sketch_Window_Preamble();
    if (caption) Draw_GR_Text_Printf(x2, y2, 0, 1, "M 1:%.1lf", 0.1 * u);
    return u;
}

void Draw_Sketch_Footnote(FILE* list)
{
    // A footnote without its window would close a graphic block that was never opened.
    if (!Window_Open) return;
    Window_Open = false;
    Close_Own_Sketch_Window(list);
    if (!(Last_Sketch_Width_CM > 0.1 && Last_Sketch_Width_CM < 10.0 && Last_Sketch_Height_CM > 0.1)) return;
    OLI_storeYPosition(list, 1);
    OLI_setYPositionCM(list, 1, -Last_Sketch_Height_CM);
    OLI_setMarginsCM(list, 1, Last_Sketch_Width_CM + 0.5, 0.0);
    Set_OLI_Para_Style(3);
    Printf_OLI(list, "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n"
                     "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n");
    End_OLI_Paragraph(list);
    Set_OLI_Para_Style(4);
    OLI_restoreYPosition(list, 1);
    // The margin goes back by a full 8 cm: the layout library stops any margin at the page edge.
    OLI_setMarginsCM(list, 1, -8.0, 0.0);
}
