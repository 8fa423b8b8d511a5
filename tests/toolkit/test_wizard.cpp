// Wizards in scripted sessions on a 640 × 480 screen.
// The three-page description below (kind 0, 300 × 200, frames 8, tabs automatic) gives by hand:
// margin 10, tab row 40 with tabs 30 high, title bar 33, button row 27; W = 300 + 20 = 320,
// H = 200; the sheet 336 × 326 centred on (320, 240): (152, 77) to (487, 402). Tab row from
// (160, 118), 30 high; tabs (320 − 2)/3 = 106 wide at 160, 267 and 374 (the last to 479). Page
// region (170, 168) to (469, 357). Buttons at y 373: cancel at 157, OK at 456; with a status
// callback the help button at 192.
#include "toolkit/wizard.h"
#include "toolkit/hover.h"
#include "toolkit/input_fields.h"
#include "toolkit/labels.h"
#include "gui/event_source.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "widgets/view_area.h"
#include "../widgets/sheet_script.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Wizard_Session {
    explicit Wizard_Session(const std::string &script)
    {
        Start_Sheet_Script(script);
        Undefine_Prop_Sheet();
    }
    ~Wizard_Session()
    {
        Forget_Wizard_Check();
        End_Sheet_Script();
    }
};

const std::string Cancel = "click 172 383\n", Ok = "click 471 383\n";
std::string Tab(int page) { return "click " + std::to_string(213 + 107 * page) + " 133\n"; }

int Drawn[3];
int Stiffness_Checked = 0;
double f_ck = 30000.0;  // kN/m², shown in MN/m²
int Ticked = 0;

void Draw_Page_1(int area, int)
{
    ++Drawn[0];
    Add_Rich_Text_to_View_Area(15, 25, "Erste Seite: \xCE" "B" "fett\xCEr und normal");
    Add_Check_Box_to_View_Area(area, 35, 55, "Haken setzen", 0x1000, 0, &Ticked, nullptr);
}

void Draw_Page_2(int area, int)
{
    ++Drawn[1];
    Register_Wizard_Scaled_Value(&f_ck, 0.001);
    Add_Rich_Text_to_View_Area(15, 25, "Zweite Seite: f_ck in MN/m²");
    Add_Float_Edit_to_View_Area(area, 15, 55, &f_ck, "%8.2f", 0, 0, nullptr);
}

void Draw_Page_3(int, int)
{
    ++Drawn[2];
    for (int i = 0; i < 30; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "Zeile %d der dritten Seite", i + 1);
        Add_Rich_Text_to_View_Area(15, 25 + 20 * i, line);
    }
}

int Check_Stiffness(int)
{
    ++Stiffness_Checked;
    return 0;
}

void Status(char *text) { std::snprintf(text, WIZARD_STATUS_SIZE, "Seite %d von 3", Get_Wizard_Page() + 1); }

struct Three_Pages {
    Wizard_Sheet_Desc d;
    Wizard_Page_Record p[3];
    Three_Pages()
    {
        Init_Wizard_Sheet_Desc(&d);
        std::snprintf(d.title, sizeof d.title, "Assistent");
        d.width = 300;
        d.height = 200;
        d.status = Status;
        std::snprintf(d.help_topic, sizeof d.help_topic, "WIZARD_HILFE");
        Init_Wizard_Pages(3, p);
        const char *captions[3] = {"Allgemein", "Beton", "Liste"};
        for (int i = 0; i < 3; ++i)
            std::snprintf(p[i].caption, sizeof p[i].caption, "%s", captions[i]);
        p[0].draw = Draw_Page_1;
        p[1].draw = Draw_Page_2;
        p[1].check = Check_Stiffness;
        p[2].draw = Draw_Page_3;
        p[2].v_slider = 1;
        std::memset(Drawn, 0, sizeof Drawn);
        Stiffness_Checked = 0;
        f_ck = 30000.0;
        Ticked = 0;
    }
};

} // namespace

TEST(Wizard, NoPagesShowNothing)
{
    Three_Pages w;
    Wizard_Session s("");
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 0, w.p), 0);
    EXPECT_EQ(Wizard_Depth, 0);
    EXPECT_EQ(Run_Simple_Wizard(100, 100, "leer", 0, w.p, nullptr, ""), 0);
}

// Each page and the change of tabs, looked at by a person: tabs with their captions, the status
// line "Seite n von 3", cancel, help and OK. The second page shows f_ck = 30000 kN/m² as
// 30.00 MN/m²; OK runs its check and hands back 30000.
TEST(Wizard, ThreePagesWithTabsGolden)
{
    Three_Pages w;
    Wizard_Session s("screenshot wizard_page1_shot\n" + Tab(1) + "screenshot wizard_page2_shot\n" + Tab(2) +
                     "screenshot wizard_page3_shot\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(w.d.last_page, 2);
    EXPECT_EQ(Stiffness_Checked, 1);
    EXPECT_DOUBLE_EQ(f_ck, 30000.0);
    EXPECT_GT(Drawn[0], 0);
    EXPECT_GT(Drawn[1], 0);
    EXPECT_GT(Drawn[2], 0);
    EXPECT_EQ(Wizard_Depth, 0);
    for (const char *shot : {"wizard_page1", "wizard_page2", "wizard_page3"})
        EXPECT_TRUE(Matches_Golden_File(Scratch_Path(std::string(shot) + "_shot.png"), shot)) << shot;
}

// The description's last page is where the next run starts; cancel returns 0 and keeps the
// values as they were.
TEST(Wizard, CancelAndTheLastPage)
{
    Three_Pages w;
    w.d.last_page = 7;  // beyond the pages: the last one
    Wizard_Session s(Cancel);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 0);
    EXPECT_EQ(w.d.last_page, 2);
    EXPECT_EQ(Drawn[0], 0);
    EXPECT_GT(Drawn[2], 0);
    EXPECT_EQ(Stiffness_Checked, 0);
}

// A click on the first page's check box reaches the page's area.
TEST(Wizard, PageAreaGetsTheClick)
{
    Three_Pages w;
    Wizard_Session s("click 210 220\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(Ticked, 1);
}

// The pointer hovers over the first page (its table follows it and refuses the moves, no button
// being down) and then clicks the check box: the click still reaches the box.
TEST(Wizard, HoverOverAPageDoesNotSwallowTheNextClick)
{
    Three_Pages w;
    Wizard_Session s("move 205 215\nmove 210 220\nclick 210 220\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(Ticked, 1);
}

namespace {
int Refusals = 0;
int Refuse_Change(int, int)
{
    ++Refusals;
    return 1;
}
int Keep_Open = 0;
int Cancel_Check(void) { return Keep_Open-- > 0 ? 1 : 0; }
void Draw_Closing_Page(int, int) { Request_Wizard_Close(); }
void Draw_Cancelling_Page(int, int) { Request_Wizard_Cancel(); }
} // namespace

// A refused change keeps the previous page current and draws it again; the chosen tab stays
// selected (looked at by a person).
TEST(Wizard, RefusedPageChangeKeepsThePage)
{
    Three_Pages w;
    w.d.page_change = Refuse_Change;
    w.d.last_page = 0;
    Refusals = 0;
    Wizard_Session s(Tab(1) + "screenshot wizard_refused_shot\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(Refusals, 1);
    EXPECT_EQ(w.d.last_page, 0);
    EXPECT_EQ(Drawn[1], 0);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("wizard_refused_shot.png"), "wizard_refused"));
}

// Kind 1 has one button "Weiter" with the cancel result: 0, unless the cancel check keeps the
// sheet open once.
TEST(Wizard, KindOneHasOnlyWeiter)
{
    Three_Pages w;
    w.d.kind = 1;
    w.d.status = nullptr;
    w.d.cancel_check = Cancel_Check;
    Keep_Open = 1;
    // One page: no tabs, no margin; the sheet 316 × 276 centred: (162, 102) to (477, 377); the
    // button at 320 − 50 = 269, y 348.
    Wizard_Session s("screenshot wizard_weiter_shot\nclick 320 358\nclick 320 358\n");
    EXPECT_EQ(Run_Wizard(&w.d, w.p), 0);
    EXPECT_EQ(Keep_Open, -1);  // asked twice
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("wizard_weiter_shot.png"), "wizard_weiter"));
}

// A request set while the page is drawn ends the wizard at the next event (here a click on the
// page): close after the page checks, cancel at once.
TEST(Wizard, RequestsFromAPageEndTheWizard)
{
    Three_Pages w;
    w.p[0].draw = Draw_Closing_Page;
    w.p[0].check = Check_Stiffness;
    {
        Wizard_Session s("click 300 250\n");
        EXPECT_EQ(Run_Wizard(&w.d, w.p), 1);
        EXPECT_EQ(Stiffness_Checked, 1);
    }
    w.p[0].draw = Draw_Cancelling_Page;
    {
        Wizard_Session s("click 300 250\n");
        EXPECT_EQ(Run_Wizard(&w.d, w.p), 0);
    }
    EXPECT_EQ(Wizard_Close_Request + Wizard_Cancel_Request, 0);
}

// The first of two pages disabled: the wizard starts on the second, even from start page 0.
TEST(Wizard, DisabledFirstPageStartsOnTheSecond)
{
    Three_Pages w;
    w.p[0].kind = WIZARD_PAGE_DISABLED;
    w.d.last_page = 0;
    Wizard_Session s("screenshot wizard_disabled_shot\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 2, w.p), 1);
    EXPECT_EQ(w.d.last_page, 1);
    EXPECT_EQ(Drawn[0], 0);
}

// The list page scrolled by two clicks on the track below the thumb; its pixel offset is kept
// when the wizard closes and the next run shows the page at the same offset (not the offset
// taken as a fraction of the range, which would put it at the end).
TEST(Wizard, ScrollOffsetIsRestoredInPixels)
{
    Three_Pages w;
    w.d.last_page = 2;
    int offset = -1;
    {
        Wizard_Session s("click 460 340\n" + Ok);
        EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
        offset = w.p[2].scroll_y;
    }
    ASSERT_GT(offset, 0);
    {
        Wizard_Session s("screenshot wizard_scroll_shot\n" + Ok);
        EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    }
    EXPECT_EQ(w.p[2].scroll_y, offset);
}

// The simple wizard of two pages: OK (id 2) runs the checks and gives 1; cancel gives 0.
TEST(Wizard, SimpleWizardOkAndCancel)
{
    Three_Pages w;
    // Two pages: margin 10, tabs 30, title 40, buttons 35, areas 20 from the sides; 300 + 40 wide,
    // 200 + 40 + 10 + 40 + 35 = 325 high: (150, 78) to (489, 402); OK at 489 − 30 = 459, y 373.
    {
        Wizard_Session s("screenshot wizard_simple_shot\nclick 474 383\n");
        EXPECT_EQ(Run_Simple_Wizard(200, 300, "Einfach", 2, w.p, nullptr, "WIZARD_HILFE"), 1);
        EXPECT_EQ(Stiffness_Checked, 1);
    }
    {
        Wizard_Session s("click 162 383\n");
        EXPECT_EQ(Run_Simple_Wizard(200, 300, "Einfach", 2, w.p, nullptr, "WIZARD_HILFE"), 0);
    }
    EXPECT_EQ(Wizard_Depth, 0);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("wizard_simple_shot.png"), "wizard_simple"));
}

// Without a status callback the simple wizard's help button stands at the sheet's centre
// x = (150 + 489) / 2 = 319, that is from 319 to 338 (20 wide) at y 373: a click at 333 opens
// its topic, Esc closes the help, and OK ends the wizard.
TEST(Wizard, SimpleWizardHelpAtTheCentre)
{
    Three_Pages w;
    const std::string log = Scratch_Path("wizard_help.log");
    std::remove(log.c_str());
    {
        Wizard_Session s("click 333 383\nkey Esc\nclick 474 383\n");
        Set_Transcript(log);
        EXPECT_EQ(Run_Simple_Wizard(200, 300, "Einfach", 2, w.p, nullptr, "WIZARD_HILFE"), 1);
        Set_Transcript("");
    }
    const std::string transcript = Read_File(log);
    EXPECT_NE(transcript.find("> click 333 383\nhelp WIZARD_HILFE\n"), std::string::npos) << transcript;
}

namespace {
int Inner_Depth = 0;
int Inner_Runs = 0;
void Draw_Inner_Page(int, int) { Inner_Depth = Wizard_Depth; }
// A click on the page runs a second wizard, which answers at once through its preset result.
int Run_Inner_Wizard(int result)
{
    if (result < WIZARD_RESULT_AREA)
        return 0;
    Wizard_Sheet_Desc inner;
    Init_Wizard_Sheet_Desc(&inner);
    inner.preset_result = WIZARD_RESULT_OK;
    Wizard_Page_Record page;
    Init_Wizard_Pages(1, &page);
    page.draw = Draw_Inner_Page;
    Inner_Runs += Run_Wizard(&inner, &page);
    EXPECT_EQ(inner.preset_result, -1);
    return 1;
}
} // namespace

// A page's event runs another wizard: it is the innermost level (depth 2) while it runs, and the
// outer wizard goes on afterwards on its own level.
TEST(Wizard, NestedWizardIsTheInnermostLevel)
{
    Three_Pages w;
    w.d.event = Run_Inner_Wizard;
    w.d.last_page = 0;
    Inner_Depth = 0;
    Inner_Runs = 0;
    Wizard_Session s("click 300 300\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(Inner_Runs, 1);
    EXPECT_EQ(Inner_Depth, 2);
    EXPECT_EQ(Wizard_Depth, 0);
    EXPECT_EQ(w.d.last_page, 0);
}

// Kind 8 covers the screen, fixes the window to it and keeps the pointer on it; a preset result
// ends it without an edit and is used once.
TEST(Wizard, FullScreenKindWithPresetResult)
{
    Three_Pages w;
    w.d.kind = 8;
    w.d.preset_result = WIZARD_RESULT_OK;
    Wizard_Session s("");
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(w.d.preset_result, -1);
    int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
    ZEBGetMinMaxSize(&min_w, &min_h, &max_w, &max_h);
    EXPECT_EQ(min_w, 640);
    EXPECT_EQ(max_h, 480);
    EXPECT_EQ(w.d.last_page, 0);  // the full-screen kinds start on page 0
    // A centred sheet afterwards opens where it did before: its cancel button is where it was.
    w.d.kind = 0;
    Wizard_Session t(Cancel);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 0);
}

// A limited field on a density of 100 or 5000 kg/m³ is held to 500 … 2200; a second field on the
// same value adds no second entry; the entries go with the level.
TEST(Wizard, LimitedFieldHoldsItsRange)
{
    Reset_Screen(640, 480);
    const int area = Reserve_View_Area();
    Begin_View_Area_Output(area);
    Wizard_Page_Record p[1];
    Init_Wizard_Pages(1, p);
    Push_Wizard_Level(nullptr, 1, p);
    double low = 100.0, high = 5000.0;
    int active = 1;
    EXPECT_EQ(Add_Fixed_Range_Float_Field(10, 20, &low, &active), 79);
    EXPECT_EQ(Add_Fixed_Range_Float_Field(10, 40, &high, &active), 79);
    EXPECT_EQ(Add_Fixed_Range_Float_Field(10, 60, &low, &active), 79);
    EXPECT_EQ(Count_Wizard_Limits(), 2);
    Clamp_Fixed_Range_Float(&low);
    Clamp_Fixed_Range_Float(&high);
    EXPECT_DOUBLE_EQ(low, 500.0);
    EXPECT_DOUBLE_EQ(high, 2200.0);
    const View_Area_Item_Record *item = Get_View_Area_Record(area)->last_item;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x1, 17);  // x + 7
    Write_Back_Wizard_Level(true);
    Pop_Wizard_Level();
    EXPECT_EQ(Count_Wizard_Limits(), 0);
    Begin_View_Area_Output(-1);
    Delete_View_Area(area);
    Reset_Screen(1280, 1024);
}

namespace {
void Draw_Tip_Page(int, int)
{
    Add_Rich_Text_to_View_Area(15, 25, "Seite mit Hinweis");
    Add_Check_Box_Field(15, 55, "Haken setzen", &Ticked, &Toolkit_Always_Active);
    Add_Tool_Tip("Setzt den Haken\nfür die Berechnung", 1, 0);
}
} // namespace

// A page's area is registered for hovering while its page is shown: a tool tip of the check box
// appears below it when the pointer rests there (looked at by a person).
TEST(Wizard, PageToolTipShowsOnTheSheet)
{
    Three_Pages w;
    w.p[0].draw = Draw_Tip_Page;
    w.d.last_page = 0;
    // The kit follows the pointer over the area until it leaves; then the sheet takes the click.
    Wizard_Session s("move 215 220\nwait 300\nscreenshot wizard_tip_shot\nmove 471 383\n" + Ok);
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("wizard_tip_shot.png"), "wizard_tip"));
}

namespace {
int Close_On_Event(int)
{
    Request_Wizard_Close();
    return 0;
}
int Simple_Draws = 0;
void Draw_Asking_Redraw(int, int)
{
    if (Simple_Draws++ == 0)
        Request_Wizard_Page_Redraw();
}
} // namespace

// Kind 4 covers the screen from (2, 2) to (630, 470), but its automatic tabs share the page width
// W = 300 + 2·10 = 320: (320 − 2)/3 = 106 wide from x0 + left = 10, so x = 150 lies on the second
// tab (117 … 223), not on the first of a row split over the whole screen (10 … 213).
TEST(Wizard, FullScreenTabsShareThePageWidth)
{
    Three_Pages w;
    w.d.kind = 4;
    w.d.status = nullptr;
    w.d.event = Close_On_Event;
    Wizard_Session s("click 150 25\n");
    EXPECT_EQ(Run_Wizard_Sheet(&w.d, 3, w.p), 1);
    EXPECT_EQ(w.d.last_page, 1);
}

// The simple wizard knows no requests: a page's redraw request draws nothing twice, and a close
// request an outer wizard holds is still there when the simple one ends (here with Esc, cancel).
TEST(Wizard, SimpleWizardLeavesTheRequests)
{
    Wizard_Page_Record page;
    Init_Wizard_Pages(1, &page);
    page.draw = Draw_Asking_Redraw;
    Simple_Draws = 0;
    Wizard_Close_Request = 1;
    {
        Wizard_Session s("key Esc\n");
        EXPECT_EQ(Run_Simple_Wizard(200, 300, "Einfach", 1, &page, nullptr, "WIZARD_HILFE"), 0);
    }
    EXPECT_EQ(Simple_Draws, 1);
    EXPECT_EQ(Wizard_Redraw_Request, 1);
    EXPECT_EQ(Wizard_Close_Request, 1);
}
