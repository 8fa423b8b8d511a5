// Free material definitions: start values against DIN 1045-1, derived values worked by hand,
// the old DIN 1045 tables, and the records in the versioned data file.
#include "toolkit/free_material.h"
#include "toolkit/message.h"
#include "toolkit/vdf.h"
#include "vdf_file_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {
// relative: the tolerance of the doubles relative to b's (0: equal).
void Expect_Same_Concrete(const Free_Concrete_Record &a, const Free_Concrete_Record &b, double relative = 0)
{
    EXPECT_STREQ(a.name, b.name);
    // Pointers to members let one loop check the nine doubles under the same tolerance rule. A new
    // double in the record must be added here, or a difference in it goes unnoticed.
    const double Free_Concrete_Record::*doubles[] = {
        &Free_Concrete_Record::f_ck,    &Free_Concrete_Record::alpha,   &Free_Concrete_Record::eps_c1,
        &Free_Concrete_Record::eps_c1u, &Free_Concrete_Record::eps_c2,  &Free_Concrete_Record::eps_c2u,
        &Free_Concrete_Record::n,       &Free_Concrete_Record::density, &Free_Concrete_Record::E_cm};
    // The tolerance scales with the value in b, so strains near 0.002 and moduli near 1e7 are held
    // to the same relative precision. With relative 0, or where b holds 0, the tolerance is 0 and
    // only equal values pass.
    for (auto field : doubles)
        EXPECT_NEAR(a.*field, b.*field, relative * std::fabs(b.*field));
    EXPECT_EQ(a.lightweight, b.lightweight);
    EXPECT_EQ(a.auto_modulus, b.auto_modulus);
}
}

TEST(FreeConcrete, NormalClassC25)
{
    Free_Concrete_Record c = {};
    // The density argument of 1600 has no effect on a normal concrete: the record gets 2200, as
    // checked below.
    Init_Free_Concrete(&c, 3, 0, 1600.0);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_EQ(c.f_ck, 25000.0);
    EXPECT_EQ(c.alpha, 0.85);
    EXPECT_EQ(c.eps_c1, -0.0022);
    EXPECT_EQ(c.eps_c1u, -0.0035);
    EXPECT_EQ(c.eps_c2, -0.002);
    EXPECT_EQ(c.eps_c2u, -0.0035);
    EXPECT_EQ(c.n, 2.0);
    EXPECT_EQ(c.density, 2200.0);
    EXPECT_EQ(c.auto_modulus, 1);
    // f_cm = 33 MN/m², α_i = 0.8 + 33/440 = 0.875, E_c0m = 9500 · 33^(1/3) = 30471.6 MN/m²,
    // E_cm = 26662.6 MN/m² (DIN 1045-1 Table 9 rounds it to 26700).
    EXPECT_NEAR(c.E_cm, 0.875 * 9500000.0 * 3.2075343299958265, 1e-3);
    // The tolerance is half the table's rounding step of 100 MN/m²: 26662.6 lies 37.4 below 26700,
    // inside the permitted 50.
    EXPECT_NEAR(c.E_cm, 26.7e6, 0.05e6);
}

TEST(FreeConcrete, LightweightClassLC25)
{
    Free_Concrete_Record c = {};
    Init_Free_Concrete(&c, 3, 1, 1600.0);
    EXPECT_STREQ(c.name, "LC25/28");
    EXPECT_EQ(c.alpha, 0.8);
    EXPECT_EQ(c.density, 1600.0);
    EXPECT_EQ(c.lightweight, 1);
    // E_c0m = 30471576 kN/m²; ε_c1 = −1.2 · 33000 / E_c0m = −0.00129957;
    // E_cm = (1600/2200)² · 0.875 · E_c0m = 0.5289256 · 26662629 = 14102547.6 kN/m².
    EXPECT_NEAR(c.eps_c1, -0.00129957, 1e-8);
    // For lightweight concrete the ultimate strain is the peak strain itself, so the two are
    // compared for exact equality rather than within a tolerance.
    EXPECT_EQ(c.eps_c1u, c.eps_c1);
    EXPECT_NEAR(c.E_cm, 14102547.6, 0.1);
}

// Lightweight classes end at LC60/66 (index 10); a larger index, like one outside the table,
// stores only the flag and the density.
TEST(FreeConcrete, IndexOutsideTheTableKeepsTheRecord)
{
    for (int lightweight : {0, 1}) {
        // The upper index is the first one past each table: 11 after LC60/66 at 10, 15 after
        // C100/115 at 14.
        for (int index : {-1, lightweight ? 11 : 15}) {
            Free_Concrete_Record c = {};
            // The name and strength set here are markers. They survive only if the call leaves the
            // table fields alone.
            std::strcpy(c.name, "alt");
            c.f_ck = 1.0;
            Init_Free_Concrete(&c, index, lightweight, 1800.0);
            EXPECT_STREQ(c.name, "alt");
            EXPECT_EQ(c.f_ck, 1.0);
            EXPECT_EQ(c.density, lightweight ? 1800.0 : 2200.0);
        }
    }
    // The last valid index of each table must still load, which fixes the upper bounds from the
    // inside.
    Free_Concrete_Record c = {};
    Init_Free_Concrete(&c, 14, 0, 0.0);
    EXPECT_STREQ(c.name, "C100/115");
    EXPECT_EQ(c.n, 1.55);
    Init_Free_Concrete(&c, 10, 1, 2000.0);
    EXPECT_STREQ(c.name, "LC60/66");
}

TEST(FreeConcrete, EpsC1Interpolation)
{
    struct Case {
        double f_ck, eps_c1, eps_c1u;
    };
    // 57500 and 47500 lie halfway between two classes and must give the mean of their strains.
    // 12000, 30000 and 100000 hit a class exactly. 5000 and 150000 lie beyond the ends and get the
    // end values instead of an extrapolation.
    const Case cases[] = {{57500, -0.002675, -0.00335}, {12000, -0.0018, -0.0035}, {5000, -0.0018, -0.0035},
                          {100000, -0.003, -0.003},     {150000, -0.003, -0.003},  {30000, -0.0023, -0.0035},
                          {47500, -0.002575, -0.0035}};
    for (const Case &c : cases) {
        // Both results start at 0, which no case expects, so an output left unwritten fails the
        // check.
        double e1 = 0, e1u = 0;
        Interpolate_Free_Concrete_Eps_c1(&e1, &e1u, c.f_ck);
        EXPECT_NEAR(e1, c.eps_c1, 1e-12) << c.f_ck;
        EXPECT_NEAR(e1u, c.eps_c1u, 1e-12) << c.f_ck;
    }
}

TEST(FreeConcrete, FromOldClassB25)
{
    Free_Concrete_Record c = {};
    // The return value is the length of the name written, not the class number: "B25 (nicht mehr
    // genormt!)" has 25 characters. That is why B55 further down returns 25 as well.
    EXPECT_EQ(Init_Free_Concrete_From_Old_Class(&c, 1), 25);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    // f_ck = 0.78125 · 25000 = 19531.25; ε_c1 between C16 and C20: t = 3531.25/4000 = 0.8828125,
    // −0.0019 − 0.0002 t = −0.0020765625.
    EXPECT_EQ(c.f_ck, 19531.25);
    EXPECT_NEAR(c.eps_c1, -0.0020765625, 1e-12);
    EXPECT_NEAR(c.eps_c1u, -0.0035, 1e-12);
    // The modulus is the old class's own 30000 MN/m², not a value worked out from f_ck by the
    // formula used for the current classes.
    EXPECT_EQ(c.E_cm, 30000000.0);
    EXPECT_EQ(c.density, 2200.0);
    EXPECT_EQ(c.eps_c2u, -0.0035);
    EXPECT_EQ(Init_Free_Concrete_From_Old_Class(&c, 9), 25);
    EXPECT_STREQ(c.name, "B55 (nicht mehr genormt!)");
}

TEST(FreeConcrete, DerivedValuesWorkedByHand)
{
    // f_ctm C25/30: 0.30 · 25^(2/3) = 2.565 → 2.6 MN/m²; C60/75: 2.12 ln(1 + 68/10) = 4.355 → 4.4
    // (DIN 1045-1 Table 9); lightweight ρ 1600: η_1 = 0.4 + 0.6 · 1600/2200 = 0.836364.
    EXPECT_NEAR(Get_Free_Concrete_Fctm(25000, 2200), 2600.0, 1e-9);
    // The 5 % fractile is 0.7 times the mean that has already been rounded: 0.7 · 2600 = 1820. The
    // unrounded 2565 would give about 1795.
    EXPECT_NEAR(Get_Free_Concrete_Fctk005(25000, 2200), 1820.0, 1e-9);
    EXPECT_NEAR(Get_Free_Concrete_Fctm(60000, 2200), 4400.0, 1e-9);
    // The lightweight factor is applied after the rounding to 2600, so the result, about 2174.5,
    // is not rounded again.
    EXPECT_NEAR(Get_Free_Concrete_Fctm(25000, 1600), 2600.0 * (0.4 + 0.6 * 1600.0 / 2200.0), 1e-9);
    EXPECT_NEAR(Get_Lightweight_Eta1(1600), 0.8363636363636364, 1e-15);
    // High-strength concrete divides the base factor by 1.1 − f_ck/500, here with f_ck in MN/m²:
    // 1.1 − 60/500 = 0.98. At 40 MN/m² the base factor stays as it is. The second argument picks
    // the base: 0 gives 1.5, 1 gives 1.3 and 4 gives 1.0.
    EXPECT_NEAR(Get_Free_Concrete_Gamma_c(60000, 0), 1.5 / 0.98, 1e-15);
    EXPECT_EQ(Get_Free_Concrete_Gamma_c(40000, 0), 1.5);
    EXPECT_NEAR(Get_Free_Concrete_Gamma_c(60000, 1), 1.3 / 0.98, 1e-15);
    EXPECT_NEAR(Get_Free_Concrete_Gamma_c(60000, 4), 1.0 / 0.98, 1e-15);
    EXPECT_EQ(Get_Concrete_Age_Factor(28, 1), 1.0);
    // Half a day also gives 1.0, although the exponential would yield only about 0.085 there.
    EXPECT_EQ(Get_Concrete_Age_Factor(0.5, 1), 1.0);
    // The factor is exp(s · (1 − √(28/t))). At 7 days the root is 2, so the result is exp(−s) and
    // each line reads off the s belonging to its second argument.
    EXPECT_NEAR(Get_Concrete_Age_Factor(7, 2), std::exp(-0.25), 1e-15);
    EXPECT_NEAR(Get_Concrete_Age_Factor(7, 1), std::exp(-0.38), 1e-15);
    EXPECT_NEAR(Get_Concrete_Age_Factor(7, 3), std::exp(-0.20), 1e-15);
    EXPECT_NEAR(Get_Concrete_Age_Factor(7, 9), std::exp(-0.21), 1e-15);
    EXPECT_EQ(Calc_Neg_Product_Ratio(2, 3, 4), -1.5);
    // A divisor close to zero gives 0 instead of the quotient, which would be −1.2 million here.
    EXPECT_EQ(Calc_Neg_Product_Ratio(2, 3, 5e-6), 0.0);
    // C90/105: f_cm = 98, 98/440 = 0.2227 ≥ 0.2, so α_i = 1.
    EXPECT_NEAR(Get_Free_Concrete_E_Cm(90000), 9500000.0 * std::cbrt(98.0), 1e-6);
}

// A free concrete whose name fills the record is copied whole.
TEST(FreeConcrete, CopyKeepsTheWholeName)
{
    Free_Concrete_Record source = {}, copy = {};
    Init_Free_Concrete(&source, 5, 1, 1900.0);
    // One place is left for the terminator, so the strcpy below fills the name array exactly.
    std::string name(FREE_MATERIAL_NAME_SIZE - 1, 'N');
    std::strcpy(source.name, name.c_str());
    Copy_Free_Concrete(&copy, &source);
    Expect_Same_Concrete(copy, source);
}

TEST(FreeRebar, StartValuesOfBothKinds)
{
    Free_Rebar_Record steel = {};
    EXPECT_STREQ(Init_Rebar_Steel(&steel, 0), "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(steel.f_yk, 500000.0);
    EXPECT_DOUBLE_EQ(steel.f_tk, 525000.0);
    EXPECT_DOUBLE_EQ(steel.eps_uk, 0.025);
    EXPECT_DOUBLE_EQ(steel.E_s, 2.0e8);
    EXPECT_STREQ(Init_Rebar_Steel(&steel, 1), "BSt 500 (B)");
    Free_Rebar_Record untouched = {"frei", 1.0, 2.0, 3.0, 4.0};
    // An index outside the table is refused with nullptr and the record stays as it was. The old
    // steels below clamp theirs instead.
    EXPECT_EQ(Init_Rebar_Steel(&untouched, 2), nullptr);
    EXPECT_EQ(Init_Rebar_Steel(&untouched, -1), nullptr);
    EXPECT_STREQ(untouched.name, "frei");
    EXPECT_DOUBLE_EQ(untouched.f_yk, 1.0);
    EXPECT_EQ(Get_Free_Rebar_Gamma_s(1), 1.0);
    EXPECT_EQ(Get_Free_Rebar_Gamma_s(0), 1.15);
}

TEST(FreeRebar, FromOldSteelsWithIndexesClamped)
{
    struct Case {
        int index;
        const char *name;
        double f_yk, f_tk;
    };
    // Index −3 must load the same steel as 0. Only the first steel has a tensile strength above
    // its yield strength; the other two carry the same value twice.
    const Case cases[] = {{0, "BSt 220/340 (nicht mehr genormt!)", 220000, 340000},
                          {-3, "BSt 220/340 (nicht mehr genormt!)", 220000, 340000},
                          {1, "BSt 420 S (nicht mehr genormt!)", 420000, 420000},
                          {7, "BSt 500 S (nicht mehr genormt!)", 500000, 500000}};
    for (const Case &c : cases) {
        Free_Rebar_Record r = {};
        EXPECT_EQ(Init_Free_Rebar_From_Old_Steel(&r, c.index), static_cast<int>(std::strlen(c.name)));
        EXPECT_STREQ(r.name, c.name);
        EXPECT_EQ(r.f_yk, c.f_yk);
        EXPECT_EQ(r.f_tk, c.f_tk);
        EXPECT_EQ(r.eps_uk, 0.005);
        EXPECT_EQ(r.E_s, 210000000.0);
    }
}

TEST(OldDin1045, TablesDefaultsAndHooks)
{
    Old_Concrete_Record c = {};
    EXPECT_EQ(Init_Old_Concrete(&c, 9), 9);
    EXPECT_STREQ(c.name, "B55");
    EXPECT_EQ(c.E_b, 39000000.0);
    // The return value tells which index was really used: −2 comes back as 5, with B15 loaded.
    EXPECT_EQ(Init_Old_Concrete(&c, -2), 5);
    EXPECT_STREQ(c.name, "B15");
    EXPECT_EQ(c.bond_zone_2, 700.0);
    // The capture has to start before the call that prints. The text is then compared whole, so
    // any change to the message's wording must be repeated here.
    CaptureStdout();
    EXPECT_EQ(Init_Old_Concrete_Default(&c), 1);
    EXPECT_EQ(GetCapturedStdout(), "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(c.name, "B25");
    EXPECT_EQ(c.tau_02, 1800.0);

    Old_Rebar_Record r = {};
    Init_Old_Rebar(&r, 1);
    EXPECT_STREQ(r.name, "BSt 420 S");
    EXPECT_EQ(r.beta_S, 420000.0);
    EXPECT_EQ(r.strain, 0.005);
    EXPECT_EQ(r.factor, 1.3);
    CaptureStdout();
    EXPECT_EQ(Init_Old_Rebar_Default(&r), 1);
    EXPECT_EQ(GetCapturedStdout(), "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_EQ(r.factor, 1.4);
    // Both hooks report 1 and leave the loaded names in place, as the last two checks show.
    EXPECT_EQ(Old_Rebar_Hook(&r), 1);
    EXPECT_EQ(Old_Concrete_Hook(&c), 1);
    EXPECT_STREQ(r.name, "BSt 500 S");
    EXPECT_STREQ(c.name, "B25");
}

namespace {
// Fixture for reading hand-written records. The record functions take no file argument, so the
// header has to be read from the file before the first record.
class FreeMaterialFile : public Vdf_File_Test {
protected:
    // The records after a header of data version 1.
    void Put(const std::string &records)
    {
        Put_Bytes(" 1.000000  # Datenversionsnummer\n" + records);
        // A failed ASSERT leaves only this helper, not the test that called it. The test then runs
        // on and fails at its own reads.
        ASSERT_EQ(Read_VDF_Header(file, 1.0), 0);
    }
};
}

// Every stored field comes back, the doubles to the seven significant digits of the file; ε_c1
// and ε_c1u are not stored and keep the reading record's values.
TEST_F(FreeMaterialFile, RecordsRoundTrip)
{
    Free_Concrete_Record concrete = {};
    // The values are chosen to show losses: more digits than the file keeps, a name with blanks
    // and umlauts, and a modulus flag of 0 where the start value is 1.
    Init_Free_Concrete(&concrete, 7, 1, 1733.3333333333333);
    std::strcpy(concrete.name, "Leichtbeton für Süd");
    concrete.f_ck = 47123.456789012345;
    concrete.auto_modulus = 0;
    concrete.E_cm = 1.0 / 3.0 * 1e7;
    Free_Rebar_Record steel = {};
    Init_Rebar_Steel(&steel, 1);
    steel.eps_uk = 0.0123456789012345678;
    ASSERT_EQ(Write_VDF_Header(file, 1.0), 0);
    ASSERT_EQ(Write_Free_Concrete(&concrete), 0);
    ASSERT_EQ(Write_Free_Rebar(&steel), 0);
    // Repositioning is needed between writing and reading on the same stream. The reads below must
    // follow the order of the writes: header, concrete, steel.
    std::rewind(file);

    Free_Concrete_Record read = {};
    // Markers for the two strains that are not in the file. They must come through the read
    // unchanged.
    read.eps_c1 = 7.0;
    read.eps_c1u = 8.0;
    Free_Rebar_Record read_steel = {};
    ASSERT_EQ(Read_VDF_Header(file, 1.0), 0);
    ASSERT_EQ(Read_Free_Concrete(&read), 0);
    ASSERT_EQ(Read_Free_Rebar(&read_steel), 0);
    // Each record's structure version must be off the stack again once the record has been read.
    EXPECT_EQ(VDF_Version_Stack.depth, 0);
    EXPECT_EQ(read.eps_c1, 7.0);
    EXPECT_EQ(read.eps_c1u, 8.0);
    // The two strains are aligned with the source so that the helper can compare all the remaining
    // fields.
    read.eps_c1 = concrete.eps_c1;
    read.eps_c1u = concrete.eps_c1u;
    // Rounding to seven significant digits shifts a value by at most 5e-7 of itself. For
    // 47123.4568 that allows about 0.024, while storing 47123.46 shifts it by 0.003.
    Expect_Same_Concrete(read, concrete, 5e-7);
    EXPECT_STREQ(read_steel.name, steel.name);
    EXPECT_NEAR(read_steel.f_yk, steel.f_yk, 5e-7 * steel.f_yk);
    EXPECT_NEAR(read_steel.f_tk, steel.f_tk, 5e-7 * steel.f_tk);
    EXPECT_NEAR(read_steel.eps_uk, steel.eps_uk, 5e-7 * steel.eps_uk);
    EXPECT_NEAR(read_steel.E_s, steel.E_s, 5e-7 * steel.E_s);
}

// Files of older structure versions: without a version line (version 0) and of version 1.1 the
// modulus flag is 1; before 1.1 E_cm follows from f_ck, scaled for lightweight concrete. A normal
// concrete is read with ρ = 2200 whatever the file says.
TEST_F(FreeMaterialFile, OlderStructuresTakeTheirDefaults)
{
    // Three records in sequence: two without a version line, then one of version 1.1 with its
    // modulus at the end. The first claims a density of 1800 for a normal concrete, which must not
    // be taken over.
    Put(" C25/30 25000 0.85 -0.002 -0.0035 2 0 1800 0 \n"
        " LC25/28 25000 0.8 -0.002 -0.0035 2 1 1600 0 \n"
        " 1.100000 # Strukturversionsnummer\n Frei 30000 0.85 -0.002 -0.0035 2 0 2200 0 12345678.5 \n");
    Free_Concrete_Record c = {};
    ASSERT_EQ(Read_Free_Concrete(&c), 0);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_EQ(c.auto_modulus, 1);
    EXPECT_EQ(c.density, 2200.0);
    EXPECT_NEAR(c.E_cm, 0.875 * 9500000.0 * std::cbrt(33.0), 1e-6);
    ASSERT_EQ(Read_Free_Concrete(&c), 0);
    EXPECT_EQ(c.density, 1600.0);
    EXPECT_NEAR(c.E_cm, 14102547.6, 0.1);
    ASSERT_EQ(Read_Free_Concrete(&c), 0);
    EXPECT_STREQ(c.name, "Frei");
    EXPECT_EQ(c.auto_modulus, 1);
    // The stored modulus is unlike anything the formula gives for 30000, so this proves that it
    // was read and not computed. Its fraction of one half is exact in binary, which permits the
    // equality check.
    EXPECT_EQ(c.E_cm, 12345678.5);
    EXPECT_EQ(VDF_Version_Stack.depth, 0);
}

TEST_F(FreeMaterialFile, RefusedRecordsLeaveTheStackBalanced)
{
    // Structure version 1.3 is newer than the reader accepts, so the record is refused with a
    // message on stderr.
    Put(" 1.300000 # Strukturversionsnummer\n C 1 1 1 1 1 0 2200 0 1 1 \n");
    Free_Concrete_Record c = {};
    CaptureStderr();
    EXPECT_EQ(Read_Free_Concrete(&c), 1);
    EXPECT_NE(GetCapturedStderr().find("Alte Programmversion"), std::string::npos);
    EXPECT_EQ(VDF_Version_Stack.depth, 0);

    Reset();
    // Here the version is accepted and the failure comes in the middle of the record, at "abc" in
    // place of a number. The version must leave the stack on this path too.
    Put(" 1 # Strukturversionsnummer\n B500 500000 525000 abc 2e8 0 \n");
    Free_Rebar_Record r = {};
    EXPECT_EQ(Read_Free_Rebar(&r), 1);
    EXPECT_EQ(VDF_Version_Stack.depth, 0);
}

// A stored name longer than the record's 55 characters is cut there.
TEST_F(FreeMaterialFile, LongStoredNameIsCut)
{
    std::string name(80, 'x');
    Put(" 1 # Strukturversionsnummer\n " + name + " 500000 525000 0.025 2e8 0 \n");
    Free_Rebar_Record r = {};
    ASSERT_EQ(Read_Free_Rebar(&r), 0);
    EXPECT_EQ(std::string(r.name), name.substr(0, FREE_MATERIAL_NAME_SIZE - 1));
    // A correct last value shows that the cut-off rest of the name was consumed and not taken for
    // the numbers that follow.
    EXPECT_EQ(r.E_s, 2e8);
}
