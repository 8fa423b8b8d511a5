// Input rows of the element pages: plate dimensions with their material, the partial safety
// factors, one fastener and one weld. Each family appends its items to a view area at *y and
// below, moves *y below its last row and returns the y pointer (the plate rows return the y).
// Items point into the caller's record, which must outlive the page.
#pragma once

#include "fastener/bolt.h"
#include "fastener/weld.h"
#include "material/material.h"

// Flag bits of the plate rows (the material bits 0x02, 0x04 and 0x80 are handed on).
constexpr int PLATE_ROWS_MATERIAL = 0x01;
constexpr int PLATE_ROWS_LENGTH = 0x10;
constexpr int PLATE_ROWS_WIDTH = 0x20;
constexpr int PLATE_ROWS_THICKNESS = 0x40;

// Flag bits of the bolt rows.
constexpr int BOLT_ROWS_NO_KIND_NO_NUT_SINK = 0x001;
constexpr int BOLT_ROWS_NO_KIND_NO_SINK = 0x002;
constexpr int BOLT_ROWS_NO_SLIP = 0x004;
constexpr int BOLT_ROWS_HIGH_STRENGTH = 0x008;
constexpr int BOLT_ROWS_NO_KEY_WIDTH = 0x010;
constexpr int BOLT_ROWS_NO_SIZE = 0x020;
constexpr int BOLT_ROWS_ELONGATION = 0x040;
constexpr int BOLT_ROWS_NO_FITTED = 0x080;
constexpr int BOLT_ROWS_HOLES = 0x100;
constexpr int BOLT_ROWS_NO_STAINLESS = 0x200;

// Label column of the plate rows: mode 0 long labels (110 px), 1 short (80 px), 2 none (30 px).
// Any other mode counts as 0; returns the width. Holds for all later plate rows.
int Set_Plate_Label_Mode(int mode);

int Add_Plate_Rows_to_View_Area(Plate_Record *plate, int area, int x, int *y, int step, int range_gap, int ignored,
                                int active, int colour, int flags, const char *subscript);
// label_style 0: short labels, narrow; > 0 long labels with leaders; < 0 short labels, wide.
// flags 0 select every factor but gamma_M5.
int *Add_Gamma_M_Rows_to_View_Area(Gamma_M_Record *factors, int area, int x, int *y, int step, int ignored_1,
                                   int ignored_2, int active, int flags, int label_style);

// preload 0 shows only a note on high-strength bolts instead of key width, preload, fitted bolt
// and slip resistance. Writes back the larger of the start y and the y below the rows.
int Add_Bolt_Rows_to_View_Area(Bolt_Record *bolt, int area, int x, int *y, int step, int gap, int material_int,
                               int active, int flags, int preload);
// The five lines on the T-stub with four bolts per row; returns the new y.
int Add_TStub_Four_Bolt_Note_to_View_Area(int area, int x, int *y, int step, int colour);

// mode 0 all weld types, 1 fillet only, 2 fillet and butt, 3 and 4 the same without length,
// negative: compact (fillet, no throat label).
int *Add_Weld_Rows_to_View_Area(Weld_Record *weld, int area, int x, int *y, int step, int gap, int ignored,
                                int active, int mode);

// Field callbacks of these rows.
void Make_Absolute_Callback(int value, double *number);
void Make_Weld_Value_Absolute(int value, double *number);
void Check_Weld_Angle_Range(int value, double *number);

// Shared by the rows and the element pages: a colour by RGB, the activity slot of a group of
// items (1 when on, else 0), and one value row (label, symbol with subscript 2 px lower in the
// small font, number field with its callback, unit).
int Element_Colour(int r, int g, int b);
// The width in pixels of a text in a GUI font (labels placed after a text of our own font).
int Element_Text_Width(const char *text, int font);
int *Take_Element_Slot(bool on);
struct Element_Value_Row {
  int area;
  int x;          // offsets below are from x
  int colour;     // label, symbol, field
  int unit_colour;
  int *slot;
};
void Add_Element_Value_Row(const Element_Value_Row &row, int y, int label_dx, const char *label, int symbol_dx,
                           const char *symbol, int subscript_dx, const char *subscript, int edit_dx, double *value,
                           const char *format, void (*callback)(int, double *), int unit_dx, const char *unit);
