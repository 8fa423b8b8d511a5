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

struct Profile_Record;
struct Sketch_Options_Record;

// A temporary profile of a sketch (kind 0, the given type, equal flanges), evaluated without output;
// angles take h and t_w for leg 1 and b and t_f for leg 2.
Profile_Record Sketch_Temporary_Profile(int type, double h, double t_w, double b, double t_f, int rolled, double r);
// Options of a section drawn into the caller's window at (x, y): line code 1, outline slot 0.
Sketch_Options_Record Sketch_Section_Options(const Profile_Record* p, double x, double y, double unit, int fill_slot);
// Draws the section with those options (mirrored in y when asked).
void Sketch_Draw_Section(const Profile_Record* p, double x, double y, double unit, int fill_slot, int mirror_y = 0);
