// Component sketches of the output list: the sketch style set every drawer assigns afresh, the
// calling protocol (extent, window with scale, drawer, footnote) and the sketches of the basic
// components built so far.
#pragma once

#include <cstdio>

struct GK5_End_Plate_Record;
struct GK15_Thermal_Layer_Record;

constexpr int SKETCH_STYLE_PAIRS = 8;
// Pair k (1..8) at index k - 1: fill pattern and palette slot.
extern int Sketch_Style_Pattern[SKETCH_STYLE_PAIRS];
extern int Sketch_Style_Slot[SKETCH_STYLE_PAIRS];
// Init_Plot_Palette and the eight pairs.
void Init_Sketch_Style_Set();

// A drawer: record, list, unit (mm per cm of page), origin, dimension bands (cm), view mode.
using Component_Sketch_Drawer = void (*)(const void* record, FILE* list, double unit, double x0, double y0,
                                         double band_x, double band_y, int mode);
// Window with the scale for a picture width (left and right part) and height, the drawer with
// x0 = x0_mm + x0_cm * unit, y0 = 0 and bands 0.6, then the footnote. A degenerate extent opens
// no window and draws nothing. Returns unit (or the given scale when nothing was drawn).
double Run_Component_Sketch(FILE* list, const void* record, Component_Sketch_Drawer drawer, double left,
                            double right, double height, double top_band, double extra_right, double bottom_band,
                            double scale, double x0_mm, double x0_cm, int mode);

// The centred layout of the component method (mode 1, x0 = width1 / 2, top band 0.6, no bottom
// band) for a record type with its extent function and drawer.
template <typename Record, void (*Extent)(const Record*, double*, double*, double*),
          void (*Draw)(const Record*, FILE*, double, double, double, double, double, int)>
void Show_Centred_Component_Sketch(const Record* r, FILE* list)
{
    double width1 = 0, height = 0;
    Extent(r, &width1, nullptr, &height);
    auto drawer = [](const void* rec, FILE* l, double unit, double x0, double y0, double bx, double by, int mode) {
        Draw(static_cast<const Record*>(rec), l, unit, x0, y0, bx, by, mode);
    };
    Run_Component_Sketch(list, r, drawer, width1, 0.0, height, 0.6, 0.0, 0.0, 0.0, width1 / 2, 0.0, 1);
}

void Calc_GK5_Sketch_Extent(const GK5_End_Plate_Record* r, double* width1, double* width2, double* height);
void Draw_GK5_Sketch(const GK5_End_Plate_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
// The sketch of component 5 above its formulas: mode 1, centred.
void Show_GK5_Sketch(const GK5_End_Plate_Record* r, FILE* list);

void Calc_GK15_Sketch_Extent(const GK15_Thermal_Layer_Record* r, double* width1, double* width2, double* height);
// Mode 1 only: section through the end-plate splice with its separation layer.
void Draw_GK15_Sketch(const GK15_Thermal_Layer_Record* r, FILE* list, double unit, double x0, double y0,
                      double band_x, double band_y, int mode);
void Show_GK15_Sketch(const GK15_Thermal_Layer_Record* r, FILE* list);
