// The loads editor: the tables of the loads pages, their pictures by the joint's layout, the
// row painters, the page's requests and the way back into the load-case record (N and N mm
// inside, kN and kNm in the table).
#include "joint/loads_editor.h"

#include "joint/import_info.h"
#include "joint/loads_import.h"
#include "frame/question_dialog.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/sheet_table.h"
#include "widgets/view_area.h"

#include <cstring>
#include <string>
#include <vector>

int Loads_Table_Connection = -1, Loads_Table_Connection_Static = -1, Loads_Table_Node = -1,
    Loads_Table_Joint_Plane = -1;
int Current_Loads_Table = -1;
Loads_Page_Layout Loads_Current_Layout = {};
int Loads_Current_View_Area = -1, Loads_Current_X = 0, Loads_Current_Top = 0;
int Loads_Clear_Request = 0, Loads_Component_Import_Request = 0, Loads_Text_Import_Request = 0,
    Loads_Import_Info_Request = 0;

namespace {

constexpr int TABLE_INSET = 5;   // the table runs from x + 5 to x + w + 10
constexpr int TABLE_OVERHANG = 10;
constexpr double KN = 1000.0;    // N per kN
constexpr double KNM = 1.0e6;    // N mm per kNm
constexpr int INFO_BOX_WIDTH = 700, INFO_BOX_HEIGHT = 544, INFO_LINE_HEIGHT = 18, INFO_BOX_MARGIN = 44;

// Member ends: the first value index of each triple in the load-case record.
constexpr int B1 = 0, B2 = 3, C1 = 6, C2 = 9;
constexpr int N = 0, M = 1, V = 2;

// The layout each table was last built for.
Loads_Page_Layout Table_Layout[4] = {};
// The record's cases each table was built from (none for a record without combinations); a row's
// origin numbers them from 1. A table taken back as it was built leaves the record as it is, and
// an edited one keeps every case it did not change as the record held it, to the last digit.
std::vector<Load_Case_Row_Record> Built_Cases[4];
// Told when an edited table goes back into its record: the new number of each combination.
Loads_Renumber_Fct Renumber_Callback = nullptr;
// The ranges of the force and moment fields.
const Value_Range* Force_Range = nullptr;
const Value_Range* Moment_Range = nullptr;

int* Slot_Of_Kind(int table_kind)
{
    switch (table_kind) {
    case LOADS_TABLE_CONNECTION: return &Loads_Table_Connection;
    case LOADS_TABLE_CONNECTION_STATIC: return &Loads_Table_Connection_Static;
    case LOADS_TABLE_NODE: return &Loads_Table_Node;
    default: return &Loads_Table_Joint_Plane;
    }
}

bool Is_Connection_Table(int table_kind)
{
    return table_kind == LOADS_TABLE_CONNECTION || table_kind == LOADS_TABLE_CONNECTION_STATIC;
}

// The load kind of a table, as the importers take it.
int Load_Kind_Of(int table_kind)
{
    switch (table_kind) {
    case LOADS_TABLE_CONNECTION_STATIC: return LOAD_KIND_SECTION_STATICS;
    case LOADS_TABLE_NODE: return LOAD_KIND_NODE;
    case LOADS_TABLE_JOINT_PLANE: return LOAD_KIND_PLANE;
    default: return LOAD_KIND_SECTION;
    }
}

// The record's array that a table shows: the array of the table's load kind.
Load_Case_Row_Record* Array_Of(const Load_Cases_Record* record, int table_kind)
{
    switch (Get_Load_Kind_Array_Index(Load_Kind_Of(table_kind))) {
    case 1: return record->node_cases;
    case 2: return record->plane_cases;
    default: return record->section_cases;
    }
}

// The row place of record value i: the connection tables hold the c2 triple V, N, M.
int Row_Place(int table_kind, int i) { return Get_Loads_Row_Index(Load_Kind_Of(table_kind), i / 3, i % 3); }

bool Is_Moment(int i) { return i % 3 == M; }

bool Same_Layout(const Loads_Page_Layout& a, const Loads_Page_Layout& b)
{
    return a.sides == b.sides && a.corner_variant == b.corner_variant && a.splice_kind == b.splice_kind &&
           a.cantilever == b.cantilever && a.typed_mode == b.typed_mode;
}

bool Two_Line_Rows(const Loads_Page_Layout* layout) { return layout->sides == 2 || layout->cantilever != 0; }

int Table_Top(const Loads_Page_Layout* layout, int y) { return y + Get_Loads_Table_Offset(layout); }

// ---- row layout ---------------------------------------------------------------------------------

struct Row_Builder {
    Loads_Row_Fields out{};
    int table_kind;
    int line = 0, column = 0;

    void Field(int i)
    {
        out.fields[out.count++] = {Row_Place(table_kind, i), i, line, LOADS_FIELD_LEFT + column * LOADS_FIELD_PITCH};
        ++column;
    }
    void Triple(int end)
    {
        Field(end + N);
        Field(end + M);
        Field(end + V);
    }
    void Label()
    {
        out.label_line = line;
        out.label_x = LOADS_FIELD_LEFT + column * LOADS_FIELD_PITCH;
    }
    void Second_Line()
    {
        line = 1;
        column = 0;
    }
};

// ---- building the tables ------------------------------------------------------------------------

void Take_Table_Back(int table, int table_kind, Load_Cases_Record* record);

void Fill_Row_From_Case(Loads_Table_Row_Record* row, const Load_Case_Row_Record& c, int table_kind)
{
    std::memcpy(row->label, c.label, sizeof row->label);
    row->label[LOAD_CASE_LABEL_SIZE - 1] = '\0';
    Fit_Load_Case_Label(row->label, LOADS_LABEL_WIDTH);
    for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i)
        row->values[Row_Place(table_kind, i)] = c.values[i] / (Is_Moment(i) ? KNM : KN);
}

// A label as the file keeps it: without the blanks around it.
std::string Label_Text(const char* label)
{
    std::string text(label, strnlen(label, LOAD_CASE_LABEL_SIZE));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The record's case a row was built from (also for its duplicates): nullptr for a row added in the
// table.
const Load_Case_Row_Record* Built_Case(const Loads_Table_Row_Record& row, int table_kind)
{
    const std::vector<Load_Case_Row_Record>& built = Built_Cases[table_kind];
    if (row.origin < 1 || row.origin > static_cast<int>(built.size())) return nullptr;
    return &built[static_cast<size_t>(row.origin - 1)];
}

// The record's case a row still shows as it was built: nullptr for a row added in the table or one
// whose label or values were edited.
const Load_Case_Row_Record* Unchanged_Case(const Loads_Table_Row_Record& row, int table_kind)
{
    const Load_Case_Row_Record* c = Built_Case(row, table_kind);
    if (c == nullptr) return nullptr;
    Loads_Table_Row_Record shown{};
    Fill_Row_From_Case(&shown, *c, table_kind);
    for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i)
        if (row.values[i] != shown.values[i]) return nullptr;
    return Label_Text(row.label) == Label_Text(shown.label) ? c : nullptr;
}

// An edited row of a case keeps the case's own value wherever it still shows the value it was built
// with, and its label where that was not typed over: only what the engineer typed is taken from the
// table's kN and kNm (a force of 95123.456789 N beside a moment typed in the same row stays so, not
// 95123.456789 N divided and multiplied again).
void Keep_Values_Shown_As_Built(Load_Case_Row_Record* c, const Loads_Table_Row_Record& row, int table_kind)
{
    const Load_Case_Row_Record* built = Built_Case(row, table_kind);
    if (built == nullptr) return;
    Loads_Table_Row_Record shown{};
    Fill_Row_From_Case(&shown, *built, table_kind);
    for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i) {
        const int place = Row_Place(table_kind, i);
        if (row.values[place] == shown.values[place]) c->values[i] = built->values[i];
    }
    if (Label_Text(row.label) == Label_Text(shown.label)) std::memcpy(c->label, built->label, sizeof c->label);
}

void Fill_Case_From_Row(Load_Case_Row_Record* c, const Loads_Table_Row_Record& row, int table_kind)
{
    // The row holds its label as the record does, in UTF-8 (the label field edits its characters
    // and gives them back so), and the files get cp850 on the way out.
    Set_Load_Case_Label(c->label, std::string(row.label, strnlen(row.label, sizeof row.label)));
    for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i)
        c->values[i] = row.values[Row_Place(table_kind, i)] * (Is_Moment(i) ? KNM : KN);
}

void Paint_Loads_Row(int mode, int area, int left, int row_y, void* data, int table_kind)
{
    if (mode != 1 || data == nullptr) return;
    auto* row = static_cast<Loads_Table_Row_Record*>(data);
    const Loads_Row_Fields f = Get_Loads_Row_Fields(&row->layout, table_kind);
    const int x = left - TABLE_INSET;
    const int line_top[2] = {row_y + LOADS_FIELD_TOP, row_y + LOADS_SECOND_LINE_TOP};
    for (int k = 0; k < f.count; ++k) {
        Add_Float_Edit_to_View_Area(area, x + f.fields[k].x, line_top[f.fields[k].line], &row->values[f.fields[k].value],
                                    "%8.2f", 0, 0, nullptr);
        Set_View_Item_Range(area, Is_Moment(f.fields[k].record_value) ? Moment_Range : Force_Range);
    }
    if (f.label_line >= 0) {
        // The field's length is the label's length when it is added: a typed label shorter than
        // the field is padded again, so the field keeps its LOADS_LABEL_WIDTH characters to type into.
        Fit_Load_Case_Label(row->label, LOADS_LABEL_WIDTH);
        Add_Text_Edit_to_View_Area(area, x + f.label_x, line_top[f.label_line], row->label, 0, 0, nullptr);
        Set_View_Item_Edit_Buffer_Size(area, static_cast<int>(sizeof row->label));
    }
}

} // namespace

void Paint_Loads_Row_Connection(int mode, int area, int left, int row_y, void* data)
{
    // Both connection tables show the same rows; the static one differs only in its pictures.
    Paint_Loads_Row(mode, area, left, row_y, data, LOADS_TABLE_CONNECTION);
}

void Paint_Loads_Row_Node(int mode, int area, int left, int row_y, void* data)
{
    Paint_Loads_Row(mode, area, left, row_y, data, LOADS_TABLE_NODE);
}

void Paint_Loads_Row_Joint_Plane(int mode, int area, int left, int row_y, void* data)
{
    Paint_Loads_Row(mode, area, left, row_y, data, LOADS_TABLE_JOINT_PLANE);
}

namespace {

Sheet_Table_Painter Painter_Of(int table_kind)
{
    if (Is_Connection_Table(table_kind)) return Paint_Loads_Row_Connection;
    return table_kind == LOADS_TABLE_NODE ? Paint_Loads_Row_Node : Paint_Loads_Row_Joint_Plane;
}

// A new empty table of the current layout and place with its template, buttons and row limit.
int Create_Loads_Table(int table_kind)
{
    const Loads_Page_Layout* layout = &Loads_Current_Layout;
    const int x = Loads_Current_X;
    const int table = Create_Sheet_Table(Loads_Current_View_Area, Loads_Current_Top, x + TABLE_INSET,
                                         x + Get_Loads_Table_Width(layout) + TABLE_OVERHANG,
                                         Get_Loads_Row_Height(layout), sizeof(Loads_Table_Row_Record),
                                         Painter_Of(table_kind));
    *Slot_Of_Kind(table_kind) = table;
    if (table < 0) return table;
    Table_Layout[table_kind] = *layout;
    Set_Loads_Table_Template_Row(table, layout);
    Set_Sheet_Table_Option(table, SHEET_TABLE_NUMBERS, -3, 10);
    Set_Sheet_Table_Option(table, SHEET_TABLE_DELETE, 0, -2);
    Set_Sheet_Table_Option(table, SHEET_TABLE_DUPLICATE, 19, -2);
    Set_Sheet_Table_Option(table, SHEET_TABLE_APPEND, 3, -2);
    Set_Sheet_Table_Max_Rows(table, LOADS_TABLE_MAX_ROWS);
    return table;
}

// A row of a table as a case of the record, with the row's origin.
struct Taken_Case {
    int origin;
    Load_Case_Row_Record c;
};

// The table's rows as cases: a row that shows its case unchanged gives that case as the record held
// it (a second row of the same origin, a duplicate, is a new one); another row its values in N and
// N mm and its label.
std::vector<Taken_Case> Take_Rows(int table, int table_kind)
{
    std::vector<Taken_Case> taken;
    std::vector<bool> used(Built_Cases[table_kind].size(), false);
    for (void* r = Get_First_Sheet_Table_Row(table); r != nullptr; r = Get_Next_Sheet_Table_Row(table)) {
        const auto& row = *static_cast<const Loads_Table_Row_Record*>(r);
        const Load_Case_Row_Record* same = Unchanged_Case(row, table_kind);
        if (same != nullptr && used[static_cast<size_t>(row.origin - 1)]) same = nullptr;
        Taken_Case t{row.origin, {}};
        if (same != nullptr) {
            used[static_cast<size_t>(row.origin - 1)] = true;
            t.c = *same;
        } else {
            Fill_Case_From_Row(&t.c, row, table_kind);
            Keep_Values_Shown_As_Built(&t.c, row, table_kind);
        }
        taken.push_back(t);
    }
    return taken;
}

// The number that each case of the record (as the table was built) has among the table's rows: its
// place from 1, as the list numbers the combinations, a case without a load among them; 0 where its
// row was deleted. A case keeps the first row of its origin, also when that row was edited or
// emptied (a duplicate is a new combination).
std::vector<int> Renumber_Combinations(int table_kind, const std::vector<Taken_Case>& rows)
{
    std::vector<int> numbers(Built_Cases[table_kind].size(), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int origin = rows[i].origin;
        if (origin >= 1 && origin <= static_cast<int>(numbers.size()) && numbers[static_cast<size_t>(origin - 1)] == 0)
            numbers[static_cast<size_t>(origin - 1)] = static_cast<int>(i) + 1;
    }
    return numbers;
}

// Whether the table shows the record's cases as it was built: the same rows in their order,
// none edited, added or deleted.
bool Is_Table_As_Built(int table, int table_kind)
{
    if (Get_Sheet_Table_Row_Count(table) != static_cast<int>(Built_Cases[table_kind].size())) return false;
    int k = 0;
    for (void* r = Get_First_Sheet_Table_Row(table); r != nullptr; r = Get_Next_Sheet_Table_Row(table), ++k) {
        const auto& row = *static_cast<const Loads_Table_Row_Record*>(r);
        if (row.origin != k + 1 || Unchanged_Case(row, table_kind) == nullptr) return false;
    }
    return true;
}

// An edited table into the record's array of its kind: its rows, at least one case (a table
// without rows leaves one blank case, its label LOADS_LABEL_WIDTH blanks). The other arrays keep their rows,
// as many as the count now is (the file holds count rows of each). Whoever numbers the
// combinations is told first where each goes.
void Write_Table_Into(Load_Cases_Record* record, int table, int table_kind)
{
    const std::vector<Taken_Case> rows = Take_Rows(table, table_kind);
    if (Renumber_Callback != nullptr) {
        const std::vector<int> numbers = Renumber_Combinations(table_kind, rows);
        Renumber_Callback(numbers.data(), static_cast<int>(numbers.size()));
    }
    Resize_Load_Cases(record, static_cast<int>(rows.size()));
    Load_Case_Row_Record* cases = Array_Of(record, table_kind);
    if (rows.empty()) {
        cases[0] = Load_Case_Row_Record{};
        Fit_Load_Case_Label(cases[0].label, LOADS_LABEL_WIDTH);
    }
    for (size_t i = 0; i < rows.size(); ++i) cases[i] = rows[i].c;
    record->emptied = rows.empty();
}

// Algorithm of every page: the table stays when it was built for this layout (with the edits
// not yet taken back); built for another, its rows go back into the record first.
void Build_Loads_Table(Load_Cases_Record* record, const Loads_Page_Layout* layout, int table_kind, int view_area,
                       int x, int y)
{
    // The table of another load kind still current (the page changed the kind before its rows
    // were taken back): its rows go back first, so that the new table starts from them and not
    // from what the record held before they were typed.
    const int current_kind = Get_Loads_Table_Kind(Current_Loads_Table);
    if (current_kind >= 0 && current_kind != table_kind) Take_Table_Back(Current_Loads_Table, current_kind, record);
    int* slot = Slot_Of_Kind(table_kind);
    if (*slot >= 0 && Same_Layout(Table_Layout[table_kind], *layout)) return;
    if (*slot >= 0) Take_Table_Back(*slot, table_kind, record);
    Loads_Current_Layout = *layout;
    Loads_Current_View_Area = view_area;
    Loads_Current_X = x;
    Loads_Current_Top = Table_Top(layout, y);
    // A table without rows (cleared, or every row deleted) leaves one empty case in the record (the
    // count never falls below 1): it is shown as that empty table again, also when the position is
    // read back, not as a row. A new position's empty case is a row to type in.
    const Load_Case_Row_Record* cases = record != nullptr ? Array_Of(record, table_kind) : nullptr;
    std::vector<Load_Case_Row_Record>& built = Built_Cases[table_kind];
    built.clear();
    if (cases != nullptr && !Has_No_Load_Cases(record)) built.assign(cases, cases + record->count);
    const int table = Create_Loads_Table(table_kind);
    if (table < 0) return;
    Loads_Table_Row_Record row{};
    row.layout = *layout;
    for (size_t i = 0; i < built.size(); ++i) {
        Fill_Row_From_Case(&row, built[i], table_kind);
        row.origin = static_cast<int>(i) + 1;
        Add_Sheet_Table_Row(table, &row);
    }
}

// The table's rows into the record's array of its kind when the engineer edited the table (only
// that array; a table shown and left as it was writes nothing); the table is freed.
void Take_Table_Back(int table, int table_kind, Load_Cases_Record* record)
{
    if (record != nullptr && !Is_Table_As_Built(table, table_kind)) Write_Table_Into(record, table, table_kind);
    Free_Sheet_Table(table);
    *Slot_Of_Kind(table_kind) = -1;
    if (Current_Loads_Table == table) Current_Loads_Table = -1;
}

// ---- pictures -----------------------------------------------------------------------------------

constexpr int PIC_X1 = 570, PIC_Y1 = 260, PIC_X2 = 940, PIC_Y2 = 630;

Loads_Picture_Place Place(const char* title, const char* picture, int x1 = PIC_X1, int y1 = PIC_Y1, int x2 = PIC_X2,
                    int y2 = PIC_Y2)
{
    return {title, picture, x1, y1, x2, y2};
}

Loads_Picture_Place Connection_Pictures(const Loads_Page_Layout* l, int static_flag)
{
    const bool left = l->sides == 1;
    const bool s = static_flag != 0;
    if (l->typed_mode > 0)
        return Place("EC3_anschlusslasten_typv.bmp",
                     s ? "EC3_anschlusslasten_typv_1_pic.bmp" : "EC3_anschlusslasten_typv_pic.bmp", 570, 260, 850, 530);
    if (l->corner_variant == 3)
        return Place("EC3_anschlusslasten_diag.bmp",
                     s ? (left ? "EC3_anschlusslasten_diag_3_pic.bmp" : "EC3_anschlusslasten_diag_1_pic.bmp")
                       : (left ? "EC3_anschlusslasten_diag_2_pic.bmp" : "EC3_anschlusslasten_diag_pic.bmp"),
                     600, 360, 910, 580);
    if (l->corner_variant != 0)
        return Place("EC3_anschlusslasten_ecke2.bmp",
                     s ? (left ? "EC3_anschlusslasten_ecke2_3_pic.bmp" : "EC3_anschlusslasten_ecke2_1_pic.bmp")
                       : (left ? "EC3_anschlusslasten_ecke2_2_pic.bmp" : "EC3_anschlusslasten_ecke2_pic.bmp"),
                     510, 260, 940, 630);
    if (l->splice_kind != 0)
        return Place("EC3_anschlusslasten_stoss.bmp",
                     s ? "EC3_anschlusslasten_stoss_1_pic.bmp" : "EC3_anschlusslasten_stoss_pic.bmp");
    if (l->cantilever != 0)
        return Place("EC3_anschlusslasten3.bmp", s ? "EC3_anschlusslasten3_1_pic.bmp" : "EC3_anschlusslasten3_pic.bmp");
    if (l->sides == 2)
        return Place("EC3_anschlusslasten2.bmp", s ? "EC3_anschlusslasten2_1_pic.bmp" : "EC3_anschlusslasten2_pic.bmp");
    if (left)
        return Place("EC3_anschlusslasten1.bmp", s ? "EC3_anschlusslasten1_1_pic.bmp" : "EC3_anschlusslasten1_pic.bmp");
    return Place("EC3_anschlusslasten0.bmp", s ? "EC3_anschlusslasten0_1_pic.bmp" : "EC3_anschlusslasten0_pic.bmp");
}

Loads_Picture_Place Node_Pictures(const Loads_Page_Layout* l)
{
    const bool left = l->sides == 1;
    if (l->typed_mode > 0)
        return Place("EC3_knotenlasten_typv.bmp", "EC3_knotenlasten_typv_pic.bmp", 570, 260, 850, 530);
    if (l->corner_variant == 3)
        return Place("EC3_knotenlasten_diag.bmp",
                     left ? "EC3_knotenlasten_diag_2_pic.bmp" : "EC3_knotenlasten_diag_pic.bmp", 600, 360, 910, 580);
    if (l->corner_variant != 0)
        return Place("EC3_knotenlasten_ecke2.bmp",
                     left ? "EC3_knotenlasten_ecke2_2_pic.bmp" : "EC3_knotenlasten_ecke2_pic.bmp");
    if (l->splice_kind == 3)
        return Place("EC3_knotenlasten_stoss2.bmp", "EC3_knotenlasten_stoss2_pic.bmp", 650, 460, 930, 630);
    if (l->splice_kind != 0) return Place("EC3_knotenlasten_stoss.bmp", "EC3_knotenlasten_stoss_pic.bmp");
    if (l->cantilever != 0) return Place("EC3_knotenlasten3.bmp", "EC3_knotenlasten3_pic.bmp");
    if (l->sides == 2) return Place("EC3_knotenlasten2.bmp", "EC3_knotenlasten2_pic.bmp");
    if (left) return Place("EC3_knotenlasten1.bmp", "EC3_knotenlasten1_pic.bmp");
    return Place("EC3_knotenlasten0.bmp", "EC3_knotenlasten0_pic.bmp");
}

Loads_Picture_Place Joint_Plane_Pictures(const Loads_Page_Layout* l)
{
    const bool left = l->sides == 1;
    if (l->typed_mode > 0) return Place("EC3_lasten_typv.bmp", "EC3_lasten_typv_pic.bmp", 570, 260, 850, 530);
    if (l->corner_variant == 3)
        return Place("EC3_lasten_diag.bmp", left ? "EC3_lasten_diag_2_pic.bmp" : "EC3_lasten_diag_pic.bmp", 600, 360,
                     910, 580);
    if (l->corner_variant != 0)
        return Place("EC3_lasten_ecke2.bmp", left ? "EC3_lasten_ecke2_2_pic.bmp" : "EC3_lasten_ecke2_pic.bmp", 510,
                     260, 940, 630);
    if (l->splice_kind != 0) return Place("EC3_lasten_stoss.bmp", "EC3_lasten_stoss_pic.bmp");
    if (l->cantilever != 0) return Place("EC3_lasten3.bmp", "EC3_lasten3_pic.bmp");
    if (l->sides == 2) return Place("EC3_lasten2.bmp", "EC3_lasten2_pic.bmp");
    if (left) return Place("EC3_lasten1.bmp", "EC3_lasten1_pic.bmp");
    return Place("EC3_lasten0.bmp", "EC3_lasten0_pic.bmp");
}

// The title bitmap over the table and the picture of member ends and signs beside it.
void Add_Loads_Pictures(const Loads_Picture_Place& p, const Loads_Page_Layout* layout, int view_area, int x, int y)
{
    const int white = Nearest_Color_Index(255, 255, 255);
    Add_Bitmap_to_View_Area(view_area, p.title, x, y, x + Get_Loads_Table_Width(layout), Table_Top(layout, y) - 5,
                            white);
    Add_Bitmap_to_View_Area(view_area, p.picture, x + p.x1, y + p.y1, x + p.x2, y + p.y2, white);
}

void Show_Loads_Page(Load_Cases_Record* record, const Loads_Page_Layout* layout, int table_kind,
                     const Loads_Picture_Place& pictures, int view_area, int x, int y)
{
    if (layout == nullptr) return;
    Add_Loads_Pictures(pictures, layout, view_area, x, y);
    Build_Loads_Table(record, layout, table_kind, view_area, x, y);
}

int Activate_Loads_Table(int table_kind)
{
    const int table = *Slot_Of_Kind(table_kind);
    if (table < 0) return table;
    Add_Sheet_Table_to_View_Area(table);
    Current_Loads_Table = table;
    Loads_Current_Layout = Table_Layout[table_kind];
    const Sheet_Table_Record* t = Get_Sheet_Table_Record(table);
    Loads_Current_View_Area = t->view_area;
    Loads_Current_X = t->left - TABLE_INSET;
    Loads_Current_Top = t->top;
    return table;
}

// The clear request: the current table freed and made again, empty, as it was built.
void Reset_Loads_Table(int table_kind)
{
    const int old = *Slot_Of_Kind(table_kind);
    Loads_Current_Layout = Table_Layout[table_kind];
    Free_Sheet_Table(old);
    Current_Loads_Table = Create_Loads_Table(table_kind);
}

void Reset_Loads_Table_Connection(void)
{
    Reset_Loads_Table(Get_Loads_Table_Kind(Current_Loads_Table));
}

// The rows of a table that hold a load or a label: the work that clearing it would throw away.
int Count_Filled_Rows(int table, int table_kind)
{
    int n = 0;
    for (void* data = Get_First_Sheet_Table_Row(table); data; data = Get_Next_Sheet_Table_Row(table)) {
        Load_Case_Row_Record c{};
        Fill_Case_From_Row(&c, *static_cast<const Loads_Table_Row_Record*>(data), table_kind);
        if (!Is_Load_Case_Row_Blank(c)) ++n;
    }
    return n;
}

// Clearing throws the rows away for good: a table that holds any is cleared only when the engineer
// says so.
bool Clear_Is_Confirmed(int table_kind)
{
    const int n = Count_Filled_Rows(Current_Loads_Table, table_kind);
    if (n == 0) return true;
    Init_Message();
    Set_Message_Title("Tabelle löschen");
    Fill_Message(n == 1 ? "Die Tabelle enthält 1 Lastkombination."
                        : ("Die Tabelle enthält " + std::to_string(n) + " Lastkombinationen.").c_str());
    Fill_Message("Sollen alle Zeilen der Tabelle gelöscht werden?");
    Fill_Message("Gelöschte Zeilen können nicht wiederhergestellt werden.");
    return Answer_is_Yes(0) != 0;
}

int Import_Info_Box_Height(void)
{
    const int lines_height = INFO_LINE_HEIGHT * Count_Import_Info_Lines() + INFO_BOX_MARGIN;
    return lines_height > INFO_BOX_HEIGHT ? lines_height : INFO_BOX_HEIGHT;   // at least 544
}

// The page's requests in the order the buttons are served, then the table's own event.
int Handle_Loads_Table_Connection_Result(void)
{
    const int kind = Load_Kind_Of(Get_Loads_Table_Kind(Current_Loads_Table));
    if (Loads_Component_Import_Request) {
        Loads_Component_Import_Request = 0;
        Import_Loads_From_Component(Current_Loads_Table, &Loads_Current_Layout, kind);
        return -1;
    }
    if (Loads_Import_Info_Request) {
        Loads_Import_Info_Request = 0;
        Show_Question_Dialog(-1, INFO_BOX_WIDTH, Import_Info_Box_Height(), nullptr, nullptr, Show_Import_Info);
        return -1;
    }
    if (Loads_Text_Import_Request) {
        Loads_Text_Import_Request = 0;
        Import_Loads_From_Text_File(Current_Loads_Table, &Loads_Current_Layout, kind);
        return -1;
    }
    const int result = Handle_Sheet_Table_Event(Current_Loads_Table);
    return result == 1 ? -1 : result;
}

} // namespace

void Set_Loads_Table_Ranges(const Value_Range* force, const Value_Range* moment)
{
    Force_Range = force;
    Moment_Range = moment;
}

// The widths of the rule leave room for a label field of 40 characters; every table is wider by the
// characters its label field holds beyond them, 8 px each in the field's fixed font, so that the
// field stands inside the table as before (also where layouts of one title bitmap differ in
// whether their rows show it).
int Get_Loads_Table_Width(const Loads_Page_Layout* l)
{
    constexpr int RULE_LABEL_CHARS = 40, FIELD_CHAR_WIDTH = 8;
    constexpr int wider = (LOADS_LABEL_WIDTH - RULE_LABEL_CHARS) * FIELD_CHAR_WIDTH;
    if (l->typed_mode == 1) return 535 + wider;
    if (l->corner_variant != 0) return 785 + wider;
    if (l->cantilever != 0) return 875 + wider;
    if (l->typed_mode == 3 || l->splice_kind != 0) return 630 + wider;
    if (l->sides == 2) return 875 + wider;
    return 1130 + wider;
}

int Get_Loads_Table_Offset(const Loads_Page_Layout* layout) { return Two_Line_Rows(layout) ? 88 : 70; }

int Get_Loads_Row_Height(const Loads_Page_Layout* layout) { return Two_Line_Rows(layout) ? 44 : 22; }

Loads_Row_Fields Get_Loads_Row_Fields(const Loads_Page_Layout* l, int table_kind)
{
    Row_Builder b;
    b.table_kind = table_kind;
    b.out.label_line = -1;
    const bool general = l->splice_kind == 0 && l->typed_mode == 0;
    if (l->sides == 0 || l->sides == 2 || l->corner_variant > 0) {
        if (l->typed_mode != 1) b.Field(B1 + N);
        b.Field(B1 + M);
        if (!(table_kind == LOADS_TABLE_NODE && l->splice_kind == 2)) b.Field(B1 + V);
    }
    if (l->corner_variant == 1 || l->corner_variant == 2) {
        b.Field(B2 + M);
        b.Field(B2 + V);
        if (!Two_Line_Rows(l)) b.Label();
    } else if (l->corner_variant == 0 && l->sides == 1) {
        b.Triple(B2);
        if (general && l->cantilever == 0) {
            b.Triple(C1);
            b.Triple(C2);
            b.Label();
        } else if (l->cantilever == 0) {
            b.Label();
        }
    } else if (Two_Line_Rows(l)) {
        b.Triple(C1);
        b.Label();
        b.Second_Line();
        b.Triple(B2);
        if (l->sides == 2 && l->corner_variant == 0 && general && l->cantilever == 0) b.Triple(C2);
    } else if (l->corner_variant == 3) {
        b.Label();
    } else {
        if (general) {
            b.Triple(C1);
            b.Triple(C2);
        }
        b.Label();
    }
    return b.out;
}

int Get_Loads_Table_Load_Kind(int table_kind) { return Load_Kind_Of(table_kind); }

int Get_Loads_Table_Kind(int table)
{
    if (table < 0) return -1;
    for (int kind = LOADS_TABLE_CONNECTION; kind <= LOADS_TABLE_JOINT_PLANE; ++kind)
        if (*Slot_Of_Kind(kind) == table) return kind;
    return -1;
}

void Set_Loads_Table_Template_Row(int table, const Loads_Page_Layout* layout)
{
    const Loads_Table_Row_Record row = Make_Loads_Template_Row(layout);
    Set_Sheet_Table_Template_Row(table, &row);
}

void Show_Loads_Page_Connection(Load_Cases_Record* record, const Loads_Page_Layout* layout, int static_flag,
                                int view_area, int x, int y)
{
    if (layout == nullptr) return;
    Show_Loads_Page(record, layout, static_flag ? LOADS_TABLE_CONNECTION_STATIC : LOADS_TABLE_CONNECTION,
                    Connection_Pictures(layout, static_flag), view_area, x, y);
}

void Show_Loads_Page_Node(Load_Cases_Record* record, const Loads_Page_Layout* layout, int view_area, int x, int y)
{
    if (layout == nullptr) return;
    Show_Loads_Page(record, layout, LOADS_TABLE_NODE, Node_Pictures(layout), view_area, x, y);
}

void Show_Loads_Page_Joint_Plane(Load_Cases_Record* record, const Loads_Page_Layout* layout, int view_area, int x,
                                 int y)
{
    if (layout == nullptr) return;
    Show_Loads_Page(record, layout, LOADS_TABLE_JOINT_PLANE, Joint_Plane_Pictures(layout), view_area, x, y);
}

Loads_Picture_Place Get_Loads_Page_Pictures(const Loads_Page_Layout* layout, int table_kind)
{
    if (Is_Connection_Table(table_kind))
        return Connection_Pictures(layout, table_kind == LOADS_TABLE_CONNECTION_STATIC);
    return table_kind == LOADS_TABLE_NODE ? Node_Pictures(layout) : Joint_Plane_Pictures(layout);
}

int Activate_Loads_Table_Connection(int static_flag)
{
    return Activate_Loads_Table(static_flag ? LOADS_TABLE_CONNECTION_STATIC : LOADS_TABLE_CONNECTION);
}

int Activate_Loads_Table_Node(void) { return Activate_Loads_Table(LOADS_TABLE_NODE); }

int Activate_Loads_Table_Joint_Plane(void) { return Activate_Loads_Table(LOADS_TABLE_JOINT_PLANE); }

int Handle_Loads_Page_Result(void)
{
    const int table_kind = Get_Loads_Table_Kind(Current_Loads_Table);
    if (table_kind < 0) return 0;
    if (Loads_Clear_Request) {
        Loads_Clear_Request = 0;
        if (!Clear_Is_Confirmed(table_kind)) return -1;
        if (Is_Connection_Table(table_kind))
            Reset_Loads_Table_Connection();
        else
            Reset_Loads_Table(table_kind);
        Open_Import_Info_File(1, 0);
        return -1;
    }
    return Handle_Loads_Table_Connection_Result();
}

int Find_Loads_Table_Combination(int n)
{
    const int table_kind = Get_Loads_Table_Kind(Current_Loads_Table);
    if (table_kind < 0) return -1;
    const std::vector<int> numbers = Renumber_Combinations(table_kind, Take_Rows(Current_Loads_Table, table_kind));
    return n >= 1 && n <= static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(n - 1)] : -1;
}

void Set_Loads_Renumber_Callback(Loads_Renumber_Fct callback) { Renumber_Callback = callback; }

int Set_Load_Cases_From_Table(Load_Cases_Record* record)
{
    const int table_kind = Get_Loads_Table_Kind(Current_Loads_Table);
    if (table_kind < 0 || record == nullptr) return 0;
    Take_Table_Back(Current_Loads_Table, table_kind, record);
    return 1;
}
