// List viewer, the list's pictures "%FONT%\name.ocm": looked up in the desktop's font folder,
// drawn as large as their window fits into the picture's box; a missing one shown as a small
// red frame with its name; and the shipped pictures of the sign conventions and the comment logo.
#include "gui/oli_grafic_layout.h"
#include "gui/oli_pictures.h"

#include "run_program.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// A graphic block of the list: window x1 x2 y1 y2 and its opcode lines.
std::string Grafic_Block(const std::string& window, const std::string& ops)
{
    return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n" + window + "\n" + ops + "-1\n";
}

OLI_Grafic_Record Read_Grafic(const std::string& bytes)
{
    OLI_Document document;
    std::string error;
    EXPECT_EQ(Parse_OLI_Document(bytes, &document, &error), 0) << error;
    for (const OLI_Block& b : document.blocks)
        if (b.kind == OLI_Block_Kind::Grafic) return b.grafic;
    ADD_FAILURE() << "no graphic block";
    return {};
}

class List_Pictures : public testing::Test {
protected:
    void SetUp() override
    {
        folder = Scratch_Path("fonts_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("FONT", folder.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("FONT");
        std::filesystem::remove_all(folder);
    }
    // The items of a 4 cm x 2 cm list block holding only the picture line, placed at (3, 5).
    std::vector<Page_Item> Layout_Picture_Line(const std::string& path) const
    {
        std::vector<Page_Item> items;
        Layout_Grafic_Ops(Read_Grafic(Grafic_Block("0 4 0 2", "27 0 2 " + path + "\n")), {3.0, 5.0, 1.0}, &items);
        return items;
    }
    std::string folder;
};

// A picture of window 2 x 1 cm in a box of 4 x 2 cm: scale min(4/2, 2/1) = 2, no offset. Its
// diagonal from (0, 0) to (2, 1), y upwards, runs on the page from (3, 5 + 2) to (3 + 4, 5);
// the line width 0.05 cm doubles with the picture.
TEST_F(List_Pictures, FontFolderPictureFillsItsBox)
{
    Write_File(folder + "/logo.ocm", Grafic_Block("0 2 0 1", " 6 0.05\n 1 0 0 2 1\n"));
    for (const char* path : {"%FONT%\\logo.ocm", "%FONT%\\LOGO.OCM"}) {
        const std::vector<Page_Item> items = Layout_Picture_Line(path);
        ASSERT_EQ(items.size(), 1u) << path;
        EXPECT_EQ(items[0].kind, Page_Item_Kind::Line);
        ASSERT_EQ(items[0].points.size(), 4u);
        EXPECT_NEAR(items[0].points[0], 3.0, 1e-9);
        EXPECT_NEAR(items[0].points[1], 7.0, 1e-9);
        EXPECT_NEAR(items[0].points[2], 7.0, 1e-9);
        EXPECT_NEAR(items[0].points[3], 5.0, 1e-9);
        EXPECT_NEAR(items[0].width, 0.1, 1e-9);
    }
}

// A picture of window 1 x 1 cm in the 4 x 2 cm box: scale 2, centred: 1 cm from the left.
TEST_F(List_Pictures, NarrowPictureIsCentred)
{
    Write_File(folder + "/dot.ocm", Grafic_Block("0 1 0 1", " 1 0 0 1 0\n"));
    const std::vector<Page_Item> items = Layout_Picture_Line("%FONT%\\dot.ocm");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].points[0], 3.0 + 1.0, 1e-9);
    EXPECT_NEAR(items[0].points[2], 3.0 + 1.0 + 2.0, 1e-9);
    EXPECT_NEAR(items[0].points[1], 7.0, 1e-9);
}

// Missing, damaged, outside the font folder, or a picture line inside a picture: a small red
// frame at the box's top left with the picture's name alone, never the raw path.
TEST_F(List_Pictures, MissingPictureIsASmallMarkedFrameWithItsName)
{
    Write_File(folder + "/broken.ocm", "no picture\n");
    Write_File(folder + "/nested.ocm", Grafic_Block("0 1 0 1", "27 0 1 %FONT%\\nested.ocm\n"));
    Write_File(folder + "/../secret.ocm", Grafic_Block("0 1 0 1", " 1 0 0 1 1\n"));
    // The nested picture (1 x 1 cm, scale 2) stands centred, 1 cm in from the box's left edge.
    const struct {
        const char* path;
        const char* name;
        double left;
    } cases[] = {{"%FONT%\\schnittgr_ec3.ocm", "schnittgr_ec3", 3.0},
                 {"%FONT%\\broken.ocm", "broken", 3.0},
                 {"%FONT%\\..\\secret.ocm", "secret", 3.0},
                 {"C:\\BILDER\\logo.ocm", "logo", 3.0},
                 {"%FONT%\\nested.ocm", "nested", 4.0}};
    for (const auto& c : cases) {
        const std::vector<Page_Item> items = Layout_Picture_Line(c.path);
        const auto text = std::find_if(items.begin(), items.end(), [](const Page_Item& i) { return i.kind == Page_Item_Kind::Text; });
        ASSERT_NE(text, items.end()) << c.path;
        EXPECT_EQ(text->text, c.name);
        EXPECT_GT(text->colour.r, 0.5);
        EXPECT_EQ(text->colour.g, 0.0);
        const auto frame = std::find_if(items.begin(), items.end(), [](const Page_Item& i) { return i.kind == Page_Item_Kind::Line; });
        ASSERT_NE(frame, items.end()) << c.path;
        const auto [x_min, x_max] = std::minmax({frame->points[0], frame->points[2], frame->points[4]});
        const auto [y_min, y_max] = std::minmax({frame->points[1], frame->points[3], frame->points[5]});
        EXPECT_NEAR(x_min, c.left, 1e-9);
        EXPECT_NEAR(y_min, 5.0, 1e-9);
        EXPECT_LT(x_max - x_min, 4.0);        // smaller than the picture's box
        EXPECT_LT(y_max - y_min, 0.5);
        EXPECT_GE(x_max, text->x + text->advance);
    }
    std::filesystem::remove(folder + "/../secret.ocm");
}

// The desktop's font folder: FONT, else the folder FONT of the program folder.
TEST_F(List_Pictures, FolderFromTheEnvironment)
{
    EXPECT_EQ(List_Picture_Folder(), folder);
    unsetenv("FONT");
    setenv("EXEC", "/opt/zeb", 1);
    EXPECT_EQ(List_Picture_Folder(), "/opt/zeb/FONT");
    EXPECT_EQ(List_Picture_Label("%FONT%\\UserCommentLogo.ocm"), "UserCommentLogo");
}

// The shipped pictures: every one a readable graphic of the list's stream on its window, the
// sign conventions with the labels of N, V and M, the place of the forces and the sign rule.
TEST(Shipped_Pictures, SignConventionsAndCommentLogo)
{
    setenv("FONT", PROJECT_DATA_DIR "/exec/FONT", 1);
    const struct {
        const char* name;
        double size;
        std::vector<std::string> texts;
    } pictures[] = {{"schnittgr_ec3", 3.5, {"Anschnitt", "N", "V", "M", "N > 0: Druck", "M > 0: oben Zug", "EC3-KoS"}},
                    {"schnittgr_statik_1", 3.5, {"Knoten", "N", "V", "M", "N > 0: Zug", "M > 0: unten Zug", "Statik-KoS"}},
                    {"schnittgr_statik_2", 3.5, {"Anschnitt", "N", "V", "M", "N > 0: Zug", "M > 0: unten Zug", "Statik-KoS"}},
                    {"UserCommentLogo", 1.2, {}}};
    for (const auto& p : pictures) {
        OLI_Grafic_Record g;
        std::string error;
        ASSERT_EQ(Read_List_Picture(std::string("%FONT%\\") + p.name + ".ocm", &g, &error), 0) << error;
        EXPECT_EQ(g.unknown_ops, 0);
        EXPECT_DOUBLE_EQ(g.x2 - g.x1, p.size);
        EXPECT_DOUBLE_EQ(g.y2 - g.y1, p.size);
        std::vector<std::string> texts;
        int polygons = 0;
        for (const OLI_Grafic_Op& op : g.ops) {
            if (op.code == 9) texts.push_back(op.text);
            if (op.code == 18) ++polygons;
        }
        EXPECT_EQ(texts, p.texts) << p.name;
        EXPECT_GE(polygons, p.texts.empty() ? 1 : 4) << p.name;   // three arrowheads and the end plate
    }
    unsetenv("FONT");
}

// The shipped pictures are what tools/ocmgen writes, byte for byte.
TEST(Shipped_Pictures, WrittenByTheirGenerator)
{
    const std::string dir = Scratch_Path("ocmgen");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(Run_Program({OCMGEN_PATH, dir}).status, 0);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(Read_File(entry.path().string()), Read_File(PROJECT_DATA_DIR "/exec/FONT/" + name)) << name;
        ++count;
    }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Run_Program({OCMGEN_PATH, dir + "/missing"}).status, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
