// The cross-section of one steel profile drawn on the screen: filled outline with rolled
// fillets or welds, web and stiffener plates of I-sections, and on request centroid, axes and
// shear centre. With a scale (px per mm) the section is placed at (x1, y1); below 0.001 it is
// fitted into the box.
#pragma once

struct Profile_Record;
struct Plate_Record;

struct Screen_Sketch_Options_Record {
    int x1, y1, x2, y2;
    double scale;
    int fill_colour;
    int outline_width;
    int outline_colour;
    int hole_colour;
    int mirror_vertical;
    int mirror_horizontal;
    int axes;
    Profile_Record* profile;
    int web_plate_sides;
    Plate_Record* web_plate;
    double web_plate_weld;
    int stiffeners;
    Plate_Record* stiffener_plate;
    double stiffener_cut;
    int stiffener_position;
    double rotation;  // degrees
};

void Clear_Screen_Sketch_Options(Screen_Sketch_Options_Record* options);
// flags bit 0: number the legs of a parametrised angle; bit 1: no inner contours of hollow sections.
void Draw_Screen_Profile_Section(const Screen_Sketch_Options_Record* options, int flags);
