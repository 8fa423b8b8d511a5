// Application catalogue and program version text.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "annex/nad_apps.h"
#include "nad_test_env.h"

TEST(NadApps, PartFlagsOfTheRunningApplication)
{
    std::string exec = Scratch_Dir("apps");
    Write_File(exec + "/Typ/APP0168.DEF", "#NAME\n\xAETypisiert\xAF\n#NADS -1\n 0 0 0 1011 0 0 0 0 0 0\n");
    Write_File(exec + "/andere/APP0200.DEF", "#NADS 8\n");
    Write_File(exec + "/leer/APP0300.DEF", "#NAME\n\xAEX\xAF\n");
    Restart_NAD_Module("", "", exec);
    EXPECT_EQ(Get_NAD_Application(), 168);
    EXPECT_EQ(Has_NAD_Application_Part_Flags(), 1);
    EXPECT_EQ(Get_NAD_Application_Part_Flag(3, 0), 1);
    EXPECT_EQ(Get_NAD_Application_Part_Flag(3, 1), 0);
    EXPECT_EQ(Get_NAD_Application_Part_Flag(3, 3), 1);
    EXPECT_EQ(Get_NAD_Application_Part_Flag(3, 7), 0);  // beyond the string
    EXPECT_EQ(Get_NAD_Application_Part_Flag(5, 0), 1);  // no string for EC 5
    EXPECT_EQ(Get_NAD_Application_Part_Flag(10, 0), 1);
    EXPECT_EQ(Uses_NAD_Part(3, 1), 0);
    EXPECT_EQ(Get_NAD_Show_All_Rules(), 0);
}

TEST(NadApps, MaskOnlyEntryAndNoCatalogue)
{
    std::string exec = Scratch_Dir("apps_mask");
    Write_File(exec + "/typverb/APP0168.DEF", "#NADS 8\n");
    Restart_NAD_Module("", "", exec);
    EXPECT_EQ(Has_NAD_Application_Part_Flags(), 0);
    EXPECT_EQ(Get_NAD_Application_Part_Flag(3, 4), 1);
    Restart_NAD_Module("", "", "");
    EXPECT_EQ(Get_NAD_Application(), 0);
    EXPECT_EQ(Has_NAD_Application_Part_Flags(), 1);
    EXPECT_EQ(Get_NAD_Show_All_Rules(), 1);
}

TEST(NadApps, ShippedDefinitionOfThisProgram)
{
    Restart_NAD_Module("", "", std::string(PROJECT_DATA_DIR) + "/exec");
    EXPECT_EQ(Get_NAD_Application(), 168);
    const int expected[10] = {1, 1, 1, 1, 0, 0, 1, 0, 0, 1};
    for (int i = 0; i < 10; i++) EXPECT_EQ(Get_NAD_Application_Part_Flag(3, i), expected[i]) << i;
    EXPECT_EQ(Uses_NAD_Part(0, 0), 1);
    EXPECT_EQ(Uses_NAD_Part(0, 1), 0);
    EXPECT_EQ(Uses_NAD_Part(9, 0), 1);  // no string for EN 1999
    const char* version = Read_Program_Version("Z6-OD318");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version, "Z6-OD318 V6-EC3 Typisierte IM-Verbindung, Version 1.00");
}

TEST(NadApps, VersionMarksReplaceTheLastTwoCharacters)
{
    std::string exec = Scratch_Dir("apps_version");
    Write_File(exec + "/Prog/VERSION", "Version 2.3x\n<15\n");
    Restart_NAD_Module("", "", exec);
    EXPECT_STREQ(Read_Program_Version("Prog"), "Version 2.15");
    Write_File(exec + "/Prog/VERSION", "Version 2.3x\n<15\nx <27 <\n");
    EXPECT_STREQ(Read_Program_Version("Prog"), "Version 2.27");
    EXPECT_EQ(Read_Program_Version("Fehlt"), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Read_Program_Version("Prog"), nullptr);
}

// Only the line end is taken off the version text (never a character of it), and the text holds
// at most 255 characters.
TEST(NadApps, VersionLineKeepsItsLastCharacter)
{
    const std::string long_line(300, 'v');
    struct Case {
        std::string file, version;
    } cases[] = {
        {"Version 2.3x", "Version 2.3x"},                  // no line end at the end of the file
        {"Version 2.3x\r\n<15\r\n", "Version 2.15"},      // CR LF
        {"Version 2.3x\n<1\n", "Version 2.3x"},            // a mark needs two characters
        {"V\n<15\n", "V"},                                 // too short for a mark
        {long_line + "<99\n", std::string(255, 'v')},      // cut; its rest is no mark line
        {"\n", ""},
    };
    std::string exec = Scratch_Dir("apps_version_line");
    for (const Case& c : cases) {
        Write_File(exec + "/Prog/VERSION", c.file);
        Restart_NAD_Module("", "", exec);
        const char* version = Read_Program_Version("Prog");
        ASSERT_NE(version, nullptr) << c.file;
        EXPECT_EQ(version, c.version) << c.file;
    }
    unsetenv("EXEC");
}

// The catalogue is read folder by folder and file by file in the order of their names; a link to a
// folder is followed, a file beside the folders and a folder named like a definition are no
// definitions.
TEST(NadApps, FoldersAndFilesInTheOrderOfTheirNames)
{
    const std::string exec = Scratch_Dir("apps_order"), outside = Scratch_Dir("apps_order_outside");
    Write_File(exec + "/b/APP0002.DEF", "#NADS 8\n#NAME\n\xAE" "b2\xAF\n");
    Write_File(exec + "/a/APP0003.DEF", "#NADS 8\n#NAME\n\xAE" "a3\xAF\n");
    Write_File(exec + "/a/APP0001.DEF", "#NADS 8\n#NAME\n\xAE" "a1\xAF\n");
    Write_File(exec + "/APP0009.DEF", "#NADS 8\n#NAME\n\xAE" "oben\xAF\n");
    std::filesystem::create_directories(exec + "/c/APP0004.DEF");
    Write_File(outside + "/echt/APP0005.DEF", "#NADS 8\n#NAME\n\xAE" "verlinkt\xAF\n");
    std::filesystem::create_directory_symlink(outside + "/echt", exec + "/d");
    Restart_NAD_Module("", "", exec);
    ASSERT_EQ(Get_NAD_Application_Count(), 4);
    const struct {
        int number;
        const char* name;
    } expected[] = {{1, "A1"}, {3, "A3"}, {2, "B2"}, {5, "VERLINKT"}};
    for (int i = 0; i < 4; i++) {
        const NAD_Application_Record* app = Get_NAD_Application_Entry(i);
        ASSERT_NE(app, nullptr) << i;
        EXPECT_EQ(app->application_number, expected[i].number) << i;
        EXPECT_STREQ(app->name, expected[i].name) << i;
    }
}

// Name and group of a catalogue entry: the "#NAME" text or the folder's name, in upper case; the
// group from "#GROUP" (the text on the line after it), else "#SERVICE", else "Bauteil".
TEST(NadApps, NameAndGroupOfAnEntry)
{
    const struct {
        const char* folder;
        const char* file;
        const char* name;
        const char* group;
    } cases[] = {
        {"Rahmen", "#NADS 8\n", "RAHMEN", "Bauteil"},
        {"a", "#NADS 8\n#NAME\n\xAESt\x81tze\xAF\n#SERVICE\n\xAE" "Stahlbau\xAF\n", "ST\x81TZE", "Stahlbau"},
        {"b", "#NADS 8\n#SERVICE \xAE" "Stahlbau\xAF\n#GROUP \xAEnicht dies\xAF\n\xAE" "Anschl\xAF\n", "B", "Anschl"},
        {"c", "#GROUP\n\xAE" "Holzbau\xAF\n#NADS 8\n", "C", "Holzbau"},
    };
    for (const auto& c : cases) {
        const std::string exec = Scratch_Dir(std::string("apps_names_") + c.folder);
        Write_File(exec + "/" + c.folder + "/APP0042.DEF", c.file);
        Restart_NAD_Module("", "", exec);
        const NAD_Application_Record* app = Get_NAD_Application_Entry(0);
        ASSERT_NE(app, nullptr) << c.folder;
        EXPECT_STREQ(app->name, c.name) << c.folder;
        EXPECT_STREQ(app->group, c.group) << c.folder;
        EXPECT_EQ(app->eurocode_mask, 8) << c.folder;
        EXPECT_EQ(app->application_number, 42) << c.folder;
    }
}
