// Paths, component file names built from the desktop's prefix, and temporary files.
#include "base/filenames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string Scratch_Dir()
{
    const char* dir = std::getenv("TEST_TMP_DIR");
    std::string path = Join_Path(dir && *dir ? dir : "/tmp", "filenames");
    std::filesystem::create_directories(path);
    return path;
}

// Points TEMP at a scratch directory for one test and gives the former value back.
struct Temp_Env {
    std::string former;
    bool had;
    explicit Temp_Env(const std::string& dir)
    {
        const char* value = std::getenv("TEMP");
        had = value != nullptr;
        former = value ? value : "";
        ::setenv("TEMP", dir.c_str(), 1);
    }
    ~Temp_Env()
    {
        if (had) ::setenv("TEMP", former.c_str(), 1);
        else ::unsetenv("TEMP");
    }
};

struct Join_Case {
    const char* dir;
    const char* name;
    const char* path;
};

const Join_Case Join_Cases[] = {
    {"data/private", "EC3_TypV_IM_S235_88.dat", "data/private/EC3_TypV_IM_S235_88.dat"},
    {"data/private/", "NADS\\7.NAD", "data/private/NADS/7.NAD"},
    {"C:\\ZEB\\DATA", "PROFIL", "C:/ZEB/DATA/PROFIL"},
    {"data/", "/NAD", "data/NAD"},
    {"", "ZADA_168.HLP", "ZADA_168.HLP"},
    {"exec", "", "exec"},
};

TEST(JoinPath, JoinsWithSlashAndKeepsSpelling)
{
    for (const auto& c : Join_Cases) EXPECT_EQ(Join_Path(c.dir, c.name), c.path) << c.dir << " + " << c.name;
}

struct Dir_Case {
    const char* prefix;
    const char* dir;
};

TEST(ComponentPrefix, DirectoryIsDerivedFromThePrefix)
{
    const Dir_Case cases[] = {
        {"C:\\ZEB\\POS\\TYPV0001", "C:\\ZEB\\POS"},
        {"/home/zeb/pos/TYPV0001", "/home/zeb/pos"},
        {"C:TYPV0001", "C:"},
    };
    for (const auto& c : cases) {
        Set_Component_Prefix(c.prefix);
        EXPECT_STREQ(Get_Component_Prefix(), c.prefix);
        EXPECT_STREQ(Get_Component_Dir(), c.dir);
    }
    char cwd[300];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    Set_Component_Prefix("TYPV0001");
    EXPECT_STREQ(Get_Component_Dir(), cwd);
    Set_Component_Prefix(nullptr);
    EXPECT_STREQ(Get_Component_Prefix(), "");
}

// A prefix of the full 260 characters still names its files; only a longer one is cut, and
// only a suffix beyond its own limit makes a name too long.
TEST(ComponentPrefix, OverlongPrefixIsCutTo260AndKeepsItsFileNames)
{
    const std::string prefix(300, 'p');
    EXPECT_EQ(std::string(Set_Component_Prefix(prefix.c_str())), prefix.substr(0, 260));
    EXPECT_EQ(std::strlen(Get_Component_Prefix()), 260u);
    EXPECT_STREQ(Get_Component_File_Name(nullptr), prefix.substr(0, 260).c_str());
    EXPECT_STREQ(Get_Component_File_Name("_01.OLI"), (prefix.substr(0, 260) + "_01.OLI").c_str());
    const std::string long_suffix(Component_Suffix_Limit + 1, 's');
    EXPECT_EQ(Get_Component_File_Name(long_suffix.c_str()), nullptr);
    EXPECT_EQ(Open_Component_File(long_suffix.c_str(), "w"), nullptr);
    EXPECT_EQ(Check_Component_File_Exists(long_suffix.c_str()), 0);
    EXPECT_EQ(Remove_Component_File(long_suffix.c_str()), 1);
    EXPECT_EQ(Rename_Component_File(long_suffix.c_str(), "_02.OLI"), 0);
    EXPECT_EQ(Copy_Component_File(long_suffix.c_str(), "_02.OLI", 0), 0);
    EXPECT_EQ(Remove_Component_Files((long_suffix + "*").c_str()), -1);
}

TEST(ComponentName, BuiltFromPrefixAndSuffix)
{
    Set_Component_Prefix("pos/TYPV0001");
    char name[40];
    EXPECT_STREQ(Make_Component_File_Name(name, "_01.INP", sizeof name), "pos/TYPV0001_01.INP");
    EXPECT_STREQ(Get_Component_File_Name("_01.OLI"), "pos/TYPV0001_01.OLI");
    EXPECT_STREQ(Make_Component_File_Name(name, nullptr, sizeof name), "pos/TYPV0001");
    EXPECT_EQ(Make_Component_File_Name(nullptr, "_01.INP", 40), nullptr);
}

TEST(ComponentName, BufferOfTheCombinedLengthGivesNoneAndACutName)
{
    Set_Component_Prefix("TYPV0001");
    char name[15];  // "TYPV0001_01.OLI" has 15 characters
    EXPECT_EQ(Make_Component_File_Name(name, "_01.OLI", 15), nullptr);
    EXPECT_STREQ(name, "TYPV0001_01.OL");
    char tiny[4];
    EXPECT_EQ(Make_Component_File_Name(tiny, "_01.OLI", 4), nullptr);
    EXPECT_STREQ(tiny, "TYP");
}

TEST(ComponentFiles, OpenTestRenameCopyAndRemove)
{
    const std::string prefix = Join_Path(Scratch_Dir(), "TYPV0001");
    Set_Component_Prefix(prefix.c_str());
    Remove_Component_Files("_*");

    FILE* file = Open_Component_File("_01.OLI", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("Liste\n", file);
    std::fclose(file);
    EXPECT_EQ(Check_Component_File_Exists("_01.OLI"), 1);
    EXPECT_EQ(Check_Component_File_Exists("_09.OLI"), 0);

    EXPECT_EQ(Copy_Component_File("_01.OLI", "_02.OLI", 0), 1);
    EXPECT_EQ(Copy_Component_File("_01.OLI", "_02.OLI", 1), 0);  // flag set: an existing target is kept
    EXPECT_EQ(Rename_Component_File("_02.OLI", "_03.OLI"), 1);
    EXPECT_EQ(Check_Component_File_Exists("_02.OLI"), 0);
    EXPECT_EQ(Rename_Component_File("_02.OLI", "_04.OLI"), 0);

    EXPECT_EQ(Remove_Component_File("_03.OLI"), 0);
    EXPECT_EQ(Remove_Component_File("_03.OLI"), 1);

    file = Open_Component_File("_01.INP", "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_EQ(Remove_Component_Files("_0?.*"), 2);
    EXPECT_EQ(Remove_Component_Files("_0?.*"), 0);
}

TEST(TempFiles, NamesAreUniqueInTheTempDirectory)
{
    const std::string temp = Scratch_Dir();
    const Temp_Env env(temp);
    char a[261], b[261];
    ASSERT_NE(Make_Temp_File_Name(a), nullptr);
    ASSERT_NE(Make_Temp_File_Name(b), nullptr);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(Join_Path(temp, "ZEB"), 0), 0u) << a;
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
}

TEST(TempFiles, FiveSlotsAndCloseRemoves)
{
    FILE* files[5];
    for (auto& f : files) {
        f = Open_Temp_File("w+");
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);

    FILE* foreign = std::tmpfile();
    EXPECT_EQ(Close_Temp_File(foreign), 0);
    EXPECT_EQ(std::fputc('x', foreign), 'x');  // left open
    std::fclose(foreign);

    for (FILE* f : files) EXPECT_EQ(Close_Temp_File(f), 1);
    FILE* again = Open_Temp_File("w+");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Close_Temp_File(again), 1);
}

TEST(TempFiles, CloseRemovesTheFile)
{
    const std::string temp = Join_Path(Scratch_Dir(), "closing");
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(temp);
    const Temp_Env env(temp);
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(temp), std::filesystem::directory_iterator());
    };
    FILE* file = Open_Temp_File("w+");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(Close_Temp_File(file), 1);
    EXPECT_EQ(entries(), 0);
}

} // namespace
