// Reader of the plot file ("kest-DrawShow (1.0)A"): the header with paper size, colours, pens,
// line types, fonts, fillings and coordinate system, and the line, area and text entities.
#pragma once

#include <map>
#include <string>
#include <vector>

constexpr long PLOT_READ_FILE_MAX = 64L * 1024 * 1024;

struct Plot_Pen {
    double width_mm = 0.18;
    int colour = 0;
};

struct Plot_Font {
    double size = 3.5;             // text height in paper mm
    double slant = 0;              // degrees
};

struct Plot_Hatch {
    double spacing = 1.0;          // paper mm; below 0.05 the hatch is a solid fill
    int pen = 0;
};

struct Plot_Filling {
    double angle = 0;
    std::vector<Plot_Hatch> hatches;
};

// A vertex of an area contour: the edge to the next vertex is straight, or a circular arc
// (counterclockwise) of radius bulge when bulge is not 0.
struct Plot_Vertex {
    double x = 0, y = 0;
    double bulge = 0;
};

enum class Plot_Entity_Kind { Line, Area, Text };

struct Plot_Entity {
    Plot_Entity_Kind kind = Plot_Entity_Kind::Line;
    int pen = 0;
    int line_type = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;    // Line; x1, y1 also the anchor of a Text
    int end_point = 0;                       // Line: id of its end point
    int filling = 0;
    std::vector<std::vector<Plot_Vertex>> contours;   // Area: outer contour first
    int font = 0;
    int alignment = 7;                       // 1 .. 9
    double angle = 0;                        // degrees
    std::string text;                        // cp850 bytes
};

struct Plot_Document {
    std::string title;                       // cp850 bytes
    double paper_width = 0, paper_height = 0; // cm
    std::map<int, std::vector<int>> colours;  // id -> r, g, b
    std::map<int, Plot_Pen> pens;
    std::map<int, std::vector<double>> line_types;  // id -> dash lengths in mm
    std::map<int, Plot_Font> fonts;
    std::map<int, Plot_Filling> fillings;
    double scale = 1.0;                      // drawing units to paper cm
    double origin_x = 0, origin_y = 0;       // paper cm of the drawing origin
    std::vector<Plot_Entity> entities;
    int unknown = 0;                         // records the reader skipped
};

// 0 on success; 1 when the file is missing, too large or not a plot file, with the German reason.
int Read_Plot_File(const char* path, Plot_Document* plot, std::string* error);
int Parse_Plot_File(const std::string& bytes, Plot_Document* plot, std::string* error);
