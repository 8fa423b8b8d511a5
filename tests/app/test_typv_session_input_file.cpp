// The position's input file while a sheet session has it open, in whole sessions on the first
// sample: the input file is a symbolic link to where the position is kept, and a save through the
// link writes the file the link names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";

}  // namespace

// The position's input file is a symbolic link to where the position is kept (a folder beside, by
// a relative link, or another folder, by a full path). Saved: the link is still the same link, the
// file it names holds the edit (M = 100.6 kNm), no temporary stays in either folder, and the list is
// written beside the link, under the position's name.
TEST_F(Sheet_Session, SaveThroughALinkWritesTheFileItNames)
{
    const std::string elsewhere = Scratch_Path("session_linked_position");
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative);
        Prepare(1);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        const std::string kept_in = relative ? dir + "/ablage" : elsewhere;
        fs::create_directories(kept_in);
        fs::rename(Input(), kept_in + "/TV01_01.INP");
        const fs::path link = relative ? fs::path("ablage/TV01_01.INP") : fs::path(kept_in + "/TV01_01.INP");
        fs::create_symlink(link, Input());
        const Gui_Session_Result r = Run(Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        ASSERT_TRUE(fs::is_symlink(Input()));
        EXPECT_EQ(fs::read_symlink(Input()), link);
        const Saved_Record saved(kept_in + "/TV01_01.INP");
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(kept_in)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"TV01_01.INP"});
        for (const auto &entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
        EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
    }
}
