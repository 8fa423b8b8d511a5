// Lower-level list block writers: trailers, tab blocks, graphic header, picture line and the
// picture information record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/oli.h"
#include "base/oli_lowlevel.h"
#include "support/oli_capture.h"
#include "support/files.h"
#include "support/special_files.h"

TEST(LowLevel, TrailersAndHeaders)
{
    // Success is 0 for these writers and 1 for the tab block and picture information writers, so
    // the two results can't be tested alike.
    List_Capture list;
    const OLI_Para_Trailer_Record spaced = {0x2000, 0.3, 2};
    // The two records differ in their second value. With 0.3 the flags 0x2000 gain 0x1004 and
    // print as 0x3004, followed by the line "2 0.3". With 0.0 the 0x1004 already present is
    // dropped: 0x0 is printed and no spacing line follows.
    const OLI_Para_Trailer_Record stale = {0x1004, 0.0, 1};
    ASSERT_EQ(0, Write_OLI_Para_Open(list.file, nullptr));
    ASSERT_EQ(0, Write_OLI_Header_End(list.file));
    ASSERT_EQ(0, Write_OLI_End_Of_Text(list.file));
    // One call ends the running paragraph with the first record and opens the next with the null
    // one, which is why "0x3004", "2 0.3" and then "0x0" come out before the following header end.
    ASSERT_EQ(0, Write_OLI_Para_Continue(list.file, &spaced, nullptr));
    ASSERT_EQ(0, Write_OLI_Header_End(list.file));
    ASSERT_EQ(0, Write_OLI_End_Of_Text(list.file));
    ASSERT_EQ(0, Write_OLI_Para_Close_Flags(list.file, &stale));
    ASSERT_EQ(0, Write_OLI_Para_Close_Flags(list.file, nullptr));
    EXPECT_EQ("\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x3004\n2 0.3\n0x0\n4\n-1\n#END_OF_TEXT\n0x0\n-1\n0x0\n-1\n",
              list.Bytes());
    EXPECT_EQ(-1, Write_OLI_Header_End(nullptr));
    EXPECT_EQ(4, Get_OLI_Unit_Code(0));
    EXPECT_EQ(1, Get_OLI_Unit_Code(1));
    EXPECT_EQ(2, Get_OLI_Unit_Code(3));
}

TEST(LowLevel, TabBlocks)
{
    List_Capture list;
    const double positions[2] = {3.5, 6};
    // The kinds reach the list reduced to their low bits: 17 = 16 + 1 prints as 1, and 50 = 48 + 2
    // prints as 2.
    const int kinds[2] = {17, 50};
    EXPECT_EQ(1, Write_OLI_Tab_Block(list.file, 2, kinds, positions, 2));
    // A negative count is taken as zero: the block is still written, as "0x0 0" without entries,
    // and the call still succeeds.
    EXPECT_EQ(1, Write_OLI_Tab_Block(list.file, 2, nullptr, positions, -3));
    EXPECT_EQ(1, Write_OLI_Single_Tab_Block(list.file, 2, 3.0));
    EXPECT_EQ("0x0 2\n1 3.5\n2 6\n0x0 0\n0x2\n2 3\n", list.Bytes());
}

TEST(LowLevel, GraficHeader)
{
    List_Capture list;
    ASSERT_EQ(0, Write_OLI_Grafic_Header(list.file, nullptr));
    // Zeroing the record matters, because caption[0] stays null and its place is filled by the
    // default line "0 0 0".
    OLI_Grafic_Header_Record record = {};
    record.flags = 0x10000;
    record.kind = 3;
    record.extra[0] = 1;
    record.window[1] = 17;
    record.window[3] = 2.5;
    record.kind3_value = 0.5;
    // A caption callback writes its own complete line, newline included, in place of the default
    // one, and answers 1 for success.
    record.caption[1] = [](FILE* f, void*) { return fputs("1 0 0\n", f) >= 0 ? 1 : 0; };
    ASSERT_EQ(0, Write_OLI_Grafic_Header(list.file, &record));
    ASSERT_EQ(0, Write_OLI_Zero_Line(list.file));
    // Without a record the window defaults to "0 10 0 5". With one, a line starting with -999
    // carries the flags in decimal (0x10000 is 65536) and the kind.
    EXPECT_EQ("\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
              "\n#SHOWGRAFIC\n0 0 0\n1 0 0\n-999 65536 3\n1 0 0 0\n0 17 0 2.5\n0.5\n"
              "0\n\n",
              list.Bytes());
}

TEST(LowLevel, PictureLines)
{
    List_Capture list;
    ASSERT_EQ(0, Write_OLI_Picture_Line(list.file, 1, 2, "bild.bmp", nullptr));
    // The flags 0x13 print in decimal as 19, and the resolution and both pairs follow the
    // position. Without a record the line goes straight from the position to the name.
    const OLI_Picture_Line_Record sized = {0x13, 150, {0.5, 2}, {4, 3}};
    ASSERT_EQ(0, Write_OLI_Picture_Line(list.file, 0, 0.25, "a.b.bmp", &sized));
    // The literals are split after \xAE because a hex escape takes in every hex digit that
    // follows, and the names begin with b and a.
    EXPECT_EQ("75 0 1 2 \xAE" "bild.bmp\xAF\n75 19 0 0.25 150 0.5 2 4 3 \xAE" "a.b.bmp\xAF\n", list.Bytes());

    // With flag 0x1000 the file's bytes follow in hex, 64 to a line.
    std::string path = Scratch_Path("oli_picture_test.bin");
    FILE* picture = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, picture);
    // 65 bytes are one more than a line holds, so the last one, 0xAB, has to open a second line.
    for (int i = 0; i < 65; i++)
        fputc(i == 64 ? 0xAB : 0x01, picture);
    // Closing flushes the bytes to disk before the writer opens the file by its path.
    fclose(picture);
    List_Capture embedded;
    const OLI_Picture_Line_Record inline_bytes = {0x1000, 300, {1, 1}, {10, 10}};
    ASSERT_EQ(0, Write_OLI_Picture_Line(embedded.file, 0, 0, path.c_str(), &inline_bytes));
    std::string ones;
    for (int i = 0; i < 64; i++)
        ones += "01";
    // An embedded picture is named by its extension alone, so the scratch path doesn't show in the
    // list. The record's 300 and its pairs are left out too, as 0x1000 doesn't ask for them. The
    // closing brace follows the last byte directly.
    EXPECT_EQ("75 4096 0 0 \xAE.bin\xAF\n{\n" + ones + "\nab}\n", embedded.Bytes());
    // An empty picture file gives an empty byte block that is still closed.
    fclose(fopen(path.c_str(), "wb"));
    List_Capture empty;
    ASSERT_EQ(0, Write_OLI_Picture_Line(empty.file, 0, 0, path.c_str(), &inline_bytes));
    EXPECT_EQ("75 4096 0 0 \xAE.bin\xAF\n{\n}\n", empty.Bytes());
    remove(path.c_str());
    EXPECT_EQ(-1, Write_OLI_Picture_Line(embedded.file, 0, 0, path.c_str(), &inline_bytes));
}

// A named pipe under the picture's name is no picture: the embedded line fails at once.
TEST(LowLevel, EmbeddedPictureThatIsAPipeFailsAtOnce)
{
    const std::string path = Scratch_Path("oli_picture_pipe.bmp");
    Make_Named_Pipe(path);
    const OLI_Picture_Line_Record inline_bytes = {0x1000, 300, {1, 1}, {10, 10}};
    EXPECT_EQ(Exit_Code_Within(20,
                               [&] {
                                   List_Capture embedded;
                                   // The writer's -1 is negated because an exit code can't be
                                   // negative; the expected 1 is therefore the failure.
                                   return -Write_OLI_Picture_Line(embedded.file, 0, 0, path.c_str(), &inline_bytes);
                               }),
              1);
    std::filesystem::remove(path);
}

// The picture converter that leaves a named pipe as its answer has told nothing: the defaults stay,
// at once.
TEST(LowLevel, PictureInfoAnswerThatIsAPipeGivesTheDefaults)
{
    const std::string exec = Scratch_Path("xlatmeta_pipe");
    std::filesystem::create_directories(exec);
    Write_File(exec + "/xlatmeta.exe", "#!/bin/sh\nrm -f \"$2\"\nmkfifo \"$2\"\n");
    std::filesystem::permissions(exec + "/xlatmeta.exe", std::filesystem::perms::owner_all);
    // The variable must be set before the fetch, which finds the converter through it.
    setenv("EXEC", exec.c_str(), 1);
    EXPECT_EQ(Exit_Code_Within(20,
                               [] {
                                   OLI_Picture_Info_Record info;
                                   const int told = Fetch_OLI_Picture_Info("logo.bmp", &info);
                                   return told == 0 && info.resolution == 300 ? 0 : 1;
                               }),
              0);
    unsetenv("EXEC");
    std::filesystem::remove_all(exec);
}

TEST(LowLevel, PictureInfoRoundTrip)
{
    List_Capture file;
    // The figures fit together: 640 / 96 * 2.54 = 16.9333 and 480 / 96 * 2.54 = 12.7. The extents
    // are written with four decimals, so 16.9333 loses nothing on the way.
    OLI_Picture_Info_Record info = {"logo.bmp", {640, 480}, 96, {16.9333, 12.7}};
    ASSERT_EQ(1, Write_OLI_Picture_Info(file.file, &info));
    EXPECT_EQ("OLI_GRAPHIC_Picture_Info\n\xAElogo.bmp\xAF\n640 480\n96\n16.9333 12.7000\n", file.Bytes());
    // The stream stands at its end after writing, and C requires a repositioning between writing
    // and reading.
    rewind(file.file);
    OLI_Picture_Info_Record back;
    ASSERT_EQ(1, Read_OLI_Picture_Info(file.file, &back));
    EXPECT_STREQ("logo.bmp", back.name);
    EXPECT_EQ(480, back.size[1]);
    EXPECT_EQ(96, back.resolution);
    EXPECT_DOUBLE_EQ(12.7, back.extent[1]);

    List_Capture garbled;
    // The second size isn't a number, so reading stops there and reports 0.
    fputs("OLI_GRAPHIC_Picture_Info\n\xAEx\xAF\n640 abc\n", garbled.file);
    rewind(garbled.file);
    EXPECT_EQ(0, Read_OLI_Picture_Info(garbled.file, &back));
    // A null name is answered with 0, yet the record is filled with the defaults, replacing what
    // the earlier reads left in it.
    EXPECT_EQ(0, Fetch_OLI_Picture_Info(nullptr, &back));
    EXPECT_STREQ("???", back.name);
    EXPECT_EQ(300, back.resolution);
}
