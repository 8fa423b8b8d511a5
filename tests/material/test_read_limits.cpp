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

// A block refused where it is read: the read fails and names line 2 and the field.
void Expect_Refused(const std::string& block, const std::string& error)
{
    SCOPED_TRACE(block);
    Material_Record m;
    Init_Material(&m);
    FILE* file = Text_File(block);
    Clear_Read_Error();
    EXPECT_EQ(Read_Material(file, &m), 1);
    std::fclose(file);
    EXPECT_EQ(std::string(Get_Read_Error()), "Zeile 2: " + error);
}

// A block read as good: the material it gives.
Material_Record Read_Accepted(const std::string& block)
{
    Material_Record m;
    Init_Material(&m);
    FILE* file = Text_File(block);
    EXPECT_EQ(Read_Material(file, &m), 0) << block;
    std::fclose(file);
    return m;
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
    for (const auto& k : cases) Expect_Refused(k.block, k.error);
    // 0 is a strength the block may hold (an S275 MH beyond 40 mm has none), and the places a
    // version 2 block drops take any number.
    const std::string accepted[] = {head + "235 360 0 0 0 0\n S235\n",
                                    " 2\n 0 1 -1 -1 0.8 210000.0 0.3 80769.2 1.2 235 360 215 360 195 340\n S235\n"};
    for (const std::string& block : accepted) EXPECT_DOUBLE_EQ(Read_Accepted(block).Fy_40, 235) << block;
    Refresh_Mode = 0;
}

// A negative E or beta_w is refused where it is read, naming its field, as a negative strength is:
// G = E / 2.6 and every stiffness would turn negative, and so would a fillet weld's
// f_u / (beta_w gamma_M2) (EN 1993-1-8 4.5.3.2). 0 stays a value the block may hold: an aluminium
// grade has no beta_w, and the joint's separating layer keeps E = 0 in its plate's material.
TEST(MaterialReadLimits, NegativeEOrBetaWIsRefusedNamingItsField)
{
    Refresh_Mode = 1;
    const std::string strengths = " 235 360 215 360 195 340\n S235\n";
    const struct {
        std::string block, error;
    } cases[] = {
        {" 2\n 0 1 0 0 0.8 -210000 0.3 80769.2 1.2" + strengths, "Material: E-Modul E = -210000 N/mm² (zulässig: ab 0 N/mm²)"},
        {" 2\n 0 1 0 0 0.8 -0.5 0.3 80769.2 1.2" + strengths, "Material: E-Modul E = -0.5 N/mm² (zulässig: ab 0 N/mm²)"},
        {" 2\n 0 1 0 0 -0.8 210000 0.3 80769.2 1.2" + strengths, "Material: beta_w = -0.8 (zulässig: ab 0)"},
        {" 0\n 0 1 235 360 -1 210000 0.3 80769.2 1.2\n", "Material: beta_w = -1 (zulässig: ab 0)"},
        {" 0\n 0 1 235 360 0.8 -1e6 0.3 80769.2 1.2\n", "Material: E-Modul E = -1000000 N/mm² (zulässig: ab 0 N/mm²)"},
    };
    for (const auto& k : cases) Expect_Refused(k.block, k.error);
    // 0 is read as it stands (the engineer's own values: the update keeps them).
    const struct {
        std::string block;
        double E, beta_w;
    } accepted[] = {{" 2\n 0 1 0 0 0.8 0 0.3 80769.2 1.2" + strengths, 0.0, 0.8},
                    {" 2\n 0 1 0 0 0 210000 0.3 80769.2 1.2" + strengths, 210000.0, 0.0}};
    for (const auto& k : accepted) {
        const Material_Record m = Read_Accepted(k.block);
        EXPECT_DOUBLE_EQ(m.E, k.E) << k.block;
        EXPECT_DOUBLE_EQ(m.Beta_W, k.beta_w) << k.block;
    }
    Refresh_Mode = 0;
}

// A negative G, or a Poisson's ratio outside 0 <= nu < 0.5, is refused where it is read, naming its
// field, as a negative E is: no isotropic material has them (G = E / (2 (1 + nu)) and the bulk
// modulus E / (3 (1 - 2 nu)) would turn negative or infinite). 0 and a ratio just below 0.5 are
// read.
TEST(MaterialReadLimits, NegativeGOrNuOutsideItsRangeIsRefusedNamingItsField)
{
    Refresh_Mode = 1;
    const std::string strengths = " 235 360 215 360 195 340\n S235\n";
    const struct {
        std::string block, error;
    } cases[] = {
        {" 2\n 0 1 0 0 0.8 210000 0.3 -80769.2 1.2" + strengths,
         "Material: Schubmodul G = -80769.2 N/mm² (zulässig: ab 0 N/mm²)"},
        {" 2\n 0 1 0 0 0.8 210000 -0.3 80769.2 1.2" + strengths,
         "Material: Querdehnzahl nu = -0.3 (zulässig: 0 bis unter 0.5)"},
        {" 2\n 0 1 0 0 0.8 210000 0.5 80769.2 1.2" + strengths,
         "Material: Querdehnzahl nu = 0.5 (zulässig: 0 bis unter 0.5)"},
        {" 0\n 0 1 235 360 0.8 210000 3 80769.2 1.2\n", "Material: Querdehnzahl nu = 3 (zulässig: 0 bis unter 0.5)"},
    };
    for (const auto& k : cases) Expect_Refused(k.block, k.error);
    for (const std::string& block :
         {" 2\n 0 1 0 0 0.8 0 0 0 1.2" + strengths, " 2\n 0 1 0 0 0.8 210000 0.4999 80769.2 1.2" + strengths})
        Read_Accepted(block);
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
