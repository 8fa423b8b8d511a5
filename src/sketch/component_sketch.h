// Component sketches of the output list: the sketch style set every drawer assigns afresh, the
// calling protocol (extent, window with scale, drawer, footnote) and the sketches of the basic
// components built so far.
#pragma once

#include <cstdio>

struct GK5_End_Plate_Record;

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

void Calc_GK5_Sketch_Extent(const GK5_End_Plate_Record* r, double* width1, double* width2, double* height);
void Draw_GK5_Sketch(const GK5_End_Plate_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
// The sketch of component 5 above its formulas: mode 1, centred.
void Show_GK5_Sketch(const GK5_End_Plate_Record* r, FILE* list);
