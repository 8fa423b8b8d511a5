// Row helpers of the variant sheets: labels with symbol and subscript, number rows aligned on
// fixed symbol, field and unit columns, notes and the hint. The plate, bolt and weld rows are the
// element pages' (elementcheck/element_rows.h).
#pragma once

#include "fastener/bolt.h"
#include "fastener/weld.h"
#include "material/material.h"
#include "widgets/view_area.h"

// The columns and colours of one group of rows on a view area.
struct Variant_Row_Style {
    int area;
    int* slot;          // activity slot of the group's items
    int text_colour;    // black when active, grey otherwise
    int unit_colour;
};

// Font ids of the sheets.
constexpr int VARIANT_FONT_NORMAL = 0x1000;
constexpr int VARIANT_FONT_SMALL = 0x1002;
constexpr int VARIANT_FONT_HEADING = 0x11000;

// A fresh activity slot set to `active`, with black or grey text and grey units.
Variant_Row_Style Variant_Style(int area, int active);
// A fresh slot for the same area and colours rule.
void Variant_Next_Slot(Variant_Row_Style* s, int active);

void Variant_Text(const Variant_Row_Style& s, int x, int y, const char* text, int font, int colour);
// A symbol: the letter in the normal font, the subscript in the small font 2 px lower at x + dx.
void Variant_Symbol(const Variant_Row_Style& s, int x, int y, const char* letter, const char* subscript, int dx,
                    int colour);
// A number field on *value at (x, y) with its format, callback and unit (none: no unit item).
void Variant_Number(const Variant_Row_Style& s, int x, int y, double* value, const char* format, View_Change_Fct on_change,
                    const char* unit, int unit_x, int* active);
// The hint under a group whose further rows the expert switch hides.
void Variant_Hint(int area, int x, int y);
