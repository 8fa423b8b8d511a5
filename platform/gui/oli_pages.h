// Page layout of the output list on A4: paragraphs, tables and graphic blocks placed on pages
// with the margins, reserved space and positions of the layout directives, a table of contents
// from the bookmarks, the page head with the position title and the page numbers.
// All lengths in cm, y downwards from the top edge of the sheet.
#pragma once

#include "gui/oli_reader.h"

#include <string>
#include <vector>

constexpr double OLI_PAGE_WIDTH_CM = 21.0;
constexpr double OLI_PAGE_HEIGHT_CM = 29.7;
constexpr double OLI_BODY_LEFT_CM = 2.5;
constexpr double OLI_BODY_WIDTH_CM = 17.0;   // the list's right-hand column
constexpr double OLI_BODY_TOP_CM = 2.4;
constexpr double OLI_BODY_BOTTOM_CM = 28.2;
// Pages the viewer lays out at most; the rest of a longer list is left out with a marker.
constexpr std::size_t OLI_PAGES_MAX = 2000;

struct Page_Colour {
    double r = 0, g = 0, b = 0;      // 0..1
};

enum class Page_Item_Kind { Text, Line, Fill, Image };

// Faces of DejaVu Sans.
enum Page_Face { Face_Regular = 0, Face_Bold = 1, Face_Italic = 2, Face_Bold_Italic = 3 };

struct Page_Item {
    Page_Item_Kind kind = Page_Item_Kind::Text;
    Page_Colour colour;
    // Text: UTF-8, anchor at the start of the baseline, size of the em, angle counterclockwise.
    std::string text;
    double x = 0, y = 0;
    double size = 0.3;
    double advance = 0;             // measured width along the baseline
    int face = Face_Regular;
    double angle = 0;               // degrees
    bool underline = false;
    // Line (open polyline) and Fill (closed polygon): points as x, y pairs.
    std::vector<double> points;
    std::vector<std::size_t> contours;  // Fill: offsets in points where a further contour (hole) begins
    double width = 0.02;
    std::vector<double> dash;
    int pattern = 64;               // Fill: 0 white, 64 solid, others hatched or tinted
    // Image: PNG bytes in the box x, y (top left), w, h.
    std::vector<unsigned char> png;
    double w = 0, h = 0;
};

struct Page {
    std::vector<Page_Item> items;
};

// A bookmark of the list: its title (UTF-8), its parent entry (-1 at the top) and its place.
struct Outline_Entry {
    std::string title;
    int parent = -1;
    int page = 0;                   // from 0
    double y = 0;
};

struct OLI_Pages {
    std::vector<Page> pages;
    std::vector<Outline_Entry> outline;
    std::string title;              // position title of the page head (UTF-8)
    int markers = 0;                // damaged or unknown parts shown as markers
};

// Lays out a list. head_title (UTF-8) names the position in the page head; empty: the title
// line of "#CONTENTS".
void Layout_OLI_Pages(const OLI_Document& document, const std::string& head_title, OLI_Pages* pages);

// Em size in cm of a paragraph style and the width of its tab unit.
double OLI_Style_Em_CM(int style);

// Width in cm of a list text line without tabs (cp850 bytes, escapes as the list carries them)
// set at the natural size of a paragraph style, as the pages set it.
double OLI_Line_Width_CM(const std::string& line, int style);
