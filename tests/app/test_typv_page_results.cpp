// The results page and its utilisation bar: the bar's green length and colours, the red bar of a
// missing or exceeded value, the combination lines with their breakdown, the preview button, the
// verdict line with the print control's tolerance, and the page of a sample position as seen.
#include "typv_page_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/typv_page_common.h"
#include "app/typv_page_results.h"
#include "base/text_time.h"

namespace {

class Results_Page : public TypV_Page_Test {
protected:
    // n combinations whose result values are all undetermined but for the slots set.
    static void Set_Results(int n) { TypV_Page_Test::Set_Results(n, -1.0); }
    // A combination whose sections, joint and plate splice give u (all five known).
    void Set_Combination(int k, double u, double S_j = 0.0, double phi = 0.0)
    {
        double* v = TypV_IM_Input.results[k].v;
        v[0] = v[2] = v[4] = v[21] = 0.0;
        v[22] = u;
        v[23] = S_j;
        v[24] = phi;
    }
    // The green rows of the bar whose bottom is at y: their right ends (one per row).
    std::vector<int> Green_Rows(int x, int y) const
    {
        std::vector<int> ends;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_LINE))
            if (i->x1 == x && i->y1 == i->y2 && i->y1 >= y - 9 && i->y1 <= y) ends.push_back(i->x2);
        return ends;
    }
    bool Has_Red_Bar(int x, int y) const
    {
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_FILLED_RECT))
            if (i->x1 == x && i->y1 == y - 8 && i->x2 == x + 100 && i->y2 == y - 1) return true;
        return false;
    }
    // A line of the table: its label (a combination's at 60, a check's at 70, a c/t line's at 90),
    // the percentage beside it and whether its bar is red.
    struct Page_Line {
        std::string label, percent;
        bool red;
    };
    std::vector<Page_Line> Page_Lines() const
    {
        std::vector<Page_Line> lines;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) {
            if (i->x1 != 60 && i->x1 != 70 && i->x1 != 90) continue;
            Page_Line line{i->text, "", Has_Red_Bar(340, i->y1)};
            for (const View_Area_Item_Record* p : Items(VIEW_ITEM_TEXT))
                if (p != i && p->y1 == i->y1 && p->text && *p->text && std::string(p->text).back() == '%')
                    line.percent = p->text;
            lines.push_back(line);
        }
        return lines;
    }
    // The lines under combination k (from 1), up to the next combination or the total.
    std::vector<Page_Line> Checks_Of(int k) const
    {
        std::vector<Page_Line> checks;
        bool in = false;
        for (const Page_Line& line : Page_Lines()) {
            if (line.label.rfind("Lastkombination ", 0) == 0 || line.label == "Gesamt") {
                in = line.label == "Lastkombination " + std::to_string(k);
                continue;
            }
            if (in) checks.push_back(line);
        }
        return checks;
    }
    const Page_Line* Line_Of(const std::vector<Page_Line>& lines, const std::string& label) const
    {
        for (const Page_Line& line : lines)
            if (line.label == label) return &line;
        return nullptr;
    }
    // A line found in a temporary list would point into freed memory once the statement ends.
    const Page_Line* Line_Of(std::vector<Page_Line>&& lines, const std::string& label) const = delete;
};

} // namespace

// f = Round_To_Int_Bias(100 u) = trunc(100 u + 5/9): u = 0 gives 0 (a line of one pixel),
// 0.5 gives trunc(50.56) = 50, 0.996 gives trunc(100.16) = 100, 1.0 gives trunc(100.56) = 100;
// below 0 or above 1 the bar is red with "xxxxxxxxxxxx" and has no green rows; 1 + 5e-7 counts as 1
// (within a millionth, as in the list) and is the full bar; 1.0001, an excess however little
// (figure 1.001), and 1.002 are red.
TEST_F(Results_Page, UtilisationBarWidthsAndColours)
{
    Open_Plain_Area();
    const struct {
        double u;
        int f;  // -1: red
    } cases[] = {{0.0, 0}, {0.5, 50}, {0.996, 100}, {1.0, 100}, {1.0 + 5e-7, 100}, {1.0001, -1}, {1.002, -1}, {1.5, -1}, {-1.0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        Clear_View_Area(area);
        Draw_Utilisation_Bar(area, 340, 70, c.u);
        const std::vector<int> rows = Green_Rows(340, 70);
        if (c.f < 0) {
            EXPECT_TRUE(Has_Red_Bar(340, 70));
            EXPECT_NE(Text("xxxxxxxxxxxx"), nullptr);
            EXPECT_TRUE(rows.empty());
        } else {
            EXPECT_FALSE(Has_Red_Bar(340, 70));
            ASSERT_EQ(rows.size(), 10u);
            for (int end : rows) EXPECT_EQ(end, 340 + c.f);
        }
    }
    // The ten greens from top to bottom.
    Clear_View_Area(area);
    Draw_Utilisation_Bar(area, 340, 70, 0.5);
    const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    int row = 0;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_LINE))
        if (i->x1 == 340 && i->y1 == i->y2 && i->y1 == 61 + row && row < 10) {
            EXPECT_EQ(i->colour, Nearest_Color_Index(0, greens[row], 0));
            ++row;
        }
    EXPECT_EQ(row, 10);
}

// A utilisation above 1 that the tolerance of the final result carries (1.006 with 1 %, 1.02 with
// 3 %: at most 1 + tolerance/100) is the full green bar of 100 px with "Toleranz", not the red bar
// with "xxxxxxxxxxxx" of a failure or a missing result; beyond it (1.02 with 1 %) the bar is red.
TEST_F(Results_Page, ToleranceCarriesTheBarGreen)
{
    Open_Plain_Area();
    const struct {
        double u, tolerance;
        bool carried;
    } cases[] = {{1.006, 1.0, true}, {1.02, 3.0, true}, {1.02, 1.0, false}, {1.006, 0.0, false}, {-1.0, 10.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " with " << c.tolerance << " %");
        Clear_View_Area(area);
        Draw_Utilisation_Bar(area, 340, 70, c.u, c.tolerance);
        EXPECT_EQ(Has_Red_Bar(340, 70), !c.carried);
        EXPECT_EQ(Text("xxxxxxxxxxxx") == nullptr, c.carried);
        EXPECT_EQ(Text("Toleranz") != nullptr, c.carried);
        const std::vector<int> rows = Green_Rows(340, 70);
        EXPECT_EQ(rows.size(), c.carried ? 10u : 0u);
        for (int end : rows) EXPECT_EQ(end, 440);
    }
}

// A U of 1.0004 fails, as the list's "U = 1.0004 (als kleinste Zahl über 1: 1.001)  >  1  nicht ok
// !!" does: without a tolerance its bar is the red one, and the heading says the figure 1.001 in
// red; within a millionth of 1 (1 + 5e-7) the bar is the full green one and the heading "1.000  ≤ 1
// ok" in green.
TEST_F(Results_Page, JustAboveOneCountsAsOneAsInTheList)
{
    Open_Plain_Area();
    const struct {
        double u;
        bool carried;
        const char* heading;
    } cases[] = {{1.0004, false, "1.001  > 1  nicht ok !!"}, {1.0 + 5e-7, true, "1.000  ≤ 1  ok"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        Clear_View_Area(area);
        Draw_Utilisation_Bar(area, 340, 70, c.u, 0.0);
        EXPECT_EQ(Has_Red_Bar(340, 70), !c.carried);
        EXPECT_EQ(Text("Toleranz"), nullptr);
        EXPECT_EQ(Green_Rows(340, 70).size(), c.carried ? 10u : 0u);
        Set_Results(1);
        Set_Combination(0, c.u, 25.4e9, 0.004);
        TypV_IM_Input.max_utilisation = c.u;
        TypV_IM_Input.print_control.tolerance = 0.0;
        Clear_View_Area(area);
        Draw_TypV_IM_Results_Page(area);
        const View_Area_Item_Record* heading = Text(c.heading);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->colour, c.carried ? Nearest_Color_Index(0, 128, 0) : Nearest_Color_Index(255, 0, 0));
        EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!") == nullptr, c.carried);
    }
}

// The page of a combination with U = 1.006 and 1 % tolerance: the heading says "ok (1% Toleranz)"
// in green, and the bars of the combination, of its check and of the total look the same: green
// with "Toleranz", none red.
TEST_F(Results_Page, OneUtilisationOneLookWithTheTolerance)
{
    Open_Plain_Area();
    Set_Results(1);
    Set_Combination(0, 1.006, 25.4e9, 0.004);
    TypV_IM_Input.results[0].v[11] = 1.006;
    TypV_IM_Input.max_utilisation = 1.006;
    TypV_IM_Input.min_stiffness = 25.4e9;
    TypV_IM_Input.rotation = 0.004;
    TypV_IM_Input.print_control.tolerance = 1.0;
    Draw_TypV_IM_Results_Page(area);
    const View_Area_Item_Record* heading = Text("1.006  > 1  ok (1% Toleranz)");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->colour, Nearest_Color_Index(0, 128, 0));
    EXPECT_EQ(Count_Texts("Toleranz"), 3);   // the combination, "Biegung" and the total
    EXPECT_EQ(Text("xxxxxxxxxxxx"), nullptr);
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_FILLED_RECT))
        EXPECT_NE(i->colour, Nearest_Color_Index(255, 0, 0)) << i->y1;
}

// The combination's utilisation is the largest of slots 0, 2, 4, 22 and 21 when all five are
// known (above -0.1), else -1.
TEST_F(Results_Page, CombinationUtilisation)
{
    double v[TYPV_IM_RESULT_VALUES];
    for (double& x : v) x = 0.1;
    v[22] = 0.7;
    v[21] = 0.8;
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Combination_Utilisation(v), 0.8);
    v[4] = -0.1;
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Combination_Utilisation(v), -1.0);
    v[4] = -0.09;
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Combination_Utilisation(v), 0.8);
}

// Two combinations: the first undetermined (red bar, no percentage, the button "Fehler, Lk
// anzeigen" as the first such line), the second with u = 0.62, a breakdown of bending 0.40 and
// shear/bearing as the larger of 0.30 and 0.55, S_j = 25.4e9 Nmm/rad = 25400 kNm/rad and
// 0.004 rad = 0.229°. U_max 0.62 gives "0.620  < 1  ok"; the undetermined first combination
// leaves the total without a percentage (a red bar) and with the verdict line.
TEST_F(Results_Page, LinesBreakdownAndButton)
{
    Open_Plain_Area();
    Set_Results(2);
    TypV_IM_Record& r = TypV_IM_Input;
    Set_Combination(1, 0.62, 25.4e9, 0.004);
    r.results[1].v[11] = 0.40;
    r.results[1].v[12] = 0.30;
    r.results[1].v[13] = 0.55;
    r.max_utilisation = 0.62;
    r.min_stiffness = 25.4e9;
    r.rotation = 0.004;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_NE(Text("Lastkombination 1"), nullptr);
    EXPECT_NE(Text("Lastkombination 2"), nullptr);
    EXPECT_EQ(Text("Lastkombination 1")->x2, 1);   // bold
    EXPECT_TRUE(Has_Red_Bar(340, 70));
    EXPECT_NE(Text("Fehler, Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("maßgeb. Lk anzeigen"), nullptr);
    EXPECT_EQ(TypV_IM_Requests.preview_combination, 1);
    EXPECT_EQ(Count_Texts("62%"), 1);    // the line, not the total
    EXPECT_NE(Text("40%"), nullptr);
    EXPECT_NE(Text("55%"), nullptr);     // Abscheren/Lochleibung: the larger of 12 and 13
    EXPECT_EQ(Text("30%"), nullptr);
    EXPECT_NE(Text("Abscheren/Lochleibung"), nullptr);
    EXPECT_EQ(Count_Texts("25400"), 2);  // the line and the total
    EXPECT_EQ(Count_Texts("0.229°"), 2);
    EXPECT_EQ(Text("Querschnitt Stütze"), nullptr);
    const View_Area_Item_Record* value = Text("0.620  < 1  ok");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->colour, Nearest_Color_Index(0, 128, 0));
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// A combination without a result leaves the whole without one: the total line shows no
// percentage but the red bar, and the verdict line says that the resistance is not shown, beside
// the unknown U_max (the computation leaves it at 0).
TEST_F(Results_Page, FailedCombinationLeavesTheTotalWithoutResult)
{
    Open_Plain_Area();
    Set_Results(1);
    TypV_IM_Input.max_utilisation = 0.0;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_NE(Text("XXXXXX"), nullptr);
    EXPECT_EQ(Text("0%"), nullptr);
    EXPECT_TRUE(Has_Red_Bar(340, 70));   // the line of the combination
    EXPECT_TRUE(Has_Red_Bar(340, 110));  // the total, 40 px below the last line
    EXPECT_NE(Text("Fehler, Lk anzeigen"), nullptr);
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// A combination without loads has neither a utilisation nor a stiffness: among others, its line
// says "keine Lastkombination", as the resistance page does, with no percentage, no bar and no
// preview button. The one empty case that a cleared table leaves is no combination at all: no
// line "Lastkombination 1", only the total says that there is none.
TEST_F(Results_Page, CombinationWithoutLoadsIsNone)
{
    Open_Plain_Area();
    Set_Results(2);
    Set_Combination(0, 0.0);
    Set_Combination(1, 0.0);
    TypV_IM_Input.max_utilisation = 0.0;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_EQ(Count_Texts("---  keine Lastkombination ---"), 3);
    EXPECT_NE(Text("Lastkombination 1"), nullptr);
    EXPECT_EQ(Text("0%"), nullptr);
    EXPECT_TRUE(Green_Rows(340, 70).empty());
    EXPECT_FALSE(Has_Red_Bar(340, 70));
    EXPECT_EQ(Text("maßgeb. Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);

    Clear_View_Area(area);
    Set_Results(1);
    Set_Combination(0, 0.0);
    Draw_TypV_IM_Results_Page(area);
    EXPECT_EQ(Text("Lastkombination 1"), nullptr);
    EXPECT_EQ(Count_Texts("---  keine Lastkombination ---"), 1);
    EXPECT_NE(Text("Gesamt"), nullptr);
}

// The percentage beside a bar is the list's figure in per cent: whole up to 100, above it to the
// figure's last decimal, so that it never reads "100%" (carried exactly) and no two figures of
// different verdicts read alike: 1.004 reads 100.4, 1.0049 (figure 1.005) 100.5, 1.0012 100.1,
// 1.006 100.6 (not 101, which is the figure 1.010), 1.0104 101 and 1.0106 (figure 1.011) 101.1;
// 0.9996 and 1.0 read 100. An excess however little has at least the figure 1.001, as in the list:
// 1.0001 and 1.0009 read 100.1; within a millionth of 1 a U is 1 and reads 100.
TEST_F(Results_Page, PercentAboveOneNeverReadsHundred)
{
    const struct {
        double u;
        const char* text;
    } cases[] = {{0.851, "85%"}, {0.9996, "100%"}, {1.0, "100%"}, {1.004, "100.4%"},
                 {1.0049, "100.5%"}, {1.0012, "100.1%"}, {1.0001, "100.1%"},
                 {1.0009, "100.1%"}, {1.0 + 5e-7, "100%"}, {1.006, "100.6%"}, {1.0104, "101%"}, {1.0106, "101.1%"}, {1.5, "150%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(Get_TypV_IM_Percent_Text(c.u), c.text);
    }
    Open_Plain_Area();
    Set_Results(1);
    Set_Combination(0, 1.004, 25.4e9, 0.004);
    TypV_IM_Input.max_utilisation = 1.004;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_EQ(Count_Texts("100.4%"), 2);   // the line and the total
    EXPECT_EQ(Text("100%"), nullptr);
}

// A position whose last computation built no joint (its column makes no section) says why in place
// of the combinations and their results.
TEST_F(Results_Page, PositionNotComputedSaysWhy)
{
    Open_Plain_Area();
    Set_Results(3);
    TypV_IM_Input.not_computed.text = "Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)";
    Draw_TypV_IM_Results_Page(area);
    EXPECT_NE(Text("Die Position kann so nicht berechnet werden:"), nullptr);
    EXPECT_NE(Text(TypV_IM_Input.not_computed.text), nullptr);
    EXPECT_EQ(Text("Lastkombination 1"), nullptr);
    EXPECT_EQ(Text("---  keine Lastkombination ---"), nullptr);
}

// A reason longer than the page is wide (a refused profile with the path of its table) stands in
// lines of 16 px that end 20 px before the area's right edge, broken at blanks and the path after a
// '/', and read together they are the reason.
TEST_F(Results_Page, LongReasonStandsInLinesWithinThePage)
{
    Open_Plain_Area();
    Set_Results(3);
    const std::string folder = "/" + std::string(60, 'a') + "/Profiltabellen der Abteilung/" + std::string(150, 'b');
    TypV_IM_Input.not_computed.text = "Stützenprofil \"HE300B\" kann nicht verwendet werden: " + folder +
                                 "/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl";
    Draw_TypV_IM_Results_Page(area);
    const View_Area_Record *a = Get_View_Area_Record(area);
    std::string joined;
    int lines = 0, y = 40;
    for (const View_Area_Item_Record *i : Items(VIEW_ITEM_TEXT)) {
        if (std::string(i->text) == "Die Position kann so nicht berechnet werden:") continue;
        EXPECT_EQ(i->y1, y += 16) << i->text;
        EXPECT_LE(40 + Get_Text_Pixel_Width_In_Font(i->text, TYPV_FONT_NORMAL), a->x2 - a->x1 - 20) << i->text;
        const bool after_slash = !joined.empty() && joined.back() == '/';
        joined += (joined.empty() || after_slash ? "" : " ") + std::string(i->text);
        ++lines;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(joined, TypV_IM_Input.not_computed.text);
}

// Indices stand as the list sets them: right after their symbol's width in the small font, 3 px
// below its baseline; "=" follows the index of U_max, and the value the "=".
TEST_F(Results_Page, IndicesFollowTheirSymbols)
{
    Open_Plain_Area();
    const struct {
        const char *symbol, *index;
    } symbols[] = {{"M", "c,Rd"}, {"N", "jt,Rd"}, {"S", "j,Rd"}, {"p", "1,1"}};
    for (const auto& c : symbols) {
        SCOPED_TRACE(c.symbol);
        Clear_View_Area(area);
        Add_TypV_IM_Symbol(area, 100, 50, c.symbol, c.index, TypV_Black());
        const View_Area_Item_Record* index = Text(c.index);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->x1, 100 + Get_Text_Pixel_Width_In_Font(c.symbol, TYPV_FONT_NORMAL));
        EXPECT_EQ(index->y1, 53);
    }
    Clear_View_Area(area);
    Add_TypV_IM_Max_Utilisation(area, 760, 18, "maximale Ausnutzung", 0.851, 0.0, 1);
    const View_Area_Item_Record* max = Text("max");
    const View_Area_Item_Record* equals = Text("=");
    const View_Area_Item_Record* value = Text("0.851  < 1  ok");
    ASSERT_NE(max, nullptr);
    ASSERT_NE(equals, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(max->x1, 760 + Get_Text_Pixel_Width_In_Font("U", TYPV_FONT_BOLD));
    EXPECT_GT(equals->x1, max->x1 + Get_Text_Pixel_Width_In_Font("max", TYPV_FONT_SMALL));
    EXPECT_GT(value->x1, equals->x1 + Get_Text_Pixel_Width_In_Font("=", TYPV_FONT_BOLD));
}

// The governing line holds "maßgeb. Lk anzeigen" when every combination was determined; a
// click on it sets the preview request at the next build, with that combination's number.
TEST_F(Results_Page, GoverningButtonAndItsClick)
{
    Set_Results(3);
    Set_Combination(0, 0.5);
    Set_Combination(1, 0.9);
    Set_Combination(2, 0.9);
    TypV_IM_Input.max_utilisation = 0.9;
    Open_Page_Sheet("move 700 700\n");
    Draw_TypV_IM_Results_Page(area);
    const View_Area_Item_Record* label = Text("maßgeb. Lk anzeigen");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Count_Texts("maßgeb. Lk anzeigen"), 1);
    EXPECT_EQ(TypV_IM_Requests.preview_combination, 2);
    const int x = label->x1 - 13, y = label->y1 - 2;   // the button's picture
    Reset_Input();
    Open_Page_Sheet(Click(x, y));
    Draw_TypV_IM_Results_Page(area);
    EXPECT_EQ(Show_Page(), PAGE_RESULT);
    Handle_View_Area_Event(area);
    EXPECT_EQ(TypV_IM_Requests.preview_request, 0);
    // The click reaches its int when the page is built again, and that build serves it: the
    // list of combination 2 alone is written beside the position and shown, the request cleared.
    const std::string dir = Scratch_Path("results_preview");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Set_Component_Prefix((dir + "/TR01").c_str());
    TypV_IM_Start.file_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, Get_Component_Prefix());
    Set_Event_Source(nullptr);
    Set_Transcript(dir + ".log");
    Draw_TypV_IM_Results_Page(area);
    Set_Transcript("");
    EXPECT_EQ(TypV_IM_Requests.preview_request, 0);
    EXPECT_EQ(TypV_IM_Requests.preview_combination, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/TR01_01.OLI"));
    EXPECT_NE(Read_File(dir + ".log").find("view "), std::string::npos);
}

// U_max 1.02: red "  > 1  nicht ok !!"; the verdict line below the total only when 1.02 exceeds
// 1 + tolerance/100: not with 3 %, but with 1 %; always with the error flag or U_max < -0.001.
// A U_max below 0.01 shows "XXXXXX".
TEST_F(Results_Page, VerdictLineAndTolerance)
{
    Open_Plain_Area();
    const struct {
        double u, tolerance;
        int error;
        bool line;
    } cases[] = {{1.02, 3.0, 0, false}, {1.02, 1.0, 0, true}, {0.5, 0.0, 1, true}, {-0.5, 0.0, 0, true},
                 {1.0, 0.0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        Set_Results(1);
        Set_Combination(0, c.u);
        TypV_IM_Input.max_utilisation = c.u;
        TypV_IM_Input.print_control.tolerance = c.tolerance;
        TypV_IM_Input.error_flag = c.error;
        Draw_TypV_IM_Results_Page(area);
        EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!") != nullptr, c.line);
    }
    Set_Results(1);
    Set_Combination(0, 1.02);
    TypV_IM_Input.max_utilisation = 1.02;
    Draw_TypV_IM_Results_Page(area);
    ASSERT_NE(Text("1.020  > 1  nicht ok !!"), nullptr);
    EXPECT_EQ(Text("1.020  > 1  nicht ok !!")->colour, Nearest_Color_Index(255, 0, 0));
    TypV_IM_Input.max_utilisation = 0.005;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_NE(Text("XXXXXX"), nullptr);
}

// More than 10000 combinations: plain labels and no breakdown lines.
TEST_F(Results_Page, ManyCombinations)
{
    Open_Plain_Area();
    Set_Results(10001);
    for (int k = 0; k < 10001; ++k) {
        Set_Combination(k, 0.5);
        TypV_IM_Input.results[k].v[11] = 0.4;
    }
    TypV_IM_Input.max_utilisation = 0.5;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_EQ(Text("Lastkombination 1")->x2, 0);
    EXPECT_EQ(Text("Biegung"), nullptr);
}

// Resistances only: the one line and nothing else.
TEST_F(Results_Page, ResistancesOnly)
{
    Open_Plain_Area();
    Set_Results(1);
    TypV_IM_Input.loads.kind = LOAD_KIND_NONE;
    Draw_TypV_IM_Results_Page(area);
    EXPECT_NE(Text("keine Ergebnisse, da nur Tragfähigkeiten ermittelt werden"), nullptr);
    EXPECT_EQ(Items(VIEW_ITEM_TEXT).size(), 1u);
}

// The empty page adds nothing.
TEST_F(Results_Page, EmptyPage)
{
    Open_Plain_Area();
    Draw_TypV_IM_Empty_Page(area, 0, 0, 1279);
    EXPECT_EQ(Get_View_Area_Record(area)->first_item, nullptr);
}

// The results of the sample positions as the sheet shows them (looked at by a person: the bars
// agree with the percentages, the breakdown under each combination, nothing overlaps).
TEST_F(Results_Page, SamplePositions)
{
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        Load_Sample(n);
        Expect_Page_Golden("results_page_" + std::to_string(n), [&] { Draw_TypV_IM_Results_Page(area); });
    }
}

// Every check that can give a combination its utilisation has its line: the end-plate shear of
// the first sample (row 10049, IPE 300 on a 20 mm plate, web welds a_w = 4 mm). Its welds limit it
// (EN 1993-1-8 4.5.3, shear along their axis): F_w,Rd = 2·a_w·d_w·f_1w,d/√3 with d_w = 300 - 2·10.7
// - 2·15 = 248.6 mm and f_1w,d = 360/(0.8·1.25) = 360 N/mm², 413.36 kN, below the plate's
// 235/√3·20·248.6 = 674.6 kN: V = 95, 45 and 25 kN give 23, 11 and 6 %.
TEST_F(Results_Page, EndPlateShearHasItsLine)
{
    Load_Sample(1);
    Open_Plain_Area();
    Draw_TypV_IM_Results_Page(area);
    const char* expected[] = {"23%", "11%", "6%"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<Page_Line> checks = Checks_Of(k);
        const Page_Line* line = Line_Of(checks, "Schub im Stirnblech");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->percent, expected[k - 1]);
        EXPECT_FALSE(line->red);
    }
}

// A welded column's neck welds give a combination its utilisation, and its line shows it. The first
// sample with its column welded at HE 300 B's sizes (neck welds a = 3 mm, the least throat) and
// combination 1 times 0.7875 (N_d = -15.75 kN, M_d = 66.9375 kNm, V_d = 74.8125 kN): at the plate's
// face M'_d = 66.9375 - 74.8125·0.020 = 65.441 kNm, N_b,c = 65.441/0.2893 - 15.75/2 = 218.33 kN
// reaches the welds through the column flange over b = 142.77 mm (the width of the neck weld tests),
// q = 1.5292 kN/mm; each of the two welds takes q/2 at 45° to its throat: σ_1,w = q/(√2·a) =
// 360.44 N/mm² against f_1w,d = 360/(0.8·1.25) = 360 N/mm² (EN 1993-1-8 4.5.3.2), U = 1.0012, the
// figure 1.001. The combination reads "100.1%" in red, and so does its line "Halsnähte der Stütze",
// while every other line under it stays green below 100 % (the web panel highest, about 92 %; the
// page looked at).
TEST_F(Results_Page, NeckWeldsGiveTheirCombinationItsRedLine)
{
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    Weld_Column(r.column, 3.0);
    for (double& v : r.loads.plane_cases[0].values) v *= 0.7875;
    Calc_TypV_IM_Connection(&r, nullptr);
    EXPECT_NEAR(r.max_utilisation, 1.0012, 3e-4);
    EXPECT_EQ(r.governing, 0);
    Open_Plain_Area();
    Draw_TypV_IM_Results_Page(area);
    const std::vector<Page_Line> lines = Page_Lines();
    const Page_Line* combination = Line_Of(lines, "Lastkombination 1");
    ASSERT_NE(combination, nullptr);
    EXPECT_EQ(combination->percent, "100.1%");
    EXPECT_TRUE(combination->red);
    const std::vector<Page_Line> checks = Checks_Of(1);
    const Page_Line* welds = Line_Of(checks, "Halsnähte der Stütze");
    ASSERT_NE(welds, nullptr);
    EXPECT_EQ(welds->percent, "100.1%");
    EXPECT_TRUE(welds->red);
    for (const Page_Line& line : checks) {
        if (&line == welds) continue;
        EXPECT_FALSE(line.red) << line.label;
        EXPECT_LT(std::stod(line.percent), 100.0) << line.label;
    }
    Expect_Page_Golden("results_neck_welds", [&] { Draw_TypV_IM_Results_Page(area); });
}

// A neck-weld throat below 3 mm fails whatever the tolerance of the final result: the first sample
// with its column welded at HE 300 B's sizes with 2.9 mm neck welds, a tenth of its loads (the
// welds' stresses low) and 5 % tolerance gives U = 3/2.9 = 1.0345 by the throat (EN 1993-1-8
// 4.5.2(2)), 103.4 % and "1.034 > 1 nicht ok" in red, the page's verdict that the joint does not
// carry, and no line carried by "Toleranz".
TEST_F(Results_Page, ThinNeckWeldsFailWhateverTheTolerance)
{
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    Weld_Column(r.column, 2.9);
    for (int i = 0; i < r.loads.count; ++i)
        for (double& v : r.loads.plane_cases[i].values) v *= 0.1;
    r.print_control.tolerance = 5.0;
    Calc_TypV_IM_Connection(&r, nullptr);
    EXPECT_NEAR(r.max_utilisation, 3.0 / 2.9, 1e-12);
    Open_Plain_Area();
    Draw_TypV_IM_Results_Page(area);
    const View_Area_Item_Record* heading = Text("1.034  > 1  nicht ok !!");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->colour, Nearest_Color_Index(255, 0, 0));
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
    EXPECT_EQ(Count_Texts("Toleranz"), 0);
    const std::vector<Page_Line> lines = Page_Lines();
    const Page_Line* combination = Line_Of(lines, "Lastkombination 1");
    ASSERT_NE(combination, nullptr);
    EXPECT_EQ(combination->percent, "103.4%");
    EXPECT_TRUE(combination->red);
    Expect_Page_Golden("results_thin_neck_welds", [&] { Draw_TypV_IM_Results_Page(area); });
}

// The c/t ratio judges the shape of a section's stresses, not their size: a column section whose
// stresses are nearly none (0.4 %) but whose c/t utilisation is 1.05 gives its combination 105 %,
// and the page shows the section's line with its red c/t line under it.
TEST_F(Results_Page, CtLineStandsWhereTheStressesAreNearlyNone)
{
    Open_Plain_Area();
    Set_Results(1);
    Set_Combination(0, 1.05, 25.4e9, 0.004);
    double* v = TypV_IM_Input.results[0].v;
    v[2] = 0.004;
    v[3] = 1.05;
    TypV_IM_Input.max_utilisation = 1.05;
    Draw_TypV_IM_Results_Page(area);
    const std::vector<Page_Line> checks = Checks_Of(1);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].label, "Querschnitt Stütze");
    EXPECT_EQ(checks[0].percent, "0%");
    EXPECT_EQ(checks[1].label, "c/t-Verhältnis");
    EXPECT_EQ(checks[1].percent, "105%");
    EXPECT_TRUE(checks[1].red);
}

// The help of the page names every check the page lists, as the page labels it.
TEST_F(Results_Page, HelpNamesEveryCheckOfThePage)
{
    const std::string help = Read_File(PROJECT_DATA_DIR "/private/ZADA_168.HLP");
    const size_t from = help.find("@topic zo318_register5 "), to = help.find("@topic ", from + 1);
    ASSERT_NE(from, std::string::npos);
    const std::string topic = help.substr(from, to - from);
    Open_Plain_Area();
    TypV_Page_Test::Set_Results(1, 0.5);
    TypV_IM_Input.max_utilisation = 0.5;
    Draw_TypV_IM_Results_Page(area);
    const std::vector<Page_Line> checks = Checks_Of(1);
    EXPECT_EQ(checks.size(), 18u);   // three sections with their c/t, then twelve checks
    for (const Page_Line& line : checks)
        EXPECT_NE(topic.find("„" + line.label + "“"), std::string::npos) << line.label;
}
