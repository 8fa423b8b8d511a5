// The EN 1990 editing page of a national-annex set: the partial factors on actions and the
// combination factors for buildings and bridges as pictures of their tables (drawn by picgen from
// the layout here), with a number field over every cell bound to the block.
#include <cstring>
#include <string>

#include "annex/nad_apps.h"
#include "annex/nad_ec0_names.h"
#include "annex/nad_pages.h"
#include "gui/px.h"
#include "widgets/view_area.h"

namespace {

// A picture number is turned into one or two table descriptions, and these give the size, the
// labels, the headings and the record cell behind each row and column. The page places a picture
// and lays the number fields over it by the same measures, so drawing and fields agree only while
// both use these functions. The fields are bound directly to the record's doubles. The order of
// the kinds is also the order of SHAPES, which is indexed by them.
enum Table_Kind { BLDG_GAMMA, BLDG_PSI, BRIDGE_GAMMA, ROAD_PSI, FOOT_PSI, RAIL_PSI, RAIL_A };

// The printed bridge actions (12 of 15) in their order.
int Bridge_Action(int row)
{
    // The counter k advances only on actions that have a name, so rows 0 to 10 give the same
    // action and row 11 gives action 12. A row beyond the last name gives -1, which must not be
    // used as an index.
    for (int a = 0, k = 0; a < NAD_EC0_BRIDGE_ACTIONS; a++)
        if (NAD_EC0_BRIDGE_ACTION_NAMES[a] && k++ == row) return a;
    return -1;
}
int Bridge_Action_Count()
{
    // Derived from the names, so giving an action a name adds its row to the tables without a
    // second count to maintain.
    int n = 0;
    for (const char* name : NAD_EC0_BRIDGE_ACTION_NAMES) n += name != nullptr;
    return n;
}

const char* const SITUATION_SHORT[NAD_EC0_SITUATIONS] = {"ständig/vorüb.", "außergewöhnl.", "Erdbeben",
                                                          "GZG/Ermüdung"};
const char* const BRIDGE_GAMMA_TITLES[NAD_EC0_SITUATIONS] = {
    "Brückenbau: ständig/vorübergehend", "Brückenbau: außergewöhnlich", "Brückenbau: Erdbeben",
    "Brückenbau: Gebrauchst./Ermüdung"};
const char* const RAIL_A_ROWS[3] = {"a, wenn nur 1 Gleis belastet wird", "a, wenn 2 Gleise belastet werden",
                                    "a, wenn 3 oder mehr Gleise belastet"};

// Title, rows, columns, label and cell widths and format of each kind of table (the bridges'
// partial factors take their title from the situation).
struct Table_Shape {
    // Null for the bridge factors, whose title Table takes from the situation.
    const char* title;
    int rows, cols, label_w, cell_w;
    // The format is passed on to the number fields, which show their values with it.
    const char* format;
};
// One entry per Table_Kind in the same order. The third one has no title and 0 rows, since Table
// supplies both. The 8 columns of the first are four situations with a superior and an inferior
// value each.
const Table_Shape SHAPES[] = {
    {"Teilsicherheitsbeiwerte γF,sup / γF,inf (Hochbau)", NAD_EC0_BLDG_ACTIONS, 8, 196, 45, "%5.2f"},
    {"Kombinationsbeiwerte ψ (Hochbau)", NAD_EC0_BLDG_PSI_ROWS, 4, 230, 44, "%4.2f"},
    {nullptr, 0, 2, 230, 46, "%5.2f"},
    {"Kombinationsbeiwerte Straßenbrücken", NAD_EC0_ROAD_ROWS, 3, 230, 44, "%4.2f"},
    {"Kombinationsbeiwerte Fußgängerbrücken", NAD_EC0_FOOT_ROWS, 3, 230, 44, "%4.2f"},
    {"Kombinationsbeiwerte Eisenbahnbrücken (ψ1 < 0: a)", NAD_EC0_RAIL_ROWS, 3, 350, 44, "%4.2f"},
    {"Faktor a", 3, 1, 350, 44, "%4.2f"},
};

// The situation matters only for the bridge factors; the other kinds are called with 0.
NAD_EC0_Table Table(Table_Kind kind, int situation, int top)
{
    const Table_Shape& shape = SHAPES[kind];
    NAD_EC0_Table t{};
    t.kind = kind;
    t.situation = situation;
    t.top = top;
    t.title = kind == BRIDGE_GAMMA ? BRIDGE_GAMMA_TITLES[situation] : shape.title;
    t.rows = kind == BRIDGE_GAMMA ? Bridge_Action_Count() : shape.rows;
    t.cols = shape.cols;
    t.label_w = shape.label_w;
    t.cell_w = shape.cell_w;
    t.format = shape.format;
    return t;
}

}  // namespace

// Title, heading and rows are added up just as Group does it to place the fields, so a change in
// the layout has to be made in both.
int NAD_EC0_Table_Height(const NAD_EC0_Table& t)
{
    return NAD_EC0_TITLE_H + NAD_EC0_HEAD_H + t.rows * NAD_EC0_ROW_H + 1;
}

// Returns the number of tables filled in, or 0 for a number out of range, in which case file and
// tables are left untouched. The array needs room for two.
int Get_NAD_EC0_Picture(int picture, const char** file, NAD_EC0_Table tables[2])
{
    static const char* const FILES[NAD_EC0_PICTURES] = {
        "NAD\\NAD-Kbws.bmp", "NAD\\NAD_bridge_str_b.bmp", "NAD\\NAD_bridge_ausser.bmp",
        "NAD\\NAD_bridge_erdbeben.bmp", "NAD\\NAD_bridge_gebrauch.bmp", "NAD\\NAD_bridge_str_psi.bmp",
        "NAD\\NAD_bridge_fuss_psi.bmp", "NAD\\NAD_bridge_bahn_psi.bmp"};
    if (picture < 0 || picture >= NAD_EC0_PICTURES) return 0;
    *file = FILES[picture];
    if (picture == 0) {
        tables[0] = Table(BLDG_GAMMA, 0, 0);
        // The second table starts below the first, so its top depends on the height just described
        // by tables[0].
        tables[1] = Table(BLDG_PSI, 0, NAD_EC0_Table_Height(tables[0]) + NAD_EC0_GAP);
        return 2;
    }
    // Pictures 1 to 4 are the four situations: picture 3 shows situation 2, the earthquake.
    if (picture <= 4) {
        tables[0] = Table(BRIDGE_GAMMA, picture - 1, 0);
        return 1;
    }
    if (picture == 5) {
        tables[0] = Table(ROAD_PSI, 0, 0);
        return 1;
    }
    if (picture == 6) {
        tables[0] = Table(FOOT_PSI, 0, 0);
        return 1;
    }
    // Only picture 7 gets here: the railway table with the factor a below it.
    tables[0] = Table(RAIL_PSI, 0, 0);
    tables[1] = Table(RAIL_A, 0, NAD_EC0_Table_Height(tables[0]) + NAD_EC0_GAP);
    return 2;
}

// The row must be below t.rows, as the names are indexed without a check.
std::string Get_NAD_EC0_Row_Label(const NAD_EC0_Table& t, int row)
{
    switch (t.kind) {
    case BLDG_GAMMA: return NAD_EC0_BLDG_ACTION_NAMES[row];
    case BLDG_PSI: {
        std::string label = NAD_EC0_BLDG_PSI_NAMES[row][0];
        // Row 2 becomes "Lagerräume (E)", while "Wind" has an empty category and stays as it is.
        if (*NAD_EC0_BLDG_PSI_NAMES[row][1]) label += std::string(" (") + NAD_EC0_BLDG_PSI_NAMES[row][1] + ")";
        return label;
    }
    case BRIDGE_GAMMA: return NAD_EC0_BRIDGE_ACTION_NAMES[Bridge_Action(row)];
    case ROAD_PSI: return NAD_EC0_ROAD_NAMES[row];
    case FOOT_PSI: return NAD_EC0_FOOT_NAMES[row];
    case RAIL_PSI: {
        std::string label = NAD_EC0_RAIL_NAMES[row];
        // A row of the picture is a single line, so the line break meant for the list becomes a
        // space.
        for (char& c : label)
            if (c == '\n') c = ' ';
        return label;
    }
    default: return RAIL_A_ROWS[row];
    }
}

// Two lines of the heading of column col.
void Get_NAD_EC0_Column_Head(const NAD_EC0_Table& t, int col, const char** first, const char** second)
{
    static const char* const PSI[4] = {"ψ0", "ψ1", "ψ2", "ψ2E"};
    *first = "";
    *second = "";
    // Columns run in pairs, and the situation's name stands only over the first of each pair:
    // column 4 is headed "Erdbeben" and "sup", column 5 just "inf".
    if (t.kind == BLDG_GAMMA) {
        *first = col % 2 == 0 ? SITUATION_SHORT[col / 2] : "";
        *second = col % 2 == 0 ? "sup" : "inf";
    } else if (t.kind == BRIDGE_GAMMA) {
        *first = "γF";
        *second = col == 0 ? "sup" : "inf";
    } else if (t.kind == RAIL_A) {
        *second = "a";
    } else {
        *second = PSI[col];
    }
}

// The pointer leads into the record itself, so whatever is written through it changes the block at
// once. In the building table column 5 is situation 2, inferior value; in a bridge table row 11 is
// action 12.
double* NAD_EC0_Cell(NAD_EC0_Record* b, const NAD_EC0_Table& t, int row, int col)
{
    switch (t.kind) {
    case BLDG_GAMMA: return &b->bldg_gamma[col / 2][row][col % 2];
    case BLDG_PSI: return &b->bldg_psi[row][col];
    case BRIDGE_GAMMA: return &b->bridge_gamma[t.situation][Bridge_Action(row)][col];
    case ROAD_PSI: return &b->road_psi[row][col];
    case FOOT_PSI: return &b->foot_psi[row][col];
    case RAIL_PSI: return &b->rail_psi[row][col];
    default: return &b->rail_a[row];
    }
}

namespace {

// These outlive a refill, so a group stays open or closed when the page is built again.
int Open_Buildings = 1, Open_Bridges = 0;
// The fields are given the address of this variable, which must stay valid after the page has been
// filled; a local or the parameter would not do.
int Editable = 0;

// Returns the y below what was added, from which the next group continues.
int Group(int area, int y, const char* title, int* open, int first_picture, int last_picture, NAD_EC0_Record* b)
{
    static int always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Filled_Rect_to_View_Area(area, 4, y, 4 + NAD_EC0_PAGE_W, y + 19, Nearest_RGB_Color(83, 217, 190));
    Add_Check_Box_to_View_Area(area, 26, y + 14, title, 0x11000, black, open, &always);
    y += 28;
    // A closed group takes up only its title bar, 28 pixels. The box changes the flag alone; the
    // pictures appear or go when the page is filled again.
    if (!*open) return y;
    for (int p = first_picture; p <= last_picture; p++) {
        const char* file = nullptr;
        NAD_EC0_Table tables[2];
        const int n = Get_NAD_EC0_Picture(p, &file, tables);
        int height = 0;
        // The tables are stacked, so the bottom of the last one is the height of the picture.
        for (int k = 0; k < n; k++) height = tables[k].top + NAD_EC0_Table_Height(tables[k]);
        Add_Bitmap_to_View_Area(area, file, 4, y, 4 + NAD_EC0_PAGE_W - 1, y + height - 1, Nearest_RGB_Color(255, 255, 255));
        for (int k = 0; k < n; k++) {
            const NAD_EC0_Table& t = tables[k];
            for (int r = 0; r < t.rows; r++)
                for (int c = 0; c < t.cols; c++) {
                    // In the building table the field of column 2 lies at 4 + 196 + 2 * 45 + 3 =
                    // 293. The 4 is the left edge of the picture and the 3 an inset within the
                    // cell.
                    const int x = 4 + t.label_w + c * t.cell_w + 3;
                    const int base = y + t.top + NAD_EC0_TITLE_H + NAD_EC0_HEAD_H + r * NAD_EC0_ROW_H + 14;
                    Add_Float_Edit_to_View_Area(area, x, base, NAD_EC0_Cell(b, t, r, c), t.format, 0x1000, black, &Editable);
                }
        }
        y += height + NAD_EC0_GAP;
    }
    return y;
}

}  // namespace

// The block must outlive the contents of the area, because the fields keep pointers into it.
void Fill_NAD_EC0_Page(int area, NAD_EC0_Record* block, int editable)
{
    Editable = editable ? 1 : 0;
    Clear_View_Area(area);
    int y = 6;
    // A part the chosen program does not use is left out entirely, and the next group moves up
    // since y is unchanged.
    if (Uses_NAD_Part(0, 0)) y = Group(area, y, "Faktoren für den Hochbau", &Open_Buildings, 0, 0, block);
    if (Uses_NAD_Part(0, 1)) y = Group(area, y, "Faktoren für den Brückenbau", &Open_Bridges, 1, 7, block);
    // Drawn in the area's own colour, so it cannot be seen; it is the last element, placed at the
    // y reached by the groups.
    Add_Filled_Rect_to_View_Area(area, 4, y, 5, y + 4, Get_View_Area_Color(area));
    Update_View_Area(area);
}
