// The state of one build of the connection parameter sheet shared by its two halves: the joint,
// the side, the current text column and its symbol, field and unit columns, and the row helpers.
#pragma once

#include "elementcheck/variant_rows.h"
#include "joint/joint_geometry_record.h"
#include "widgets/view_area.h"

struct Param_Page {
    Joint_Geometry_Record* g;
    Joint_Side_Record* S;
    int side;
    int area;
    int x;
    int y;             // the running y of the current text column
    int c, d;          // row step, sub step
    int right_edge;
    int editable, restricted, mode, extended, two_columns;
    int L, R;          // the current text column
    int sym, field, unit;
    int top;           // the page's top
    int second_started;
    int first_bottom;  // the first column's end in the two-column layout
    int unit_colour;   // the sheet's unit colour while active
    Variant_Row_Style s;

    // A fresh slot, active when the page is editable and cond holds.
    void slot(bool cond);
    int colour() const;                       // black or grey by the current slot
    int* active() const { return s.slot; }
    void text(int x, int y, const char* t, int font, int colour) const;
    void note(int x, int y, const char* t, int colour) const;   // small font
    void band(int y, int colour) const;
    void hint(int y) const;
    // A number row on the page's columns: label at lx (none: no label), the symbol letter with its
    // subscript at sym (+dx; no letter: no symbol), the field, the unit. Units "°"/"mm"/"kN"; none:
    // no unit item.
    void number(int lx, const char* label, const char* letter, const char* sub, double* value, const char* format,
                View_Change_Fct on_change, const char* unit, int* active_slot, int colour_override = -1) const;
    // Starts the second text column at the page's top (two-column layout only, once).
    void second_column();
};

// The uniform-material and uniform-bolt switches of the joint.
inline bool Uniform_Material(const Param_Page& p) { return p.g->common_material_copy != 0; }
inline bool Uniform_Bolts(const Param_Page& p) { return p.g->common_bolt_copy != 0; }

// The e'_1 row with its two notes, labelled at lx; never active on side 1 of a two-sided joint.
void Column_End_Distance(Param_Page& p, int lx, const char* label);

// The groups of welds, bolts, bolt rows with options and the column web panel.
void Add_Parameter_Weld_Group(Param_Page& p);
void Add_Parameter_Bolt_Group(Param_Page& p);
void Add_Parameter_Bolt_Row_Group(Param_Page& p);
void Add_Parameter_Column_Web_Panel(Param_Page& p);
