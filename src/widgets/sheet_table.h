// The sheet table editor: a list of fixed-size row records laid out as equally high rows in a view
// area. The caller's row painter adds each row's cells; the table adds the row backgrounds, row
// numbers and the buttons that delete, duplicate and append rows, and moves the editing up and
// down with the Up and Down keys. Rows exchange contents, never records, so items that point into
// rows stay valid while sorting.
#pragma once

#include "listlayout/tree_image.h"

constexpr int SHEET_TABLE_COUNT = 55;

// Options of Set_Sheet_Table_Option.
constexpr int SHEET_TABLE_DELETE = 1, SHEET_TABLE_DUPLICATE = 2, SHEET_TABLE_APPEND = 3, SHEET_TABLE_NUMBERS = 4;

typedef void (*Sheet_Table_Painter)(int mode, int view_area, int left, int row_y, void *data);

struct Sheet_Table_Row_Record {
    void *data;
    Sheet_Table_Row_Record *previous, *next;
};

struct Sheet_Table_Column_Record {
    char format[36];
    int x, y;
    int value;  // stored, not used
    int value_offset;
    int sort_allowed, fill_allowed;
    Sheet_Table_Column_Record *next;
};

struct Sheet_Table_Option {
    int on, dx, dy;
};

struct Sheet_Table_Record {
    int in_use;
    int view_area;
    int row_count;
    int row_size;
    int top, left, right;
    int row_height;
    int append_clicked;
    int max_rows;
    Sheet_Table_Option delete_option, duplicate_option, append_option, number_option;
    // Set by the click zones, which store ints: the row's number (from 1), 0 none.
    int row_to_delete, row_to_duplicate;
    Sheet_Table_Painter painter;
    Sheet_Table_Column_Record *first_column, *last_column;
    int clicked_column;  // the column's number (from 1), 0 none
    Sheet_Table_Row_Record *template_row;
    Sheet_Table_Row_Record *first_row, *last_row;
    Sheet_Table_Row_Record *iterator;
};

// A built-in icon of the table, drawn as a tree image of the view area: its size, its colours
// (palette indexes, resolved at the first creation) and the list library's picture.
using Sheet_Table_Icon = Tree_Image_Record;
const Sheet_Table_Icon *Sheet_Table_Icon_Of(int which);  // 0 delete, 1 duplicate, 2 unavailable, 3 append, 4 column

int Create_Sheet_Table(int view_area, int top, int left, int right, int row_height, int row_size,
                       Sheet_Table_Painter painter);
Sheet_Table_Record *Get_Sheet_Table_Record(int table);  // in use, else nullptr (tests)
void Set_Sheet_Table_Option(int table, int option, int dx, int dy);
void Set_Sheet_Table_Max_Rows(int table, int n);
void Set_Sheet_Table_Template_Row(int table, const void *data);
void *Add_Sheet_Table_Row(int table, const void *data);
void Clear_Sheet_Table_Rows(int table);
int Get_Sheet_Table_Row_Count(int table);
void *Get_First_Sheet_Table_Row(int table);
void *Get_Next_Sheet_Table_Row(int table);
int Get_Sheet_Table_Row_Number(int table, const void *data);
void Add_Sheet_Table_Column(int table, int x, int y, int value, int flags, const char *format, int value_offset);
void Move_Sheet_Table(int table, int top, int left);
void Add_Sheet_Table_to_View_Area(int table);
int Handle_Sheet_Table_Event(int table);
void Free_Sheet_Table(int table);
void Free_Sheet_Tables_Of_View_Area(int view_area);
// The column menu's sorting on the current table and column.
void Set_Current_Sheet_Table_Column(int table, Sheet_Table_Column_Record *column);
void Sort_Sheet_Table_Column_Ascending(void);
void Sort_Sheet_Table_Column_Descending(void);
// What the fill dialog does after OK: choice 1 every row, choice 2 the rows numbered first to
// last (from 1; a first that is not whole starts at the next whole number) get start + k × increment
// in the current column, k from 0. No row is created.
// The fill dialog "Tabellenspalte belegen" on the current table and column; OK fills the rows.
void Fill_Sheet_Table_Column(void);
void Fill_Sheet_Table_Rows(int choice, double first, double last, double start, double increment);
