// Printed cross-section sketch of one profile: filled outline, welds of welded sections,
// dimensions, axis cross and the marks of centroid and shear centre; into the caller's window or
// into a window of its own in the output list.
#pragma once

#include <cstdio>

struct Profile_Record;
struct Plate_Record;

struct Sketch_Options_Record {
    double ref_x;
    double ref_y;
    double scale;          // mm per cm of page; below 1e-8 the sketch opens its own window
    int fill_slot;         // negative: no filling
    int line_code;
    int outline_slot;
    int mirror_y;
    int mirror_x;
    const Profile_Record* profile;
    int web_plates;        // 0 none, 1 one side, 2 both sides
    const Plate_Record* web_plate;
    int web_plate_weld_kind;
    double web_plate_weld;
    int stiffeners;
    const Plate_Record* stiffener;
    double stiffener_snipe;
    int stiffener_at_top;
    double rotation_deg;
};

constexpr int SKETCH_LEG_NUMBERS = 1;   // flags: "1" and "2" in the legs of an angle
constexpr int SKETCH_OUTER_ONLY = 2;    // flags: only the outer outline of hollow sections

// Height of the page box of an own window (cm).
extern double Sketch_Height_Limit;
void Set_Sketch_Height_Limit(double value);

void Clear_Sketch_Options(Sketch_Options_Record* options);
// Returns the scale used (mm per cm): the chosen one with an own window, else the options' scale.
double Draw_Sketch_Profile_Section(const Sketch_Options_Record* options, FILE* list, int flags, int axes_mode,
                                   int with_dimensions);
