// The column's web stiffeners where their corner snipes show: in the elevation, where the stiffener
// is seen edge-on, the hidden ends of its snipes; after the main drawing, a cut through the column
// at a stiffener with the snipes and the widths the stiffener proof takes (b_st, r_R, b_1).

#include <algorithm>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "listlayout/oli_layout.h"
#include "material/profile.h"
#include "sketch/profile_sketch.h"

namespace {

bool Has_Drawn_Stiffeners(const Joint_Geometry_Record* g)
{
    return g->config == JOINT_BEAM_TO_COLUMN && g->column.stiffeners > 0 && !Is_Plate_Under_Beam(g) &&
           !Is_Inclined_Face(g);
}

}  // namespace

double Get_Stiffener_Snipe(const Joint_Geometry_Record* g, double cutout)
{
    // Given, or 1.5 times the corner of the section (its root radius, or the leg a sqrt2 of its
    // web weld): the stiffener clears the fillet, as the stiffener proof takes it.
    if (cutout > 0.001) return cutout;
    const Profile_Record& p = g->column.profile;
    return p.Rolled ? 1.5 * p.R : 1.5 * DR_SQRT2 * p.A_O;
}

void Draw_Hidden_Snipe_Ends(const Drawing_Context* c, const Side_Frame* f, double x_n, double x_s, double y, double t,
                            bool far_end)
{
    if (!Has_Drawn_Stiffeners(c->g)) return;
    int present = 0;
    double cutout = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    Get_Compression_Stiffener_Plate(c->g, f->k, 0, &present, &cutout, &a_f, &a_w, &plate);
    const double r = Get_Stiffener_Snipe(c->g, cutout);
    if (r <= 0.1) return;
    // Seen edge-on the snipe lies behind the stiffener: the line where it meets the web, dashed.
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.05 0.05", 0);
    if (c->plot) Set_Plot_Linetype(3);
    const double x_1 = x_n - f->d * r;
    Draw_GR_Line_Styled(x_1, y - t / 2, x_1, y + t / 2, 0, 1);
    if (far_end) {
        const double x_2 = x_s + f->d * r;
        Draw_GR_Line_Styled(x_2, y - t / 2, x_2, y + t / 2, 0, 1);
    }
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
    if (c->plot) Set_Plot_Linetype(0);
}

void Draw_Stiffener_Snipe_Figure(const Drawing_Context* c, int side, double k_given, double offset_cm)
{
    const Joint_Geometry_Record* g = c->g;
    FILE* list = c->list;
    if (!list || !Has_Drawn_Stiffeners(g)) return;
    int present = 0;
    double cutout = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    Get_Compression_Stiffener_Plate(g, side, 0, &present, &cutout, &a_f, &a_w, &plate);
    Profile_Record column;
    Copy_Profile(&g->column.profile, &column);
    const double W = std::max(column.B_FO, column.B_FU), H = column.H;
    const double r = Get_Stiffener_Snipe(g, cutout);
    const double b = plate.B >= 0.1 ? plate.B : (std::min(column.B_FO, column.B_FU) - column.T_W) / 2;
    if (W < 1 || H < 1 || plate.T < 0.1 || b < 0.1) return;
    const double k = k_given > 0.1 ? k_given : 1 / Calc_Sketch_Scale(W, H, 4.0, 9.0, 1);
    Init_Plot_Palette();
    // The figures before it ended their block 0.5 cm above the lowest of them: that space is taken
    // back, so that this block too ends 0.5 cm above its lowest figure and not another 0.5 cm up.
    OLI_setYPositionCM(list, 1, 0.5);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, offset_cm + 0.6, 0);
    Open_Drawing_Figure(list, -0.4 * k, H + 0.4 * k, W + 0.4 * k, -2.0 * k, 1 / k);

    const double x_m = W / 2;
    Sketch_Options_Record options = Get_Section_Cut_Options(x_m, 0.0, k, DR_BODY);
    options.profile = &column;
    options.stiffeners = 1;
    options.stiffener = &plate;
    options.stiffener_snipe = r;
    options.stiffener_at_top = 1;
    Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);

    // Along the upper flange, from the web face of the left stiffener to its free edge (chains run
    // from right to left): the snipe r_R, the width b_1 left at the flange, and the whole width b_st.
    const double x_w = x_m - column.T_W / 2, y_1 = -0.5 * k, y_2 = -1.0 * k;
    Set_GR_Palette_Colour(0);
    if (r > 0.1 && r < b) {
        // A snipe too short for its text has it beyond the web face, clear of b_1's.
        Draw_GR_Dimension(x_w, y_1, x_w - r, y_1, DR_TEXT, -2);
        Draw_GR_Dimension(x_w - r, y_1, x_w - b, y_1, DR_TEXT, 2);
    }
    Draw_GR_Dimension(x_w, y_2, x_w - b, y_2, DR_TEXT, 0);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    // The title stands above the chains' extension lines.
    Draw_GR_Text_Printf(x_m, -1.5 * k, 4, 3, "%s", "Stegsteifen (Schnitt)");
    Close_Drawing_Figure();
    End_Figure_Block(list);
}
