// Input fields, import buttons, the program hints page and column headers: widths, rectangles,
// the padded buffer, activities and texts, and scripted screenshots of a sheet of every field
// kind, the import buttons, the hints page and a header with its legend.
#include "output_area_fixture.h"
#include "toolkit/column_headers.h"
#include "toolkit/grade_choice.h"
#include "toolkit/hover.h"
#include "toolkit/import_buttons.h"
#include "toolkit/input_fields.h"
#include "toolkit/labels.h"
#include "toolkit/program_hints.h"
#include "toolkit/view_lines.h"

#include "base/basic_tools.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

#include "support/golden.h"
#include "widgets/sheet_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Builds single fields and whole pages into a view area and compares the stored item records,
// returned widths and Last_Item_Rect with pixel numbers worked out by hand. PageTest reads the
// records back through Items and Texts, without a sheet on screen. The PageShots tests hand a
// build function to Shoot, which opens a sheet around it, lets a script take one screenshot and
// compares that with a golden picture. The three integers here serve as activity flags passed by
// address: 1 active, 0 inactive, −1 display only. They are shared by the tests and must keep their
// values.
int One = 1, Zero = 0, Display_Only = -1;

class PageTest : public Output_Area_Test {
protected:
    std::vector<const View_Area_Item_Record *> Items() const { return Records(); }
    // Copies the strings in the order they were added, so the result stays valid after
    // Clear_View_Area, whereas the record pointers from Items are fetched again after each
    // clearing.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const View_Area_Item_Record *i : Items())
            if (i->type == VIEW_ITEM_TEXT)
                texts.push_back(i->text);
        return texts;
    }
};

// A view area (20, 20)-(619, 459) on a 640 × 480 sheet, built by the caller and shot once.
void Shoot(const std::string &golden, const std::function<void(int)> &build)
{
    // The component import button needs EXEC to find its selection tool and is inactive without
    // it, so the variable is set before build runs and removed again at the end.
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    // The process number keeps test processes running side by side from overwriting each other's
    // picture; the golden name stays without it.
    const std::string shot = golden + "_" + std::to_string(::getpid());
    // The screenshot has to come before the click, because the click closes the sheet. It lands at
    // (600, 465), 15 px right of and 10 px below the OK button's position (585, 455).
    Start_Sheet_Script("screenshot " + shot + "\nclick 600 465\n");
    const int ok = Add_Single_Button_to_PS(585, 455, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    (void)ok;
    const int n = Create_View_Area(20, 20, 619, 449, 0, 0);
    // The fields are added now but drawn and used later, while the sheet runs. Variables and texts
    // handed over by address must therefore outlive build itself, up to the return of Shoot.
    build(n);
    Update_View_Area(n);
    Activate_Prop_Sheet();
    // The script plays during this call, so the picture can be compared only after it has
    // returned.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path(shot + ".png"), golden));
    std::remove(Scratch_Path(shot + ".png").c_str());
    Delete_All_View_Areas();
    Free_Choice_Field_Tables();
    End_Sheet_Script();
    unsetenv("EXEC");
}

} // namespace

TEST_F(PageTest, TextFieldsWidthsAndPaddedBuffers)
{
    char empty[8] = "";
    // An empty text still gives a field 13 px wide: x runs from 10 to 23 and y from 40 − 13 = 27
    // to 40 + 5 = 45. A text that is not empty takes its measured width plus 16, as checked
    // further down.
    EXPECT_EQ(Add_Text_Edit_Field(10, 40, empty, 0, &One), 13);
    EXPECT_EQ(Last_Item_Rect.y1, 27);
    EXPECT_EQ(Last_Item_Rect.x2, 23);
    EXPECT_EQ(Last_Item_Rect.y2, 45);
    char two[16] = "ab", eight[16] = "abcdefgh";
    // The buffer itself is changed: "ab" gets four blanks to reach six characters, and "abcdefgh"
    // below loses its last two.
    Add_Padded_Text_Edit_Field(10, 40, two, sizeof two, 6, &One);
    EXPECT_STREQ(two, "ab    ");
    Add_Padded_Text_Edit_Field(10, 40, eight, sizeof eight, 6, &One);
    EXPECT_STREQ(eight, "abcdef");
    EXPECT_EQ(Add_Text_Edit_Field(10, 40, eight, 0, &One), Get_Text_Pixel_Width_In_Font("abcdef", 0) + 16);
    // A length beyond the buffer is cut to its capacity.
    char small[5] = "xy";
    Add_Padded_Text_Edit_Field(10, 40, small, sizeof small, 10, &One);
    // One of the five bytes is kept for the terminator, so the asked length of 10 becomes 4: "xy"
    // and two blanks.
    EXPECT_STREQ(small, "xy  ");
    char ten[16] = "Wert";
    // 10 is the length the buffer is padded to, 4 the number of characters the field has room for.
    // The width 51 puts the right edge at 10 + 51 = 61.
    EXPECT_EQ(Add_Text_Edit_Field_With_Width(10, 40, ten, sizeof ten, 10, 4, &One), 51);
    EXPECT_STREQ(ten, "Wert      ");
    EXPECT_EQ(Last_Item_Rect.x2, 61);
    // Inactive: grey and not editable; the item's own activity.
    Add_Text_Edit_Field(10, 40, ten, 0, &Zero);
    const View_Area_Item_Record *field = Items().back();
    // Compared by value, since the field does not have to keep the caller's pointer; the active
    // radio field further down is compared by address.
    EXPECT_EQ(*field->active_flag, 0);
    EXPECT_EQ(field->colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(Last_Item_Rect.active, 0);
}

TEST_F(PageTest, CheckAndRadioLabels)
{
    int ticked = 1, state = 2;
    // Labels are measured with 0x1000, the contents of text fields with 0. Mixing up the two would
    // shift the expected widths.
    const int w = Get_Text_Width_In_Font("Haken", 0x1000);
    // The label begins 20 px right of the field, at 10 + 20 = 30, so the field is as wide as the
    // label plus 20. Without a label 13 px remain.
    EXPECT_EQ(Add_Check_Box_Field(10, 40, "Haken", &ticked, &One), w + 20);
    EXPECT_EQ(Add_Check_Box_Field(10, 40, nullptr, &ticked, &One), 13);
    auto items = Items();
    EXPECT_EQ(items[0]->x1, 30);
    EXPECT_EQ(items[0]->x2, 1);  // bold while ticked (the kit keeps the style in x2)
    // Display only on the cream back colour: a white square, the box not editable, the label
    // written again as a plain text.
    Clear_View_Area(area);
    Set_Back_Colour(Nearest_Color_Index(255, 251, 240));
    Add_Check_Box_Field(10, 40, "Anzeige", &ticked, &Display_Only);
    items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->type, VIEW_ITEM_FILLED_RECT);
    EXPECT_EQ(*items[1]->active_flag, 0);
    EXPECT_EQ(items[2]->type, VIEW_ITEM_TEXT);
    // Radio: bold while its value is chosen, unless inactive.
    Clear_View_Area(area);
    // All three fields stand for the value 2 and state is 2, so a difference between them can come
    // only from the activity: One gives bold, Zero plain and grey.
    Add_Radio_Field(10, 40, "zwei", 2, &state, &One);
    Add_Radio_Field(10, 60, "zwei", 2, &state, &Zero);
    Add_Radio_Field(10, 80, "zwei", 2, &state, &Display_Only);
    items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->x2, 1);
    EXPECT_EQ(items[1]->x2, 0);
    EXPECT_EQ(items[1]->colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(items[0]->active_flag, &One);
    EXPECT_EQ(*items[2]->active_flag, 0);  // display only takes no click
}

TEST_F(PageTest, ChoiceFieldsAndGradeChoices)
{
    // The choice field gets the first row, the row length 6 and the count 3, and finds text i at
    // byte 6·i; "x" starts at byte 12. The rows must lie one behind the other, as in this array.
    const char texts[3][6] = {"kurz", "lang", "x"};
    int index = 1;
    const int widest = Get_Text_Width_In_Font("kurz", 0x1000) > Get_Text_Width_In_Font("lang", 0x1000)
                           ? Get_Text_Width_In_Font("kurz", 0x1000)
                           : Get_Text_Width_In_Font("lang", 0x1000);
    // The widest text is rounded down to a multiple of 8 before 33 is added: a width of 30 would
    // give 8·3 + 33 = 57.
    EXPECT_EQ(Add_Choice_Field(10, 40, texts[0], nullptr, 6, 3, &index, &One), 8 * (widest / 8) + 33);
    EXPECT_EQ(Get_Choice_Field_Width(texts[0], 6, 3, 0), 8 * (widest / 8) + 33);
    // No texts, or rows with room for nothing but the terminator, give width 0 and no item, which
    // is why one item is counted afterwards.
    EXPECT_EQ(Add_Choice_Field(10, 40, texts[0], nullptr, 6, 0, &index, &One), 0);
    EXPECT_EQ(Add_Choice_Field(10, 40, texts[0], nullptr, 1, 3, &index, &One), 0);
    EXPECT_EQ(Items().size(), 1u);
    // Display only: a light grey box first and the text lightened.
    Add_Choice_Field(10, 40, texts[0], nullptr, 6, 3, &index, &Display_Only);
    EXPECT_EQ(Items()[1]->type, VIEW_ITEM_FILLED_RECT);
    EXPECT_EQ(Items()[1]->colour, Nearest_Color_Index(220, 220, 220));
    // The light grey belongs to the box alone; the back colour is white again for whatever is
    // added next.
    EXPECT_EQ(Get_Back_Colour(), Nearest_Color_Index(255, 255, 255));
    // Grade choice: an index on a separator steps back, index 0 stays.
    Grade_Choice_Record *r = Build_Concrete_Class_Choice(1, 7);
    int chosen = 5;  // the separator after "B55"
    // Adding the field writes the corrected index back through the pointer, so the caller's
    // variable changes before any click: 5 becomes 4.
    Add_Grade_Choice_Field(10, 40, r, &chosen, &One);
    EXPECT_EQ(chosen, 4);
    chosen = 0;
    Add_Grade_Choice_Field(10, 40, r, &chosen, &One);
    EXPECT_EQ(chosen, 0);
    Free_Grade_Choice(r);
    Free_Choice_Field_Tables();
}

TEST_F(PageTest, PictureFieldsPickTheirPictures)
{
    // The order is chosen, not chosen, then the same pair for inactive fields. With state 1 the
    // active radio of value 1 takes picture 0, the inactive radio of value 2 picture 3 and the
    // inactive ticked check field picture 2.
    const char *const pictures[4] = {"sel.bmp", "unsel.bmp", "sel_off.bmp", "unsel_off.bmp"};
    int state = 1, result = 0;
    EXPECT_EQ(Add_Picture_Radio_Field(area, 10, 40, 1, &state, pictures, &One), 1);
    EXPECT_EQ(Add_Picture_Radio_Field(area, 10, 60, 2, &state, pictures, &Zero), 0);
    EXPECT_EQ(Add_Picture_Check_Field(area, 10, 80, &state, pictures, &Zero), 0);
    EXPECT_EQ(Last_Item_Rect.y1, 70);
    EXPECT_EQ(Last_Item_Rect.x2, 22);
    std::vector<std::string> shown;
    for (const View_Area_Item_Record *i : Items())
        if (i->type == VIEW_ITEM_BITMAP)
            shown.push_back(i->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"sel.bmp", "unsel_off.bmp", "sel_off.bmp"}));
    Clear_View_Area(area);
    // The 20 and 10 are taken off the position, so the rectangle starts at (50 − 20, 50 − 10) =
    // (30, 40). With the flag at Zero the second picture is shown.
    Add_Picture_Click_Field(area, 50, 50, 20, 10, 2, 1, "a.bmp", "b.bmp", 0, 3, &result, &Zero);
    EXPECT_EQ(Last_Item_Rect.x1, 30);
    EXPECT_EQ(Last_Item_Rect.y1, 40);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_STREQ(Items()[0]->text, "b.bmp");
    // Without an output area the picture fields add nothing to their area and give 0.
    Clear_View_Area(area);
    Output_View_Area = -1;
    EXPECT_EQ(Add_Picture_Radio_Field(area, 10, 40, 1, &state, pictures, &One), 0);
    EXPECT_EQ(Add_Picture_Check_Field(area, 10, 80, &state, pictures, &One), 0);
    Add_Picture_Click_Field(area, 50, 50, 20, 10, 2, 1, "a.bmp", "b.bmp", 0, 3, &result, &One);
    EXPECT_TRUE(Items().empty());
}

TEST_F(PageTest, ImportButtonsLabelsAndActivity)
{
    int result = 0;
    unsetenv("EXEC");  // no selection tool: the component button is inactive
    const int w = Add_Component_Import_Button(10, 50, nullptr, 1, &result, &One);
    EXPECT_EQ(Component_Import_Active, 0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Lagergrößen importieren aus ");
    EXPECT_EQ(texts[1], "Programmen ...");
    const int label = Get_Text_Width_In_Font(texts[0].c_str(), 0x1000);
    const int p = Get_Text_Width_In_Font("Programmen ...", 0x1000);
    // Both texts plus 75 px of fixed parts. The last two, 3 + 51 = 54, return as the fixed part of
    // the file import button, which has one text.
    EXPECT_EQ(w, label + 21 + p + 3 + 51);
    Clear_View_Area(area);
    // The caller's flag changes the wording too: with Zero the second text is no longer the one
    // seen with One.
    Add_Component_Import_Button(10, 50, nullptr, 1, &result, &Zero);
    EXPECT_EQ(Texts()[1], "V6-");
    Clear_View_Area(area);
    EXPECT_EQ(Add_File_Import_Button(10, 50, nullptr, 1, &result, &One),
              Get_Text_Width_In_Font("Lastkollektive importieren aus Datei ...", 0x1000) + 54);
    EXPECT_EQ(Texts()[0], "Lastkollektive importieren aus Datei ...");
    const View_Area_Item_Record *button = Items()[1];
    EXPECT_EQ(button->type, VIEW_ITEM_PICTURE_BUTTON);
    EXPECT_EQ(button->extra, 76);
    Output_View_Area = -1;
    EXPECT_EQ(Add_Delete_Load_Cases_Button(10, 50, "weg", 1, &result, &One), 0);
}

TEST_F(PageTest, HintsPageCountsSwitchedOffHints)
{
    // The wording follows the number of zeros in flags. None or one takes "ist" and "Hinweis", two
    // take "sind" and "Hinweise"; with none switched off the button has nothing to do and is
    // inactive.
    const struct {
        int flags[4];
        const char *verb, *word, *hint;
        int button_active;
    } cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
        {{1, 1, 0, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
    };
    for (const auto &c : cases) {
        Clear_View_Area(area);
        Program_Hint_Flags flags;
        std::memcpy(flags.shown, c.flags, sizeof c.flags);
        Set_Text_Colour(Nearest_RGB_Color(255, 0, 0));  // left over from an earlier page
        Add_Program_Hints_Page(area, &flags, 600);
        const auto texts = Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.verb);
        EXPECT_EQ(texts[1], c.word);
        EXPECT_EQ(texts[2], "deaktiviert.");
        // Each line centred on the 600 pixels with its label 3 pixels wider than the text
        // measures: x = (600 − (w + 3)) / 2, halves away from zero; the first and last in black.
        int line = 0;
        for (const View_Area_Item_Record *i : Items()) {
            if (i->type != VIEW_ITEM_TEXT || line > 2)
                continue;
            const int w = Get_Text_Width_In_Font(i->text, 0x1000);
            // With w = 297 the line starts at (600 − 300) / 2 = 150; with w = 296 the quotient is
            // 150.5 and becomes 151.
            EXPECT_EQ(i->x1, static_cast<int>(std::lround((600 - (w + 3)) / 2.0))) << i->text;
            if (line != 1) {
                EXPECT_EQ(i->colour, Nearest_RGB_Color(0, 0, 0)) << i->text;
            }
            ++line;
        }
        for (const View_Area_Item_Record *i : Items())
            if (i->type == VIEW_ITEM_PICTURE_BUTTON) {
                EXPECT_STREQ(i->text2, c.hint);
                EXPECT_EQ(*i->active_flag, c.button_active);
            }
    }
    // A click and a rebuild switch every hint on again.
    Program_Hint_Flags flags = {{0, 1, 0, 0}};
    // Stands for the click. The page takes the request while it is being built: it clears the
    // variable and sets the four flags before counting, so the text already says "keiner".
    Hints_Reactivate = 1;
    Clear_View_Area(area);
    Add_Program_Hints_Page(area, &flags, 600);
    EXPECT_EQ(Hints_Reactivate, 0);
    EXPECT_EQ(flags.shown[0] + flags.shown[1] + flags.shown[2] + flags.shown[3], 4);
    EXPECT_EQ(Texts()[1], "keiner");
}

TEST_F(PageTest, ColumnSetPlacesColumnsAndTheLegendItsDescriptions)
{
    Column_Header_Record columns[3];
    Column_Set_Record set = {0, 0, "", 0, columns, 0};
    Add_Column_Header(&set, "Breite", "b", "", "", 0, 60, 10);
    Add_Column_Header(&set, "", "h", "", "", 0, 80, 10);
    Add_Column_Header(&set, "Dicke", "t", "f", "", 0, 40, 10);
    // Each column starts after the width and gap of the one before: 8 + 60 + 10 = 78, then 78 + 80
    // + 10 = 168. The set's width includes the last gap: 168 + 40 + 10 = 218.
    EXPECT_EQ(columns[0].x, 8);
    EXPECT_EQ(columns[1].x, 78);
    EXPECT_EQ(columns[2].x, 168);
    EXPECT_EQ(Get_Column_Set_Width(&set), 218);
    // Without unit lines the symbols stand 16 px above y; with one 31 px.
    Add_Column_Headers(0, 100, &set);
    EXPECT_EQ(Items()[0]->y1, 84);
    Clear_View_Area(area);
    std::strcpy(columns[1].unit_line, "[mm]");
    Add_Column_Headers(0, 100, &set);
    // A unit line in the second column is enough to lift the first item too: 100 − 31 = 69, 15 px
    // higher than before.
    EXPECT_EQ(Items()[0]->y1, 69);
    // Legend: short symbols still 50 px to the right; "h" has no description.
    Clear_View_Area(area);
    Add_Column_Legend(5, 200, 3, columns);
    const auto texts = Texts();
    // Symbol and index are separate texts, so "t" and "f" count as two items. A column without a
    // description is left out along with its symbol.
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "Breite", "t", "f", "Dicke"}));
    EXPECT_EQ(Items()[1]->x1, 55);
    // "Dicke" stands at 200 + 18, one line below "Breite"; the omitted "h" leaves no empty line.
    EXPECT_EQ(Items()[4]->y1, 218);
}

TEST(PageShots, SheetOfEveryFieldKind)
{
    // The page's values and choice tables are this run's own: a second run starts as the first.
    char name[32] = "Stahlbeton", padded[32] = "Feld", wide[32] = "Position 12";
    int box = 1, box_off = 0, radio = 2, choice = 1, grade = 7, steel = 4;
    double number = 30.0, limited = 50.0;
    // These two records belong to the test and are freed after Shoot, when the sheet that uses
    // them is closed.
    Grade_Choice_Record *concrete = Build_Concrete_Class_Choice(1, 7), *rebar = Build_Rebar_Steel_Choice(2);
    Shoot("fields_sheet", [&](int n) {
        Begin_View_Area_Output(n);
        Set_View_Area_Color(n, Nearest_Color_Index(255, 251, 240));
        Set_Back_Colour(Nearest_Color_Index(255, 251, 240));
        // Static, because the choice fields still need the texts when the sheet is drawn, after
        // this function has returned.
        static const char texts[3][10] = {"oben", "mittig", "unten"};
        int y = 30;
        // Writes the row's label at the current y and returns the x of the field beside it. It
        // leaves y alone, so it can stand in the same argument list as y whatever the order of
        // evaluation.
        auto row = [&](const char *label) {
            Add_Text_Run_to_View_Area(20, y, label, &One);
            return 170;
        };
        Add_Style2_Text_Run(20, y - 12, "Eingabefelder", &One);
        y += 20;
        Add_Text_Edit_Field(row("Text"), y, name, 0, &One);
        Add_Text_Edit_Field(330, y, name, 0, &Zero);
        y += 24;
        Add_Padded_Text_Edit_Field(row("Text, aufgefüllt"), y, padded, sizeof padded, 8, &One);
        y += 24;
        // "Position 12" has 11 characters, so one blank is added to reach 12, of which 6 are
        // visible.
        Add_Text_Edit_Field_With_Width(row("Text, 6 sichtbar"), y, wide, sizeof wide, 12, 6, &One);
        y += 24;
        // Number fields of the widget kit: one scaled (kN/m² shown as MN/m²) and one limited.
        Add_Text_Run_to_View_Area(20, y, "Zahl f", &One);
        Add_Float_Edit_to_View_Area(n, 177, y, &number, "%8.2f", 0, Text_Colour, &One);
        Add_Small_Text_Run(260, y, "MN/m²", &One);
        y += 24;
        Add_Text_Run_to_View_Area(20, y, "Zahl 0 ≤ x ≤ 50", &One);
        Add_Float_Edit_to_View_Area(n, 177, y, &limited, "%8.3f", 0, Text_Colour, &One);
        y += 28;
        Add_Check_Box_Field(row("Kontrollkästchen"), y, "angekreuzt", &box, &One);
        Add_Check_Box_Field(330, y, "nur Anzeige", &box, &Display_Only);
        Add_Check_Box_Field(470, y, "inaktiv", &box_off, &Zero);
        y += 24;
        int x = row("Optionsfelder");
        // Each field returns its width, and 10 px more give the start of the next, so the row
        // adapts to the label widths. The inactive field after the loop continues from the same x.
        for (int v = 1; v <= 3; ++v)
            x += Add_Radio_Field(x, y, texts[v - 1], v, &radio, &One) + 10;
        Add_Radio_Field(x, y, "inaktiv", 2, &radio, &Zero);
        y += 28;
        Add_Choice_Field(row("Auswahl"), y, texts[0], nullptr, 10, 3, &choice, &One);
        Add_Choice_Field(330, y, texts[0], nullptr, 10, 3, &choice, &Display_Only);
        y += 28;
        Add_Grade_Choice_Field(row("Betongüte"), y, concrete, &grade, &One);
        y += 28;
        Add_Grade_Choice_Field(row("Stahlgüte"), y, rebar, &steel, &One);
        y += 30;
        Set_Back_Colour(Nearest_Color_Index(213, 213, 255));
        Add_Boxed_Text(20, y, "Kasten", &One);
        Add_Underlined_Text(120, y, "unterstrichen", &One);
        Set_Text_Colour(Nearest_Color_Index(4, 2, 252));
        Add_Box_Outline(300, y - 14, 560, y + 6);
        // The literal is split after \xCE where a b or C follows: both are hex digits and would
        // otherwise be read as part of the escape. An r is not one, so \xCEr needs no split.
        Add_Rich_Text_to_View_Area(306, y, "Reich: \xCE" "bfett\xCEr und \xCE" "C4 rot\xCEr");
    });
    Free_Grade_Choice(concrete);
    Free_Grade_Choice(rebar);
}

TEST(PageShots, ImportButtons)
{
    // Static variables can be used in the build function without a capture and live on while the
    // sheet runs.
    static int result = 0, on = 1;
    Shoot("import_buttons", [](int n) {
        Begin_View_Area_Output(n);
        Add_Component_Import_Button(20, 60, nullptr, 1, &result, &on);
        Add_File_Import_Button(20, 130, nullptr, 2, &result, &on);
        Add_Delete_Load_Cases_Button(20, 170, "Alle Lastkollektive löschen", 3, &result, &on);
        Add_File_Explorer_Button(20, 230, 4, &result, &on);
    });
}

TEST(PageShots, ProgramHintsPage)
{
    // Two hints are switched off, so the picture shows the plural wording and an active button.
    static Program_Hint_Flags flags = {{1, 0, 0, 1}};
    Shoot("program_hints", [](int n) {
        Set_View_Area_Color(n, Nearest_Color_Index(255, 251, 240));
        Add_Program_Hints_Page(n, &flags, 600);
    });
}

TEST(PageShots, ColumnHeadersAndLegend)
{
    static Column_Header_Record columns[4];
    static Column_Set_Record set = {0, 0, "", 0, columns, 560};
    // The set is static and keeps its count when the test is repeated in one process. Without the
    // reset the next header would go to index 4, past the end of columns.
    set.count = 0;
    Add_Column_Header(&set, "Lastfall", "LF", "", "", 0, 60, 10);
    Add_Column_Header(&set, "Bemessungsnormalkraft", "N", "Ed", "[kN]", 0, 80, 10);
    Add_Column_Header(&set, "Bemessungsquerkraft", "V", "z,Ed", "[kN]", 0, 80, 10);
    Add_Column_Header(&set, "Bemessungsmoment", "M", "y,Ed", "[kNm]", 0, 80, 10);
    Shoot("column_headers", [](int n) {
        Begin_View_Area_Output(n);
        Add_Column_Headers(20, 70, &set);
        // The count is read when the build function runs, after the four headers above have raised
        // it to 4.
        Add_Two_Line_Column_Headers(20, 150, 0, set.count, columns);
        Add_Column_Legend(20, 200, set.count, columns);
    });
}
