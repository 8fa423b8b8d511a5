// Small helpers shared by the component sketches: black lines, dimensions of text size 0.1,
// force colours, dashed root lines and the label of a standard bolt size.
#pragma once

#include "base/basic_tools.h"
#include "fastener/bolt.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_primitives.h"

constexpr double SKETCH_SQRT2 = 1.4142135623730951;
constexpr double SKETCH_DIM_TEXT = 0.1;

inline void Sketch_Black_Line(double x1, double y1, double x2, double y2) { Draw_GR_Line_Styled(x1, y1, x2, y2, 0, 1); }

inline void Sketch_Dim(double x1, double y1, double x2, double y2, int mode)
{
    Draw_GR_Dimension(x1, y1, x2, y2, SKETCH_DIM_TEXT, mode);
}

// Force arrows: the slot and the heaviest line width.
inline void Sketch_Force_Style(int slot)
{
    Set_GR_Palette_Colour(slot);
    Write_Sketch_Line_Width(3);
}

// A dashed line of width code 1 in the slot, then the solid line again.
inline void Sketch_Dashed_Line(double x1, double y1, double x2, double y2, int slot)
{
    Set_GR_Dash_Pattern(1);
    Draw_GR_Line_Styled(x1, y1, x2, y2, slot, 1);
    Write_Sketch_Solid_Line();
}

// The name of a standard bolt size, or nullptr: user dimensions or an index outside the table
// give no label.
inline const char* Sketch_Standard_Bolt_Name(const Bolt_Record& b)
{
    if (b.User_Dimensions) return nullptr;
    const char* name = Get_Bolt_Size_Name(b.Size_Index);
    return name[0] != '\0' ? name : nullptr;
}
