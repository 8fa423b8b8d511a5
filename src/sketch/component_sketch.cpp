// Component sketch protocol: the style set and the frame around a drawer.
#include "sketch/component_sketch.h"

#include "graphics/plot_palette.h"
#include "sketch/sketch_frame.h"

int Sketch_Style_Pattern[SKETCH_STYLE_PAIRS];
int Sketch_Style_Slot[SKETCH_STYLE_PAIRS];

void Init_Sketch_Style_Set()
{
    Init_Plot_Palette();
    const int patterns[SKETCH_STYLE_PAIRS] = {26, 43, 34, 59, 59, 43, 26, 34};
    const int slots[SKETCH_STYLE_PAIRS] = {13, 5, 6, 2, 10, 16, 15, 6};
    for (int k = 0; k < SKETCH_STYLE_PAIRS; ++k) {
        Sketch_Style_Pattern[k] = patterns[k];
        Sketch_Style_Slot[k] = slots[k];
    }
}

double Run_Component_Sketch(FILE* list, const void* record, Component_Sketch_Drawer drawer, double left,
                            double right, double height, double top_band, double extra_right, double bottom_band,
                            double scale, double x0_mm, double x0_cm, int mode, double band_y)
{
    if (list == nullptr) return scale;
    const double unit =
        Draw_Sketch_Scale_Caption(left, right, height, 0.6, top_band, extra_right, bottom_band, scale, list);
    // No window for a degenerate extent: neither drawer nor footnote (which would close a block
    // that was never opened).
    if (!Is_Sketch_Window_Open()) return unit;
    drawer(record, list, unit, x0_mm + x0_cm * unit, 0.0, 0.6, band_y, mode);
    Draw_Sketch_Footnote(list);
    return unit;
}
