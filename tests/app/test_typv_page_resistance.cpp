// The resistance page, its table and popup: the lines per combination with their verdicts, the
// empty combination, the line of resistances only, the read-only page, the popup on a small
// screen, a failed allocation ending through the memory message, and the page as seen.
#include "typv_page_fixture.h"

#include <cmath>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include <fstream>
#include <iterator>
#include <string>

#include "app/typv_page_resistance.h"
#include "base/basic_tools.h"
#include "support/screen_pixels.h"

namespace {

class Resistance_Page : public TypV_Page_Test {
protected:
    // n combinations with zeroed result rows.
    static void Set_Results(int n) { TypV_Page_Test::Set_Results(n, 0.0); }
    int Table(int popup)
    {
        Clear_View_Area(area);
        Clear_Item_Active_Flags();
        int y = 20;
        Draw_TypV_IM_Resistance_Table(&TypV_IM_Input, area, 20, &y, 22, popup);
        return y;
    }
};

} // namespace

// Combination 1 all zero: "---  keine Lastkombination ---". Combination 2: M_c,Rd 250e6 Nmm =
// 250.0 kNm, M_j,Rd 180e6 Nmm = 180.0 kNm, N_jt,Rd 900e3 N = 900.0 kN, N_jc,Rd 1.2e6 N = 1200.0 kN,
// V_j,Rd 350e3 N = 350.0 kN, S_j 42.5e9 Nmm/rad = 42.50 MNm/rad, u 1.005: with a tolerance of 1 %
// in the final result green with "ok" and the tolerance. Combination 3: u 1.011, above 1.01: red
// with the bold "nicht ok". Combination 4: u -1 (failed): only "nicht ok".
TEST_F(Resistance_Page, CombinationLines)
{
    Open_Plain_Area();
    Set_Results(4);
    double* v = TypV_IM_Input.results[1].v;
    v[10] = 250e6, v[6] = 180e6, v[7] = 900e3, v[8] = 1.2e6, v[9] = 350e3, v[23] = 42.5e9, v[22] = 1.005;
    TypV_IM_Input.results[2].v[22] = 1.011;
    TypV_IM_Input.results[2].v[23] = 1.0e9;
    TypV_IM_Input.results[3].v[22] = -1.0;
    TypV_IM_Input.print_control.tolerance = 1.0;
    Table(1);
    EXPECT_EQ(Count_Texts("---  keine Lastkombination ---"), 1);
    const double* M_c = Get_TypV_IM_Resistance_Values(RESISTANCE_M_C);
    ASSERT_NE(M_c, nullptr);
    EXPECT_DOUBLE_EQ(M_c[1], 250.0);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_M_J)[1], 180.0);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_N_JT)[1], 900.0);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_N_JC)[1], 1200.0);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_V_J)[1], 350.0);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_S_J)[1], 42.5);
    EXPECT_DOUBLE_EQ(Get_TypV_IM_Resistance_Values(RESISTANCE_NUMBER)[3], 4.0);
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 128, 0);
    int ok = 0, not_ok = 0;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) {
        if (std::string(i->text) == "ok (1% Toleranz)") ok += i->colour == green;
        if (std::string(i->text) == "nicht ok") not_ok += i->colour == red && i->x2 == 1;
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(not_ok, 2);
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT)) {
        EXPECT_TRUE(View_Item_Inactive(f));
        if (f->number == &Get_TypV_IM_Resistance_Values(RESISTANCE_U)[1]) { EXPECT_EQ(f->colour, green); }
        if (f->number == &Get_TypV_IM_Resistance_Values(RESISTANCE_U)[2]) { EXPECT_EQ(f->colour, red); }
    }
    char shown[32];
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT))
        if (f->number == &Get_TypV_IM_Resistance_Values(RESISTANCE_S_J)[1]) {
            Format_View_Item_Number(f, shown, sizeof shown);
            EXPECT_STREQ(shown, "   42.50");
        }
}

// Resistances only: exactly one line, that of the chosen row, with the record's resistances; none
// when the chosen row is not in the display list.
// Under the M-N-V interaction the computation determines a utilisation but no single N_jt,Rd,
// N_jc,Rd or V_j,Rd (stored as 0; the list says "Maximal aufnehmbare Größen (M_j,Rd, V_j,Rd etc.)
// werden nicht ermittelt."): those cells show "---", never 0.0. M_c,Rd, the utilisation, S_j and
// M_j,Rd are shown: as M_j,Rd the bending resistance without normal force that the list of each
// combination states for its stiffness ("Biegetragfähigkeit ohne Normalkraft (Komponentenmethode):
// M_j,Rd = 102.3 kNm" in the lists of sample 1's three combinations, its flush plate's rows lying
// alike from both flanges), where the normal force stays within 5 % of the beam's N_pl,Rd
// (EN 1993-1-8 6.3.1(4): sample 1's combinations carry at most 20 kN of 0.05 * 5381 * 235 = 63.2 kN).
TEST_F(Resistance_Page, UndeterminedResistancesShowDashes)
{
    Open_Plain_Area();
    Load_Sample(1);
    const TypV_IM_Record& r = TypV_IM_Input;
    ASSERT_EQ(r.loads_given, 1);
    ASSERT_EQ(r.loads.count, 3);
    Table(1);
    EXPECT_EQ(Count_Texts("---"), 3 * 3);
    int zero_fields = 0, fields = 0;
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT)) {
        ++fields;
        if (std::abs(*f->number) <= 0.001) ++zero_fields;
    }
    EXPECT_EQ(zero_fields, 0);
    EXPECT_EQ(fields, 3 * 5);  // number, M_c,Rd, M_j,Rd, U and S_j of each combination
    const double* M_c = Get_TypV_IM_Resistance_Values(RESISTANCE_M_C);
    EXPECT_GT(M_c[0], 100.0);
}

// The M_j,Rd of every combination of samples 1, 2 and 4 as the list of that combination alone
// states it (kNm, to the list's 0.1): sample 2's extended plate 147.3; sample 4's plate extended at
// the top 273.0 with tension at the top and 159.7 in combination 3, whose moment puts the bottom
// in tension. The other resistances of the interaction stay "---".
TEST_F(Resistance_Page, MomentResistancesAsTheListsStateThem)
{
    const struct {
        int sample;
        std::vector<double> M_j;
    } samples[] = {{1, {102.3, 102.3, 102.3}},
                   {2, {147.3, 147.3, 147.3}},
                   {4, {273.0, 273.0, 159.7, 273.0, 273.0, 273.0}}};
    Open_Plain_Area();
    for (const auto& s : samples) {
        SCOPED_TRACE(s.sample);
        Load_Sample(s.sample);
        ASSERT_EQ(TypV_IM_Input.loads.count, static_cast<int>(s.M_j.size()));
        Table(1);
        const double* M_j = Get_TypV_IM_Resistance_Values(RESISTANCE_M_J);
        for (size_t k = 0; k < s.M_j.size(); ++k) EXPECT_NEAR(M_j[k], s.M_j[k], 0.05) << "Lk " << k + 1;
        EXPECT_EQ(Count_Texts("---"), 3 * static_cast<int>(s.M_j.size()));
    }
}

TEST_F(Resistance_Page, ResistancesOnlyLine)
{
    Open_Plain_Area();
    Load_Sample(1);
    TypV_IM_Record& r = TypV_IM_Input;
    r.loads_given = 0;
    Table(1);
    char id[16];
    std::snprintf(id, sizeof id, "%4d", r.row.id);
    EXPECT_EQ(Count_Texts(id), 1);
    int fields = 0;
    for (const View_Area_Item_Record* f : Items(VIEW_ITEM_FLOAT_EDIT)) {
        ++fields;
        if (fields == 1) { EXPECT_DOUBLE_EQ(*f->number, r.M_c_Rd); }
        if (fields == 7) { EXPECT_DOUBLE_EQ(*f->number, r.S_j_ini); }
    }
    EXPECT_EQ(fields, 7);
    EXPECT_NE(Text("Nr."), nullptr);
    r.row.id = 99999;
    Table(1);
    EXPECT_TRUE(Items(VIEW_ITEM_FLOAT_EDIT).empty());
}

// The page is read-only: every choice, field and check box inactive; the column's name for a
// column from the tables; the arrangement cell drawn over the inactive picture choice.
TEST_F(Resistance_Page, ReadOnlyPage)
{
    Open_Plain_Area();
    Load_Sample(1);
    Draw_TypV_IM_Resistance_Page(area, 0, 0, 1279);
    for (int type : {VIEW_ITEM_TEXT_CHOICE, VIEW_ITEM_PICTURE_CHOICE, VIEW_ITEM_FLOAT_EDIT, VIEW_ITEM_TEXT_EDIT,
                     VIEW_ITEM_CHECK_BOX})
        for (const View_Area_Item_Record* i : Items(type)) EXPECT_TRUE(View_Item_Inactive(i)) << type;
    EXPECT_NE(Text("Stützenprofil"), nullptr);
    ASSERT_EQ(Items(VIEW_ITEM_TEXT_EDIT).size(), 1u);
    EXPECT_EQ(std::string(Items(VIEW_ITEM_TEXT_EDIT)[0]->text).substr(0, 6), "HE300B");
    EXPECT_EQ(std::strlen(Items(VIEW_ITEM_TEXT_EDIT)[0]->text), 39u);
    // the arrangement cell and the joint sketch of the column block
    EXPECT_EQ(Items(VIEW_ITEM_DRAW_CALLBACK).size(), 2u);
    EXPECT_EQ(Text(" / Ausnutzung") != nullptr, TypV_IM_Input.loads_given == 1);
}

// The pages of the sample positions as seen (looked at by a person: read-only choices with the
// coloured arrangement cell, the table with its units, the utilisation block).
TEST_F(Resistance_Page, SamplePositions)
{
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        Load_Sample(n);
        Expect_Page_Golden("resistance_page_" + std::to_string(n),
                           [&] { Draw_TypV_IM_Resistance_Page(area, 0, 0, 1279); });
    }
}

// The popup on a 1280 x 1024 screen with the resistances of the chosen row (looked at by a person):
// 600 x 165 at the centre, from (340, 429); its close button at (370, 565) closes it.
TEST_F(Resistance_Page, Popup)
{
    Load_Sample(1);
    TypV_IM_Input.loads.kind = LOAD_KIND_NONE;   // resistances only, computed for the chosen row
    Calc_TypV_IM_Connection(&TypV_IM_Input, nullptr);
    ASSERT_EQ(TypV_IM_Input.loads_given, 0);
    Reset_Screen(1280, 1024);
    Reset_Prop_Sheets();
    Use_Script("screenshot resistance_popup\nclick 380 575\n");
    Show_TypV_IM_Resistance_Popup(&TypV_IM_Input);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/resistance_popup.png", "resistance_popup"));
    // its figures as the golden shows them, to the pixel (PopupFiguresAreThoseOfTheList)
    EXPECT_TRUE(Matches_Golden_File_In(Tmp_Dir() + "/resistance_popup.png", "resistance_popup", 385, 517, 915, 546));
}

// The popup's resistances of rows 10049 and 10051 on HE 300 B (samples 1 and 2 for their resistances
// only) are the figures the list's final result prints under the same symbols ("M_j1,Rd = 102.2
// kNm", the largest moment every proof carries, stated to 0.1 kNm below it; the component method's
// 102.3 kNm stands beside it under its own name): one symbol, one figure.
TEST_F(Resistance_Page, PopupFiguresAreThoseOfTheList)
{
    const struct {
        const char* symbol;
        int field;   // the popup's float fields in order: M_c,Rd, M_j1,Rd, M_j2,Rd, N_jt,Rd, N_jc,Rd, V_j,Rd, S_j,ini
    } lines[] = {{"M\xCE\\j1,Rd\xCEr \xCEt= ", 2}, {"M\xCE\\j2,Rd\xCEr \xCEt= ", 3}, {"N\xCE\\jt,Rd\xCEr \xCEt= ", 4},
                 {"N\xCE\\jc,Rd\xCEr \xCEt= ", 5}, {"V\xCE\\j,Rd\xCEr \xCEt= ", 6}};
    Open_Plain_Area();
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Load_Sample(n);
        TypV_IM_Input.loads.kind = LOAD_KIND_NONE;
        const std::string list = Scratch_Path("popup_figures.OLI");
        FILE* f = std::fopen(list.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        Calc_TypV_IM_Connection(&TypV_IM_Input, f);
        std::fclose(f);
        std::ifstream in(list, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Table(1);
        std::vector<std::string> shown;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_FLOAT_EDIT)) {
            char figure[32];
            Format_View_Item_Number(i, figure, sizeof figure);
            const std::string s = figure;
            shown.push_back(s.substr(s.find_first_not_of(' ')));
        }
        ASSERT_EQ(shown.size(), 7u);
        for (const auto& l : lines) {
            const std::size_t at = text.find(l.symbol);
            ASSERT_NE(at, std::string::npos) << l.symbol;
            const std::size_t from = at + std::strlen(l.symbol);
            EXPECT_EQ(text.substr(from, text.find(' ', from) - from), shown[l.field - 1]) << l.symbol;
        }
    }
}

// Without a screen the popup returns at once (nobody could close it): no drawing call, the
// screen's pixels and the mouse as they were.
TEST_F(Resistance_Page, PopupWithoutScreen)
{
    Load_Sample(1);
    Reset_Screen(1280, 1024);
    Set_Event_Source(nullptr);
    const Pixel_Block before = Screen_Canvas().save(0, 0, 1279, 1023);
    const int x = M_XPOS, y = M_YPOS;
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    Show_TypV_IM_Resistance_Popup(&TypV_IM_Input);
    Set_Px_Trace(nullptr);
    EXPECT_TRUE(trace.empty()) << trace.front();
    EXPECT_EQ(M_XPOS, x);
    EXPECT_EQ(M_YPOS, y);
    EXPECT_TRUE(Screen_Canvas().save(0, 0, 1279, 1023).pixels == before.pixels);
}

namespace {

// The process's address space limited to what it uses and 256 MB more.
void Limit_Address_Space()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit = {used + (256u << 20), used + (256u << 20)};
    setrlimit(RLIMIT_AS, &limit);
}

} // namespace

// Mended: the display arrays were used without a check of their allocation. A table of fifty
// million combinations (400 MB per array) under a limited address space ends through the memory
// message with its exit code.
TEST_F(Resistance_Page, AllocationFailureEndsThroughTheMemoryMessage)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stops on a request of this size";
#endif
    Open_Plain_Area();
    TypV_IM_Record record{};
    record.loads_given = 1;
    record.loads.count = 50000000;
    EXPECT_EXIT(
        {
            Limit_Address_Space();
            int y = 20;
            Draw_TypV_IM_Resistance_Table(&record, area, 20, &y, 22, 1);
        },
        testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE), "Die Aktion erfordert eine Speicherkapazit");
}

// The arrangement cell draws the chosen kind from the picture's top row: in picture 12 (O, I and
// X available) kind 0 shows two bolts a row (bolt at cell (12, 8), plate at (8, 8)), kind 1 four
// (a bolt at (8, 8)), kind 2 is the missing one (its red cross through the cell's centre); a
// kind outside 0 to 3 draws nothing.
TEST_F(Resistance_Page, ArrangementCell)
{
    Reset_Screen(100, 100);
    TypV_IM_Choice_State.picture_number = 12;
    const struct {
        int kind;
        int px, py;
        std::uint32_t rgb;
    } cases[] = {{0, 12, 8, 0x000000}, {0, 8, 8, 0xC4C4FF}, {1, 8, 8, 0x000000}, {2, 17, 17, 0xE00000},
                 {3, 8, 8, 0x000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Reset_Screen(100, 100);
        TypV_IM_Choice_State.kind = c.kind;
        Draw_TypV_IM_Arrangement_Cell(20, 30);
        EXPECT_EQ(Screen_At(20 + 3 + c.px, 30 + 3 + c.py), c.rgb);
    }
    Reset_Screen(100, 100);
    const std::uint32_t before = Screen_At(30, 40);
    TypV_IM_Choice_State.kind = 4;
    Draw_TypV_IM_Arrangement_Cell(20, 30);
    EXPECT_EQ(Screen_At(30, 40), before);
}
