// Desktop tool starters: the component selection answer, starting the tools with their arguments,
// the removal of an answer left from an earlier run, the wait box, the picture viewer.
#include "widgets/desktop_tools.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "tool_session.h"
#include "sheet_script.h"
#include "support/golden.h"
#include "gui/prop_sheet.h"

#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/special_files.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

ZEB_Component_Record Read_Fixture(const std::string& name, ZEB_Component_Record record = {})
{
    FILE* file = std::fopen(Test_Data_Path(name).c_str(), "r");
    EXPECT_NE(file, nullptr) << name;
    if (file != nullptr) {
        Read_ZEB_Component_Answer(file, &record);
        std::fclose(file);
    }
    return record;
}

} // namespace

TEST(ComponentAnswer, ReadsEveryFieldInOrder)
{
    const ZEB_Component_Record r = Read_Fixture("objpick.tmp");
    EXPECT_EQ(r.first_number, 17);
    EXPECT_EQ(r.second_number, 4);
    EXPECT_STREQ(r.name, "Rahmen Achse 3");
    EXPECT_STREQ(r.text2, "Typ");
    EXPECT_STREQ(r.last_action, "berechnet");
    EXPECT_STREQ(r.file_base_path, "C:\\Projekt\\Pos12\\RAHMEN");
    EXPECT_STREQ(r.text5, "t5");
    EXPECT_STREQ(r.text6, "t6");
    EXPECT_EQ(r.archive_flag, 1);
    EXPECT_STREQ(r.archive_path, "C:\\Projekt\\Archiv.7z");
}

// Texts of up to 255 bytes into 40-byte fields: cut to 39 bytes and terminated, the next field
// untouched; a 255-byte path fits its 260-byte field.
TEST(ComponentAnswer, LongTextsAreCutToTheirFields)
{
    const ZEB_Component_Record r = Read_Fixture("objpick_long.tmp");
    EXPECT_EQ(std::string(r.name), std::string(39, 'N'));
    EXPECT_EQ(std::string(r.text2), std::string(39, 'x'));
    EXPECT_EQ(std::string(r.last_action), std::string(39, 'y'));
    EXPECT_EQ(std::string(r.file_base_path), std::string(255, 'P'));
    EXPECT_STREQ(r.text5, "");
    EXPECT_STREQ(r.text6, "z");
    EXPECT_EQ(r.archive_flag, 0);
    EXPECT_STREQ(r.archive_path, "");
}

TEST(ComponentAnswer, TextWithoutOpeningMarkKeepsTheFormerField)
{
    ZEB_Component_Record before = {};
    std::strcpy(before.last_action, "vorher");
    std::strcpy(before.archive_path, "alt.7z");
    const ZEB_Component_Record r = Read_Fixture("objpick_third_unmarked.tmp", before);
    EXPECT_STREQ(r.name, "Neu");
    EXPECT_STREQ(r.text2, "T2");
    EXPECT_STREQ(r.last_action, "vorher");
    EXPECT_STREQ(r.file_base_path, "/p/neu");
    EXPECT_STREQ(r.text6, "T6");
    EXPECT_EQ(r.archive_flag, 1);
    EXPECT_STREQ(r.archive_path, "");  // flag 1 without a following text: empty
}

TEST(UTF8Prefix, CountsCharactersNotBytes)
{
    EXPECT_EQ(UTF8_Prefix_Bytes("ZEB - Schnittgrößenauswahl", 26), 28);
    EXPECT_EQ(UTF8_Prefix_Bytes("ZEB - Schnittgrößenauswahl", 12), 12);
    EXPECT_EQ(UTF8_Prefix_Bytes("ZEB - Schnittgrößenauswahl", 15), 15);
    EXPECT_EQ(UTF8_Prefix_Bytes("ZEB - Schnittgrößenauswahl", 16), 17);
    EXPECT_EQ(UTF8_Prefix_Bytes("äb", 10), 3);
    EXPECT_EQ(UTF8_Prefix_Bytes(nullptr, 3), 0);
}

TEST(SelectComponent, WithoutExecNothingStarts)
{
    Tool_Dirs dirs("select_noexec");
    unsetenv("EXEC");
    EXPECT_EQ(Select_ZEB_Component(3), nullptr);
}

TEST(SelectComponent, OpenToolIsNotStartedTwice)
{
    Tool_Dirs dirs("select_open");
    dirs.Fake_Tool("Objpick", "Objpick.tmp");
    dirs.source->always_open = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Select_ZEB_Component(3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung]\n  Das ZEB-Werkzeug zur Auswahl von Bauteilen\n  ist bereits aktiv. Bitte schließen Sie\n"
              "  das Fenster und versuchen es erneut.\n");
    EXPECT_FALSE(std::filesystem::exists(dirs.temp + "/Objpick.args"));
    ASSERT_EQ(dirs.source->looked_for.size(), 1u);
    EXPECT_EQ(dirs.source->looked_for[0], "ZEB - Bauteilauswahl");
}

// An answer that an earlier selection left in TEMP is never taken for this one: neither when the
// tool cannot start nor when it ends without answering (cancelled).
TEST(SelectComponent, StaleAnswerIsNotReadAsNew)
{
    Tool_Dirs dirs("select_stale");
    const std::string answer = dirs.temp + "/Objpick.tmp";
    Write_File(answer, Read_File(Test_Data_Path("objpick.tmp")));
    EXPECT_EQ(Select_ZEB_Component(3), nullptr);  // no tool in EXEC
    EXPECT_FALSE(std::filesystem::exists(answer));

    Write_File(answer, Read_File(Test_Data_Path("objpick.tmp")));
    dirs.Fake_Tool("Objpick", "Objpick.tmp");  // answers nothing: FAKE_ANSWER unset
    EXPECT_EQ(Select_ZEB_Component(3), nullptr);
    EXPECT_EQ(dirs.Args("Objpick"), "3\n");
    EXPECT_FALSE(std::filesystem::exists(answer));
}

// A tool that leaves a named pipe as its answer has selected nothing: the pipe is refused at once.
TEST(SelectComponent, AnswerThatIsAPipeSelectsNothing)
{
    Tool_Dirs dirs("select_pipe");
    dirs.Fake_Tool("Objpick", "Objpick.tmp");
    Write_File(dirs.exec + "/Objpick", "#!/bin/sh\nmkfifo \"$TEMP/Objpick.tmp\"\ntouch \"$TEMP/done\"\n");
    EXPECT_EQ(Exit_Code_Within(20, [] { return Select_ZEB_Component(3) == nullptr ? 0 : 1; }), 0);
}

TEST(SelectComponent, StartsTheToolAndReadsItsAnswer)
{
    Tool_Dirs dirs("select_run");
    dirs.Fake_Tool("Objpick", "Objpick.tmp");
    setenv("FAKE_ANSWER", Test_Data_Path("objpick.tmp").c_str(), 1);
    ZEB_Component_Record* r = Select_ZEB_Component(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(dirs.Args("Objpick"), "3\n");
    EXPECT_STREQ(r->name, "Rahmen Achse 3");
    EXPECT_EQ(r->archive_flag, 1);
    EXPECT_FALSE(std::filesystem::exists(dirs.temp + "/Objpick.tmp"));  // deleted after reading
    for (const std::string& title : dirs.source->looked_for)
        EXPECT_EQ(title, "ZEB - Bauteilauswahl");
    // The static record: the next selection overwrites the same one.
    std::filesystem::remove(dirs.temp + "/done");
    dirs.source->looked_for.clear();
    EXPECT_EQ(Select_ZEB_Component(3), r);
}

TEST(PlanEditor, StartsWithFileAndOption)
{
    Tool_Dirs dirs("plan_run");
    dirs.Fake_Tool("Drawshow", "none");
    EXPECT_EQ(Run_Plan_Editor("POS12.PLT", "-neu"), 1);
    EXPECT_EQ(dirs.Args("Drawshow"), "POS12.PLT\n-neu\n");
    std::filesystem::remove(dirs.temp + "/done");
    dirs.source->looked_for.clear();
    EXPECT_EQ(Start_Plan_Editor("POS 12 'a'.PLT"), 1);
    EXPECT_EQ(dirs.Args("Drawshow"), "POS 12 'a'.PLT\n");
    EXPECT_EQ(dirs.source->looked_for.front(), "ZEB - Planbearbeitung");
}

TEST(PlanEditor, OpenEditorOrNoExecGiveZero)
{
    Tool_Dirs dirs("plan_fail");
    dirs.Fake_Tool("Drawshow", "none");
    dirs.source->always_open = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start_Plan_Editor("A.PLT"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung]\n  Das ZEB-Werkzeug zur Planbearbeitung\n  ist bereits aktiv. Bitte schließen Sie\n"
              "  das Fenster und versuchen es erneut.\n");
    dirs.source->always_open = 0;
    unsetenv("EXEC");
    EXPECT_EQ(Start_Plan_Editor("A.PLT"), 0);
    EXPECT_FALSE(std::filesystem::exists(dirs.temp + "/Drawshow.args"));
}

// The plan editor not installed (no Drawshow in EXEC): the start fails, is said in a box and
// gives 0 without waiting for a window (the one look is the check whether the editor is open).
TEST(PlanEditor, MissingEditorIsSaid)
{
    Tool_Dirs dirs("plan_missing");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start_Plan_Editor("A.PLT"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung] Installationsproblem\n  Das ZEB-Werkzeug\n  - Drawshow -\n  ist nicht installiert!\n");
    EXPECT_EQ(dirs.source->looked_for.size(), 1u);
}

// A tool whose window never opens: the wait ends by itself after 30 looks, 100 ms apart.
TEST(ToolWait, EndsWhenTheWindowNeverOpens)
{
    Tool_Dirs dirs("wait_never");
    Wait_For_Tool_Window("Bitte wählen Sie ein Bauteil aus", 32, TOOL_CAPTION_X_SELECT, "ZEB - Bauteilauswahl", 20);
    EXPECT_EQ(dirs.source->looked_for.size(), 31u);
    EXPECT_EQ(dirs.source->slept_ms, 3000);
    EXPECT_EQ(currentMouseCursor(), 0);
}

namespace {
// Looks at the screen while the window is open: the squares as the wait draws them.
class Watching_Source : public Tool_Window_Source {
public:
    int looks = 0;
    std::vector<std::uint32_t> seen;  // per look: square 0 inside, square 0 edge, square 1 inside, 1 edge
    int cursor = -1;
    int find_window(const std::string&, int) override
    {
        ++looks;
        const Canvas& c = Screen_Canvas();
        // Screen 400 x 300: centre 200, 150; square i spans x 90 + 23 i ... + 14, y 150 ... 164.
        seen.insert(seen.end(), {c.pixel(97, 157), c.pixel(90, 150), c.pixel(120, 157), c.pixel(113, 150),
                                 c.pixel(70, 120), c.pixel(200, 125)});
        cursor = currentMouseCursor();
        return looks <= 2 ? 1 : 0;
    }
};

std::uint32_t Rgb(int r, int g, int b)
{
    int pr = 0, pg = 0, pb = 0;
    pxQCR(Nearest_RGB_Color(r, g, b), &pr, &pg, &pb);
    return static_cast<std::uint32_t>(pr << 16 | pg << 8 | pb);
}
} // namespace

TEST(ToolWait, DrawsTheBoxAndStepsTheFilledSquare)
{
    auto source = std::make_unique<Watching_Source>();
    Watching_Source* s = source.get();
    Set_Event_Source(std::move(source));
    Reset_Screen(400, 300);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 399, 299);  // a red screen shows what the box covered and restored
    Wait_For_Tool_Window("Bitte wählen Sie ein Bauteil aus", 32, TOOL_CAPTION_X_SELECT, "ZEB - Bauteilauswahl", 20);
    const std::uint32_t white = Rgb(255, 255, 255), black = Rgb(0, 0, 0), blue = Rgb(0, 128, 255),
                        red = Rgb(255, 0, 0);
    ASSERT_EQ(s->looks, 3);
    // First look (before any step): every square white with a blue outline, the box framed black.
    EXPECT_EQ(s->seen[0], white);
    EXPECT_EQ(s->seen[1], blue);
    EXPECT_EQ(s->seen[2], white);
    EXPECT_EQ(s->seen[3], blue);
    EXPECT_EQ(s->seen[4], black);
    EXPECT_EQ(s->cursor, 6);
    // Second look (the window is there, no step yet): still no square filled.
    EXPECT_EQ(s->seen[6 + 0], white);
    EXPECT_EQ(s->seen[6 + 2], white);
    // After one step the second square is filled blue with a black outline, the first white again.
    EXPECT_EQ(s->seen[12 + 0], white);
    EXPECT_EQ(s->seen[12 + 1], blue);
    EXPECT_EQ(s->seen[12 + 2], blue);
    EXPECT_EQ(s->seen[12 + 3], black);
    // After the wait the screen under the box is back and the arrow cursor too.
    EXPECT_EQ(Screen_Canvas().pixel(120, 157), red);
    EXPECT_EQ(Screen_Canvas().pixel(70, 120), red);
    EXPECT_EQ(currentMouseCursor(), 0);
    Set_Event_Source(nullptr);
    Reset_Screen(1280, 1024);
}

TEST(PictureViewer, MissingExecMissingProgramStartAndFront)
{
    Tool_Dirs dirs("picshow");
    unsetenv("EXEC");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Show_Picture_Viewer("bild.bmp"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung] Installationsfehler\n  Das EXEC-Verzeichnis\n  ist nicht ermittelbar!\n");

    setenv("EXEC", dirs.exec.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Show_Picture_Viewer("bild.bmp"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung] Installationsproblem\n  Das ZEB-Werkzeug\n  - PICSHOW -\n  ist nicht installiert!\n");

    // The viewer (found in any letter case, without ".EXE") runs until TEMP/quit exists.
    const std::string viewer = dirs.exec + "/picshow";
    Write_File(viewer, "#!/bin/sh\necho \"$1\" >> \"$TEMP/starts\"\n"
                       "while [ ! -e \"$TEMP/quit\" ]; do sleep 0.05; done\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    const std::string transcript = dirs.temp + "/transcript";
    Set_Transcript(transcript);
    EXPECT_EQ(Show_Picture_Viewer("bild 1.bmp"), 1);
    EXPECT_EQ(Show_Picture_Viewer("bild 2.bmp"), 1);  // still running: brought to the front
    Set_Transcript("");
    Write_File(dirs.temp + "/quit", "");
    const std::string log = Read_File(transcript);
    EXPECT_NE(log.find("spawn 2 "), std::string::npos) << log;
    EXPECT_NE(log.find("process window to front"), std::string::npos) << log;
    // The platform is asked to show the viewer's window (its process id) in mode 4.
    const std::size_t front = log.find("process window to front ");
    const std::string front_line = log.substr(front, log.find('\n', front) - front);
    EXPECT_GT(std::stoi(front_line.substr(24)), 0) << front_line;
    EXPECT_EQ(front_line.substr(front_line.size() - 2), " 4") << front_line;
    EXPECT_EQ(log.find("spawn 2 ", log.find("spawn 2 ") + 1), std::string::npos) << log;
}

// A picture sheet on the 640 × 480 screen for a 60 × 10 red picture: x = 320 − 32 = 288,
// y = 240 − 38 = 202; the sheet (288, 202)-(351, 277), the picture (290, 234)-(349, 243), the OK
// button (302, 249)-(333, 269). The screenshot taken while it waits shows the picture there; a
// click on OK ends it and the screen below comes back.
TEST(PictureSheet, ShowsThePictureUntilOk)
{
    const std::string bmp = Scratch_Path("picture_sheet.bmp");
    {
        // 24-bit, bottom-up, 60 × 10, rows of 180 bytes (a multiple of 4), blue-green-red order.
        const int w = 60, h = 10, row = 180, size = 54 + row * h;
        unsigned char head[54] = {'B', 'M'};
        auto put = [&](int at, int v, int n) { for (int i = 0; i < n; ++i) head[at + i] = static_cast<unsigned char>(v >> (8 * i)); };
        put(2, size, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, w, 4);
        put(22, h, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        put(34, row * h, 4);
        std::FILE* f = std::fopen(bmp.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(head, 1, sizeof head, f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char bgr[3] = {0, 0, 255};
                std::fwrite(bgr, 1, 3, f);
            }
        std::fclose(f);
    }
    const std::string shot = "picture_sheet.png";
    // Enter does not close the picture (only a click does): the screenshot after it still shows it.
    Start_Sheet_Script("key Enter\nscreenshot " + shot + "\nclick 312 259\n");
    Reset_Prop_Sheets();
    Show_Picture_Sheet("Bild", bmp.c_str(), 60, 10);
    EXPECT_EQ(Screen_Canvas().pixel(300, 238), 0xFFFFFFu);  // the blank screen again
    cairo_surface_t* s = cairo_image_surface_create_from_png(Scratch_Path(shot).c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    for (const auto& p : {std::pair{290, 234}, std::pair{349, 243}, std::pair{320, 238}})
        EXPECT_EQ(Surface_Pixel(s, p.first, p.second), 0xFF0000u) << p.first << "," << p.second;
    EXPECT_NE(Surface_Pixel(s, 289, 238), 0xFF0000u);
    EXPECT_NE(Surface_Pixel(s, 320, 244), 0xFF0000u);
    // The button (302, 249)-(333, 269) shows "OK" in black from (312, 256): the O's top row
    // 313 … 315 with its corners blank, the K's stem at x 319 down to 262 and its arms' ends at 323.
    for (const auto& p : {std::pair{313, 256}, std::pair{315, 256}, std::pair{312, 257}, std::pair{319, 256},
                          std::pair{319, 262}, std::pair{323, 256}, std::pair{323, 262}, std::pair{314, 262}})
        EXPECT_EQ(Surface_Pixel(s, p.first, p.second), 0x000000u) << p.first << "," << p.second;
    for (const auto& p : {std::pair{312, 256}, std::pair{316, 256}, std::pair{317, 259}, std::pair{318, 259}})
        EXPECT_NE(Surface_Pixel(s, p.first, p.second), 0x000000u) << p.first << "," << p.second;
    cairo_surface_destroy(s);
    End_Sheet_Script();
    std::remove(bmp.c_str());
    std::remove(Scratch_Path(shot).c_str());
}
