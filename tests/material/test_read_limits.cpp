// Material and profile blocks from damaged files: non-finite numbers and kinds or shape codes
// beyond every code in use are read errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/datafile.h"
#include "base/readers.h"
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

// A negative strength of the block is refused where it is read, naming its field, as the plate and
// bolt readers refuse a negative size or strength; 0 stays a value the block may hold. Version 2
// holds the six strengths of the three thickness ranges on its second line (the two places after
// the user flag are written as 0 and dropped); version 0 holds f_y and f_u in those two places.
TEST(MaterialReadLimits, NegativeStrengthIsRefusedNamingItsField)
{
    Refresh_Mode = 1;
    const std::string head = " 2\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 ";
    const struct {
        std::string block, error;
    } cases[] = {
        {head + "-235 360 215 360 195 340\n S235\n", "Material: f_y (t <= 40 mm) = -235 N/mm² (zulässig: ab 0 N/mm²)"},
        {head + "235 -360 215 360 195 340\n S235\n", "Material: f_u (t <= 40 mm) = -360 N/mm² (zulässig: ab 0 N/mm²)"},
        {head + "235 360 -215 360 195 340\n S235\n", "Material: f_y (40 < t <= 80 mm) = -215 N/mm² (zulässig: ab 0 N/mm²)"},
        {head + "235 360 215 -0.5 195 340\n S235\n", "Material: f_u (40 < t <= 80 mm) = -0.5 N/mm² (zulässig: ab 0 N/mm²)"},
        {head + "235 360 215 360 -195 340\n S235\n", "Material: f_y (t > 80 mm) = -195 N/mm² (zulässig: ab 0 N/mm²)"},
        {head + "235 360 215 360 195 -340\n S235\n", "Material: f_u (t > 80 mm) = -340 N/mm² (zulässig: ab 0 N/mm²)"},
        {" 0\n 0 1 -235 360 0.8 210000.0 0.3 80769.2 1.2\n", "Material: f_y = -235 N/mm² (zulässig: ab 0 N/mm²)"},
        {" 0\n 0 1 235 -360 0.8 210000.0 0.3 80769.2 1.2\n", "Material: f_u = -360 N/mm² (zulässig: ab 0 N/mm²)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.block);
        Material_Record m;
        Init_Material(&m);
        FILE* file = Text_File(k.block);
        Clear_Read_Error();
        EXPECT_EQ(Read_Material(file, &m), 1);
        std::fclose(file);
        EXPECT_EQ(std::string(Get_Read_Error()), "Zeile 2: " + k.error);
    }
    // 0 is a strength the block may hold (an S275 MH beyond 40 mm has none), and the places a
    // version 2 block drops take any number.
    const std::string accepted[] = {head + "235 360 0 0 0 0\n S235\n",
                                    " 2\n 0 1 -1 -1 0.8 210000.0 0.3 80769.2 1.2 235 360 215 360 195 340\n S235\n"};
    for (const std::string& block : accepted) {
        Material_Record m;
        Init_Material(&m);
        FILE* file = Text_File(block);
        EXPECT_EQ(Read_Material(file, &m), 0) << block;
        std::fclose(file);
        EXPECT_DOUBLE_EQ(m.Fy_40, 235);
    }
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
