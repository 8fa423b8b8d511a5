// Tests of the plot file of the printed joint drawing: the records of one small joint pinned
// one by one, the places of its plate and beam worked by hand, and a plot file that cannot be
// created (reported, no stale file left, the list unchanged).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "drawing_fixtures.h"

namespace {

std::vector<std::string> Lines_Of(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Draw_Plot(const char* name, Drawn* drawn)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const std::string path = Use_Plot_File(name);
    std::filesystem::remove(path);
    *drawn = Draw(&d, 0, 10, 0, 1);
    return Read_File(path);
}

}  // namespace

// The IPE 300 on HEB 200 at 1:10, record by record against the pinned file.
TEST(PlotFile, ColumnJointRecordByRecord)
{
    Drawn drawn;
    const std::vector<std::string> got = Lines_Of(Draw_Plot("PIN00001.SPF", &drawn));
    const std::vector<std::string> want = Lines_Of(Read_File(Test_Data_Path("column_joint.spf")));
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "record line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

// With k = 100 the window runs from y1 = H + 1.8 k = 595 + 180 to y2 = -0.6 k, and the plot file
// mirrors y to 715 - y. The column face stands at x = h_c = 200, the plate's outer face at
// 215; the plate reaches from y 180 - 80 = 100 to 100 + 395 (80 + 300 + 15), so from 615 down to
// 220 in the file; the beam's upper edge y 180 lies at 535 and runs 200 (= h_c) beyond the plate.
TEST(PlotFile, PlateAndBeamWhereWorkedByHand)
{
    Drawn drawn;
    const std::string plot = Draw_Plot("PIN00002.SPF", &drawn);
    const std::vector<std::string> lines = Lines_Of(plot);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "kest-DrawShow (1.0)A");
    EXPECT_EQ(lines[1], "12: Rahmenecke");
    auto has_line = [&](const char* from, const char* pen, const char* to) {
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].find(from) != std::string::npos && lines[i].find(pen) != std::string::npos &&
                lines[i + 1].find(to) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has_line(" 200.000000 615.000000 ) ", " 3 0 1 0.0", " 215.000000 615.000000"));
    EXPECT_TRUE(has_line(" 215.000000 615.000000 ) ", " 3 0 1 0.0", " 215.000000 220.000000"));
    EXPECT_TRUE(has_line(" 215.000000 535.000000 ) ", " 2 0 1 0.0", " 415.000000 535.000000"));
    EXPECT_NE(plot.find("*EOI\n\n"), std::string::npos);
}

// A plot file that cannot be created (its folder is missing): the message names it, no plot file
// waits for the commit, and the list is the one drawn without a plot file. (An older plot file of
// the name is the refresh run's to remove: it knows whether another run wrote it meanwhile.)
TEST(PlotFile, NotCreatedIsReported)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Use_Plot_File("STALE001.SPF");
    const std::string path = Scratch_Path("no such folder/STALE001.SPF");
    std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s", path.c_str());
    const Drawn without = Draw(&d, 0, 10, 2, 0);
    testing::internal::CaptureStderr();
    const Drawn with = Draw(&d, 0, 10, 2, 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Is_Plot_File_Finished(), 0);
    EXPECT_NE(message.find("STALE001.SPF"), std::string::npos) << message;
    EXPECT_EQ(with.list, without.list);
    EXPECT_DOUBLE_EQ(with.k, without.k);
}

// The list of a drawing with its plot file is the list without one.
TEST(PlotFile, ListSameWithPlotFile)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Use_Plot_File("SAME0001.SPF");
    EXPECT_EQ(Draw(&d, 0, 10, 2, 1).list, Draw(&d, 0, 10, 2, 0).list);
}
