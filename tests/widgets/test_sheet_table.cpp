// The sheet table editor: slots, rows and the iterator, row numbers, sorting, the items the table
// adds (with a maximum reached), and scripted clicks on its buttons and the Up and Down keys.
// The view area is created at (100, 100)-(500, 400): content (x, y) is screen (100 + x, 100 + y).
// The table: top 30, left 10, right 400, rows 20 px high.
#include "widgets/sheet_table.h"
#include "widgets/view_area.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "support/golden.h"

#include "sheet_script.h"

#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <string>
#include <vector>

namespace {

struct Row {
    double value;
    int tag;
};

// Each row's cell: a number field at (100, row y + 14).
void Paint_Row(int mode, int area, int, int y, void* data)
{
    if (mode == 1)
        Add_Float_Edit_to_View_Area(area, 100, y + 14, &static_cast<Row*>(data)->value, "%.0f", 0, 0, nullptr);
}

std::vector<int> Tags(int table)
{
    std::vector<int> tags;
    for (void* r = Get_First_Sheet_Table_Row(table); r != nullptr; r = Get_Next_Sheet_Table_Row(table))
        tags.push_back(static_cast<Row*>(r)->tag);
    return tags;
}

std::vector<double> Values(int table)
{
    std::vector<double> v;
    for (void* r = Get_First_Sheet_Table_Row(table); r != nullptr; r = Get_Next_Sheet_Table_Row(table))
        v.push_back(static_cast<Row*>(r)->value);
    return v;
}

struct Table_Scope {
    int area = -1, table = -1;
    explicit Table_Scope(const std::string& script = "close\n")
    {
        Start_Sheet_Script(script);
        area = Create_View_Area(100, 100, 500, 400, 0, 1);
        table = Create_Sheet_Table(area, 30, 10, 400, 20, sizeof(Row), Paint_Row);
    }
    void Rows(std::initializer_list<Row> rows)
    {
        for (const Row& r : rows)
            Add_Sheet_Table_Row(table, &r);
    }
    // The template row (tag 9) and the delete, duplicate and append buttons at these x offsets
    // (all 2 px down).
    void Buttons(int delete_dx, int duplicate_dx, int append_dx)
    {
        const Row templ{0, 9};
        Set_Sheet_Table_Template_Row(table, &templ);
        Set_Sheet_Table_Option(table, SHEET_TABLE_DELETE, delete_dx, 2);
        Set_Sheet_Table_Option(table, SHEET_TABLE_DUPLICATE, duplicate_dx, 2);
        Set_Sheet_Table_Option(table, SHEET_TABLE_APPEND, append_dx, 2);
    }
    void Show()
    {
        Clear_View_Area(area);
        Add_Sheet_Table_to_View_Area(table);
        Update_View_Area(area);
        Activate_Prop_Sheet();
    }
    ~Table_Scope()
    {
        Free_Sheet_Tables_Of_View_Area(area);
        Delete_All_View_Areas();
        End_Sheet_Script();
    }
};

} // namespace

// 55 tables at most; a freed slot is given out again. Rows are copies; the iterator walks them;
// the third row's copy is row 3, any other pointer 0; clearing keeps the template.
TEST(SheetTable, SlotsRowsAndIterator)
{
    Table_Scope s;
    std::vector<int> more;
    for (int i = 1; i < SHEET_TABLE_COUNT; ++i)
        more.push_back(Create_Sheet_Table(s.area, 0, 0, 10, 10, 8, nullptr));
    EXPECT_EQ(more.back(), 54);
    EXPECT_EQ(Create_Sheet_Table(s.area, 0, 0, 10, 10, 8, nullptr), -1);
    Free_Sheet_Table(7);
    EXPECT_EQ(Create_Sheet_Table(s.area, 0, 0, 10, 10, 8, nullptr), 7);
    for (int t : more)
        if (t != s.table)
            Free_Sheet_Table(t);
    Row r{1.5, 1};
    void* first = Add_Sheet_Table_Row(s.table, &r);
    EXPECT_NE(first, &r);
    r.tag = 2;
    Add_Sheet_Table_Row(s.table, &r);
    r.tag = 3;
    void* third = Add_Sheet_Table_Row(s.table, &r);
    EXPECT_EQ(Get_Sheet_Table_Row_Count(s.table), 3);
    EXPECT_EQ(Tags(s.table), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Get_Sheet_Table_Row_Number(s.table, third), 3);
    EXPECT_EQ(Get_Sheet_Table_Row_Number(s.table, &r), 0);
    Set_Sheet_Table_Template_Row(s.table, &r);
    Clear_Sheet_Table_Rows(s.table);
    EXPECT_EQ(Get_Sheet_Table_Row_Count(s.table), 0);
    EXPECT_EQ(Get_First_Sheet_Table_Row(s.table), nullptr);
    EXPECT_NE(Get_Sheet_Table_Record(s.table)->template_row, nullptr);
    EXPECT_EQ(Get_Sheet_Table_Row_Count(99), 0);
    EXPECT_EQ(Add_Sheet_Table_Row(-1, &r), nullptr);
}

// Rows 3, 1, 2 ascending give 1, 2, 3; descending 3, 2, 1. Equal values are not exchanged: 2a, 1,
// 2c ascending keep a before c. Moving the table moves right and the column buttons with it.
TEST(SheetTable, SortAndMove)
{
    Table_Scope s;
    s.Rows({{3, 1}, {1, 2}, {2, 3}});
    Add_Sheet_Table_Column(s.table, 100, 20, 0, 3, nullptr, 0);
    Sheet_Table_Record* t = Get_Sheet_Table_Record(s.table);
    EXPECT_STREQ(t->first_column->format, "%14.8f");
    EXPECT_EQ(t->first_column->sort_allowed, 1);
    EXPECT_EQ(t->first_column->fill_allowed, 1);
    Set_Current_Sheet_Table_Column(s.table, t->first_column);
    Sort_Sheet_Table_Column_Ascending();
    EXPECT_EQ(Values(s.table), (std::vector<double>{1, 2, 3}));
    Sort_Sheet_Table_Column_Descending();
    EXPECT_EQ(Values(s.table), (std::vector<double>{3, 2, 1}));
    Clear_Sheet_Table_Rows(s.table);
    s.Rows({{2, 1}, {1, 2}, {2, 3}});
    Sort_Sheet_Table_Column_Ascending();
    EXPECT_EQ(Tags(s.table), (std::vector<int>{2, 1, 3}));
    Move_Sheet_Table(s.table, 50, 40);
    EXPECT_EQ(t->right, 430);
    EXPECT_EQ(t->first_column->x, 130);
    EXPECT_EQ(t->first_column->y, 40);
}

// With a maximum of 3 rows and 3 present the duplicate buttons have no click zones and there is no
// append row; below the maximum each row has a delete and a duplicate zone and there is an append
// zone. Row numbers "k:" are right-aligned at left + dx.
TEST(SheetTable, ItemsWithAndWithoutTheMaximum)
{
    const struct {
        int max_rows, zones;
        bool append;
    } cases[] = {{3, 3, false}, {0, 7, true}, {4, 7, true}};
    for (const auto& c : cases) {
        Table_Scope s;
        s.Rows({{1, 1}, {2, 2}, {3, 3}});
        Set_Sheet_Table_Option(s.table, SHEET_TABLE_DELETE, 5, 2);
        Set_Sheet_Table_Option(s.table, SHEET_TABLE_DUPLICATE, 25, 2);
        Set_Sheet_Table_Option(s.table, SHEET_TABLE_APPEND, 5, 2);
        Set_Sheet_Table_Option(s.table, SHEET_TABLE_NUMBERS, 0, 14);
        Set_Sheet_Table_Option(s.table, 9, 1, 1);  // no such option
        Set_Sheet_Table_Max_Rows(s.table, c.max_rows);
        Add_Sheet_Table_to_View_Area(s.table);
        int zones = 0, appends = 0;
        std::vector<std::string> numbers;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(s.area)->first_item; i != nullptr; i = i->next) {
            if (i->type == VIEW_ITEM_CLICK_ZONE) {
                ++zones;
                if (i->user3 == &Get_Sheet_Table_Record(s.table)->append_clicked) {
                    ++appends;
                    EXPECT_EQ(i->y1, 92);  // after three rows: 30 + 60, + dy 2
                    EXPECT_STREQ(i->text, "neue Zeile anfügen");
                }
            }
            if (i->type == VIEW_ITEM_TEXT)
                numbers.push_back(i->text);
        }
        EXPECT_EQ(zones, c.zones) << c.max_rows;
        EXPECT_EQ(appends, c.append ? 1 : 0) << c.max_rows;
        EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:", "3:"}));
        // The first row's background starts 6 px higher.
        const View_Area_Item_Record* first = Get_View_Area_Record(s.area)->first_item;
        EXPECT_EQ(first->type, VIEW_ITEM_FILLED_RECT);
        EXPECT_EQ(first->y1, 24);
        EXPECT_EQ(first->y2, 50);
    }
}

// Buttons of the rows 30…50, 50…70, 70…90: delete of row 2 at (15, 52)-(29, 68), screen
// (115…129, 152…168); duplicate of row 3 at (35, 72)-(53, 88), screen (135…153, 172…188); append
// at (15, 92)-(50, 108), screen (115…150, 192…208). A click beyond the table is not the table's.
TEST(SheetTable, ButtonClicks)
{
    const struct {
        const char* why;
        int x, y;
        int result;
        std::vector<int> tags;
    } cases[] = {
        {"delete row 2", 120, 160, 2, {1, 3}},
        {"duplicate the last row", 140, 180, 2, {1, 2, 3, 3}},
        {"append the template", 130, 200, 2, {1, 2, 3, 9}},
        {"beyond the table", 450, 350, 0, {1, 2, 3}},
        {"in the table on nothing", 300, 140, 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        Table_Scope s("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        s.Rows({{1, 1}, {2, 2}, {3, 3}});
        s.Buttons(5, 25, 5);
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), c.result) << c.why;
        EXPECT_EQ(Tags(s.table), c.tags) << c.why;
        const Sheet_Table_Record* t = Get_Sheet_Table_Record(s.table);
        EXPECT_EQ(t->row_count, static_cast<int>(c.tags.size())) << c.why;
        EXPECT_EQ(t->last_row->next, nullptr) << c.why;
        EXPECT_EQ(t->first_row->previous, nullptr) << c.why;
    }
}

// The cell of row 1 at content (100, 44), screen (200, 144). Typing 7 and Down keeps 7 and edits
// the cell below (the pointer is put at Y − 8 = 136, a row lower 156, in row 2's field 51…69);
// 8 and a click outside end there (Enter would go on to the next field).
TEST(SheetTable, DownKeyEditsTheCellBelow)
{
    Table_Scope s("click 205 144\ntype \"7\"\nkey Down\ntype \"8\"\nclick 600 450\n");
    s.Rows({{1, 1}, {2, 2}, {3, 3}});
    s.Show();
    EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
    EXPECT_EQ(Values(s.table), (std::vector<double>{7, 8, 3}));
}

// Deleting the only row leaves an empty list.
TEST(SheetTable, DeleteTheOnlyRow)
{
    Table_Scope s("click 120 140\n");
    s.Rows({{1, 1}});
    Set_Sheet_Table_Option(s.table, SHEET_TABLE_DELETE, 5, 2);
    s.Show();
    EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 2);
    const Sheet_Table_Record* t = Get_Sheet_Table_Record(s.table);
    EXPECT_EQ(t->first_row, nullptr);
    EXPECT_EQ(t->last_row, nullptr);
    EXPECT_EQ(t->row_count, 0);
}

// Twenty rows in the 300-px view: row 13's cell at content y 284, screen 384. Down puts the pointer
// at 376 + 20 = 396, below 100 + 300 − 20 + 10 = 390: the area scrolls by a row (20) and row 14's
// cell (content 304) is edited at screen 384.
TEST(SheetTable, DownKeyInTheBottomRowScrolls)
{
    Table_Scope s("click 205 384\ntype \"7\"\nkey Down\ntype \"8\"\nclick 600 450\n");
    for (int i = 1; i <= 20; ++i) {
        const Row r{static_cast<double>(i), i};
        Add_Sheet_Table_Row(s.table, &r);
    }
    s.Show();
    EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
    const std::vector<double> v = Values(s.table);
    EXPECT_EQ(v[12], 7);
    EXPECT_EQ(v[13], 8);
    EXPECT_EQ(v[14], 15);
    int x = -1, y = -1;
    Get_View_Area_Scroll(s.area, &x, &y);
    EXPECT_EQ(y, 20);
}

// Start 10, increment 5: rows 2 to 3 of four get 10 and 15; 1.5 starts at row 2 as well; the whole
// column gets 10, 15, 20, 25.
TEST(SheetTable, FillTheColumn)
{
    const struct {
        int choice;
        double first, last;
        std::vector<double> values;
    } cases[] = {
        {2, 2, 3, {1, 10, 15, 4}}, {2, 1.5, 3, {1, 10, 15, 4}}, {1, 3, 3, {10, 15, 20, 25}}, {2, 3, 9, {1, 2, 10, 15}},
    };
    for (const auto& c : cases) {
        Table_Scope s;
        s.Rows({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        Add_Sheet_Table_Column(s.table, 100, 20, 0, 2, "%.1f", 0);
        Set_Current_Sheet_Table_Column(s.table, Get_Sheet_Table_Record(s.table)->first_column);
        Fill_Sheet_Table_Rows(c.choice, c.first, c.last, 10, 5);
        EXPECT_EQ(Values(s.table), c.values) << c.choice << " " << c.first;
        EXPECT_EQ(Get_Sheet_Table_Row_Count(s.table), 4);
    }
}

// The column button at content (100, 20) has its zone at (86, 12)-(114, 28), screen (186…214,
// 112…128); with columns the table's hit rectangle starts 25 px above the top (screen 105). The
// menu's first entry opens the submenu (1 ascending, 2 descending); a disabled entry does nothing.
// Afterwards no column is current: a further sort changes nothing.
TEST(SheetTable, ColumnMenuSorts)
{
    const struct {
        const char* why;
        int flags;
        const char* answers;
        std::vector<double> values;
    } cases[] = {
        {"ascending", 1, "answer menu 1\nanswer menu 1\n", {1, 2, 3}},
        {"descending", 3, "answer menu 1\nanswer menu 2\n", {3, 2, 1}},
        {"sorting not allowed", 2, "answer menu 1\n", {2, 3, 1}},
        {"no entry chosen", 1, "answer menu 0\n", {2, 3, 1}},
    };
    for (const auto& c : cases) {
        Table_Scope s(std::string("click 200 120\n") + c.answers);
        s.Rows({{2, 1}, {3, 2}, {1, 3}});
        Add_Sheet_Table_Column(s.table, 100, 20, 0, c.flags, "%.1f", 0);
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1) << c.why;
        EXPECT_EQ(Values(s.table), c.values) << c.why;
        EXPECT_EQ(Get_Sheet_Table_Record(s.table)->clicked_column, 0) << c.why;
        Sort_Sheet_Table_Column_Descending();
        EXPECT_EQ(Values(s.table), c.values) << c.why;
    }
}

// The fill dialog on the 640 × 480 screen, first opened about the screen's centre: 326 × 238 from
// (157, 121). Its elements then lie at: radio 1 (267, 171), radio 2 (267, 188); first-row field
// (247, 212)-(295, 230), last-row field (394, 212)-(442, 230); start field (354, 254)…, increment
// field (354, 286)… (format "%.1f": 3 characters, 32 px wide); cancel (176, 331), OK (442, 331),
// each 32 × 21. Four rows 1, 2, 3, 4 filled with start 10 and increment 5 unless said otherwise.
// A drag of the title bar by (50, 30) moves the next opening there, so all cases run in order here.
TEST(SheetTable, FillDialog)
{
    const std::string start = "click 360 263\ntype \"10\"\nkey Enter\nclick 360 295\ntype \"5\"\nkey Enter\n";
    const std::string ok = "click 455 340\n";
    const struct {
        const char* why;
        std::string script;
        std::vector<double> values;
    } cases[] = {
        {"whole column", start + ok, {10, 15, 20, 25}},
        {"rows 2 to 3", "click 272 193\nclick 255 220\ntype \"2\"\nkey Enter\nclick 400 220\ntype \"3\"\nkey Enter\n" + start + ok,
         {1, 10, 15, 4}},
        // last 2 first (first 1 stays), then first 3 exceeds it: the last row becomes 3.
        {"first above last moves the last", "click 272 193\nclick 400 220\ntype \"2\"\nkey Enter\nclick 255 220\ntype \"3\"\nkey Enter\n" + start + ok,
         {1, 2, 10, 4}},
        // first 3 (last 1000), then last 2: the first row becomes 2.
        {"last below first moves the first", "click 272 193\nclick 255 220\ntype \"3\"\nkey Enter\nclick 400 220\ntype \"2\"\nkey Enter\n" + start + ok,
         {1, 10, 3, 4}},
        // Back to the whole column: the row fields are inactive again, a typed 3 goes nowhere.
        {"back to the whole column", "click 272 193\nclick 272 176\nclick 255 220\ntype \"3\"\n" + start + ok, {10, 15, 20, 25}},
        {"a first row beyond the rows", "click 272 193\nclick 255 220\ntype \"7\"\nkey Enter\n" + start + ok, {1, 2, 3, 4}},
        {"cancel", start + "click 185 340\n", {1, 2, 3, 4}},
        {"Esc", start + "key Esc\n", {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        Table_Scope s("click 200 120\nanswer menu 2\n" + c.script);
        s.Rows({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        Add_Sheet_Table_Column(s.table, 100, 20, 0, 2, "%.1f", 0);
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1) << c.why;
        EXPECT_EQ(Values(s.table), c.values) << c.why;
        EXPECT_EQ(Get_Sheet_Table_Row_Count(s.table), 4) << c.why;
    }
    {
        // Dragged by (50, 30) and cancelled there (cancel at 226, 361); opened again, OK is at
        // (492, 361): the whole column gets the start value 1 with increment 0. Had the sheet not
        // kept its place, the click would miss it and Esc would cancel. A third opening drags it
        // back to the screen's centre for the tests after this one.
        Table_Scope s("click 200 120\nanswer menu 2\ndrag 300 130 350 160\nclick 235 370\n"
                      "click 200 120\nanswer menu 2\nclick 505 370\nkey Esc\n"
                      "click 200 120\nanswer menu 2\ndrag 350 160 300 130\nkey Esc\n");
        s.Rows({{5, 1}, {6, 2}});
        Add_Sheet_Table_Column(s.table, 100, 20, 0, 2, "%.1f", 0);
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
        EXPECT_EQ(Values(s.table), (std::vector<double>{5, 6}));
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
        EXPECT_EQ(Values(s.table), (std::vector<double>{1, 1}));
        s.Show();
        EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
    }
    {
        // Opened and left three times, the sheet stays where it was: OK's last pixel (473, 351) is
        // hit at the fourth opening (a pixel's creep per opening would miss it, and Esc cancel).
        const std::string open = "click 200 120\nanswer menu 2\n";
        Table_Scope s(open + "key Esc\n" + open + "key Esc\n" + open + "key Esc\n" + open + "click 473 351\nkey Esc\n");
        s.Rows({{5, 1}});
        Add_Sheet_Table_Column(s.table, 100, 20, 0, 2, "%.1f", 0);
        for (int i = 0; i < 4; ++i) {
            s.Show();
            EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
        }
        EXPECT_EQ(Values(s.table), (std::vector<double>{1}));
    }
}

// The buttons' icons drawn centred in their boxes (content + (100, 100) on the screen), buttons
// 2 px below the row's top:
// - delete (13 × 16) of row 1 in (35, 32)-(49, 48): centre (42, 40), top left (36, 32), screen
//   (136, 132); its lid (picture row 3, column 1) is brown 224, 160, 64 at (137, 135);
// - duplicate (17 × 16) of row 1 in (55, 32)-(73, 48): centre (64, 40), top left (56, 32), screen
//   (156, 132); the plus's bar (row 2, column 12) is red at (168, 134);
// - append (35 × 16) below row 3 at y 90 in (35, 92)-(70, 108): centre 105 / 2 = 52 (truncated),
//   top left (35, 92), screen (135, 192); the plus (row 6, column 0) is red at (135, 198) and the
//   row's frame (row 4, column 34) black at (169, 196); rounding to 53 would leave (135, 198)
//   grey and put black at (170, 196);
// - the column button at (100, 20) in (86, 12)-(114, 28): centre (100, 20), top left (87, 12),
//   screen (187, 112); black corner there, blue arrow (row 6, column 16) at (203, 118).
// With the maximum of 3 rows reached, row 1 shows the unavailable duplicate icon: its corner
// (row 0, column 0) is 208, 208, 208 at (156, 132).
TEST(SheetTable, ButtonIconsCentredInTheirBoxes)
{
    const int row_grey = Nearest_Color_Index(232, 232, 232);
    {
        Table_Scope s;
        s.Rows({{1, 1}, {2, 2}, {3, 3}});
        s.Buttons(25, 45, 25);
        Add_Sheet_Table_Column(s.table, 100, 20, 0, 3, "%.1f", 0);
        s.Show();
        EXPECT_EQ(Screen_At(136, 132), Rgb_Of(row_grey));  // picture row 0, column 0 is transparent
        EXPECT_EQ(Screen_At(137, 135), Rgb_Of(Nearest_Color_Index(224, 160, 64)));
        EXPECT_EQ(Screen_At(136, 134), Rgb_Of(Nearest_Color_Index(0, 0, 0)));
        EXPECT_EQ(Screen_At(168, 134), Rgb_Of(Nearest_RGB_Color(255, 0, 0)));
        EXPECT_EQ(Screen_At(156, 132), Rgb_Of(Nearest_RGB_Color(187, 187, 187)));
        EXPECT_EQ(Screen_At(135, 198), Rgb_Of(Nearest_Color_Index(255, 0, 0)));
        EXPECT_EQ(Screen_At(169, 196), Rgb_Of(Nearest_Color_Index(0, 0, 0)));
        EXPECT_EQ(Screen_At(170, 196), Rgb_Of(row_grey));
        EXPECT_EQ(Screen_At(187, 112), Rgb_Of(Nearest_Color_Index(0, 0, 0)));
        EXPECT_EQ(Screen_At(186, 112), Rgb_Of(Get_View_Area_Record(s.area)->background));
        EXPECT_EQ(Screen_At(203, 118), Rgb_Of(Nearest_Color_Index(0, 0, 255)));
    }
    {
        Table_Scope s;
        s.Rows({{1, 1}, {2, 2}, {3, 3}});
        s.Buttons(25, 45, 25);
        Set_Sheet_Table_Max_Rows(s.table, 3);
        s.Show();
        EXPECT_EQ(Screen_At(156, 132), Rgb_Of(Nearest_Color_Index(208, 208, 208)));
        EXPECT_EQ(Screen_At(135, 198), Rgb_Of(Get_View_Area_Record(s.area)->background));  // no append row
    }
}

// Three rows with row numbers, delete, duplicate and append buttons and a column button, and the
// fill dialog opened over them with the row range chosen, looked at by a person.
TEST(SheetTable, TableAndFillDialogGolden)
{
    Table_Scope s("screenshot i31c_table\nclick 200 120\nanswer menu 2\nclick 272 193\nscreenshot i31c_fill\nkey Esc\n");
    s.Rows({{1, 1}, {2, 2}, {3, 3}});
    s.Buttons(25, 45, 25);
    Set_Sheet_Table_Option(s.table, SHEET_TABLE_NUMBERS, 20, 14);
    Add_Sheet_Table_Column(s.table, 100, 20, 0, 3, "%.1f", 0);
    s.Show();
    Hover_View_Area(s.area);  // takes the first screenshot and the click
    EXPECT_EQ(Handle_Sheet_Table_Event(s.table), 1);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31c_table.png"), "sheet_table"));
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31c_fill.png"), "sheet_table_fill"));
}
