// Material and profile blocks from damaged files: non-finite numbers and kinds or shape codes
// beyond every code in use are read errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/datafile.h"
#include "material/material.h"
#include "material/profile.h"

namespace {

const std::string Material_Block = " 2\n 0 0 0.000000 0.000000 0.8 210000.0 0.3 80769.2 1.2 235 360 215 360 195 340\n S235\n";

FILE* Text_File(const std::string& text)
{
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
}

int Read_Profile_Text(const std::string& head)
{
    Profile_Record p;
    Init_Profile(&p);
    FILE* file = Text_File(head + Material_Block + " 0.0\n 0\n 0.0 0.0\n 0 0\n 0\n");
    const int result = Read_Profile(file, &p);
    std::fclose(file);
    return result;
}

}  // namespace

TEST(MaterialReadLimits, NonFiniteStrengthIsAReadError)
{
    Refresh_Mode = 1;
    Material_Record m;
    Init_Material(&m);
    FILE* good = Text_File(Material_Block);
    EXPECT_EQ(Read_Material(good, &m), 0);
    std::fclose(good);
    FILE* bad = Text_File(" 2\n 0 0 0 0 0.8 210000.0 0.3 80769.2 1.2 nan 360 215 360 195 340\n S235\n");
    EXPECT_EQ(Read_Material(bad, &m), 1);
    std::fclose(bad);
    Refresh_Mode = 0;
}

TEST(ProfileReadLimits, KindsAndShapeCodesBeyondTheCodesInUse)
{
    Refresh_Mode = 1;
    EXPECT_EQ(Read_Profile_Text(" 10\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n"), 0);
    EXPECT_EQ(Read_Profile_Text(" 10\n 5 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n"), 1);
    EXPECT_EQ(Read_Profile_Text(" 10\n 0 400 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n"), 1);
    // Version 1 shifted every code above 1 by one: the shift of a huge code overflowed.
    EXPECT_EQ(Read_Profile_Text(" 1\n 0 2147483647 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n"), 1);
    EXPECT_EQ(Read_Profile_Text(" 10\n 0 4 inf 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n"), 1);
    Refresh_Mode = 0;
}
