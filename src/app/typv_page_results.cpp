// The results register page: the largest utilisation, one line per load combination with its
// utilisation bar, stiffness and rotation, the checks that contributed under it, a total line,
// and the preview of the governing (or first failing) combination. Also the empty page.
#include "app/typv_page_results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "base/utilisation_rule.h"
#include "frame/print_control.h"
#include "frame/sheet_widgets.h"
#include "app/startup.h"
#include "app/typv_input.h"
#include "app/typv_joint.h"
#include "app/typv_page_common.h"
#include "app/typv_sheet.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "base/text_time.h"
#include "text/value_range.h"
#include "widgets/view_area.h"

namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
constexpr int MANY_COMBINATIONS = 10000;  // above: plain labels and no breakdown lines
constexpr int LEFT = 60, RIGHT = 710;
constexpr int VALUE_RIGHT = 332, BAR_X = 340, STIFFNESS_RIGHT = 550, UNIT_X = 555, ROTATION_RIGHT = 692;
constexpr int NO_COMBINATION_X = 300;  // "keine Lastkombination" in place of percentage and bar
constexpr int COLUMN_LINES[3] = {287, 487, 607};
constexpr int RULE_GAP = 4;  // free pixels between a text and the column rule after it

// Result slots of a combination.
enum {
    R_BEAM = 0, R_BEAM_CT = 1, R_COLUMN = 2, R_COLUMN_CT = 3, R_UNHAUNCHED = 4, R_UNHAUNCHED_CT = 5,
    R_BENDING = 11, R_SHEAR_BOLTS = 12, R_BEARING = 13, R_WEB_PANEL = 14, R_BEAM_WEB_SHEAR = 15, R_WELDS = 16,
    R_WEB_STIFFENERS = 17, R_PARTIAL_FORCES = 18, R_BUCKLING = 19, R_SHEAR_FIELD = 20, R_PLATE_SPLICE = 21,
    R_JOINT = 22, R_STIFFNESS = 23, R_ROTATION = 24, R_END_PLATE_SHEAR = 25, R_NECK_WELDS = 26
};

struct Bar_Colours {
    int background, frame, red, white;
    int green[10];
};

const Bar_Colours& Get_Bar_Colours()
{
    static Bar_Colours c{};
    static bool set = false;
    if (!set) {
        static const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        c.background = Nearest_Color_Index(220, 220, 220);
        c.frame = Nearest_Color_Index(120, 120, 120);
        c.red = Nearest_Color_Index(255, 0, 0);
        c.white = Nearest_Color_Index(255, 255, 255);
        for (int i = 0; i < 10; ++i) c.green[i] = Nearest_Color_Index(0, greens[i], 0);
        set = true;
    }
    return c;
}

void Add_Percent(int area, int y, double u, int font)
{
    if (u <= -0.1) return;
    Add_Text_to_View_Area(area, VALUE_RIGHT, y, Get_TypV_IM_Percent_Text(u).c_str(), font, TypV_Black(), 1);
}

// Stiffness (Nmm/rad) in kNm/rad and rotation (rad) in degrees, right-aligned; 1e20 and more
// counts as rigid and shows 0.
void Add_Stiffness_And_Rotation(int area, int y, double S_j, double phi, int font)
{
    char text[64];
    if (S_j > 0.001) {
        // The unit keeps clear of the column rule after it, however wide the font (bold in the
        // total line) draws it; the value stays right of it.
        const int unit_x = std::min(UNIT_X, COLUMN_LINES[2] - RULE_GAP - Get_Text_Pixel_Width_In_Font("kNm/rad", font));
        std::snprintf(text, sizeof text, "%.0lf", S_j >= 1e20 ? 0.0 : S_j * 1e-6);
        Add_Text_to_View_Area(area, unit_x - (UNIT_X - STIFFNESS_RIGHT), y, text, font, TypV_Black(), 1);
        Add_Text_to_View_Area(area, unit_x, y, "kNm/rad", font, TypV_Grey(), 0);
        std::snprintf(text, sizeof text, "%.3lf°", phi * DEGREES_PER_RADIAN);
        Add_Text_to_View_Area(area, ROTATION_RIGHT, y, text, font, TypV_Black(), 1);
    } else {
        Add_Text_to_View_Area(area, STIFFNESS_RIGHT, y, "---", font, TypV_Black(), 1);
        Add_Text_to_View_Area(area, ROTATION_RIGHT, y, "---", font, TypV_Black(), 1);
    }
}

// The three column lines over a table line of height h ending at y.
void Add_Column_Lines(int area, int y_top, int y_bottom)
{
    for (int x : COLUMN_LINES) Add_Line_to_View_Area(area, x, y_top, x, y_bottom, TypV_Black());
}

void Add_Breakdown_Line(int area, int* y, const char* label, int x, double u)
{
    const double tolerance = Get_TypV_IM_Tolerance(&TypV_IM_Input);
    *y += 17;
    Add_Column_Lines(area, *y - 17, *y);
    Add_Text_to_View_Area(area, x, *y, label, TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Percent(area, *y, u, TYPV_FONT_NORMAL);
    Draw_Utilisation_Bar(area, BAR_X, *y, u, tolerance);
}

// A section check with its c/t line under it. The c/t ratio judges the shape of the stresses, not
// their size: a c/t utilisation stands even where the stresses are nearly none, and its section's
// line stands above it.
void Add_Section_Lines(int area, int* y, const char* label, double u, double ct)
{
    if (u > 0.01 || ct > 0.01) Add_Breakdown_Line(area, y, label, 70, u);
    if (ct > 0.01) Add_Breakdown_Line(area, y, "c/t-Verhältnis", 90, ct);
}

// One line for every check that can give a combination its utilisation: a combination that fails
// shows the line that fails it.
void Add_Breakdown(int area, int* y, const double* v)
{
    Add_Section_Lines(area, y, "Querschnitt Stütze", v[R_COLUMN], v[R_COLUMN_CT]);
    Add_Section_Lines(area, y, "Querschnitt Träger", v[R_BEAM], v[R_BEAM_CT]);
    Add_Section_Lines(area, y, "Querschnitt Träger ohne Voute", v[R_UNHAUNCHED], v[R_UNHAUNCHED_CT]);
    const struct {
        const char* label;
        double u;
    } checks[] = {{"Biegung", v[R_BENDING]},
                  {"Abscheren/Lochleibung", std::max(v[R_SHEAR_BOLTS], v[R_BEARING])},
                  {"Schub Trägersteg", v[R_BEAM_WEB_SHEAR]},
                  {"Schub im Stirnblech", v[R_END_PLATE_SHEAR]},
                  {"Stützenstegfeld", v[R_WEB_PANEL]},
                  {"Teilschnittgrößen", v[R_PARTIAL_FORCES]},
                  {"Schweißnähte am Träger", v[R_WELDS]},
                  {"Halsnähte der Stütze", v[R_NECK_WELDS]},
                  {"Stegsteifen", v[R_WEB_STIFFENERS]},
                  {"Schubfeldnachweis", v[R_SHEAR_FIELD]},
                  {"Beulnachweis", v[R_BUCKLING]},
                  {"Stirnblechstoß", v[R_PLATE_SPLICE]}};
    for (const auto& c : checks)
        if (c.u > 0.01) Add_Breakdown_Line(area, y, c.label, 70, c.u);
}

void Add_Heading(int area)
{
    const TypV_IM_Record& r = TypV_IM_Input;
    Add_TypV_IM_Max_Utilisation(area, 760, 18, "maximale Ausnutzung", r.max_utilisation, Get_TypV_IM_Tolerance(&r),
                                1);
    Add_Text_to_View_Area(area, 310, 40, "Ausnutzung", TYPV_FONT_BOLD, TypV_Black(), 0);
    Add_Text_to_View_Area(area, 510, 40, "Steifigkeit", TYPV_FONT_BOLD, TypV_Black(), 0);
    Add_Text_to_View_Area(area, 630, 40, "Verdrehung", TYPV_FONT_BOLD, TypV_Black(), 0);
    Add_Line_to_View_Area(area, LEFT, 50, RIGHT, 50, TypV_Black());
    Add_Column_Lines(area, 25, 50);
}

// A combination without a result row (none computed for it) counts as not determined.
const double* Result_Values(const TypV_IM_Record& r, int k)
{
    static double unknown[TYPV_IM_RESULT_VALUES];
    if (r.results && k < r.result_count) return r.results[k].v;
    std::fill(std::begin(unknown), std::end(unknown), -1.0);
    return unknown;
}

void Add_Preview_Button(int area, int y, int k, double u)
{
    const char* label = u < -0.1 ? "Fehler, Lk anzeigen" : "maßgeb. Lk anzeigen";
    // The panel reaches past the label however wide the screen font draws it.
    Add_TypV_IM_Panel(area, 735, y - 16, std::max(890, 765 + Get_Text_Pixel_Width_In_Font(label, TYPV_FONT_NORMAL) + 6),
                      y + 7);
    TypV_IM_Requests.preview_combination = k;
    Add_Action_Button(area, 765, y, &TypV_IM_Requests.preview_request, label, 0);
}

// The total line at y and the verdict under it. A combination without a result (failed) leaves
// the whole without one: no percentage, the red bar, and the verdict that the resistance is not
// shown to suffice. A largest utilisation above 1 that only the tolerance of the final result
// carries shows its red bar over 100 %: the verdict under it says, as the list does, that the
// proof holds with that tolerance.
void Add_Total(int area, int y, bool failed)
{
    const TypV_IM_Record& r = TypV_IM_Input;
    const double tolerance = Get_TypV_IM_Tolerance(&r);
    Add_Percent(area, y, failed ? -1.0 : r.max_utilisation, TYPV_FONT_BOLD);
    Draw_Utilisation_Bar(area, BAR_X, y, failed ? -1.0 : r.max_utilisation, tolerance);
    if (r.min_stiffness > 0.001) Add_Stiffness_And_Rotation(area, y, r.min_stiffness, r.rotation, TYPV_FONT_BOLD);
    const Utilisation_Verdict v = Get_Utilisation_Verdict(r.max_utilisation, tolerance);
    if (!v.carried || r.error_flag || failed) {
        Add_Text_to_View_Area(area, LEFT, y + 70, "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", TYPV_FONT_BOLD,
                              TypV_Red(), 0);
    } else if (v.by_tolerance) {
        const std::string text =
            "Nachweis erbracht mit " + Value_Range_Number(tolerance) + " % Toleranz im Endergebnis (s. Druckliste)";
        Add_Text_to_View_Area(area, LEFT, y + 70, text.c_str(), TYPV_FONT_BOLD, TypV_Green(), 0);
    }
}

} // namespace

void Draw_Utilisation_Bar(int area, int x, int y, double u, double tolerance)
{
    const Bar_Colours& c = Get_Bar_Colours();
    Add_Filled_Rect_to_View_Area(area, x, y - 9, x + 100, y, c.background);
    Add_Line_to_View_Area(area, x, y - 10, x + 100, y - 10, c.frame);
    Add_Line_to_View_Area(area, x, y + 1, x + 100, y + 1, c.frame);
    Add_Line_to_View_Area(area, x + 101, y - 10, x + 101, y + 1, c.frame);
    Add_Line_to_View_Area(area, x - 1, y - 10, x - 1, y + 1, c.frame);
    // The bar shows the figure the list prints and its verdict, as U_max in the heading does: a
    // figure the tolerance alone carries is a full green bar that names the tolerance, neither the
    // red of a failure nor the crosses of a missing result.
    const Utilisation_Verdict v = Get_Utilisation_Verdict(u, tolerance);
    if (u < 0.0 || !v.carried) {
        Add_Filled_Rect_to_View_Area(area, x, y - 8, x + 100, y - 1, c.red);
        Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", TYPV_FONT_SMALL, c.white, 0);
        return;
    }
    const int f = v.by_tolerance ? 100 : Round_To_Int_Bias(100.0 * v.figure);
    for (int row = 0; row < 10; ++row) Add_Line_to_View_Area(area, x, y - 9 + row, x + f, y - 9 + row, c.green[row]);
    if (v.by_tolerance) Add_Text_to_View_Area(area, x + 2, y - 2, TYPV_IM_BAR_TOLERANCE_TEXT, TYPV_FONT_SMALL, c.white, 0);
}

std::string Get_TypV_IM_Percent_Text(double u)
{
    // The figure the list prints, in per cent: up to 100 in whole per cent (every such figure is
    // carried), above it to the last decimal of the figure (1.001 reads "100.1%", 1.010 "101%",
    // 1.011 "101.1%"), so that a percentage above 100 stands for one figure and one verdict.
    const double figure = Get_Utilisation_Figure(u);
    char text[400];   // room for every double in per cent
    std::snprintf(text, sizeof text, figure > 1.0 ? "%.1lf" : "%.0lf", 100.0 * figure);
    std::string percent = text;
    if (percent.size() > 2 && percent.compare(percent.size() - 2, 2, ".0") == 0) percent.resize(percent.size() - 2);
    return percent + "%";
}

double Get_TypV_IM_Combination_Utilisation(const double* v)
{
    const int slots[] = {R_BEAM, R_COLUMN, R_UNHAUNCHED, R_JOINT, R_PLATE_SPLICE};
    double u = -1e300;
    for (int s : slots) {
        if (v[s] <= -0.1) return -1.0;
        u = std::max(u, v[s]);
    }
    return u;
}

void Draw_TypV_IM_Results_Page(int area)
{
    Clear_View_Area(area);
    Clear_Item_Active_Flags();
    const TypV_IM_Record& r = TypV_IM_Input;
    if (r.loads.kind == LOAD_KIND_NONE) {
        Add_Text_to_View_Area(area, 40, 40, "keine Ergebnisse, da nur Tragfähigkeiten ermittelt werden", TYPV_FONT_BOLD,
                              TypV_Black(), 0);
        return;
    }
    if (Add_TypV_IM_Not_Computed(r, area, 40, 40)) return;
    Add_Heading(area);
    // A table without rows leaves one empty case in the record, without a result: it is no
    // combination to list.
    const bool none = Has_TypV_IM_No_Combination(&r.loads) && Is_TypV_IM_Empty_Combination(Result_Values(r, 0));
    const int n = none ? 0 : r.loads.count;
    const int label_font = n <= MANY_COMBINATIONS ? TYPV_FONT_BOLD : TYPV_FONT_NORMAL;
    bool button_placed = false, failed = false, any_combination = false;
    int y = 70;
    for (int k = 1; k <= n; ++k) {
        const double* v = Result_Values(r, k - 1);
        const double u = Get_TypV_IM_Combination_Utilisation(v);
        Add_Column_Lines(area, y - 20, y);
        char label[48];
        std::snprintf(label, sizeof label, "Lastkombination %d", k);
        Add_Text_to_View_Area(area, LEFT, y, label, label_font, TypV_Black(), 0);
        // A combination without loads is none, as the resistance page says: no utilisation, no bar.
        if (Is_TypV_IM_Empty_Combination(v)) {
            Add_Text_to_View_Area(area, NO_COMBINATION_X, y, TYPV_IM_NO_COMBINATION, TYPV_FONT_NORMAL, TypV_Black(), 0);
            y += 20;
            continue;
        }
        any_combination = true;
        failed = failed || u < -0.01;
        Add_Percent(area, y, u, TYPV_FONT_NORMAL);
        Draw_Utilisation_Bar(area, BAR_X, y, u, Get_TypV_IM_Tolerance(&r));
        Add_Stiffness_And_Rotation(area, y, v[R_STIFFNESS], v[R_ROTATION], TYPV_FONT_NORMAL);
        if (!button_placed && (u < -0.01 || std::abs(u - r.max_utilisation) < 0.0001)) {
            Add_Preview_Button(area, y, k, u);
            button_placed = true;
        }
        if (u > 0.01 && n <= MANY_COMBINATIONS) Add_Breakdown(area, &y, v);
        y += 20;
    }
    y += 20;
    Add_Line_to_View_Area(area, LEFT, y - 20, RIGHT, y - 20, TypV_Black());
    Add_Text_to_View_Area(area, LEFT, y, "Gesamt", TYPV_FONT_BOLD, TypV_Black(), 0);
    if (any_combination) Add_Total(area, y, failed);
    else Add_Text_to_View_Area(area, NO_COMBINATION_X, y, TYPV_IM_NO_COMBINATION, TYPV_FONT_BOLD, TypV_Black(), 0);
    // A click on the preview button reaches its int when the page is built again: the list of
    // that combination alone is written and shown, then the request is served.
    if (TypV_IM_Requests.preview_request) {
        const int combination = TypV_IM_Requests.preview_combination;
        TypV_IM_Requests.preview_request = TypV_IM_Requests.preview_combination = 0;
        Preview_TypV_IM_Combination(combination);
    }
}

void Draw_TypV_IM_Empty_Page(int, int, int, int) {}
