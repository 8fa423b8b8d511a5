// The long folder of the window session's profile table (tests/gui/window/long_folder.sh): built
// downwards from the test's own folder, whatever that folder's length, its names whole.
#include "run_program.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Long_Folder_Script = PROJECT_DATA_DIR "/../tests/gui/window/long_folder.sh";

// The path of a folder of length bytes, its names holding blanks and umlauts (two bytes each), so
// that a cut at a fixed length can fall on a '/' or inside an umlaut. Nothing is made.
std::string Base_Of_Length(size_t length)
{
    std::string base;
    const std::string name = "/Statik Prüfung";
    while (base.size() < length) base += name;
    base.resize(length);
    // An umlaut cut in half at the end would not be a name; neither would a '/' or a blank there.
    while ((static_cast<unsigned char>(base.back()) & 0xC0) == 0xC0 || base.back() == '/' || base.back() == ' ')
        base.back() = 'a';
    return base;
}

}  // namespace

// Bases of 150 to 200 bytes, the window session's 186 among them: the folder lies below the base
// (its path begins with the base and a '/'), has no empty name, and has 186 bytes wherever the
// base leaves room for a name below it; a longer base gets one name below it.
TEST(LongFolder, LiesBelowItsBaseWhateverItsLength)
{
    for (size_t length = 150; length <= 200; ++length) {
        const std::string base = Base_Of_Length(length);
        SCOPED_TRACE(base);
        ASSERT_EQ(base.size(), length);
        const Program_Result r = Run_Program({"sh", Long_Folder_Script, base, "186"}, 10);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_FALSE(r.out.empty());
        const std::string folder = r.out.substr(0, r.out.size() - 1);
        EXPECT_EQ(r.out.back(), '\n');
        EXPECT_EQ(folder.rfind(base + "/", 0), 0u) << folder;
        EXPECT_EQ(folder.find("//"), std::string::npos) << folder;
        EXPECT_NE(folder.back(), '/') << folder;
        if (length <= 184)
            EXPECT_EQ(folder.size(), 186u) << folder;
        else
            EXPECT_EQ(folder, base + "/Tragwerksplanung");
    }
}
