// Tests of the print control record: defaults, deep copy, and its text block with the remarks
// stored as a byte count and cp850 text; a garbled length is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/print_control.h"
#include "base/zeb_mem.h"
#include "support/files.h"

namespace {

struct Control {
    Print_Control_Record r{};
    Control() { Init_Print_Control(&r); }
    ~Control() { Free_Print_Control(&r); }
};

}  // namespace

TEST(PrintControl, DefaultsAndDeepCopy)
{
    Control c;
    EXPECT_EQ(c.r.graphics, 1);
    EXPECT_EQ(c.r.extra_information, 0);
    EXPECT_EQ(c.r.annex_parameters, 0);
    EXPECT_EQ(c.r.result_mode, 3);
    EXPECT_EQ(c.r.detail, 1);
    EXPECT_EQ(c.r.remarks, nullptr);
    c.r.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", "Zeile 1");
    Control copy;
    Copy_Print_Control(&c.r, &copy.r);
    ASSERT_NE(copy.r.remarks, nullptr);
    EXPECT_NE(copy.r.remarks, c.r.remarks);
    EXPECT_STREQ(copy.r.remarks, "Zeile 1");
}

TEST(PrintControl, BlockRoundTripWithUmlautRemarks)
{
    Control c;
    c.r.tolerance = 2.5;
    c.r.no_numbering = 1;
    c.r.scale = 20;
    c.r.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", "Träger über Stütze\nzweite Zeile");
    const std::string text = Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Print_Control(f, &c.r), 0); });
    EXPECT_NE(text.find(" 31 Tr\x84ger~\x81" "ber~St\x81tze\nzweite~Zeile\n"), std::string::npos);
    EXPECT_STREQ(c.r.remarks, "Träger über Stütze\nzweite Zeile");
    Text_File in(text);
    Control back;
    ASSERT_EQ(Read_Print_Control(in.file, &back.r), 0);
    EXPECT_STREQ(back.r.remarks, "Träger über Stütze\nzweite Zeile");
    EXPECT_EQ(back.r.tolerance, 2.5);
    EXPECT_EQ(back.r.no_numbering, 1);
    EXPECT_EQ(back.r.scale, 20);
}

TEST(PrintControl, GarbledAndNewerBlocksAreRefused)
{
    for (const char* text : {" 8\n", " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0 2000000000 x\n",
                             " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0 5 ab", " 7\n 1 0 1"}) {
        Text_File in(text);
        Control back;
        EXPECT_EQ(Read_Print_Control(in.file, &back.r), 1) << text;
        EXPECT_EQ(back.r.remarks, nullptr);
    }
}

// A version 4 block carries neither spare flag, tolerance nor remarks: they keep their values.
TEST(PrintControl, Version4KeepsTheLaterFields)
{
    Text_File in(" 4\n 0 1 0 0 2 10.000000 1 0 0 1 0 -3 1\n");
    Control back;
    back.r.tolerance = 1.5;
    back.r.spare_flag = 7;
    ASSERT_EQ(Read_Print_Control(in.file, &back.r), 0);
    EXPECT_EQ(back.r.graphics, 0);
    EXPECT_EQ(back.r.result_mode, 2);
    EXPECT_EQ(back.r.detail, -3);
    EXPECT_EQ(back.r.no_numbering, 1);
    EXPECT_EQ(back.r.tolerance, 1.5);
    EXPECT_EQ(back.r.spare_flag, 7);
    EXPECT_EQ(back.r.remarks, nullptr);
}

// The detail of the tabular list names the governing combination (1), none (0) or combination n
// (-n) of the list's count; the words that refuse one say the number and the count as the print
// settings name them, singular and plural.
TEST(PrintControl, DetailNamesACombinationOfTheList)
{
    const struct {
        int detail, count;
        bool valid;
    } cases[] = {{1, 0, true}, {0, 0, true}, {-1, 0, false}, {-1, 1, true}, {-3, 3, true},
                 {-4, 3, false}, {-5, 1, false}, {2, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Is_Print_Control_Detail_Case(c.detail, c.count), c.valid) << c.detail << " of " << c.count;
    EXPECT_STREQ(Get_Print_Control_Detail_Problem(5, 1),
                 "Lastkombination detailliert: Nr. 5; die Position hat 1 Lastkombination.");
    EXPECT_STREQ(Get_Print_Control_Detail_Problem(99, 3),
                 "Lastkombination detailliert: Nr. 99; die Position hat 3 Lastkombinationen.");
    EXPECT_STREQ(Get_Print_Control_Detail_Problem(2, 0),
                 "Lastkombination detailliert: Nr. 2; die Position hat keine Lastkombination.");
}

// The tolerance of the final result is held within 0 to 10 per cent.
TEST(PrintControl, ToleranceIsHeldWithin0To10)
{
    double tolerance = 12;
    Clamp_Float_0_10(&tolerance);
    EXPECT_EQ(tolerance, 10);
    tolerance = -1;
    Clamp_Float_0_10(&tolerance);
    EXPECT_EQ(tolerance, 0);
}
