// Component sketches of the output list: the sketch style set every drawer assigns afresh, the
// calling protocol (extent, window with scale, drawer, footnote) and the sketches of the basic
// components built so far.
#pragma once

#include <cstdio>

struct GK1_Web_Panel_Record;
struct GK2_Web_Compression_Record;
struct GK3_Web_Tension_Record;
struct GK4_Column_Flange_Record;
struct GK5_End_Plate_Record;
struct GK6_Flange_Cleat_Record;
struct GK7_Flange_Compression_Record;
struct GK8_Beam_Web_Tension_Record;
struct GK9_Plate_Record;
struct GK10_Bolts_Tension_Record;
struct GK11_Bolts_Shear_Record;
struct GK12_Plate_Bearing_Record;
struct GK15_Thermal_Layer_Record;
struct GK19_Weld_Record;
struct GK20_Haunch_Record;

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
                            double scale, double x0_mm, double x0_cm, int mode, double band_y = 0.6);

// Where the component method places a sketch: which width the window gets (width1 as the left
// part or width2 as the right part), x0 = x0_of_width * that width + x0_cm * unit, the top band,
// extra right space and bottom band (cm), the view and the drawer's vertical band (cm).
struct Component_Sketch_Layout {
    int use_width2;
    double x0_of_width;
    double x0_cm;
    double top_band;
    double extra_right;
    double bottom_band;
    int mode;
    double band_y;
};
constexpr Component_Sketch_Layout CENTRED_SKETCH = {0, 0.5, 0.0, 0.6, 0.0, 0.0, 1, 0.6};

// Extent, window with the scale (0: chosen), drawer and footnote for a record type; returns unit
// (mm of the structure per cm of page), or the given scale when nothing was drawn.
template <typename Record, void (*Extent)(const Record*, double*, double*, double*),
          void (*Draw)(const Record*, FILE*, double, double, double, double, double, int)>
double Show_Component_Sketch(const Record* r, FILE* list, const Component_Sketch_Layout& layout, double scale = 0.0)
{
    double width1 = 0, width2 = 0, height = 0;
    Extent(r, &width1, &width2, &height);
    const double w = layout.use_width2 ? width2 : width1;
    auto drawer = [](const void* rec, FILE* l, double unit, double x0, double y0, double bx, double by, int mode) {
        Draw(static_cast<const Record*>(rec), l, unit, x0, y0, bx, by, mode);
    };
    return Run_Component_Sketch(list, r, drawer, layout.use_width2 ? 0.0 : w, layout.use_width2 ? w : 0.0, height,
                                layout.top_band, layout.extra_right, layout.bottom_band, scale,
                                layout.x0_of_width * w, layout.x0_cm, layout.mode, layout.band_y);
}

// The centred layout of the component method (mode 1, x0 = width1 / 2, top band 0.6, no bottom
// band) for a record type with its extent function and drawer.
template <typename Record, void (*Extent)(const Record*, double*, double*, double*),
          void (*Draw)(const Record*, FILE*, double, double, double, double, double, int)>
void Show_Centred_Component_Sketch(const Record* r, FILE* list)
{
    Show_Component_Sketch<Record, Extent, Draw>(r, list, CENTRED_SKETCH);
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

// Beam components. The Show_ functions draw the sketch as the component method places it and
// return unit (mm per cm of page).
void Calc_GK7_Sketch_Extent(const GK7_Flange_Compression_Record* r, double* width1, double* width2, double* height);
void Draw_GK7_Sketch(const GK7_Flange_Compression_Record* r, FILE* list, double unit, double x0, double y0,
                     double band_x, double band_y, int mode);
// Mode 1 from the origin, no top band.
double Show_GK7_Sketch(const GK7_Flange_Compression_Record* r, FILE* list);
void Calc_GK8_Sketch_Extent(const GK8_Beam_Web_Tension_Record* r, double* width1, double* width2, double* height);
void Draw_GK8_Sketch(const GK8_Beam_Web_Tension_Record* r, FILE* list, double unit, double x0, double y0,
                     double band_x, double band_y, int mode);
// Mode 2 from its right end x0 = width2 + 1.2 unit, 1.2 cm extra right space.
double Show_GK8_Sketch(const GK8_Beam_Web_Tension_Record* r, FILE* list);
void Calc_GK20_Sketch_Extent(const GK20_Haunch_Record* r, double* width1, double* width2, double* height);
void Draw_GK20_Sketch(const GK20_Haunch_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                      double band_y, int mode);
double Show_GK20_Sketch(const GK20_Haunch_Record* r, FILE* list);

// Plate and bolt components; scale 0 chooses one, a splice check passes the first sketch's.
void Calc_GK9_Sketch_Extent(const GK9_Plate_Record* r, double* width1, double* width2, double* height);
void Draw_GK9_Sketch(const GK9_Plate_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
// Centred, mode 1; in a splice check without the bottom band and with drawer bands 0.6 and 0.
double Show_GK9_Sketch(const GK9_Plate_Record* r, FILE* list, double scale = 0.0, int splice = 0);
void Calc_GK10_Sketch_Extent(const GK10_Bolts_Tension_Record* r, double* width1, double* width2, double* height);
void Draw_GK10_Sketch(const GK10_Bolts_Tension_Record* r, FILE* list, double unit, double x0, double y0,
                      double band_x, double band_y, int mode);
double Show_GK10_Sketch(const GK10_Bolts_Tension_Record* r, FILE* list);
void Calc_GK11_Sketch_Extent(const GK11_Bolts_Shear_Record* r, double* width1, double* width2, double* height);
void Draw_GK11_Sketch(const GK11_Bolts_Shear_Record* r, FILE* list, double unit, double x0, double y0,
                      double band_x, double band_y, int mode);
double Show_GK11_Sketch(const GK11_Bolts_Shear_Record* r, FILE* list, double scale = 0.0);
void Calc_GK12_Sketch_Extent(const GK12_Plate_Bearing_Record* r, double* width1, double* width2, double* height);
void Draw_GK12_Sketch(const GK12_Plate_Bearing_Record* r, FILE* list, double unit, double x0, double y0,
                      double band_x, double band_y, int mode);
// Mode 2 (plan of the bolt group) from its right end x0 = width2 + 0.6 unit.
double Show_GK12_Sketch(const GK12_Plate_Bearing_Record* r, FILE* list, double scale = 0.0);

void Calc_GK19_Sketch_Extent(const GK19_Weld_Record* r, double* width1, double* width2, double* height);
void Draw_GK19_Sketch(const GK19_Weld_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                      double band_y, int mode);
// Centred, mode 1; in a beam splice 9 cm of room right of the sketch and no bottom band.
double Show_GK19_Sketch(const GK19_Weld_Record* r, FILE* list, int beam_splice = 0);

// Column web components: the elevation (mode 2) from x0 = width2; mode 1 the column section.
void Calc_GK1_Sketch_Extent(const GK1_Web_Panel_Record* r, double* width1, double* width2, double* height);
void Draw_GK1_Sketch(const GK1_Web_Panel_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
double Show_GK1_Sketch(const GK1_Web_Panel_Record* r, FILE* list);
void Calc_GK2_Sketch_Extent(const GK2_Web_Compression_Record* r, double* width1, double* width2, double* height);
void Draw_GK2_Sketch(const GK2_Web_Compression_Record* r, FILE* list, double unit, double x0, double y0,
                     double band_x, double band_y, int mode);
double Show_GK2_Sketch(const GK2_Web_Compression_Record* r, FILE* list);
void Calc_GK3_Sketch_Extent(const GK3_Web_Tension_Record* r, double* width1, double* width2, double* height);
void Draw_GK3_Sketch(const GK3_Web_Tension_Record* r, FILE* list, double unit, double x0, double y0,
                     double band_x, double band_y, int mode);
double Show_GK3_Sketch(const GK3_Web_Tension_Record* r, FILE* list);

// Component 4 with what its picture needs beyond the record: the joint kind (0 beam flange welded
// to the column, 1 end plate, 2 flange angle) and the offset z of the beam flange from the first
// bolt row.
struct GK4_Sketch_Record {
    const GK4_Column_Flange_Record* flange;
    int kind;
    double z;
};
void Calc_GK4_Sketch_Extent(const GK4_Sketch_Record* s, double* width1, double* width2, double* height);
void Draw_GK4_Sketch(const GK4_Sketch_Record* s, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
// Centred, mode 1 (side section).
double Show_GK4_Sketch(const GK4_Column_Flange_Record* r, int kind, double z, FILE* list);

void Calc_GK6_Sketch_Extent(const GK6_Flange_Cleat_Record* r, double* width1, double* width2, double* height);
void Draw_GK6_Sketch(const GK6_Flange_Cleat_Record* r, FILE* list, double unit, double x0, double y0, double band_x,
                     double band_y, int mode);
// Centred, mode 1 (side section).
double Show_GK6_Sketch(const GK6_Flange_Cleat_Record* r, FILE* list);
