// The connection-choice page: the groups and their red note, the headings of a beam-to-column
// joint, the catalogue table's columns, the largest utilisation, the resistance button, the
// overhang list, the colours of the choice lists, clicks that reach the bound ints, and the
// page of sample positions as seen.
#include "typv_page_fixture.h"

#include <cstring>

#include "app/typv_page_connection.h"

namespace {

class Connection_Page : public TypV_Page_Test {
protected:
    void Build()
    {
        Clear_View_Area(area);
        Draw_TypV_IM_Connection_Page(area, 0, 0, 1279);
    }
    const View_Area_Item_Record* Labelled(int type, const std::string& label) const
    {
        for (const View_Area_Item_Record* i : Items(type))
            if (i->text && label == i->text) return i;
        return nullptr;
    }
    // Index texts of the value columns (the small letters beside the symbols).
    bool Has_Index(const char* index) const { return Text(index) != nullptr; }
};

} // namespace

// "Träger-Stütze" shows the red note and the headings "Träger / Verbindung" and "Stütze";
// "Trägerstoß" none of them.
TEST_F(Connection_Page, BeamToColumnNotesAndHeadings)
{
    Open_Plain_Area();
    Load_Sample(1);
    for (int connection : {1, 0}) {
        SCOPED_TRACE(connection);
        TypV_IM_Radios.connection = connection;
        Build();
        for (const char* t : {"nur für Konfigurationen", "mit 2 Schrauben je Reihe"}) {
            EXPECT_EQ(Text(t) != nullptr, connection == 1) << t;
            if (Text(t)) { EXPECT_EQ(Text(t)->colour, Nearest_Color_Index(255, 0, 0)); }
        }
        EXPECT_EQ(Text("Träger / Verbindung") != nullptr, connection == 1);
        EXPECT_EQ(Text("Stütze") != nullptr, connection == 1);
        EXPECT_NE(Text("Z6-OD318"), nullptr);
    }
}

// Kind 0: no p_2 column; kind 1 to 3: the column, empty in rows whose p_2 is 0. Pitch columns
// p_1,1 to p_1,n for the most pitches of the list.
TEST_F(Connection_Page, TableColumns)
{
    Open_Plain_Area();
    Load_Sample(2);   // a beam splice
    TypV_IM_Choice& c = TypV_IM_Choice_State;
    c.kind = 0;
    Build();
    EXPECT_FALSE(Has_Index("2"));
    for (int i = 1; i <= c.most_pitches; ++i) EXPECT_TRUE(Has_Index(("1," + std::to_string(i)).c_str())) << i;
    EXPECT_FALSE(Has_Index(("1," + std::to_string(c.most_pitches + 1)).c_str()));
    c.kind = 1;
    ASSERT_GT(c.row_count, 0);
    TypV_IM_Display_Rows[0].p_2 = 0.0;
    TypV_IM_Display_Rows[0].id = TypV_IM_Display_Rows[0].id > 0 ? TypV_IM_Display_Rows[0].id : 1;
    Build();
    EXPECT_TRUE(Has_Index("2"));
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT))
        EXPECT_NE(f->number, &TypV_IM_Display_Rows[0].p_2);
    // Every listed row has its radio, its number fields inactive.
    int listed = 0;
    for (int i = 0; i < c.row_count; ++i) listed += TypV_IM_Display_Rows[i].id > 0;
    EXPECT_EQ(static_cast<int>(Items(VIEW_ITEM_RADIO_BUTTON).size()), listed + 2 + 2 + 2);
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT)) EXPECT_TRUE(View_Item_Inactive(f));
}

// The largest utilisation: 1.0 is "≤ 1  ok" in green; 1.0005, an excess however little, is the red
// "1.001  > 1  nicht ok !!" as its figure in the list; 1.002 is the red
// "> 1  nicht ok !!", above 999.9 "XXXXXX"; without a fresh computation nothing; with resistances only the button.
TEST_F(Connection_Page, MaximumUtilisationAndResistanceButton)
{
    Open_Plain_Area();
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    r.loads_given = 1;
    const struct {
        double u;
        const char* text;
        int red, green, blue;
    } cases[] = {{1.0, "1.000  ≤ 1  ok", 0, 128, 0}, {1.0005, "1.001  > 1  nicht ok !!", 255, 0, 0},
                 {1.002, "1.002  > 1  nicht ok !!", 255, 0, 0},
                 {0.62, "0.620  < 1  ok", 0, 128, 0}, {1000.0, "XXXXXX", 130, 130, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        r.max_utilisation = c.u;
        Build();
        ASSERT_NE(Text(c.text), nullptr);
        EXPECT_EQ(Text(c.text)->colour, Nearest_Color_Index(c.red, c.green, c.blue));
        EXPECT_NE(Text("Maximale Ausnutzung"), nullptr);
        EXPECT_EQ(Text("Tragfähigkeiten anzeigen"), nullptr);
    }
    TypV_IM_Page_Fresh = 0;
    Build();
    EXPECT_EQ(Text("Maximale Ausnutzung"), nullptr);
    EXPECT_EQ(Text("Tragfähigkeiten anzeigen"), nullptr);
    r.loads_given = 0;
    Build();
    EXPECT_NE(Text("Tragfähigkeiten anzeigen"), nullptr);
    EXPECT_NE(Text("der gewählten Konfiguration"), nullptr);
}

// The overhang list: four black entries of 19 characters; the choice lists carry the colours of
// the search's lists (IPE blue, the HE series green; 270 blue, 280 green, 300 black).
TEST_F(Connection_Page, ListsAndColours)
{
    Open_Plain_Area();
    Load_Sample(1);
    Build();
    const char* texts[4] = {"ohne Überstand     ", "einseit. Überstand ", "beidseit. Überstand", "Gesamtangebot      "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(TypV_IM_Overhang_List[i].text, texts[i]);
        EXPECT_EQ(TypV_IM_Overhang_List[i].colour, Nearest_Color_Index(0, 0, 0));
    }
    const int blue = Nearest_Color_Index(4, 2, 252), green = Nearest_Color_Index(0, 128, 0),
              black = Nearest_Color_Index(0, 0, 0);
    EXPECT_EQ(Get_TypV_IM_Series_Choices()[0].colour, blue);
    for (int s = 1; s < TYPV_IM_SERIES; ++s) EXPECT_EQ(Get_TypV_IM_Series_Choices()[s].colour, green);
    EXPECT_STREQ(Get_TypV_IM_Height_Choices()[10].text, " 270");
    EXPECT_EQ(Get_TypV_IM_Height_Choices()[10].colour, blue);
    EXPECT_EQ(Get_TypV_IM_Height_Choices()[11].colour, green);
    EXPECT_EQ(Get_TypV_IM_Height_Choices()[12].colour, black);
    EXPECT_STREQ(Get_TypV_IM_Bolt_Choices()[0].text, "M 12");
    // The arrangement choice shows the picture of the available kinds, one entry per kind offered.
    const std::vector<const View_Area_Item_Record*> pictures = Items(VIEW_ITEM_PICTURE_CHOICE);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(std::string(pictures[0]->text),
              "ANSCHLUSSTYP_list_" + std::to_string(TypV_IM_Choice_State.picture_number) + ".bmp");
    EXPECT_EQ(pictures[0]->aux, TypV_IM_Choice_State.kinds_offered);
}

// Clicks reach the bound ints: the radio "Trägerstoß" the connection radio at once; the work
// button the search request, and the export and resistance buttons their requests, at the next
// build; the radio of the first listed row the selected row.
TEST_F(Connection_Page, ClicksReachTheBoundInts)
{
    Load_Sample(1);
    TypV_IM_Input.loads_given = 0;
    TypV_IM_Page_Fresh = 0;
    Open_Plain_Area();
    Build();
    const View_Area_Item_Record* splice = Labelled(VIEW_ITEM_RADIO_BUTTON, "Trägerstoß");
    const View_Area_Item_Record* search = Text("effiziente Verbindung suchen");
    const View_Area_Item_Record* exporting = Text("Daten nach V6-RO3VU exportieren");
    const View_Area_Item_Record* popup = Text("Tragfähigkeiten anzeigen");
    ASSERT_TRUE(splice && search && exporting && popup);
    const View_Area_Item_Record* row_radio = nullptr;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_RADIO_BUTTON))
        if (i->state == &TypV_IM_Choice_State.selected_row && i->extra == 0) row_radio = i;
    ASSERT_NE(row_radio, nullptr);
    const struct {
        int x, y;
        int* bound;
        int expected;
        bool at_next_build;
    } clicks[] = {
        {splice->x1 - 15, splice->y1 - 4, &TypV_IM_Radios.connection, 0, false},
        {search->x1 - 13, search->y1 - 2, &TypV_IM_Choice_State.search_requested, 1, true},
        {exporting->x1 - 13, exporting->y1 - 2, &TypV_IM_Requests.export_request, 1, true},
        {popup->x1 - 13, popup->y1 - 2, &TypV_IM_Requests.resistance_popup, 1, true},
        {row_radio->x1 - 15, row_radio->y1 - 4, &TypV_IM_Choice_State.selected_row, 0, false},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.expected);
        TypV_IM_Radios.connection = 1;
        TypV_IM_Choice_State.selected_row = 0;
        // Each bound int starts away from the value its click gives.
        *c.bound = c.expected == 0 ? 1 : 0;
        Open_Page_Sheet(Click(c.x, c.y));
        Build();
        EXPECT_EQ(Show_Page(), PAGE_RESULT);
        Handle_View_Area_Event(area);
        if (c.at_next_build) {
            EXPECT_EQ(*c.bound, 0);
            Build();
        }
        EXPECT_EQ(*c.bound, c.expected);
    }
}

// Sample 4 at its column with row 10598 of its table (S355 / 8.8: HEA240, M20, code 20, four and
// two bolts a row) or with its row 10062 named with code 21 (code 1 in the catalogue): the connection
// page and the resistance page, whose arrangement choices offer a beam-to-column joint the kind "O"
// alone, show the row's kind 2 as it is; after building them the choice, synchronised without an
// entry picked, keeps the record's row.
TEST_F(Connection_Page, BuildingThePagesKeepsARowTheChoiceDoesNotOffer)
{
    for (const int code : {20, 21}) {
        SCOPED_TRACE(code);
        Load_Sample(4);
        ASSERT_EQ(Read_TypV_IM_Catalogue(), 0);  // the whole table, as the sheet reads it
        TypV_IM_Record& r = TypV_IM_Input;
        if (code == 20) {
            r.row.id = 10598;
            ASSERT_EQ(Load_TypV_IM_Row(&r.row, r.grade_index, r.bolt_class_index), 0);
        } else {
            r.row.code = code;
        }
        const TypV_IM_Row_Record held = r.row;
        Show_TypV_IM_Choice(&r);
        Open_Plain_Area();
        for (const bool connection_page : {true, false}) {
            Clear_View_Area(area);
            if (connection_page) Draw_TypV_IM_Connection_Page(area, 0, 0, 1279);
            else Draw_TypV_IM_Resistance_Page(area, 0, 0, 1279);
            const auto pictures = Items(VIEW_ITEM_PICTURE_CHOICE);
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(*pictures[0]->state, 2);
            EXPECT_EQ(pictures[0]->aux, 1);
        }
        Sync_TypV_IM_Choice(&r);
        EXPECT_EQ(r.row.id, held.id);
        EXPECT_EQ(r.row.code, code);
        EXPECT_DOUBLE_EQ(r.row.h_p, held.h_p);
        EXPECT_DOUBLE_EQ(r.row.w, held.w);
        EXPECT_DOUBLE_EQ(r.row.p_2, held.p_2);
    }
}

// The overhang choice opens its list; the third entry sets the filter to 2.
TEST_F(Connection_Page, OverhangChoice)
{
    Load_Sample(1);
    Open_Plain_Area();
    Build();
    const View_Area_Item_Record* choice = nullptr;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT_CHOICE))
        if (i->state == &TypV_IM_Input.overhang_filter) choice = i;
    ASSERT_NE(choice, nullptr);
    TypV_IM_Input.overhang_filter = 0;
    // The list opens under the field, its entries 13 px apart from 6 px below the field's line:
    // the third entry's middle lies 6 + 2 * 13 + 6 px below it.
    Open_Page_Sheet(Click(choice->x1 + 20, choice->y1 - 4) + "screenshot overhang_list\n" +
                    Click(choice->x1 + 20, choice->y1 + 38) + "move 700 700\n");
    Build();
    EXPECT_EQ(Show_Page(), PAGE_RESULT);
    Handle_View_Area_Event(area);
    EXPECT_EQ(TypV_IM_Input.overhang_filter, 2);
}

// The page of the sample positions (looked at by a person: groups, panels, the catalogue table
// with its choices and arrangement picture, umlauts, nothing overlapping or cut).
TEST_F(Connection_Page, SamplePositions)
{
    for (int n : {1, 2, 3, 4}) {
        SCOPED_TRACE(n);
        Load_Sample(n);
        Expect_Page_Golden("connection_page_" + std::to_string(n),
                           [&] { Draw_TypV_IM_Connection_Page(area, 0, 0, 1279); });
    }
}
