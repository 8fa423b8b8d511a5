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

TEST(PrintControl, RemarksWrapAt110Characters)
{
    std::string words;
    while (words.size() < 130) words += "Wort ";
    words.resize(130);
    Control c;
    c.r.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", words.c_str());
    EXPECT_EQ(Wrap_Print_Control_Remarks(&c.r), 0);   // no line feed at the end: one line
    EXPECT_EQ(std::string(c.r.remarks), words);
    Free_Print_Control(&c.r);
    c.r.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", (words + "\n").c_str());
    EXPECT_EQ(Wrap_Print_Control_Remarks(&c.r), 2);
    const std::string wrapped = c.r.remarks;
    const size_t first = wrapped.find('\n');
    EXPECT_LE(first, 110u);
    EXPECT_EQ(first, 109u);   // the blank after the 22nd "Wort" (position 109) becomes the break
    EXPECT_EQ(wrapped.substr(0, first) + " " + wrapped.substr(first + 1), words + "\n");
    // A blank as the 111th character is beyond the first 110: the break is at the blank before it.
    std::string late = std::string(104, 'a') + " " + std::string(5, 'b') + " " + std::string(20, 'c') + "\n";
    Free_Print_Control(&c.r);
    c.r.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", late.c_str());
    EXPECT_EQ(Wrap_Print_Control_Remarks(&c.r), 2);
    late[104] = '\n';
    EXPECT_EQ(std::string(c.r.remarks), late);
    double tolerance = 12;
    Clamp_Float_0_10(&tolerance);
    EXPECT_EQ(tolerance, 10);
    tolerance = -1;
    Clamp_Float_0_10(&tolerance);
    EXPECT_EQ(tolerance, 0);
}
