// The loads page: the radios of the load kind with their notes and tags, the buttons with and
// without the force selection tool, the page of resistances only, the import hint, and the page
// of sample positions as seen.
#include "typv_page_fixture.h"

#include <cstring>

#include "app/typv_page_loads.h"
#include "app/typv_page_common.h"
#include "joint/loads_editor.h"
#include "widgets/sheet_table.h"
#include "base/text_time.h"
#include "render/text_codec.h"

namespace {

class Loads_Page : public TypV_Page_Test {
protected:
    void TearDown() override
    {
        // The tables the page built are taken back, as the sheet loop does before it ends.
        for (int* slot : {&Loads_Table_Connection, &Loads_Table_Connection_Static, &Loads_Table_Node,
                          &Loads_Table_Joint_Plane}) {
            if (*slot < 0) continue;
            Current_Loads_Table = *slot;
            Set_Load_Cases_From_Table(&TypV_IM_Input.loads);
        }
        Force_Tool_Present = -1;
        TypV_Page_Test::TearDown();
    }
    void Build(int connection_type, int kind, int tool)
    {
        TypV_IM_Input.connection_type = connection_type;
        TypV_IM_Input.loads.kind = kind;
        Force_Tool_Present = tool;
        Clear_View_Area(area);
        Draw_TypV_IM_Loads_Page(area, 0, 0, 1279);
    }
    int Radios() const { return static_cast<int>(Items(VIEW_ITEM_RADIO_BUTTON).size()); }
    int Picture_Buttons() const { return static_cast<int>(Items(VIEW_ITEM_PICTURE_BUTTON).size()); }
};

const char* const Statics_Note =
    "Vorzeichendefinition der Statik (positive Normalkraft bedeutet Zug, positives Biegemoment erzeugt unten Zug)";
const char* const EC3_Note =
    "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet Druck, positives Biegemoment erzeugt oben Zug)";
const char* const Splice_Note = "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren";

} // namespace

// Radios and notes by connection, kind and tool: kind 4 is offered only for a beam-to-column
// joint with the tool; the chosen radio is bold; the splice's sign note only with kind 1.
TEST_F(Loads_Page, RadiosAndNotes)
{
    Open_Plain_Area();
    const struct {
        int connection_type, kind, tool, radios;
        const char* note;
        bool splice_note;
    } cases[] = {
        {0, LOAD_KIND_NODE, 1, 4, Statics_Note, false},
        {0, LOAD_KIND_SECTION_STATICS, 1, 4, Statics_Note, false},
        {0, LOAD_KIND_PLANE, 1, 4, EC3_Note, false},
        {0, LOAD_KIND_NODE, 0, 3, Statics_Note, false},
        {1, LOAD_KIND_NODE, 1, 3, Statics_Note, true},
        {1, LOAD_KIND_PLANE, 1, 3, EC3_Note, false},
        {0, LOAD_KIND_NONE, 1, 4, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.connection_type) + " " + std::to_string(c.kind) + " " + std::to_string(c.tool));
        Build(c.connection_type, c.kind, c.tool);
        EXPECT_EQ(Radios(), c.radios);
        if (c.note) {
            ASSERT_NE(Text(c.note), nullptr);
            EXPECT_EQ(Text(c.note)->colour, Nearest_Color_Index(128, 64, 0));
        } else {
            EXPECT_EQ(Text(Statics_Note), nullptr);
            EXPECT_EQ(Text(EC3_Note), nullptr);
        }
        EXPECT_EQ(Text(Splice_Note) != nullptr, c.splice_note);
        EXPECT_EQ(Text(" (nicht beim kest-Schnittgrößenimport)") != nullptr, c.splice_note);
        for (const View_Area_Item_Record* radio : Items(VIEW_ITEM_RADIO_BUTTON))
            EXPECT_EQ(radio->x2, radio->extra == c.kind ? 1 : 0) << radio->text;   // bold when chosen
    }
}

// With the tool: the desktop import only for kinds 1 and 4, the text import and the clear button
// always (picture buttons). Without it: no picture button, "Tabelle löschen" as an action button
// on a yellow panel, both import requests cleared. Kind 3: no buttons, the import requests
// cleared, no table.
TEST_F(Loads_Page, ButtonsByToolAndKind)
{
    Open_Plain_Area();
    const struct {
        int kind, tool, picture_buttons;
        bool component_text, action_clear;
    } cases[] = {
        {LOAD_KIND_NODE, 1, 3, true, false},
        {LOAD_KIND_SECTION_STATICS, 1, 3, true, false},
        {LOAD_KIND_PLANE, 1, 2, false, false},
        {LOAD_KIND_NODE, 0, 0, false, true},
        {LOAD_KIND_NONE, 1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.tool));
        Loads_Component_Import_Request = Loads_Text_Import_Request = 1;
        Build(0, c.kind, c.tool);
        EXPECT_EQ(Picture_Buttons(), c.picture_buttons);
        EXPECT_EQ(Text("Schnittgrößen aus       Bauteil importieren") != nullptr, c.component_text);
        EXPECT_EQ(Count_Texts("Tabelle löschen") == 1 && !c.tool, c.action_clear);
        if (!c.component_text) { EXPECT_EQ(Loads_Component_Import_Request, 0); }
        if (!c.tool || c.kind == LOAD_KIND_NONE) { EXPECT_EQ(Loads_Text_Import_Request, 0); }
        if (c.tool && c.kind != LOAD_KIND_NONE) { EXPECT_EQ(Loads_Text_Import_Request, 1); }
        bool panel = false;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_FILLED_RECT))
            panel = panel || (i->x1 == 400 && i->x2 == 525 && i->colour == Nearest_Color_Index(255, 255, 196));
        EXPECT_EQ(panel, c.action_clear);
        EXPECT_EQ(Current_Loads_Table >= 0 && c.kind == LOAD_KIND_NONE, false);
        Current_Loads_Table = -1;
    }
}

// The hint of the desktop import: the four lines, 98 characters.
TEST_F(Loads_Page, ImportSourceText)
{
    const char* text = Get_Force_Import_Source_Text();
    EXPECT_STREQ(text, "Schnittgrößenimport aus\nV6-EBEN² (2D-Rahmen)\nV6-RAUM² (3D-Stabtragwerk)\nV6-BALKN (Durchlaufträger)");
    EXPECT_EQ(Decode_UTF8(text, 0).size(), 98u);
}

// A click on a radio reaches the record's load kind.
TEST_F(Loads_Page, RadioClickReachesTheKind)
{
    Open_Page_Sheet(Click(20, 48));   // the second radio line (y 20 + 14 + 18 = 52), kind 4 with the tool
    Build(0, LOAD_KIND_NODE, 1);
    EXPECT_EQ(Show_Page(), PAGE_RESULT);
    EXPECT_EQ(Handle_View_Area_Event(area), 1);
    EXPECT_EQ(TypV_IM_Input.loads.kind, LOAD_KIND_SECTION_STATICS);
}

// The loads page of the sample positions (looked at by a person: the radios, notes, buttons and
// the table with its pictures, nothing overlapping): as stored with and without the tool, a
// splice with its forces at the system axes (the sign note, the desktop import), resistances only.
TEST_F(Loads_Page, SamplePositions)
{
    const struct {
        int sample, tool, kind;   // kind -1: as stored
        const char* name;
    } cases[] = {{1, 1, -1, "loads_page_1_tool"}, {1, 0, -1, "loads_page_1"}, {2, 1, LOAD_KIND_NODE, "loads_page_2_node"},
                 {4, 1, LOAD_KIND_NONE, "loads_page_4_none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Sample(c.sample);
        if (c.kind >= 0) TypV_IM_Input.loads.kind = c.kind;
        Force_Tool_Present = c.tool;
        Expect_Page_Golden(c.name, [&] { Draw_TypV_IM_Loads_Page(area, 0, 0, 1279); });
    }
}

// The table's row numbers ("1:" ... right-aligned 3 px left of the table) show inside the page:
// the table leaves room for the widest, "10000:", right of the page's left edge.
TEST_F(Loads_Page, RowNumbersShowInsideThePage)
{
    Load_Sample(1);
    Open_Plain_Area();
    Force_Tool_Present = 0;
    Draw_TypV_IM_Loads_Page(area, 0, 0, 1279);
    for (const char* number : {"1:", "2:", "3:"}) {
        const View_Area_Item_Record* text = Text(number);
        ASSERT_NE(text, nullptr) << number;
        EXPECT_GE(text->x1, 0) << number;
    }
    const Sheet_Table_Record* table = Get_Sheet_Table_Record(Current_Loads_Table);
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->left - 3 - Get_Text_Pixel_Width_In_Font("10000:", TYPV_FONT_NORMAL), 0);
}
