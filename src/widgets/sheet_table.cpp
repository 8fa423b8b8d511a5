// The sheet table editor: slots, rows and columns, the table's items in its view area, and the
// handling of its buttons and of the Up and Down keys.
#include "widgets/sheet_table.h"
#include "widgets/sheet_radio.h"
#include "widgets/view_area.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A table's handle is its index here. View areas are given addresses of fields inside these
// records, so the records must not move in memory.
Sheet_Table_Record Tables[SHEET_TABLE_COUNT];
bool Tables_Ready = false;
Sheet_Table_Icon Icons[5];
// The menu's functions take no arguments, so the table and column they work on are handed over in
// these two. Sorting and filling do nothing while either is nullptr.
Sheet_Table_Record *Current_Table = nullptr;
Sheet_Table_Column_Record *Current_Column = nullptr;

// Fills the five pictures in the fixed order that Add_Sheet_Table_to_View_Area indexes: delete,
// duplicate, duplicate switched off, append, column menu. The palette colours are looked up once,
// at the first Create_Sheet_Table.
void Ready_Icons()
{
    struct Rgb { int r, g, b; };
    const struct {
        int w, h;
        int shape;
        bool rgb;
        int n;
        Rgb c[7];
    } defs[5] = {
        {13, 16, TREE_IMAGE_DELETE_ROW, false, 5,
         {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}}},
        {17, 16, TREE_IMAGE_DUPLICATE_ROW, true, 6,
         {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}}},
        {17, 16, TREE_IMAGE_DUPLICATE_ROW_OFF, false, 5,
         {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}}},
        {35, 16, TREE_IMAGE_APPEND_ROW, false, 3, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}},
        {27, 16, TREE_IMAGE_COLUMN_MENU, false, 7,
         {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170}, {0, 160, 192}}},
    };
    for (int i = 0; i < 5; ++i) {
        Icons[i] = Sheet_Table_Icon{defs[i].w, defs[i].h, defs[i].n, {},
                                    Tree_Image_Shape_Rows(defs[i].shape, nullptr, nullptr)};
        for (int k = 0; k < defs[i].n; ++k)
            Icons[i].colours[k] = defs[i].rgb ? Nearest_RGB_Color(defs[i].c[k].r, defs[i].c[k].g, defs[i].c[k].b)
                                              : Nearest_Color_Index(defs[i].c[k].r, defs[i].c[k].g, defs[i].c[k].b);
    }
}

// Each function that takes a handle goes through this check, so an unknown or freed handle gives
// nullptr and the call has no effect.
Sheet_Table_Record *Table(int table)
{
    if (!Tables_Ready || table < 0 || table >= SHEET_TABLE_COUNT || !Tables[table].in_use)
        return nullptr;
    return &Tables[table];
}

// Makes an unlinked row that owns its data: row_size bytes copied from data, or zeros when data is
// nullptr. The copy is bytewise, so a pointer stored inside a row would be shared by its
// duplicates. At least one byte is requested, so nullptr from calloc can only mean failure.
Sheet_Table_Row_Record *New_Row(const Sheet_Table_Record *t, const void *data)
{
    auto *row = static_cast<Sheet_Table_Row_Record *>(std::calloc(1, sizeof(Sheet_Table_Row_Record)));
    if (row == nullptr)
        return nullptr;
    row->data = std::calloc(1, static_cast<size_t>(t->row_size > 0 ? t->row_size : 1));
    if (row->data == nullptr) {
        std::free(row);
        return nullptr;
    }
    if (data != nullptr)
        std::memcpy(row->data, data, static_cast<size_t>(t->row_size));
    return row;
}

void Free_Row(Sheet_Table_Row_Record *row)
{
    if (row == nullptr)
        return;
    std::free(row->data);
    std::free(row);
}

// Links row after the given one (nullptr: as the first).
void Link_After(Sheet_Table_Record *t, Sheet_Table_Row_Record *after, Sheet_Table_Row_Record *row)
{
    row->previous = after;
    // The successor is read before after->next is overwritten below; the other way round the rest
    // of the list would be lost.
    row->next = after != nullptr ? after->next : t->first_row;
    if (row->next != nullptr)
        row->next->previous = row;
    else
        t->last_row = row;
    if (after != nullptr)
        after->next = row;
    else
        t->first_row = row;
    ++t->row_count;
}

// Takes the row out of the list without freeing it; its own links keep their old values, so the
// caller must free it or link it again.
void Unlink(Sheet_Table_Record *t, Sheet_Table_Row_Record *row)
{
    if (row->previous != nullptr)
        row->previous->next = row->next;
    else
        t->first_row = row->next;
    if (row->next != nullptr)
        row->next->previous = row->previous;
    else
        t->last_row = row->previous;
    --t->row_count;
}

double Value_Of(const Sheet_Table_Row_Record *row, int offset)
{
    double v = 0;
    // Copied instead of read through a double pointer, because the offset within the row need not
    // be aligned for a double.
    std::memcpy(&v, static_cast<const char *>(row->data) + offset, sizeof v);
    return v;
}

// The current column when its value is a double lying inside the current table's rows.
const Sheet_Table_Column_Record *Current_Value_Column()
{
    const Sheet_Table_Record *t = Current_Table;
    const Sheet_Table_Column_Record *c = Current_Column;
    // The whole double must fit: with 8-byte doubles and rows of 24 bytes, offsets 0 to 16 pass
    // and 17 does not. A negative offset marks a column without such a value.
    if (t == nullptr || c == nullptr || c->value_offset < 0 ||
        c->value_offset + static_cast<int>(sizeof(double)) > t->row_size)
        return nullptr;
    return c;
}

// Sorts by exchanging the contents of rows, not their links. A data pointer a caller holds
// therefore stays valid but may show another row afterwards. Rows 3, 1, 2 ascending become 1, 3, 2
// and then 1, 2, 3. Rows with equal values can change their order: 2a, 2b, 1 ends as 1, 2b, 2a.
void Sort(bool ascending)
{
    Sheet_Table_Record *t = Current_Table;
    const Sheet_Table_Column_Record *c = Current_Value_Column();
    if (c == nullptr)
        return;
    void *buffer = std::malloc(static_cast<size_t>(t->row_size));
    if (buffer == nullptr)
        return;
    const size_t n = static_cast<size_t>(t->row_size);
    for (Sheet_Table_Row_Record *a = t->first_row; a != nullptr; a = a->next)
        for (Sheet_Table_Row_Record *b = a->next; b != nullptr; b = b->next) {
            // Both values are read anew in each round, since an exchange has put another row's
            // data into a.
            const double va = Value_Of(a, c->value_offset), vb = Value_Of(b, c->value_offset);
            if (ascending ? vb < va : vb > va) {
                std::memcpy(buffer, a->data, n);
                std::memcpy(a->data, b->data, n);
                std::memcpy(b->data, buffer, n);
            }
        }
    std::free(buffer);
}

// An icon in the rectangle with a click zone over it that puts value into result, the hand
// cursor and the hint (none: nullptr).
void Add_Icon_Button(int area, Sheet_Table_Icon *icon, int x1, int y1, int x2, int y2, int value, int *result,
                     const char *hint)
{
    Add_Tree_Image_to_View_Area(area, icon, x1, y1, x2, y2, 0);
    Add_Click_Zone_to_View_Area(area, x1, y1, x2, y2, value, result);
    Set_Click_Zone_Cursor(area, 18);
    if (hint != nullptr)
        Set_Click_Zone_Hint(area, hint, 0x41006, Nearest_Color_Index(0, 0, 0), 0);
}

} // namespace

const Sheet_Table_Icon *Sheet_Table_Icon_Of(int which)
{
    return which >= 0 && which < 5 ? &Icons[which] : nullptr;
}

int Create_Sheet_Table(int view_area, int top, int left, int right, int row_height, int row_size,
                       Sheet_Table_Painter painter)
{
    // The first creation clears the slots and readies the icons; until then Table refuses every
    // handle.
    if (!Tables_Ready) {
        for (Sheet_Table_Record &t : Tables)
            t = Sheet_Table_Record{};
        Ready_Icons();
        Tables_Ready = true;
    }
    for (int n = 0; n < SHEET_TABLE_COUNT; ++n) {
        if (Tables[n].in_use)
            continue;
        Sheet_Table_Record &t = Tables[n];
        // The slot is reset so that no option, row limit or column of an earlier table carries
        // over. The lowest free index becomes the handle; -1 means that every slot is in use.
        t = Sheet_Table_Record{};
        t.in_use = 1;
        t.view_area = view_area;
        t.top = top, t.left = left, t.right = right;
        t.row_height = row_height;
        t.row_size = row_size;
        t.painter = painter;
        return n;
    }
    return -1;
}

Sheet_Table_Record *Get_Sheet_Table_Record(int table) { return Table(table); }

void Set_Sheet_Table_Option(int table, int option, int dx, int dy)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    // dx and dy place the button or number relative to the left top corner of its row. An unknown
    // option leaves o at nullptr and is ignored.
    Sheet_Table_Option *o = option == SHEET_TABLE_DELETE      ? &t->delete_option
                            : option == SHEET_TABLE_DUPLICATE ? &t->duplicate_option
                            : option == SHEET_TABLE_APPEND    ? &t->append_option
                            : option == SHEET_TABLE_NUMBERS   ? &t->number_option
                                                              : nullptr;
    if (o != nullptr)
        *o = Sheet_Table_Option{1, dx, dy};
}

void Set_Sheet_Table_Max_Rows(int table, int n)
{
    // 0 means no limit. The limit takes effect through the buttons that
    // Add_Sheet_Table_to_View_Area offers; Add_Sheet_Table_Row does not test it.
    if (Sheet_Table_Record *t = Table(table))
        t->max_rows = n;
}

void Set_Sheet_Table_Template_Row(int table, const void *data)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    // The template is a row outside the list, so it is neither counted nor removed by
    // Clear_Sheet_Table_Rows. It starts as zeros, and a later call overwrites it in place; with
    // data nullptr an existing template stays as it is.
    if (t->template_row == nullptr)
        t->template_row = New_Row(t, nullptr);
    if (t->template_row != nullptr && data != nullptr)
        std::memcpy(t->template_row->data, data, static_cast<size_t>(t->row_size));
}

void *Add_Sheet_Table_Row(int table, const void *data)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return nullptr;
    Sheet_Table_Row_Record *row = New_Row(t, data);
    if (row == nullptr)
        return nullptr;
    Link_After(t, t->last_row, row);
    // The caller gets the table's own copy, not the data passed in. The pointer holds until the
    // row is deleted or the rows are cleared, and the caller must not free it.
    return row->data;
}

void Clear_Sheet_Table_Rows(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    for (Sheet_Table_Row_Record *row = t->first_row; row != nullptr;) {
        Sheet_Table_Row_Record *next = row->next;
        Free_Row(row);
        row = next;
    }
    // The iterator would point to freed memory, and a row click not yet handled would refer to a
    // row that is gone. Columns, options and the template row are kept.
    t->first_row = t->last_row = t->iterator = nullptr;
    t->row_to_delete = t->row_to_duplicate = 0;
    t->row_count = 0;
}

int Get_Sheet_Table_Row_Count(int table)
{
    const Sheet_Table_Record *t = Table(table);
    return t != nullptr ? t->row_count : 0;
}

// Starts a walk that Get_Next_Sheet_Table_Row continues. The table has a single iterator, so two
// nested walks over the same table would disturb each other.
void *Get_First_Sheet_Table_Row(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return nullptr;
    t->iterator = t->first_row;
    return t->iterator != nullptr ? t->iterator->data : nullptr;
}

void *Get_Next_Sheet_Table_Row(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr || t->iterator == nullptr)
        return nullptr;
    t->iterator = t->iterator->next;
    return t->iterator != nullptr ? t->iterator->data : nullptr;
}

int Get_Sheet_Table_Row_Number(int table, const void *data)
{
    const Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return 0;
    int k = 1;
    // Compares addresses, not contents: data must be a pointer handed out by this table. Numbers
    // start at 1, and 0 means not found.
    for (const Sheet_Table_Row_Record *row = t->first_row; row != nullptr; row = row->next, ++k)
        if (row->data == data)
            return k;
    return 0;
}

void Add_Sheet_Table_Column(int table, int x, int y, int value, int flags, const char *format, int value_offset)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    auto *c = static_cast<Sheet_Table_Column_Record *>(std::calloc(1, sizeof(Sheet_Table_Column_Record)));
    if (c == nullptr)
        return;
    // The format must suit exactly one double, since the fill dialog prints with it. Text longer
    // than the field is cut.
    std::snprintf(c->format, sizeof c->format, "%s", format != nullptr ? format : "%14.8f");
    c->x = x, c->y = y;
    c->value = value;
    c->value_offset = value_offset;
    // Bit 0 of flags allows sorting and bit 1 filling, so 3 allows both and 0 leaves both menu
    // entries disabled.
    c->sort_allowed = flags & 1;
    c->fill_allowed = (flags >> 1) & 1;
    if (t->last_column != nullptr)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
}

void Move_Sheet_Table(int table, int top, int left)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    // The columns hold positions of their own rather than offsets from the table, so they are
    // shifted by the same amount; right moves along to keep the width.
    const int dx = left - t->left, dy = top - t->top;
    t->left = left, t->top = top, t->right += dx;
    for (Sheet_Table_Column_Record *c = t->first_column; c != nullptr; c = c->next)
        c->x += dx, c->y += dy;
}

// Adds the table's items for its present rows. Click zones get the addresses of fields in the
// table's record and write a row or column number there, counted from 1 so that 0 means no click;
// Handle_Sheet_Table_Event reads and clears these fields. After rows are added or removed the
// numbers no longer fit, so the items have to be built again.
void Add_Sheet_Table_to_View_Area(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    const int area = t->view_area;
    const int background = Nearest_Color_Index(232, 232, 232), number_colour = Nearest_Color_Index(130, 130, 130);
    const bool full = t->max_rows != 0 && t->row_count >= t->max_rows;
    int y = t->top, k = 1;
    for (Sheet_Table_Row_Record *row = t->first_row; row != nullptr; row = row->next, y += t->row_height, ++k) {
        // The background goes in before the painter's items so that it lies beneath them. The
        // first row's background starts 6 pixels higher than the row itself.
        Add_Filled_Rect_to_View_Area(area, t->left, k == 1 ? y - 6 : y, t->right, y + t->row_height, background);
        // The painter is handed the row's own data, not a copy, so addresses within it hold as
        // long as the row does.
        if (t->painter != nullptr)
            t->painter(1, area, t->left, y, row->data);
        const int x = t->left;
        if (t->delete_option.on) {
            const int x1 = x + t->delete_option.dx, y1 = y + t->delete_option.dy;
            Add_Icon_Button(area, &Icons[0], x1, y1, x1 + 14, y1 + 16, k, &t->row_to_delete, "Zeile löschen");
        }
        if (t->duplicate_option.on) {
            const int x1 = x + t->duplicate_option.dx, y1 = y + t->duplicate_option.dy;
            // A full table shows the switched-off picture without a click zone, so
            // row_to_duplicate cannot be set by it.
            if (full)
                Add_Tree_Image_to_View_Area(area, &Icons[2], x1, y1, x1 + 18, y1 + 16, 0);
            else
                Add_Icon_Button(area, &Icons[1], x1, y1, x1 + 18, y1 + 16, k, &t->row_to_duplicate,
                                "Zeile duplizieren");
        }
        if (t->number_option.on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", k);
            Add_Text_to_View_Area(area, x + t->number_option.dx, y + t->number_option.dy, text, 4096, number_colour,
                                  1);
        }
    }
    // y now stands just below the last row, or at top for an empty table, so the append button
    // takes the place of the next row.
    if (t->append_option.on && !full) {
        Add_Filled_Rect_to_View_Area(area, t->left, y, t->right, y + t->row_height - 5, background);
        const int x1 = t->left + t->append_option.dx, y1 = y + t->append_option.dy;
        Add_Icon_Button(area, &Icons[3], x1, y1, x1 + 35, y1 + 16, 1, &t->append_clicked, "neue Zeile anfügen");
    }
    int n = 1;
    for (Sheet_Table_Column_Record *c = t->first_column; c != nullptr; c = c->next, ++n)
        Add_Icon_Button(area, &Icons[4], c->x - 14, c->y - 8, c->x + 14, c->y + 8, n, &t->clicked_column, nullptr);
}

namespace {

Sheet_Table_Row_Record *Row_Number(Sheet_Table_Record *t, int k)
{
    Sheet_Table_Row_Record *row = t->first_row;
    for (int i = 1; row != nullptr && i < k; ++i)
        row = row->next;
    // A number past the end has already run to nullptr; one below 1 would otherwise give the first
    // row.
    return k >= 1 ? row : nullptr;
}

// The column menu: sorting (a submenu of the two directions) and filling, each enabled by the
// column's flag; table and column are the current ones while it runs.
void Run_Column_Menu(Sheet_Table_Record *t, Sheet_Table_Column_Record *c)
{
    static Menue_Entry directions[2] = {
        {"aufsteigend", nullptr, 1, Sort_Sheet_Table_Column_Ascending, nullptr},
        {"absteigend", nullptr, 1, Sort_Sheet_Table_Column_Descending, nullptr},
    };
    static Menue_Record sort_menu{11, 2, directions};
    static Menue_Entry entries[2] = {
        {"Spalte sortieren", nullptr, 0, nullptr, &sort_menu},
        {"Spalte belegen", nullptr, 0, Fill_Sheet_Table_Column, nullptr},
    };
    static Menue_Record menu{16, 2, entries};
    // The menu records are static and shared by all tables, so the flags must be set anew before
    // each run.
    entries[0].enabled = c->sort_allowed;
    entries[1].enabled = c->fill_allowed;
    Current_Table = t;
    Current_Column = c;
    Menue_Manager(&menu);
    Current_Table = nullptr;
    Current_Column = nullptr;
}

} // namespace

// Returns 0 when there is no click on this table, 2 after a delete, duplicate or append button,
// and 1 for anything else handled. After 2 the view area's items are not rebuilt here and still
// describe the old rows; that is left to the caller. The loop goes round again only for the Up and
// Down keys.
int Handle_Sheet_Table_Event(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return 0;
    if (!M_LEFT) {
        Hover_View_Area(t->view_area);
        // Tested again because the button state can change during the hover handling.
        if (!M_LEFT)
            return 0;
    }
    int visible_w = 0, visible_h = 0;
    Get_View_Area_Size(t->view_area, &visible_w, &visible_h);
    for (;;) {
        if (!M_LEFT)
            return 0;
        int sx = 0, sy = 0, scx = 0, scy = 0;
        // Origin and scroll are read in each round, since an Up or Down key may have scrolled the
        // area.
        Get_View_Area_Screen_Origin(t->view_area, &sx, &sy);
        Get_View_Area_Scroll(t->view_area, &scx, &scy);
        const int rows = t->row_count + (t->append_option.on ? 1 : 0);
        const int x1 = t->left + sx - scx, x2 = t->right + sx - scx;
        // With columns the hit area starts 25 pixels higher to take in their menu buttons. For top
        // 100, sy 50, scy 30 and four rows of 20, the append row included, it runs from 95 to 200.
        const int y1 = t->top + sy - scy - (t->first_column != nullptr ? 25 : 0);
        const int y2 = t->top + sy - scy + rows * t->row_height;
        if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2)
            return 0;
        // Cleared so that a key left over from an earlier edit is not taken for the one that ends
        // this edit.
        LAST_SHEET_EDIT_KEY = 0;
        if (Handle_View_Area_Event(t->view_area) == 0) {
            while (M_LEFT && getkeymask() != 1)
                Get_Mouse_Event();
            return 1;
        }
        if (t->delete_option.on && t->row_to_delete != 0) {
            Sheet_Table_Row_Record *row = Row_Number(t, t->row_to_delete);
            // The number is cleared before the row is handled, so the same click cannot act a
            // second time at the next call.
            t->row_to_delete = 0;
            if (row != nullptr) {
                // A walk standing on this row ends here: Get_Next_Sheet_Table_Row then returns
                // nullptr instead of reading freed memory.
                if (t->iterator == row)
                    t->iterator = nullptr;
                Unlink(t, row);
                Free_Row(row);
            }
            return 2;
        }
        if (t->duplicate_option.on && t->row_to_duplicate != 0) {
            Sheet_Table_Row_Record *row = Row_Number(t, t->row_to_duplicate);
            t->row_to_duplicate = 0;
            if (row != nullptr)
                if (Sheet_Table_Row_Record *copy = New_Row(t, row->data))
                    Link_After(t, row, copy);
            return 2;
        }
        if (t->append_option.on && t->append_clicked != 0) {
            t->append_clicked = 0;
            // Without a template row nothing is appended, yet the answer is still 2.
            if (t->template_row != nullptr)
                if (Sheet_Table_Row_Record *copy = New_Row(t, t->template_row->data))
                    Link_After(t, t->last_row, copy);
            return 2;
        }
        if (t->first_column != nullptr && t->clicked_column != 0) {
            Sheet_Table_Column_Record *c = t->first_column;
            for (int n = 1; c != nullptr && n < t->clicked_column; ++n)
                c = c->next;
            if (c != nullptr)
                Run_Column_Menu(t, c);
            t->clicked_column = 0;
            // The menu may have sorted or filled the rows, so the area is drawn again to show the
            // new values.
            Update_View_Area(t->view_area);
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != ZEB_KEY_UP && key != ZEB_KEY_DOWN)
            return 1;
        // Up or Down: the cell above or below is edited next, the area scrolled by a row when
        // the new place leaves the view.
        Press_View_Area_Button();
        int dx = 0, dy = 0;
        if (key == ZEB_KEY_UP) {
            // The pointer position is moved by one row and the loop treats it like a click there.
            // Once it leaves the table's rectangle, the test at the top of the loop ends the
            // editing with 0.
            M_YPOS -= t->row_height;
            if (M_YPOS <= sy + 9 && scy > 0)
                dy = -t->row_height;
        } else {
            M_YPOS += t->row_height;
            if (M_YPOS > sy + visible_h - t->row_height + 10)
                dy = t->row_height;
        }
        if (dy != 0) {
            Scroll_View_Area_By(t->view_area, &dx, &dy);
            // The position follows the content by the dy that stands after the scroll call. With
            // rows of 20 scrolled by 20, the pointer returns to its old height, where the next row
            // now lies.
            M_YPOS -= dy;
            Update_View_Area(t->view_area);
        }
    }
}

void Free_Sheet_Table(int table)
{
    Sheet_Table_Record *t = Table(table);
    if (t == nullptr)
        return;
    Clear_Sheet_Table_Rows(table);
    Free_Row(t->template_row);
    for (Sheet_Table_Column_Record *c = t->first_column; c != nullptr;) {
        Sheet_Table_Column_Record *next = c->next;
        std::free(c);
        c = next;
    }
    // A freed table must not stay the current one, or a later sort or fill would work on an
    // emptied record.
    if (Current_Table == t) {
        Current_Table = nullptr;
        Current_Column = nullptr;
    }
    *t = Sheet_Table_Record{};
}

void Free_Sheet_Tables_Of_View_Area(int view_area)
{
    for (int n = 0; n < SHEET_TABLE_COUNT; ++n)
        if (Sheet_Table_Record *t = Table(n); t != nullptr && t->view_area == view_area)
            Free_Sheet_Table(n);
}

// Chooses the column for the sort and fill functions when they are called without the column menu.
// An invalid table clears both, so a column never stands without its table.
void Set_Current_Sheet_Table_Column(int table, Sheet_Table_Column_Record *column)
{
    Current_Table = Table(table);
    Current_Column = Current_Table != nullptr ? column : nullptr;
}

void Sort_Sheet_Table_Column_Ascending(void) { Sort(true); }
void Sort_Sheet_Table_Column_Descending(void) { Sort(false); }

void Fill_Sheet_Table_Rows(int choice, double first, double last, double start, double increment)
{
    Sheet_Table_Record *t = Current_Table;
    const Sheet_Table_Column_Record *c = Current_Value_Column();
    if (c == nullptr)
        return;
    // Choice 2 limits the filling to rows first to last, other choices take the whole column. A
    // first row of 2.4 starts at row 3, and a last row of 5.9 ends at row 5.
    const double from = choice == 2 ? std::ceil(first) : 1.0;
    int number = 1, k = 0;
    for (Sheet_Table_Row_Record *row = t->first_row; row != nullptr; row = row->next, ++number) {
        if (number < from || (choice == 2 && number > last))
            continue;
        // k counts the filled rows, not the row numbers, so start goes to the first row of the
        // range. Rows 3 to 5 with start 10 and increment 0.5 get 10, 10.5 and 11.
        const double v = start + k++ * increment;
        std::memcpy(static_cast<char *>(row->data) + c->value_offset, &v, sizeof v);
    }
}

namespace {
// The fill dialog's centre, kept from one opening to the next (-1: the screen's centre).
int Fill_Centre_X = -1, Fill_Centre_Y = -1;
} // namespace

// Asks for range, start value and increment and passes them to Fill_Sheet_Table_Rows. It works on
// the current table and column, so one must be set first, by the column menu or by
// Set_Current_Sheet_Table_Column.
void Fill_Sheet_Table_Column(void)
{
    const Sheet_Table_Column_Record *c = Current_Column;
    if (Current_Table == nullptr || c == nullptr)
        return;
    if (Fill_Centre_X < 0) {
        Fill_Centre_X = NPIXEL_X / 2;
        Fill_Centre_Y = NPIXEL_Y / 2;
    }
    constexpr int W = 326, H = 238;
    int x1 = Fill_Centre_X - W / 2, y1 = Fill_Centre_Y - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    // This call may change the corners, so the elements below are placed from x1 and y1 as they
    // stand afterwards.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();

    int choice = 1;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    char probe[128];
    // The number of characters 1.0 takes in the column's format becomes the width of the two value
    // fields: "%14.8f" gives 14, "%.2f" gives 4. A result of 0 or less is replaced by 1 there.
    const int width = std::snprintf(probe, sizeof probe, c->format, 1.0);

    // Number fields are placed by their top left corner; the sheet's fields take a baseline 13 px lower.
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", 4096, 2);
    // Code 3 must stay apart from 1 and 2, which end the dialog, and from 4 and 5, which the loop
    // uses for the two row fields.
    Sheet_Radio_Group range{&choice, 3, 0, {}};
    Add_Radio_Button_to_PS(&range, x1 + 110, y1 + 50, 1, "gesamte Spalte", 4096);
    Add_Radio_Button_to_PS(&range, x1 + 110, y1 + 67, 2, "Zeilenausschnitt", 4096);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 168, y1 + 104, "letzte Zeile", 4096, 2);
    const int first_field = Add_Float_to_PS(x1 + 90, y1 + 91 + 13, 5, "%5.0f", 0, 0, &first);
    const int last_field = Add_Float_to_PS(x1 + 237, y1 + 91 + 13, 5, "%5.0f", 0, 0, &last);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)", 4098, 2);
    Add_Float_to_PS(x1 + 197, y1 + 133 + 13, width > 0 ? width : 1, c->format, 0, 0, &start);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)", 4098, 2);
    Add_Float_to_PS(x1 + 197, y1 + 165 + 13, width > 0 ? width : 1, c->format, 0, 0, &increment);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, "");
    Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // Both row fields start switched off to match choice 1; the loop switches them on when the row
    // range is chosen.
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    msStCu(x1 + 27, y1 + 218);
    Activate_Prop_Sheet();
    Draw_Radio_Group(&range);

    int result = 0;
    for (;;) {
        result = Edit_Prop_Sheet();
        // The float fields answer with their number on the sheet: first row 0, last row 1.
        if (result == PS_FLOAT_ACTION)
            result = 4;
        else if (result == PS_FLOAT_ACTION + 1)
            result = 5;
        if (result == 1 || result == 2)
            break;
        if (result == 3) {
            Take_Radio_Group_Click(&range);
            Change_Activity_PS(first_field, choice == 2 ? 1 : -1);
            Change_Activity_PS(last_field, choice == 2 ? 1 : -1);
            // Passing the click on as a change of the first row sends it through the range check
            // below.
            result = 4;
        }
        // The field just edited wins and the other one follows. With rows 1 to 10, entering 20 as
        // first row makes last 20; entering 5 as last row when first is 8 makes first 5. The range
        // is thus in order before the dialog can go on.
        if (result == 4 && first > last) {
            last = first;
            Activate_Prop_Sheet();
        } else if (result == 5 && first > last) {
            first = last;
            Activate_Prop_Sheet();
        }
        Draw_Radio_Group(&range);
    }
    // Asked before the sheet is undefined, so that a dragged dialog opens at its new place next
    // time, whichever button closed it.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The centre as it was taken (an even size: (x1 + x2) / 2 would creep a pixel left and up
    // at every opening).
    Fill_Centre_X = x1 + W / 2 + dx;
    Fill_Centre_Y = y1 + H / 2 + dy;
    Undefine_Prop_Sheet();
    // Only code 1 writes to the rows; leaving with 2 changes nothing in the table.
    if (result == 1)
        Fill_Sheet_Table_Rows(choice, first, last, start, increment);
}
