// The sheet computes what it shows: one verdict for one utilisation on every page and in the list
// (with the tolerance of the final result named where it carries a value above 1), what limits
// each resistance on the resistance page as the list names it, a nominal height the series lacks
// told when it is changed, the stiffness unit clear of the column rule, and the help telling what
// the pages show.
#include "typv_page_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/typv_page_connection.h"
#include "app/typv_page_resistance.h"
#include "app/typv_page_results.h"
#include "base/text_time.h"
#include "gui/help_view.h"
#include "text/cp850.h"

namespace {

class Sheet_Computes : public TypV_Page_Test {
protected:
    // The first text item that begins with prefix; null when none.
    const View_Area_Item_Record* Text_Starting(const std::string& prefix) const
    {
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT))
            if (i->text && std::string(i->text).rfind(prefix, 0) == 0) return i;
        return nullptr;
    }
    // The position's list as the sheet writes it, in UTF-8.
    static std::string Written_List()
    {
        EXPECT_EQ(Write_TypV_IM_List(), 0);
        char name[600];
        Make_Component_File_Name(name, TypV_IM_Start.list_suffix, sizeof name);
        std::ifstream in(name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return Convert_CP850_To_UTF8(bytes.str());
    }
};

const int Green = 0, Red = 1;
int Colour_Of(int which) { return which == Green ? Nearest_Color_Index(0, 128, 0) : Nearest_Color_Index(255, 0, 0); }

}  // namespace

// One utilisation, one verdict: the largest utilisation of sample 4 is 1.084 (its combination 5,
// whose column stiffeners of S235 do not carry it). Without a tolerance, or with 5 % (1.084 >
// 1.05), it is "nicht ok" on the resistance page (U_max and the combination's line), on the
// results page (U_max and "Tragfähigkeit nicht gewährleistet") and in the list; with 10 % (1.084
// <= 1.10) it is carried everywhere, in green, the tolerance named: "ok (10% Toleranz)" on the
// pages and under the results page's total line, "(10% Toleranz)" beside "Nachweis erbracht" and
// beside the final result's largest utilisation in the list.
TEST_F(Sheet_Computes, OneVerdictForOneUtilisationOnEveryPageAndInTheList)
{
    Open_Plain_Area();
    Load_Sample(4);
    TypV_IM_Record& r = TypV_IM_Input;
    ASSERT_NEAR(r.max_utilisation, 1.084, 0.0005);
    ASSERT_GE(r.result_count, 5);
    ASSERT_NEAR(r.results[4].v[22], r.max_utilisation, 1e-9);
    const struct {
        double tolerance;
        bool carried;
        const char *page_verdict, *line_verdict;
    } cases[] = {{0.0, false, "1.084  > 1  nicht ok !!", "nicht ok"},
                 {5.0, false, "1.084  > 1  nicht ok !!", "nicht ok"},
                 {10.0, true, "1.084  > 1  ok (10% Toleranz)", "ok (10% Toleranz)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        r.print_control.tolerance = c.tolerance;
        const int colour = Colour_Of(c.carried ? Green : Red);
        Clear_View_Area(area);
        Draw_TypV_IM_Resistance_Page(area, 0, 0, 1279);
        const View_Area_Item_Record* u_max = Text_Starting("1.084");
        ASSERT_NE(u_max, nullptr);
        EXPECT_STREQ(u_max->text, c.page_verdict);
        EXPECT_EQ(u_max->colour, colour);
        const View_Area_Item_Record* line = Text(c.line_verdict);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->colour, colour);
        // Combination 5's utilisation itself, in the verdict's colour.
        for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT))
            if (f->number == &Get_TypV_IM_Resistance_Values(RESISTANCE_U)[4]) {
                EXPECT_EQ(f->colour, colour);
            }
        Draw_TypV_IM_Results_Page(area);
        u_max = Text_Starting("1.084");
        ASSERT_NE(u_max, nullptr);
        EXPECT_STREQ(u_max->text, c.page_verdict);
        EXPECT_EQ(u_max->colour, colour);
        EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!") == nullptr, c.carried);
        // Under the total line, whose bar shows 108 % in red: the proof holds with the tolerance.
        const View_Area_Item_Record* held = Text("Nachweis erbracht mit 10 % Toleranz im Endergebnis (s. Druckliste)");
        EXPECT_EQ(held != nullptr, c.carried);
        if (held) {
            EXPECT_EQ(held->colour, Colour_Of(Green));
        }
        const std::string list = Written_List();
        EXPECT_EQ(list.find("  (10% Toleranz)\n") != std::string::npos, c.carried);
        EXPECT_EQ(list.find("Tragfähigkeit nicht gewährleistet !!") == std::string::npos, c.carried);
        // The final result's largest utilisation says the same as its verdict under it.
        const size_t max_u = list.find("max U = 1.084");
        ASSERT_NE(max_u, std::string::npos);
        const std::string max_line = list.substr(max_u, list.find('\n', max_u) - max_u);
        EXPECT_EQ(max_line.find("nicht ok") == std::string::npos, c.carried) << max_line;
        EXPECT_EQ(max_line.find("(10% Toleranz)") != std::string::npos, c.carried) << max_line;
    }
}

// The first sample with its first combination scaled across the limit (the factors of the whole
// program's sweep in test_sample_tolerance.cpp): the results page's U_max shows the figure that the
// list's final result prints, with its sign and its verdict. 1.1755 gives U in [1.0005, 1.001),
// an excess however little: "1.001  > 1  nicht ok !!" (once "1.000  ≤ 1  ok", counted as 1), as
// 1.1760 gives U in [1.001, 1.0015): "1.001  > 1  nicht ok !!" and the failure under the total;
// with 1 %, 1.1864 gives U in (1.010, 1.0105), printed 1.010 and carried by the tolerance as its
// figure is (once "nicht ok" in the list), named under the total as well.
TEST_F(Sheet_Computes, ResultsPageShowsTheFigureAndTheVerdictOfTheList)
{
    Open_Plain_Area();
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    ASSERT_EQ(r.loads.kind, LOAD_KIND_PLANE);
    double first[12];
    std::copy(std::begin(r.loads.plane_cases[0].values), std::end(r.loads.plane_cases[0].values), first);
    const struct {
        double factor, tolerance;
        const char *page, *list;
        bool carried;
    } cases[] = {{1.1755, 0.0, "1.001  > 1  nicht ok !!", "max U = 1.001  >  1  ", false},
                 {1.1760, 0.0, "1.001  > 1  nicht ok !!", "max U = 1.001  >  1  ", false},
                 {1.1864, 1.0, "1.010  > 1  ok (1% Toleranz)", "max U = 1.010  >  1  ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " with " << c.tolerance << " %");
        for (int i = 0; i < 12; ++i) r.loads.plane_cases[0].values[i] = first[i] * c.factor;
        r.print_control.tolerance = c.tolerance;
        Calc_TypV_IM_Connection(&r, nullptr);
        Clear_View_Area(area);
        Draw_TypV_IM_Results_Page(area);
        const View_Area_Item_Record* heading = Text(c.page);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->colour, Colour_Of(c.carried ? Green : Red));
        EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!") == nullptr, c.carried);
        EXPECT_EQ(Text("Nachweis erbracht mit 1 % Toleranz im Endergebnis (s. Druckliste)") != nullptr,
                  c.carried && c.tolerance > 0.0);
        const std::string list = Written_List();
        const size_t max_u = list.find(c.list);
        ASSERT_NE(max_u, std::string::npos) << list;
        const std::string line = list.substr(max_u, list.find('\n', max_u) - max_u);
        EXPECT_EQ(line.find("nicht ok !!") == std::string::npos, c.carried) << line;
        EXPECT_EQ(line.find("(1% Toleranz)") != std::string::npos, c.carried && c.tolerance > 0.0) << line;
    }
}

// The resistance table's verdict of a combination is that of the final result: 1.006 without a
// tolerance is red "nicht ok" (not the green "ok" of a fixed 1.01), 1.006 with 1 % and 1.02 with
// 3 % are green and name the tolerance, 1.0 is "ok" without one, 1.02 with 1 % is "nicht ok".
// 1.0005 is an excess however little (the list prints "U = 1.001  >  1  nicht ok !!" for it): red
// "nicht ok"; within a millionth of 1 (1 + 5e-7) it is 1: "ok" in green without a tolerance.
TEST_F(Sheet_Computes, CombinationVerdictOfTheResistanceTable)
{
    Open_Plain_Area();
    const struct {
        double u, tolerance;
        const char* verdict;
        int colour;
    } cases[] = {{1.006, 0.0, "nicht ok", Red}, {1.006, 1.0, "ok (1% Toleranz)", Green},
                 {1.02, 3.0, "ok (3% Toleranz)", Green}, {1.0, 0.0, "ok", Green}, {1.02, 1.0, "nicht ok", Red},
                 {1.02, 2.5, "ok (2.5% Toleranz)", Green}, {1.0005, 0.0, "nicht ok", Red},
                 {1.0 + 5e-7, 0.0, "ok", Green}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " " << c.tolerance);
        Set_Results(1, 0.0);
        TypV_IM_Input.results[0].v[22] = c.u;
        TypV_IM_Input.results[0].v[23] = 1.0e9;
        TypV_IM_Input.print_control.tolerance = c.tolerance;
        Clear_View_Area(area);
        Clear_Item_Active_Flags();
        int y = 20;
        Draw_TypV_IM_Resistance_Table(&TypV_IM_Input, area, 20, &y, 22, 1);
        const View_Area_Item_Record* verdict = Text(c.verdict);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->colour, Colour_Of(c.colour));
    }
}

// Under the results page's total line one verdict, that of the final result: the values of the
// edge case of a U_max of 1.02, carried with 3 % (1.02 <= 1.03) and so stated in green with its
// tolerance, not with 1 % (1.02 > 1.01: red); 1.0 needs no tolerance and states none; 1.05 with
// 5 % is carried at its limit.
TEST_F(Sheet_Computes, TotalLineStatesTheToleranceThatCarriesIt)
{
    Open_Plain_Area();
    const char* const failed = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!";
    const struct {
        double u, tolerance;
        const char* verdict;  // null: none under the total line
        int colour;
    } cases[] = {{1.02, 3.0, "Nachweis erbracht mit 3 % Toleranz im Endergebnis (s. Druckliste)", Green},
                 {1.02, 1.0, failed, Red},
                 {1.0, 5.0, nullptr, Green},
                 {1.05, 5.0, "Nachweis erbracht mit 5 % Toleranz im Endergebnis (s. Druckliste)", Green},
                 {1.02, 0.0, failed, Red},
                 {1.0005, 0.0, failed, Red},           // an excess however little fails, as in the list
                 {1.0 + 5e-7, 0.0, nullptr, Green}};   // within a millionth: 1, carried, no tolerance
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " " << c.tolerance);
        Set_Results(1, 0.0);
        TypV_IM_Record& r = TypV_IM_Input;
        for (int index : {0, 2, 4, 21, 22}) r.results[0].v[index] = c.u;
        r.max_utilisation = c.u;
        r.error_flag = 0;
        r.print_control.tolerance = c.tolerance;
        Clear_View_Area(area);
        Draw_TypV_IM_Results_Page(area);
        int verdicts = 0;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) {
            const std::string t = i->text ? i->text : "";
            if (t == failed || t.rfind("Nachweis erbracht", 0) == 0) ++verdicts;
        }
        EXPECT_EQ(verdicts, c.verdict ? 1 : 0);
        if (!c.verdict) continue;
        const View_Area_Item_Record* verdict = Text(c.verdict);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->colour, Colour_Of(c.colour));
    }
}

// Resistances only (sample 1 with "keine Schnittgrößen"): under the row of the chosen connection
// the page names what limits each of M_j1,Rd, M_j2,Rd, N_jt,Rd, N_jc,Rd and V_j,Rd, in the words of
// the list's final result, with the component method's value beside it. V_j,Rd is the largest
// shear force alone that every check carries; the list names the check that limits it and the
// bolts' value of the component method (the rows without tension, unit case 1): the page names the
// same.
TEST_F(Sheet_Computes, ResistancePageNamesWhatLimitsEachResistance)
{
    Open_Plain_Area();
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    r.loads.kind = LOAD_KIND_NONE;
    Calc_TypV_IM_Connection(&r, nullptr);
    ASSERT_EQ(r.loads_given, 0);
    Draw_TypV_IM_Resistance_Page(area, 0, 0, 1279);
    std::vector<std::string> notes;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) {
        const std::string t = i->text ? i->text : "";
        if (t.rfind("begrenzt durch: ", 0) == 0 || t.rfind("Grund: ", 0) == 0) notes.push_back(t);
    }
    ASSERT_EQ(notes.size(), 5u);
    const std::string list = Written_List();
    const size_t shear = list.find("Querkrafttragfähigkeit:");
    ASSERT_NE(shear, std::string::npos) << list;
    const size_t limit = list.find("begrenzt durch ", shear);
    ASSERT_NE(limit, std::string::npos);
    // The list's words of the check after its symbol ("U<pl>: ..."), and its component value.
    const std::string limit_line = list.substr(limit, list.find('\n', limit) - limit);
    const std::string words = limit_line.substr(limit_line.find(": ") + 2);
    const std::string shear_line = list.substr(shear, list.find('\n', shear) - shear);
    const std::string component = shear_line.substr(shear_line.find("Komponentenmethode"));
    EXPECT_EQ(notes[4], "begrenzt durch: " + words + ";  " + component);
    char stated[32];
    std::snprintf(stated, sizeof stated, "= %.1lf kN", r.V_j_Rd);
    EXPECT_NE(shear_line.find(stated), std::string::npos) << shear_line;
}

// The popup keeps its compact table: the limits stand on the page only.
TEST_F(Sheet_Computes, PopupShowsTheTableAlone)
{
    Open_Plain_Area();
    Load_Sample(1);
    TypV_IM_Input.loads.kind = LOAD_KIND_NONE;
    Calc_TypV_IM_Connection(&TypV_IM_Input, nullptr);
    int y = 20;
    Draw_TypV_IM_Resistance_Table(&TypV_IM_Input, area, 20, &y, 22, 1);
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT))
        EXPECT_EQ(std::string(i->text).find("begrenzt durch"), std::string::npos) << i->text;
}

// A nominal height that the chosen series does not roll is set to the nearest one it does, and the
// engineer is told so (IPE ends at 600, has 270 for 280; HEM starts at 140); a height the series
// has is taken without a word.
TEST_F(Sheet_Computes, HeightTheSeriesLacksIsToldWhenItIsSet)
{
    Load_Sample(1);
    std::vector<std::string> told;
    static std::vector<std::string>* sink = nullptr;
    sink = &told;
    void (*const kept)(const char*) = TypV_IM_Choice_Tell;
    TypV_IM_Choice_Tell = [](const char* text) { sink->push_back(text); };
    const struct {
        int series, height;
        const char *profile, *message;
    } cases[] = {{0, 900, "IPE600", "Die Profilreihe IPE hat keine Nennhöhe 900.\nDie Nennhöhe wurde auf 600 gesetzt."},
                 {0, 280, "IPE270", "Die Profilreihe IPE hat keine Nennhöhe 280.\nDie Nennhöhe wurde auf 270 gesetzt."},
                 {4, 100, "HEM140", "Die Profilreihe HEM hat keine Nennhöhe 100.\nDie Nennhöhe wurde auf 140 gesetzt."},
                 {0, 300, "IPE300", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        told.clear();
        TypV_IM_Choice_State.series = c.series;
        for (int i = 0; i < TYPV_IM_HEIGHTS; ++i)
            if (TypV_IM_Nominal_Heights[i] == c.height) TypV_IM_Choice_State.height_index = i;
        Find_TypV_IM_Efficient_Row(&TypV_IM_Input);
        EXPECT_STREQ(TypV_IM_Input.row.profile, c.profile);
        if (c.message) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], c.message);
        } else {
            EXPECT_TRUE(told.empty());
        }
    }
    TypV_IM_Choice_Tell = kept;
}

// The stiffness's unit keeps 4 px clear of the column rule at 607 after it, in the combination
// lines (normal font) and in the total line (bold), and its value stays 5 px left of it.
TEST_F(Sheet_Computes, StiffnessUnitKeepsClearOfTheColumnRule)
{
    Open_Plain_Area();
    Load_Sample(1);
    Draw_TypV_IM_Results_Page(area);
    int units = 0;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) {
        if (std::string(i->text) != "kNm/rad") continue;
        ++units;
        EXPECT_LE(i->x1 + Get_Text_Pixel_Width_In_Font("kNm/rad", i->font), 607 - 4) << i->font;
    }
    EXPECT_EQ(units, 4);  // three combinations and the total
}

// The help says what the pages show: the resistance page's stiffness S_j,Rd (the list's S_j) and
// what limits each resistance; the print settings' buttons both keeping every change, the detailed
// combination's number included, the range of that number, and the verdict with a tolerance.
TEST(Sheet_Computes_Help, TellsWhatThePagesShow)
{
    std::ifstream in(PROJECT_DATA_DIR "/private/ZADA_168.HLP", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<Help_Topic> topics = Parse_Help_File(text.str());
    const auto topic_text = [&](const char* name) {
        const Help_Topic* t = Find_Help_Topic(topics, name);
        std::string all;
        if (t)
            for (const std::string& p : t->paragraphs) all += p + "\n";
        return all;
    };
    const std::string resistances = topic_text("zo318_register2"), print = topic_text("ec301_ausdruck");
    for (const char* said : {"Sj,Rd [MNm/rad]", "in der Druckliste Sj", "„begrenzt durch: …“", "Komponentenmethode"})
        EXPECT_NE(resistances.find(said), std::string::npos) << said;
    for (const char* said : {"behalten alle Änderungen, auch die Nummer der detailliert ausgegebenen Lastkombination",
                             "die Nummern 1 bis zur Zahl der Lastkombinationen", "F1 öffnet diese Hilfe auch während"})
        EXPECT_NE(print.find(said), std::string::npos) << said;
    const std::string results = topic_text("zo318_register5");
    EXPECT_NE(results.find("„> 1 ok (1% Toleranz)“"), std::string::npos);
    EXPECT_NE(results.find("„Nachweis erbracht mit 1 % Toleranz im Endergebnis (s. Druckliste)“"), std::string::npos);
}

// A combination asked for in detail that the list does not have is said in the list, not left out
// without a word: the position's list is that of the position a refresh run computes, which the
// input check refuses with the detail's coding (the list names it where its results would stand);
// one it has is listed in detail.
TEST_F(Sheet_Computes, DetailedCombinationTheListLacksIsSaid)
{
    Load_Sample(1);
    Print_Control_Record& pc = TypV_IM_Input.print_control;
    pc.result_mode = 3;
    pc.detail = -99;
    std::string list = Written_List();
    EXPECT_NE(list.find("Die Position kann so nicht berechnet werden:"), std::string::npos);
    EXPECT_NE(list.find("Ausdrucksteuerung: detaillierte Lastkombination = -99 (zulässig: 1 = die maßgebende, 0 = "
                        "keine, -1 bis -3 = Lastkombination 1 bis 3)"),
              std::string::npos);
    EXPECT_EQ(list.find("max U ="), std::string::npos);
    pc.detail = -3;
    list = Written_List();
    EXPECT_EQ(list.find("der detaillierten Ausgabe gibt es nicht"), std::string::npos);
    EXPECT_NE(list.find(". Lk 3╬r\n"), std::string::npos);  // its numbered heading
}
