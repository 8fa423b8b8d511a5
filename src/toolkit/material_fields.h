// Material input fields of the dialog toolkit on the output view area: number fields shown in
// other units than stored, limited number and integer fields, framed labels, concrete and steel
// grade fields with their parameter pages and free-definition wizards, drawings through the view
// transformation, and the column headers of factor tables.
#pragma once

#include "toolkit/free_material.h"
#include "toolkit/grade_choice.h"

// Activity of each field group (1 editable, -1 display only, other values inactive); 1 at start.
struct Material_Field_Activity {
    int concrete_grade;
    int steel_grade;
    int steel_grade_definition;
    int concrete_grade_definition;
    int concrete_page;
    int concrete_modulus;  // the modulus field: display only while the modulus is automatic
    int steel_page;
};
extern Material_Field_Activity Material_Activity;

// The link ids a grade field with definition stores as the page's last click.
constexpr int MATERIAL_LINK_NONE = 0;
constexpr int MATERIAL_LINK_STEEL = 1;
constexpr int MATERIAL_LINK_CONCRETE = 2;
extern int Material_Page_Click;

constexpr int CONCRETE_PAGE_HEIGHT = 183;
constexpr int STEEL_PAGE_HEIGHT = 107;
constexpr int GRADE_ROW_STEP = 23;

// ---- number fields (x, y: base line of the field's text; each returns its width) -------------
int Add_Scaled_Float_Field(int x, int y, double *value, double factor, int w, int d, const int *active);
int Add_Float_Field(int x, int y, double *value, int w, int d, const int *active);
int Add_Float_Field_In_Colour(int x, int y, double *value, int w, int d, int colour, const int *active);
int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int w, int d, const char *unit,
                             const int *active);
int Add_Labelled_Scaled_Float_Field(int x, int y, const char *text, const char *small_text, double *value,
                                    double factor, int w, int d, const char *unit, const int *active);
int Add_Limited_Float_Field(int x, int y, double *value, double factor, int w, int d, double min, double max,
                            const char *label, const int *active);
int Add_Int_Field(int x, int y, int *value, int w, const int *active);
int Add_Limited_Int_Field(int x, int y, int *value, int w, int min, int max, const int *active);

// ---- labels and grade fields ----------------------------------------------------------------
int Add_Framed_Label(int x, int y, const char *text, const int *active);
int Add_Concrete_Grade_Field(int unused1, int x, int y, int unused2, const Grade_Choice_Record *grades, int *index);
int Add_Steel_Grade_Field(int unused1, int x, int y, int unused2, const Grade_Choice_Record *grades, int *index);
// Each returns the height it used below the grade row.
int Add_Steel_Grade_Field_With_Definition(int area, int x, int y, Free_Rebar_Record *steel,
                                          const Grade_Choice_Record *grades, int *index);
int Add_Concrete_Grade_Field_With_Definition(int area, int x, int y, Free_Concrete_Record *concrete,
                                             const Grade_Choice_Record *grades, int *index);
// x is the label column: the choice stands at x + 75, the rows below it start at x.
int Add_Concrete_Grade_Choice_With_Definition(int area, int x, int y, Free_Concrete_Record *concrete,
                                              const Grade_Choice_Record *grades, int *index);

// ---- parameter pages (area: where the picture goes) -----------------------------------------
int Add_Concrete_Parameter_Page(int area, int x, int y, Free_Concrete_Record *concrete);
int Add_Steel_Parameter_Page(int area, int x, int y, Free_Rebar_Record *steel);

// ---- free definitions: one-page wizards on the caller's record -------------------------------
// The record is first set to the definition's start values (C25/30, BSt 500 (A)); a cancelled
// wizard leaves it at them. Return the wizard's result (1 accepted, 0 cancelled).
int Run_Free_Concrete_Definition(Free_Concrete_Record *concrete);
int Run_Free_Steel_Definition(Free_Rebar_Record *steel);
// Non-null: a free grade shows a link to its wizard instead of the inline page.
void Set_Free_Definition_Marker(const void *marker);
void Draw_Concrete_Parameter_Page_Callback(int area, int table);
void Draw_Steel_Parameter_Page_Callback(int area, int table);

// ---- drawing through the view transformation (model units) ----------------------------------
constexpr int TRANSFORMED_CIRCLE_POINTS = 73;
constexpr double TRANSFORMED_CIRCLE_STEP = 0.08726646259971647;  // 5° in radians
void Add_Transformed_Circle(double cx, double cy, double r);
// Angles in radians; a span above a full turn is drawn as one full turn.
void Add_Transformed_Arc(double cx, double cy, double r, double a1, double a2);
void Add_Transformed_Polygon(int n, const double *xs, const double *ys);
void Add_Transformed_Disc(double cx, double cy, double r);
// Each polygon keeps its own points for as long as its item lives.
void Add_Transformed_Filled_Polygon(int n, const double *xs, const double *ys);
void Add_Transformed_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double length);
// Polygons of items that no view area holds any more are freed; the count still held.
int Sweep_Transformed_Polygons(void);

// ---- column headers of factor tables ----------------------------------------------------------
constexpr int FACTOR_TITLE_SIZE = 101;
constexpr int FACTOR_TEXT_SIZE = 51;
constexpr int FACTOR_NOTE_SIZE = 11;
constexpr int FACTOR_LABEL_SIZE = 21;
constexpr int FACTOR_COLUMN_STEP = 68;

struct Factor_Column_Entry {
    char title[FACTOR_TITLE_SIZE];
    char text[FACTOR_TEXT_SIZE];
    char note[FACTOR_NOTE_SIZE];
    char label[FACTOR_LABEL_SIZE];
    int x;
    int layout[3];  // 6, 63 and 5 at start
};

// The ten values of a factor-table header; the column count is not kept here.
struct Factor_Column_Header {
    int setting[8];  // 0, 0, 0, 1, 1, 0, 0, 0 at start
    Factor_Column_Entry *entries;
    int end;         // -1
};

void Init_Factor_Columns(Factor_Column_Header *header, int n);
void Init_Factor_Columns_Separate(Factor_Column_Header *header, int n, Factor_Column_Entry **entries);
