// The file-name dialog of keyword files, driven by a script on a 640 × 480 screen: the dialog of
// 430 × 123 pixels stands around the screen centre (105, 178)-(535, 301); its name field from
// (115, 224), the browse button right of it at (487, 222), cancel at (115, 271), OK at (493, 271).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "gui/script_fixture.h"
#include "keyword_dialog_session.h"
#include "support/golden.h"
#include "joint/keyword_file.h"

namespace {

class Keyword_Dialog : public Keyword_Dialog_Session {
protected:
    std::string Write_Fixture(const std::string& name, const std::string& text)
    {
        const std::string path = Tmp_Dir() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(Keyword_Dialog, TypedNameIsReadAndRemembered)
{
    const std::string path = Write_Fixture("schnitt.txt", "#Schnittgroessen\n1 2 3 LK 1\n4;5;6 LK 2\n");
    // Type the name, Enter, OK; the second time the remembered name is opened by OK alone.
    Start("click 200 232\ntype \"" + path + "\"\nkey Enter\nclick 505 280\nclick 505 280\n");
    double values[2 * 3] = {0};
    char names[2 * KEYWORD_IMPORT_NAME_SIZE];
    int rows = -1;
    ASSERT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 2, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_DOUBLE_EQ(values[5], 6.0);
    EXPECT_STREQ(names + KEYWORD_IMPORT_NAME_SIZE, "LK 2");
    rows = -1;
    ASSERT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 2, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
    EXPECT_EQ(rows, 2);
}

// A name typed with umlauts is the name the folder holds (UTF-8): the file in
// "Stirnplattenstöße" named "Schnittgrößen.txt" is opened and read.
TEST_F(Keyword_Dialog, TypedNameWithUmlautsIsTheFilesName)
{
    const std::string folder = Tmp_Dir() + "/Stirnplattenstöße";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Schnittgrößen.txt";
    std::ofstream(path, std::ios::binary) << "#S\n1 2 3 LK 1\n";
    Start("click 200 232\ntype \"" + path + "\"\nkey Enter\nclick 505 280\n");
    double values[3] = {0};
    char names[KEYWORD_IMPORT_NAME_SIZE];
    int rows = -1;
    ASSERT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 1, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
    EXPECT_EQ(rows, 1);
    EXPECT_DOUBLE_EQ(values[2], 3.0);
    EXPECT_STREQ(names, "LK 1");
}

TEST_F(Keyword_Dialog, CancelLeavesTheRowsAlone)
{
    Start("screenshot keyword_dialog\nkey Esc\nclick 130 280\n");
    double values[3];
    int rows = 42;
    EXPECT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 1, nullptr, 0, 'S'), 1);
    EXPECT_EQ(rows, 42);
    EXPECT_EQ(Open_File_Dialog(0), nullptr);
    // The dialog (looked at by a person): the prompt, the name field, the browse button with its
    // folder picture beside it, cancel and OK.
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/keyword_dialog.png", "keyword_dialog"));
    // per row outside 1 to 20: refused before any dialog.
    EXPECT_EQ(Read_Keyword_Block(values, &rows, 21, 21, 1, nullptr, 0, 'S'), 0);
    EXPECT_EQ(rows, 42);
}

// A name typed and withdrawn (cancel, Esc), or browsed and withdrawn, is not remembered: the next
// opening offers the name last taken with OK, and OK alone reads that file again.
TEST_F(Keyword_Dialog, CancelLeavesTheRememberedName)
{
    const std::string path = Write_Fixture("schnitt_a.txt", "#S\n1 2 3 LK 1\n");
    const std::string other = Tmp_Dir() + "/anders.txt";
    const std::string typed = "click 200 232\ntype \"" + other + "\"\nkey Enter\n";
    const struct {
        const char* name;
        std::string withdrawn;
    } cases[] = {{"typed, cancel", typed + "click 130 280\n"},
                 {"typed, Esc", typed + "key Esc\n"},
                 {"browsed, cancel", "click 495 232\nanswer file \"" + other + "\"\nclick 130 280\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start("click 200 232\ntype \"" + path + "\"\nkey Enter\nclick 505 280\n" + c.withdrawn + "click 505 280\n");
        double values[3] = {0};
        char names[KEYWORD_IMPORT_NAME_SIZE];
        int rows = -1;
        ASSERT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 1, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
        EXPECT_EQ(rows, 1);
        rows = 42;
        EXPECT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 1, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
        EXPECT_EQ(rows, 42);
        rows = -1;
        values[2] = 0.0;
        ASSERT_EQ(Read_Keyword_Block(values, &rows, 3, 3, 1, names, KEYWORD_IMPORT_NAME_SIZE, 'S'), 1);
        EXPECT_EQ(rows, 1);
        EXPECT_DOUBLE_EQ(values[2], 3.0);
    }
}

TEST_F(Keyword_Dialog, BrowsedNameWritesTheTemplate)
{
    const std::string path = Tmp_Dir() + "/ring.txt";
    std::remove(path.c_str());
    Start("click 495 232\nanswer file \"" + path + "\"\nclick 505 280\n");
    ASSERT_EQ(Write_Ring_Section_Template(20.0, 0.0, 3.0, 0.0, 0, 0), 1);
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "#Kommentar");
}

TEST(Keyword_Dialog_Title, ReadingAndWriting)
{
    EXPECT_STREQ(Open_File_Dialog_Title(0), "DATEI \xC3\x96" "FFNEN ZUM LESEN");
    EXPECT_STREQ(Open_File_Dialog_Title(1), "DATEI \xC3\x96" "FFNEN ZUM SCHREIBEN");
}

TEST_F(Keyword_Dialog, UnopenableFileGivesItsMessageAndNoFile)
{
    const std::string path = Tmp_Dir() + "/fehlt/nirgends.txt";
    Start("click 200 232\ntype \"" + path + "\"\nkey Enter\nclick 505 280\nanswer ok\n");
    EXPECT_EQ(Open_File_Dialog(0), nullptr);
    const std::string log = Read_All(log_);
    EXPECT_NE(log.find("Die Datei: " + path + " kann nicht ge\xC3\xB6" "ffnet werden."), std::string::npos) << log;
}

}  // namespace
