// Archive extraction with an argument vector, the file-name check, the apostrophe buffer, the
// ruler's view transform and the caption box.
#include "widgets/archive.h"
#include "widgets/screen_transform.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "tool_session.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A fake archiver: writes its arguments to its standard output (the report), "extracts" the
// member by creating it in the -o directory, and ends with FAKE_7ZA_STATUS.
void Fake_Archiver(const Tool_Dirs& dirs)
{
    const std::string path = dirs.exec + "/7za";
    Write_File(path, "#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                     "out=''; for a in \"$@\"; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\n"
                     "touch \"$out/$3\"\n"
                     "exit ${FAKE_7ZA_STATUS:-0}\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

} // namespace

TEST(UnpackArchive, ExtractsWithAnArgumentVector)
{
    Tool_Dirs dirs("unpack_run");
    Fake_Archiver(dirs);
    const std::string archive = dirs.temp + "/Pos 12 \"alt\" $(touch x).7z";
    Write_File(archive, "7z");
    const std::string target = dirs.temp + "/ziel dir";
    std::filesystem::create_directories(target);
    setMouseCursor(18);
    // A shell would run the name's "$(touch x)" in the working folder: an empty folder of this
    // test's own, so that a file x there can only come from this call.
    const std::string here = dirs.temp + "/arbeitsordner";
    std::filesystem::create_directories(here);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here);
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "AAAA.EX2", target.c_str()), UNPACK_OK);
    std::filesystem::current_path(before);
    EXPECT_EQ(currentMouseCursor(), 18);
    EXPECT_TRUE(std::filesystem::exists(target + "/AAAA.EX2"));
    EXPECT_FALSE(std::filesystem::exists(here + "/x"));
    EXPECT_EQ(Read_File(dirs.temp + "/7zprot.txt"), "e\n" + archive + "\nAAAA.EX2\n-o" + target + "\n-y\n");
    setMouseCursor(0);
}

TEST(UnpackArchive, EachFailureHasItsCode)
{
    Tool_Dirs dirs("unpack_fail");
    Fake_Archiver(dirs);
    const std::string archive = dirs.temp + "/a.7z";
    Write_File(archive, "7z");
    const std::string report = dirs.temp + "/7zprot.txt";

    EXPECT_EQ(Unpack_Archive_File((dirs.temp + "/fehlt.7z").c_str(), "A", dirs.temp.c_str()), UNPACK_ARCHIVE_UNREADABLE);
    // A target that cannot be written: nothing runs.
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", (dirs.temp + "/kein/ziel").c_str()), UNPACK_TARGET_NOT_WRITABLE);
    EXPECT_FALSE(std::filesystem::exists(report));
    setenv("FAKE_7ZA_STATUS", "2", 1);
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", dirs.temp.c_str()), UNPACK_COMMAND_FAILED);
    EXPECT_TRUE(std::filesystem::exists(report));
    unsetenv("FAKE_7ZA_STATUS");
    unsetenv("TEMP");
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", dirs.temp.c_str()), UNPACK_NO_TEMP);
    unsetenv("EXEC");
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", dirs.temp.c_str()), UNPACK_NO_EXEC);
    // No archiver in EXEC: the start fails, reported as a failed command.
    setenv("EXEC", dirs.temp.c_str(), 1);
    setenv("TEMP", dirs.temp.c_str(), 1);
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", dirs.temp.c_str()), UNPACK_COMMAND_FAILED);
}

// The report is written as every output is: a symlink planted at its name is replaced, never
// followed, and the file it points to keeps its bytes; no temporary stays beside the report.
TEST(UnpackArchive, ReportNeverFollowsASymlink)
{
    Tool_Dirs dirs("unpack_link");
    Fake_Archiver(dirs);
    const std::string archive = dirs.temp + "/a.7z";
    Write_File(archive, "7z");
    const std::string outside = dirs.temp + "/outside";
    std::filesystem::create_directories(outside);
    Write_File(outside + "/fremd.txt", "fremde Datei\n");
    const std::string report = dirs.temp + "/7zprot.txt";
    std::filesystem::create_symlink(outside + "/fremd.txt", report);
    EXPECT_EQ(Unpack_Archive_File(archive.c_str(), "A", outside.c_str()), UNPACK_OK);
    EXPECT_EQ(Read_File(outside + "/fremd.txt"), "fremde Datei\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(report)));
    EXPECT_EQ(Read_File(report), "e\n" + archive + "\nA\n-o" + outside + "\n-y\n");
    for (const auto& entry : std::filesystem::directory_iterator(dirs.temp))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
}

TEST(FileNameCheck, AcceptsAndRejects)
{
    const struct {
        const char* name;
        int ok;
    } cases[] = {
        {"Pos.12.txt", 1}, {"", 1}, {"...", 1}, {"Träger A", 1}, {".", 0}, {"..", 0},
        {"a:b", 0}, {"wer?", 0}, {"a\\b", 0}, {"a/b", 0}, {"*", 0}, {"\"x\"", 0}, {"<", 0}, {">", 0}, {"a|b", 0},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Check_File_Name_Chars(c.name, 0), c.ok) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_File_Name_Chars("..", 1), 0);
    EXPECT_EQ(Check_File_Name_Chars("a?", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung]\n  Eine Datei darf weder '.' noch '..' heißen!\n"
              "[Meldung]\n  Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");
}

TEST(Apostrophe, ReplacedByTheAcuteAccentAndBounded)
{
    EXPECT_STREQ(Replace_Apostrophe_Static("Stab 'A' und 'B'"), "Stab \xB4" "A\xB4 und \xB4" "B\xB4");
    EXPECT_STREQ(Replace_Apostrophe_Static(""), "");
    const std::string text(600, '\'');
    const char* cut = Replace_Apostrophe_Static(text.c_str());
    EXPECT_EQ(std::string(cut), std::string(511, '\xB4'));
}

// Hand values: s = 10 px per unit, x0 = 2, y0 = 5, origin column 100, row 40.
TEST(ViewTransform, WorldAndScreen)
{
    View_Transform = {10.0f, 2.0f, 5.0f, 100, 40};
    EXPECT_EQ(World_To_Screen_Y(5.0f), 40);    // the reference y is the origin row
    EXPECT_EQ(World_To_Screen_Y(3.5f), 55);    // 1.5 units below: 15 rows further down
    EXPECT_EQ(World_To_Screen_Y(6.0f), 30);
    EXPECT_EQ(World_To_Screen_X(2.0f), 100);
    EXPECT_EQ(World_To_Screen_X(4.5f), 125);
    EXPECT_FLOAT_EQ(Screen_To_World_X(125), 4.5f);
    EXPECT_FLOAT_EQ(Screen_To_World_X(80), 0.0f);
    EXPECT_FLOAT_EQ(Screen_To_World_Y(55), 3.5f);
    EXPECT_FLOAT_EQ(Screen_To_World_Y(0), 9.0f);

    // Cut towards zero: 12.9 px gives 12, -0.5 px gives 0, -12.9 px gives -12.
    View_Transform = {1.0f, 0.0f, 0.0f, 0, 0};
    EXPECT_EQ(World_To_Screen_X(12.9f), 12);
    EXPECT_EQ(World_To_Screen_X(-0.5f), 0);
    EXPECT_EQ(World_To_Screen_X(-12.9f), -12);
    EXPECT_EQ(World_To_Screen_Y(-12.9f), 12);
    EXPECT_EQ(World_To_Screen_Y(0.5f), 0);
}

TEST(CaptionBox, InnerRectangleByFrameStyle)
{
    const struct {
        int style, inset;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {7, 2}};
    for (const auto& c : cases) {
        const Caption_Box_Inner r = Caption_Box_Inner_Rect(10, 20, 110, 40, c.style);
        EXPECT_EQ(r.x1, 10 + c.inset) << c.style;
        EXPECT_EQ(r.y1, 20 + c.inset) << c.style;
        EXPECT_EQ(r.x2, 110 - c.inset) << c.style;
        EXPECT_EQ(r.y2, 40 - c.inset) << c.style;
    }
}

TEST(CaptionBox, FillsTheInnerRectangleAndRestoresColourAndClip)
{
    Reset_Screen(200, 100);
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int green = Nearest_RGB_Color(0, 255, 0);
    pxFgc(green);
    pxView(0, 0, 150, 90);
    Draw_Caption_Box(10, 20, 110, 40, nullptr, 0x12, 3, -1, CAPTION_NO_COLOUR, red);
    int r = 0, g = 0, b = 0;
    pxQCR(red, &r, &g, &b);
    const std::uint32_t red_rgb = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    EXPECT_EQ(Screen_Canvas().pixel(12, 22), red_rgb);    // inner corner
    EXPECT_EQ(Screen_Canvas().pixel(108, 38), red_rgb);
    // The 2-px band is the raised frame of style 3: white and the sheets' light grey at the top
    // left, black and the dark grey at the bottom right; the fill stays off it.
    const auto rgb = [](int index) {
        int r = 0, g = 0, b = 0;
        pxQCR(index, &r, &g, &b);
        return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    };
    EXPECT_EQ(Screen_Canvas().pixel(10, 30), rgb(15));
    EXPECT_EQ(Screen_Canvas().pixel(11, 22), rgb(-15));
    EXPECT_EQ(Screen_Canvas().pixel(110, 30), rgb(BLACK_CI));
    EXPECT_EQ(Screen_Canvas().pixel(109, 30), rgb(-3));
    EXPECT_EQ(Screen_Canvas().pixel(12, 39), rgb(-3));
    EXPECT_EQ(Screen_Canvas().pixel(9, 30), 0xFFFFFFu);  // nothing outside the box
    EXPECT_EQ(pxQFgc(), green);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, 90);
    EXPECT_EQ(x2, 150);

    // Both colours "none": nothing is drawn.
    Reset_Screen(200, 100);
    Draw_Caption_Box(10, 20, 110, 40, "Text", 0x12, 0, ZEB_FONT_NORMAL, CAPTION_NO_COLOUR, CAPTION_NO_COLOUR);
    for (int x = 0; x < 200; x += 3)
        for (int y = 0; y < 100; y += 3)
            ASSERT_EQ(Screen_Canvas().pixel(x, y), 0xFFFFFFu) << x << "," << y;

    // A text without frame: drawn inside the box only.
    Draw_Caption_Box(10, 20, 110, 40, "Träger", 0x12, 0, ZEB_FONT_NORMAL, Nearest_RGB_Color(0, 0, 0), CAPTION_NO_COLOUR);
    int dark = 0, outside = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            if (Screen_Canvas().pixel(x, y) != 0xFFFFFFu)
                (x >= 10 && x <= 110 && y >= 20 && y <= 40 ? dark : outside)++;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(outside, 0);
    Reset_Screen(1280, 1024);
}
