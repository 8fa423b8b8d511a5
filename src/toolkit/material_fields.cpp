// Material input fields: scaled, limited and integer number fields registered with the running
// wizard level, the grade fields of concrete and reinforcing steel with their parameter pages and
// free-definition wizards, drawings through the view transformation and factor column headers.
#include "toolkit/material_fields.h"
#include "toolkit/model_view.h"
#include "toolkit/gr_transform.h"
#include "toolkit/colour_lightness.h"
#include "toolkit/hover.h"
#include "toolkit/input_fields.h"
#include "toolkit/labels.h"
#include "toolkit/message.h"
#include "toolkit/view_lines.h"
#include "toolkit/wizard.h"

#include "base/basic_tools.h"
#include "base/numeric.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>

// Builds the material input of a page from number fields, grade choices and parameter pages, and
// draws shapes through the view transformation. A scaled number field registers its double with
// the wizard, and from then on the double holds the shown unit, so code that reads it has to know
// whether the registration worked. The grade fields add what the chosen grade needs below it:
// extra rows, a whole parameter page, or a link whose click is taken up at the next call and opens
// a one-page wizard. Filled polygons are kept in a list here until their view area no longer holds
// their item.
Material_Field_Activity Material_Activity = {1, 1, 1, 1, 1, 1, 1};
// The link clicked but not yet taken up. The grade fields with a definition set it back before
// they open the wizard, so one click opens it once.
int Material_Page_Click = MATERIAL_LINK_NONE;

namespace {

// The edit items take a pointer to their activity, so both values need static storage.
// Display-only and inactive fields both pass Not_Editable and differ only in colour and box.
int Editable = 1, Not_Editable = 0;
// Only compared with null: when set, a free grade shows a link to its wizard; when null, the
// parameter page stands directly under the grade.
const void *Free_Definition_Marker = nullptr;
// The draw callbacks of the definition wizards get no record, so they find the one being edited
// here; null while no definition runs.
Free_Concrete_Record *Edited_Concrete = nullptr;
Free_Rebar_Record *Edited_Steel = nullptr;

// The sheet symbols of the material rows, written as the characters the sheet font shows for the
// code-page bytes 0xBA (α), 0xBE (ε), 0xFD (²), 0x89 (‰) and 0xFA (³).
const char *const Alpha = "α";
const char *const Epsilon = "ε";
const char *const Stress_Unit = "MN/m²";
const char *const Per_Mille = "‰";
const char *const Density_Unit = "kg/m³";

constexpr int Label_Column = 75;    // fields of a page stand 75 pixels right of their labels
constexpr int Unit_Gap = 3;
constexpr double Stress_Factor = 0.001;          // kN/m² stored, MN/m² shown
constexpr double Concrete_Strain_Factor = -1000; // compression shortening shown positive in ‰
constexpr double Steel_Strain_Factor = 1000;

int Activity_Of(const int *active) { return active ? *active : 1; }

// 8 characters give 79 pixels. The grey box of a display-only field ends on the last pixel of this
// width, x + 8 * w + 14.
int Field_Width(int w) { return 8 * w + 15; }

// The colour and item activity of a number field; display only draws a light grey box first.
int Prepare_Number_Field(int x, int y, int w, int activity)
{
    if (activity == -1) {
        Back_Colour = Nearest_RGB_Color(220, 220, 220);
        Add_Filled_Box(x, y + 5, x + 8 * w + 14, y - 13);
        return Scale_Colour_Lightness(Text_Colour, 40.0);
    }
    return activity == 1 ? Text_Colour : Get_Inactive_Label_Colour();
}

void Add_Number_Edit(int x, int y, double *value, const char *format, int colour, int activity)
{
    // The item edits the double through its address, so a short-lived local must not be passed as
    // value. Of the font flags only the style bits are handed on.
    Add_Float_Edit_to_View_Area(Output_View_Area, x + 7, y, value, format, Text_Font_Flags & TOOLKIT_FONT_STYLES,
                                colour, activity == 1 ? &Editable : &Not_Editable);
}

// A number field on a double that already holds what it shows.
int Add_Shown_Field(int x, int y, double *value, const char *format, int w, const int *active)
{
    const int activity = Activity_Of(active);
    const int colour = Prepare_Number_Field(x, y, w, activity);
    Add_Number_Edit(x, y, value, format, colour, activity);
    Set_Last_Item_Rect(x, y - 13, x + Field_Width(w), y + 5, activity);
    return Field_Width(w);
}

// A scaled field that reports whether its double holds the shown value (registered now or
// before, or factor 1). A value the full table cannot take is left as stored and shown in the
// inactive grey without an edit item, so that it is never edited or left in the wrong unit.
int Add_Scaled_Field(int x, int y, double *value, double factor, int w, int d, const int *active, bool *shown)
{
    *shown = false;
    // Has to come before the registration: without a field the double must not be switched to the
    // shown unit.
    if (Output_View_Area < 0 || w < 1)
        return 0;
    *shown = factor == 1.0 || Register_Wizard_Scaled_Value(value, factor) >= 0;
    // No item is added for the value here. The rectangle with activity 0 and the full width are
    // still given, so whatever stands behind the field keeps its place.
    if (!*shown) {
        Set_Last_Item_Rect(x, y - 13, x + Field_Width(w), y + 5, 0);
        return Field_Width(w);
    }
    char format[16];
    // w = 8 and d = 2 make "%8.2f".
    std::snprintf(format, sizeof format, "%%%d.%df", w, d);
    return Add_Shown_Field(x, y, value, format, w, active);
}

int Add_Unit(int x, int y, const char *unit, const int *active)
{
    // The gap counts only together with a unit; without one the row ends at the field.
    return unit != nullptr && unit[0] != '\0' ? Unit_Gap + Add_Text_Run_to_View_Area(x + Unit_Gap, y, unit, active) : 0;
}

// A parameter row: label (text with small text) at x, field at x + 75, unit after the field;
// returns where the unit ends.
int Add_Parameter_Row(int x, int y, const char *text, const char *small_text, double *value, double factor, int d,
                      const char *unit, const int *active, bool *shown)
{
    // The label is added without a test of the output area, so callers have to make that test
    // first.
    Add_Text_With_Small_Text_Unchecked(x, y, text, small_text, active);
    const int fx = x + Label_Column;
    // A field of 8 characters is 79 pixels wide, so a unit starts at x + 75 + 79 + 3 = x + 157.
    const int fw = Add_Scaled_Field(fx, y, value, factor, 8, d, active, shown);
    return fx + fw + Add_Unit(fx + fw, y, unit, active);
}

// A compressive strain row: the shown value is the shortening, so the label carries a minus sign
// drawn as two dashes.
void Add_Strain_Row(int x, int y, const char *small_text, double *value, const int *active)
{
    // A stored strain of -0.002 times -1000 is shown as 2.000. The flag is not needed, since
    // nothing is calculated from the strain afterwards.
    bool shown = false;
    Add_Parameter_Row(x, y, Epsilon, small_text, value, Concrete_Strain_Factor, 3, Per_Mille, active, &shown);
    // The two dashes start 3 pixels apart, so they join to one longer sign just left of the field
    // at x + 75.
    Add_Text_Run_Unchecked(x + 65, y, "-", active);
    Add_Text_Run_Unchecked(x + 68, y, "-", active);
}

// The grade label in style 2 (black) and the grade choice at x + 75.
void Add_Grade_Label_And_Choice(int x, int y, const char *label, const Grade_Choice_Record *grades, int *index,
                                const int *active)
{
    // The black is not taken back, so the rows and pages added below the grade are written in it
    // too.
    Text_Colour = BLACK_CI;
    Add_Style2_Text_Run(x, y, label, active);
    Add_Grade_Choice_Field(x + Label_Column, y, grades, index, active);
}

// The id of the chosen entry (separators step back to the entry before them); -1 beyond the list.
int Chosen_Grade_Id(const Grade_Choice_Record *grades, int index, int *flags)
{
    int id = -1;
    *flags = 0;
    Get_Grade_Choice_Id(grades, index, &id, flags);
    return id;
}

// Adds the link one row below the grade and returns that row as the height used. A click leaves
// the link's number in Material_Page_Click, where the grade field looks at its next call.
int Add_Definition_Link(int x, int y, const char *text, int link)
{
    const int kept = Text_Colour;
    Text_Colour = Nearest_RGB_Color(0, 0, 255);
    Add_Link_Text_Unchecked(x, y + GRADE_ROW_STEP, text, link, &Material_Page_Click, &Toolkit_Always_Active);
    Text_Colour = kept;
    return GRADE_ROW_STEP;
}

int Picture_Key(void) { return Nearest_RGB_Color(239, 253, 238); }

// The one-page wizard of a free definition: its description and page are set up on first use.
struct Definition_Sheet {
    bool ready = false;
    Wizard_Sheet_Desc desc;
    Wizard_Page_Record page;
};

Wizard_Sheet_Desc *Prepare_Definition_Sheet(Definition_Sheet *sheet, const char *title, int height, int width,
                                            const char *caption, Wizard_Page_Draw_Fct draw)
{
    // Done once per sheet: the title, size and draw function of the first call stay for later
    // runs. ready is set last, when the description and the page are complete.
    if (!sheet->ready) {
        Init_Wizard_Sheet_Desc(&sheet->desc);
        Init_Wizard_Pages(1, &sheet->page);
        // The "%s" keeps a percent sign in the title from being read as a format, and a text too
        // long for the record is cut.
        std::snprintf(sheet->desc.title, sizeof sheet->desc.title, "%s", title);
        sheet->desc.height = height;
        sheet->desc.width = width;
        std::snprintf(sheet->page.caption, sizeof sheet->page.caption, "%s", caption);
        sheet->page.draw = draw;
        sheet->ready = true;
    }
    return &sheet->desc;
}

// Runs the definition wizard on the record, which the caller has just set to the definition's
// start values; a cancel sets it back to those values.
template <typename Record>
int Run_Definition(Definition_Sheet *sheet, Record *record, Record **edited)
{
    // The copy is taken after the caller has written the start values, so a cancel does not bring
    // back what the record held before the definition was opened.
    const Record kept = *record;
    // The former pointer is put back afterwards, not null, so that a definition opened from within
    // another one leaves the outer page its record.
    Record *outer = *edited;
    *edited = record;
    const int result = Run_Wizard(&sheet->desc, &sheet->page);
    *edited = outer;
    // Result 0 is the cancel; with any other result the edited values stay in the record.
    if (result == 0)
        *record = kept;
    return result;
}

Definition_Sheet Concrete_Sheet, Steel_Sheet;

// ---- drawing ---------------------------------------------------------------------------------
void Add_Model_Line(double x1, double y1, double x2, double y2) { Add_Transformed_Line(x1, y1, x2, y2); }

// Joins n points by n - 1 lines; closed adds one from the last point to the first. A single point
// draws nothing.
void Add_Point_Chain(int n, const double *xs, const double *ys, bool closed)
{
    for (int i = 0; i + 1 < n; ++i)
        Add_Model_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (closed && n > 1)
        Add_Model_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

// The pixel points of a filled polygon and the area it was added to. record is what the draw
// callback gets; its pointers lead to the same blocks as xs and ys, through which they are freed.
struct Owned_Polygon {
    int area;
    Stored_Polygon_Record record;
    int *xs;
    int *ys;
};
// A list, because the view area items keep the address of an element's record: elements must not
// move when others are added or removed.
std::list<Owned_Polygon> Polygons;

bool Area_Holds(int area, const void *user)
{
    const View_Area_Record *a = Get_View_Area_Record(area);
    if (a == nullptr)
        return false;
    // Callback and user pointer both have to match, so an item of another kind with the same
    // pointer does not count. An area that no longer exists holds nothing.
    for (const View_Area_Item_Record *i = a->first_item; i != nullptr; i = i->next)
        if (i->draw_function == Draw_Stored_Polygon_Callback && i->user1 == user)
            return true;
    return false;
}

// The old block is handed to the reallocation, so *entries must be null or come from the same
// allocator. All n entries get their start texts again, also those that were there before; a
// negative n counts as 0.
void Init_Factor_Entries(Factor_Column_Entry **entries, int n)
{
    *entries = static_cast<Factor_Column_Entry *>(
        Realloc_Counted_Mem(*entries, static_cast<size_t>(std::max(n, 0)) * sizeof(Factor_Column_Entry), 1));
    for (int i = 0; i < n; ++i) {
        Factor_Column_Entry &e = (*entries)[i];
        std::snprintf(e.title, sizeof e.title, "Welcher Faktor ?");
        std::snprintf(e.text, sizeof e.text, "???");
        e.note[0] = '\0';
        std::snprintf(e.label, sizeof e.label, "???");
        e.x = FACTOR_COLUMN_STEP * i;
        e.layout[0] = 6;
        e.layout[1] = 63;
        e.layout[2] = 5;
    }
}

// Fills setting[2] to setting[7] and the end mark; setting[0] and setting[1] are not touched here.
void Init_Factor_Header_Tail(Factor_Column_Header *header)
{
    const int tail[6] = {0, 1, 1, 0, 0, 0};
    std::copy(tail, tail + 6, header->setting + 2);
    header->end = -1;
}

} // namespace

// ---- number fields -------------------------------------------------------------------------------

int Add_Scaled_Float_Field(int x, int y, double *value, double factor, int w, int d, const int *active)
{
    // The flag is dropped here. A function that goes on to use the value calls Add_Scaled_Field
    // itself, to learn which unit the double holds.
    bool shown = false;
    return Add_Scaled_Field(x, y, value, factor, w, d, active, &shown);
}

int Add_Float_Field(int x, int y, double *value, int w, int d, const int *active)
{
    // With factor 1 the stored and the shown value are the same, so nothing is registered and a
    // full table cannot suppress the field.
    return Add_Scaled_Float_Field(x, y, value, 1.0, w, d, active);
}

int Add_Float_Field_In_Colour(int x, int y, double *value, int w, int d, int colour, const int *active)
{
    const int kept = Text_Colour;
    Text_Colour = colour;
    const int width = Add_Float_Field(x, y, value, w, d, active);
    Text_Colour = kept;
    return width;
}

int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int w, int d, const char *unit,
                             const int *active)
{
    int fx = x;
    if (label != nullptr && label[0] != '\0')
        fx += Add_Text_Run_to_View_Area(x, y, label, active) + Unit_Gap;
    const int fw = Add_Float_Field(fx, y, value, w, d, active);
    // The result counts from x, label and gaps included: a label 33 wide and a field of 8
    // characters without a unit give 33 + 3 + 79 = 115.
    return fx + fw + Add_Unit(fx + fw, y, unit, active) - x;
}

int Add_Labelled_Scaled_Float_Field(int x, int y, const char *text, const char *small_text, double *value,
                                    double factor, int w, int d, const char *unit, const int *active)
{
    // Tested here because the label below is added without a check.
    if (Output_View_Area < 0)
        return 0;
    const int fx = x + Add_Text_With_Small_Text_Unchecked(x, y, text, small_text, active) + Unit_Gap;
    const int fw = Add_Scaled_Float_Field(fx, y, value, factor, w, d, active);
    return fx + fw + Add_Unit(fx + fw, y, unit, active) - x;
}

// min and max are in the shown unit, and min must not be above max, or std::clamp is undefined.
// Without a label the value is limited silently.
int Add_Limited_Float_Field(int x, int y, double *value, double factor, int w, int d, double min, double max,
                            const char *label, const int *active)
{
    bool shown = false;
    const int width = Add_Scaled_Field(x, y, value, factor, w, d, active, &shown);
    // The double is still in its stored unit, so comparing it with the limits would spoil it.
    if (!shown)
        return width;
    if (label != nullptr) {
        char format[16], number[64];
        std::snprintf(format, sizeof format, "%%.%df", d);
        // The excess is rounded to the shown decimals, so a difference the user cannot see gives
        // no hint. With max 1 and d = 2, 1.004 is limited silently and 1.02 with a hint.
        if (Round_To_Decimals(*value - max, d) > 0) {
            std::snprintf(number, sizeof number, format, max);
            Print_Hint_In_Mode(0, "%s darf den Wert %s nicht überschreiten", label, number);
        } else if (Round_To_Decimals(*value - min, d) < 0) {
            std::snprintf(number, sizeof number, format, min);
            Print_Hint_In_Mode(0, "%s darf den Wert %s nicht unterschreiten", label, number);
        }
    }
    *value = std::clamp(*value, min, max);
    return width;
}

namespace {
// The int field's shadow, or nullptr (nothing added) when there is no area or the table is full.
double *Add_Int_Shadow_Field(int x, int y, int *value, int w, const int *active, int *width)
{
    *width = 0;
    if (Output_View_Area < 0 || w < 1)
        return nullptr;
    // The edit item works on a double, so the wizard keeps a mirror of the int and the field edits
    // that. Each call first writes the mirror back rounded, 2.5 as 3 and -2.5 as -3, so an entry
    // reaches the int when the field is added again.
    double *shadow = Register_Wizard_Int_Mirror(value);
    *width = Field_Width(w);
    if (shadow == nullptr) {
        Set_Last_Item_Rect(x, y - 13, x + *width, y + 5, 0);
        return nullptr;
    }
    *value = static_cast<int>(std::lround(*shadow));  // half away from zero
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.0f", w);
    Add_Shown_Field(x, y, shadow, format, w, active);
    return shadow;
}
} // namespace

int Add_Int_Field(int x, int y, int *value, int w, const int *active)
{
    int width = 0;
    Add_Int_Shadow_Field(x, y, value, w, active, &width);
    return width;
}

int Add_Limited_Int_Field(int x, int y, int *value, int w, int min, int max, const int *active)
{
    int width = 0;
    // The limit is set on the mirror, which the field shows; the int takes it over from there at
    // the next call.
    if (double *shadow = Add_Int_Shadow_Field(x, y, value, w, active, &width))
        *shadow = std::clamp(*shadow, static_cast<double>(min), static_cast<double>(max));
    return width;
}

// ---- labels and grade fields ---------------------------------------------------------------------

int Add_Framed_Label(int x, int y, const char *text, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    // Measured without the style bits; c adds the 2 pixels of a style to the box only. A styled
    // text measuring 40 gives w = 43, a box up to x + 51 and a result of 54.
    const int w = Get_Text_Width_In_Font(text, Text_Font_Flags & ~TOOLKIT_FONT_STYLES);
    const int c = (Text_Font_Flags & TOOLKIT_FONT_STYLES) ? 2 : 0;
    Add_Filled_Box(x - 3, y + 5, w > 0 ? x + w + c + 6 : x + c + 3, y - 12);
    static int grey = 0;
    Add_Style2_Text_Run(x, y, text, Activity_Of(active) == 0 ? &grey : active);
    return w > 0 ? w + 11 : 8;
}

// The unnamed parameters are ignored: the items go to Output_View_Area, whatever area is passed.
// The result 0 says that nothing was added below the grade row.
int Add_Concrete_Grade_Field(int, int x, int y, int, const Grade_Choice_Record *grades, int *index)
{
    if (Output_View_Area >= 0)
        Add_Grade_Label_And_Choice(x, y, "Betongüte", grades, index, &Material_Activity.concrete_grade);
    return 0;
}

int Add_Steel_Grade_Field(int, int x, int y, int, const Grade_Choice_Record *grades, int *index)
{
    if (Output_View_Area >= 0)
        Add_Grade_Label_And_Choice(x, y, "Stahlgüte", grades, index, &Material_Activity.steel_grade);
    return 0;
}

int Add_Steel_Grade_Field_With_Definition(int area, int x, int y, Free_Rebar_Record *steel,
                                          const Grade_Choice_Record *grades, int *index)
{
    if (Output_View_Area < 0)
        return 0;
    // A click from an earlier pass is taken up before anything is added, so the fields below show
    // the record as the wizard left it. It is cleared before the run, since a grade field added
    // while the wizard is open would otherwise start it again.
    if (Material_Page_Click == MATERIAL_LINK_STEEL) {
        Material_Page_Click = MATERIAL_LINK_NONE;
        Run_Free_Steel_Definition(steel);
    }
    Add_Grade_Label_And_Choice(x, y, "Stahlgüte", grades, index, &Material_Activity.steel_grade_definition);
    int flags = 0;
    // The index is tested against the list before its id is looked up. The result is the height
    // used below the grade: 0, one row for the link, or the page.
    if (*index >= grades->count || Chosen_Grade_Id(grades, *index, &flags) != FREE_STEEL_ID)
        return 0;
    if (Free_Definition_Marker != nullptr)
        return Add_Definition_Link(x, y, "-> Stahlparameter definieren", MATERIAL_LINK_STEEL);
    return Add_Steel_Parameter_Page(area, x, y, steel);
}

int Add_Concrete_Grade_Field_With_Definition(int area, int x, int y, Free_Concrete_Record *concrete,
                                             const Grade_Choice_Record *grades, int *index)
{
    if (Output_View_Area < 0)
        return 0;
    Text_Colour = BLACK_CI;
    Add_Style2_Text_Run(x, y, "Betongüte", &Material_Activity.concrete_grade_definition);
    // The part behind the label is a function of its own, so that the choice can also stand
    // without this label.
    return Add_Concrete_Grade_Choice_With_Definition(area, x, y, concrete, grades, index);
}

int Add_Concrete_Grade_Choice_With_Definition(int area, int x, int y, Free_Concrete_Record *concrete,
                                              const Grade_Choice_Record *grades, int *index)
{
    if (Output_View_Area < 0)
        return 0;
    if (Material_Page_Click == MATERIAL_LINK_CONCRETE) {
        Material_Page_Click = MATERIAL_LINK_NONE;
        Run_Free_Concrete_Definition(concrete);
    }
    const int *active = &Material_Activity.concrete_grade_definition;
    Add_Grade_Choice_Field(x + Label_Column, y, grades, index, active);
    int flags = 0;
    // For an index beyond the list flags stays 0, so the density row below is left out as well.
    const int id = *index < grades->count ? Chosen_Grade_Id(grades, *index, &flags) : -1;
    if (id == FREE_CONCRETE_ID) {
        if (Free_Definition_Marker != nullptr)
            return Add_Definition_Link(x, y, "-> Betonparameter definieren", MATERIAL_LINK_CONCRETE);
        // The page's first row lies 57 pixels down in it; starting 34 higher puts that row at y +
        // 23, the same distance below the grade as on the steel page.
        return Add_Concrete_Parameter_Page(area, x, y - 34, concrete);
    }
    int height = 0;
    // The extra rows stack up in height: the alpha row takes the first place below the grade when
    // there is no density row and the second when there is.
    if (flags & GRADE_LIGHTWEIGHT) {
        height += GRADE_ROW_STEP;
        Add_Text_Run_to_View_Area(x, y + height, "Rohdichte", active);
        const int fw = Add_Fixed_Range_Float_Field(x + Label_Column, y + height, &concrete->density, active);
        Add_Unit(x + Label_Column + fw, y + height, Density_Unit, active);
    }
    if (grades->marker) {
        height += GRADE_ROW_STEP;
        bool shown = false;
        Add_Parameter_Row(x, y + height, Alpha, "c", &concrete->alpha, 1.0, 3, nullptr, active, &shown);
    }
    return height;
}

// ---- parameter pages -------------------------------------------------------------------------------

int Add_Concrete_Parameter_Page(int area, int x, int y, Free_Concrete_Record *concrete)
{
    // The height is returned even when nothing is added, so the caller's layout does not change.
    if (Output_View_Area < 0)
        return CONCRETE_PAGE_HEIGHT;
    const int *active = &Material_Activity.concrete_page;
    // The picture goes to the area passed in, the fields to Output_View_Area; both have to be the
    // same area for them to stand side by side.
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Picture_Key());
    Add_Text_Run_to_View_Area(x, y + 57, "Rohdichte", active);
    const int fw = Add_Fixed_Range_Float_Field(x + Label_Column, y + 57, &concrete->density, active);
    Add_Unit(x + Label_Column + fw, y + 57, Density_Unit, active);
    bool shown = false, f_ck_shown = false, E_shown = false;
    Add_Parameter_Row(x, y + 80, Alpha, "c", &concrete->alpha, 1.0, 3, nullptr, active, &shown);
    Add_Parameter_Row(x, y + 103, "f", "ck", &concrete->f_ck, Stress_Factor, 2, Stress_Unit, active, &f_ck_shown);
    Add_Strain_Row(x, y + 126, "c2", &concrete->eps_c2, active);
    Add_Strain_Row(x, y + 149, "c2u", &concrete->eps_c2u, active);
    Add_Parameter_Row(x, y + 172, "n", "c", &concrete->n, 1.0, 2, nullptr, active, &shown);
    // A calculated modulus is display only, otherwise the field follows the page. The value lies
    // in the shared activity record because the field takes a pointer.
    Material_Activity.concrete_modulus = concrete->auto_modulus ? -1 : *active;
    const int end = Add_Parameter_Row(x, y + 207, "E", "cm", &concrete->E_cm, Stress_Factor, 1, Stress_Unit,
                                      &Material_Activity.concrete_modulus, &E_shown);
    // The result is written in the shown unit, so this is done only when the E field has switched
    // its double to that unit.
    if (concrete->auto_modulus && E_shown) {
        // The modulus function gets the strength in the stored unit: a shown 25 MN/m² goes back to
        // 25 / 0.001 = 25000 kN/m².
        const double f_ck = f_ck_shown ? concrete->f_ck / Stress_Factor : concrete->f_ck;
        // Lightweight concrete: E_lcm = η_E · E_cm with η_E = (ρ/2200)² (EN 1992-1-1, 11.3.2).
        const double eta_E = concrete->lightweight ? std::pow(concrete->density / NORMAL_CONCRETE_DENSITY, 2) : 1.0;
        // A lightweight concrete of density 1760 has (1760 / 2200)² = 0.64 of the modulus of
        // normal concrete.
        concrete->E_cm = Stress_Factor * eta_E * Get_Free_Concrete_E_Cm(f_ck);
    }
    Add_Check_Box_Field(end + 15, y + 207, "E-Modul automatisch ermitteln", &concrete->auto_modulus, active);
    return CONCRETE_PAGE_HEIGHT;
}

int Add_Steel_Parameter_Page(int area, int x, int y, Free_Rebar_Record *steel)
{
    if (Output_View_Area < 0)
        return STEEL_PAGE_HEIGHT;
    const int *active = &Material_Activity.steel_page;
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Picture_Key());
    bool shown = false;
    // A stored strength of 500000 kN/m² is shown as 500.00. The flag can be shared by the four
    // rows, since nothing here is calculated from their values.
    Add_Parameter_Row(x, y + 23, "f", "yk", &steel->f_yk, Stress_Factor, 2, Stress_Unit, active, &shown);
    Add_Parameter_Row(x, y + 46, "f", "tk", &steel->f_tk, Stress_Factor, 2, Stress_Unit, active, &shown);
    Add_Parameter_Row(x, y + 69, Epsilon, "su", &steel->eps_uk, Steel_Strain_Factor, 3, Per_Mille, active, &shown);
    Add_Parameter_Row(x, y + 92, "E", "s", &steel->E_s, Stress_Factor, 1, Stress_Unit, active, &shown);
    return STEEL_PAGE_HEIGHT;
}

// ---- free definitions --------------------------------------------------------------------------------

int Run_Free_Concrete_Definition(Free_Concrete_Record *concrete)
{
    // Overwrites the record before the wizard opens, so each definition begins with these values
    // and not with those of an earlier one.
    Init_Free_Concrete(concrete, 3, 0, NORMAL_CONCRETE_DENSITY);   // C25/30
    Prepare_Definition_Sheet(&Concrete_Sheet, "Freie Definition des Betons", 220, 440, "Betonparameter",
                             Draw_Concrete_Parameter_Page_Callback);
    return Run_Definition(&Concrete_Sheet, concrete, &Edited_Concrete);
}

int Run_Free_Steel_Definition(Free_Rebar_Record *steel)
{
    Init_Rebar_Steel(steel, 0);   // BSt 500 (A)
    Prepare_Definition_Sheet(&Steel_Sheet, "Freie Definition des Stahls", 170, 470, "Stahlparameter",
                             Draw_Steel_Parameter_Page_Callback);
    return Run_Definition(&Steel_Sheet, steel, &Edited_Steel);
}

void Set_Free_Definition_Marker(const void *marker) { Free_Definition_Marker = marker; }

void Draw_Concrete_Parameter_Page_Callback(int area, int)
{
    // Without a running definition there is no record, and the page stays empty.
    if (Edited_Concrete != nullptr)
        Add_Concrete_Parameter_Page(area, 20, 0, Edited_Concrete);
}

void Draw_Steel_Parameter_Page_Callback(int area, int)
{
    if (Edited_Steel != nullptr)
        Add_Steel_Parameter_Page(area, 20, 15, Edited_Steel);
}

// ---- drawing through the view transformation -----------------------------------------------------------

void Add_Transformed_Circle(double cx, double cy, double r)
{
    if (Lines_Enabled != 1)
        return;
    double xs[TRANSFORMED_CIRCLE_POINTS], ys[TRANSFORMED_CIRCLE_POINTS];
    double a = 0.0;
    for (int i = 0; i < TRANSFORMED_CIRCLE_POINTS; ++i, a += TRANSFORMED_CIRCLE_STEP) {
        xs[i] = cx + r * std::cos(a);
        ys[i] = cy + r * std::sin(a);
    }
    // The last point calculated is left out and the ring closes exactly on point 0, so the
    // rounding of the summed angle cannot leave a gap.
    Add_Point_Chain(TRANSFORMED_CIRCLE_POINTS - 1, xs, ys, true);
}

void Add_Transformed_Arc(double cx, double cy, double r, double a1, double a2)
{
    // Written as a negation so that an angle that is not a number is turned away too.
    if (Lines_Enabled != 1 || !(a2 > a1))
        return;
    // The point buffer holds one full turn: a longer span is drawn as that turn.
    a2 = std::min(a2, a1 + 2.0 * M_PI);
    double xs[TRANSFORMED_CIRCLE_POINTS], ys[TRANSFORMED_CIRCLE_POINTS];
    int n = 0;
    // The points go from a1 in fixed steps and stay below a2. The count is tested as well, because
    // rounding in the summed angle must not lead past the buffers.
    for (double a = a1; a < a2 && n < TRANSFORMED_CIRCLE_POINTS; a += TRANSFORMED_CIRCLE_STEP, ++n) {
        xs[n] = cx + r * std::cos(a);
        ys[n] = cy + r * std::sin(a);
    }
    // This count stands for a full turn and is closed like the circle; a shorter arc stays open.
    Add_Point_Chain(n, xs, ys, n == TRANSFORMED_CIRCLE_POINTS - 1);
}

void Add_Transformed_Polygon(int n, const double *xs, const double *ys)
{
    if (Lines_Enabled == 1)
        Add_Point_Chain(n, xs, ys, true);
}

void Add_Transformed_Disc(double cx, double cy, double r)
{
    if (Output_View_Area < 0)
        return;
    // The disc is filled by overlapping boxes with their corners on the circle, narrow and tall at
    // first, wide and flat towards the end. A larger radius gets smaller steps, which keeps the
    // rim smooth.
    const double delta = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
    // t grows by adding Δ, so its rounding decides the last strip: 64 additions of π/128 stay
    // just below π/2, and a 65th, flat strip along the diameter is drawn.
    for (double t = 0.0;; t += delta) {
        Add_Filled_Box(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t), cy - r * std::cos(t));
        if (t + delta >= 1.5707963267948966)
            break;
    }
}

void Add_Transformed_Filled_Polygon(int n, const double *xs, const double *ys)
{
    if (Output_View_Area < 0 || n < 1)
        return;
    // Releases polygons whose items are gone, so that repeated drawing does not pile them up. It
    // has to run before the new one enters the list, which has no item yet and would be removed at
    // once.
    Sweep_Transformed_Polygons();
    Owned_Polygon p = {Output_View_Area, {n, nullptr, nullptr}, nullptr, nullptr};
    p.xs = static_cast<int *>(Realloc_Counted_Mem(nullptr, static_cast<size_t>(n) * sizeof(int), 0));
    p.ys = static_cast<int *>(Realloc_Counted_Mem(nullptr, static_cast<size_t>(n) * sizeof(int), 0));
    // Both start at 0 and so only ever go below it: points at x = 20 and 50 leave 0, one at -15
    // gives -15.
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        double x = xs[i], y = ys[i];
        // Transformed and rounded now: the polygon is kept in pixels, and a later change of the
        // view does not reach it.
        Transform_Point(&x, &y);
        p.xs[i] = Round_To_Pixel(x);
        p.ys[i] = Round_To_Pixel(y);
        min_x = std::min(min_x, p.xs[i]);
        min_y = std::min(min_y, p.ys[i]);
    }
    Owned_Polygon &kept = Polygons.emplace_back(p);
    // Set on the list element and not on the local p, because the item below gets the address of
    // this record and uses it after the function has returned.
    kept.record.xs = kept.xs;
    kept.record.ys = kept.ys;
    Add_Draw_Callback_to_View_Area(Output_View_Area, 0, 0, min_x, min_y, &kept.record, Draw_Stored_Polygon_Callback);
}

// Frees the polygons that their area no longer holds and returns how many are left.
int Sweep_Transformed_Polygons(void)
{
    for (auto i = Polygons.begin(); i != Polygons.end();) {
        if (Area_Holds(i->area, &i->record)) {
            ++i;
            continue;
        }
        Free_Counted_Mem(&i->xs);
        Free_Counted_Mem(&i->ys);
        // erase gives the next element, so the loop must not step on in this branch.
        i = Polygons.erase(i);
    }
    return static_cast<int>(Polygons.size());
}

void Add_Transformed_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double length)
{
    double zero = 0.0;
    // mode says which coordinates come already transformed: 0 the y values, 1 the x values, 3
    // both, any other neither. They are taken back first, since drawing transforms them again.
    // Each one is taken back with 0 as its partner, which holds as long as the transformation does
    // not mix x and y; zero is set anew because the call writes to it.
    if (mode == 0 || mode == 3) {
        Untransform_Point(&(zero = 0.0), &y1);
        Untransform_Point(&(zero = 0.0), &y2);
    }
    if (mode == 1 || mode == 3) {
        Untransform_Point(&x1, &(zero = 0.0));
        Untransform_Point(&x2, &(zero = 0.0));
    }
    // Divided by the scale, the overhang of 5 and the length keep their size on screen at every
    // zoom: at scale 50 the overhang is 0.1 and a length of 100 is 2 in model units.
    const double s = Get_View_Scale(), t = 5.0 / s, e = length / s;
    // P1 and P2 in the line's frame (turned by the direction angle): both lie on the line v = v1.
    const double angle = Calc_Direction_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_Points(px, py, 2, 0.0, 0.0, angle, 1.0);
    // With these numbers and points 4 apart, the dimension line runs from u1 - 0.1 to u1 + 4.1 and
    // each cross line from v1 - 0.1 to v1 + 2.
    const double u1 = px[0], v1 = py[0], u2 = px[1];
    // The dimension line, and a cross line at each end, in the frame; then turned back.
    double lx[6] = {u1 - t, u2 + t, u1, u1, u2, u2}, ly[6] = {v1, v1, v1 - t, v1 + e, v1 - t, v1 + e};
    Untransform_Points(lx, ly, 6, 0.0, 0.0, angle, 1.0);
    // The dimension line is drawn even while lines are switched off; the caller's setting is put
    // back afterwards.
    const int kept = Lines_Enabled;
    Lines_Enabled = 1;
    for (int i = 0; i < 6; i += 2)
        Add_Model_Line(lx[i], ly[i], lx[i + 1], ly[i + 1]);
    Lines_Enabled = kept;
}

// ---- factor column headers ---------------------------------------------------------------------------

void Init_Factor_Columns(Factor_Column_Header *header, int n)
{
    header->setting[0] = header->setting[1] = 0;
    Init_Factor_Header_Tail(header);
    // The entries are reallocated, so header->entries must be null or a block from an earlier call
    // before this runs.
    Init_Factor_Entries(&header->entries, n);
}

void Init_Factor_Columns_Separate(Factor_Column_Header *header, int n, Factor_Column_Entry **entries)
{
    Init_Factor_Header_Tail(header);
    // The entries belong to the caller's pointer in this variant; the header does not refer to
    // them.
    header->entries = nullptr;
    Init_Factor_Entries(entries, n);
}
