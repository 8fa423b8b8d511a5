// Line and number readers: parsing of one line, numbers across lines, zero fill of the rest.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/readers.h"
#include "support/files.h"

TEST(Readers, LineDoublesFillsMissingWithZero)
{
    FILE* f = File_With("1.5 2.5\n");
    double v[3] = {9, 9, 9};
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 3));
    EXPECT_DOUBLE_EQ(1.5, v[0]);
    EXPECT_DOUBLE_EQ(2.5, v[1]);
    EXPECT_DOUBLE_EQ(0.0, v[2]);
    fclose(f);
}

TEST(Readers, LineIntsReadHexAndOctal)
{
    FILE* f = File_With("12 0x1A 010\n");
    int v[3] = {};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 3));
    EXPECT_EQ(12, v[0]);
    EXPECT_EQ(26, v[1]);
    EXPECT_EQ(8, v[2]);
    fclose(f);
}

TEST(Readers, WordEndsTheLineParse)
{
    FILE* f = File_With("1 abc 3\n4\n");
    double v[3] = {9, 9, 9};
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 3));
    EXPECT_DOUBLE_EQ(1.0, v[0]);
    EXPECT_DOUBLE_EQ(0.0, v[1]);
    EXPECT_DOUBLE_EQ(0.0, v[2]);
    // The rest of the line was consumed with it: the next line is read next.
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 1));
    EXPECT_DOUBLE_EQ(4.0, v[0]);
    fclose(f);
}

TEST(Readers, EmptyLineAndEndOfFile)
{
    FILE* f = File_With("\n");
    int v[2] = {7, 7};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(0, v[1]);
    v[0] = v[1] = 7;
    EXPECT_EQ(0, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(0, v[1]);
    EXPECT_EQ(0, Read_Line_Ints(nullptr, v, 2));
    fclose(f);
}

TEST(Readers, LongLineIsReadInParts)
{
    // A line is read with room for 200 bytes: 197 blanks and "12" fill the first 199
    // characters, " 34" is the next read.
    FILE* f = File_With(std::string(197, ' ') + "12 34\n");
    int v[2] = {};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(12, v[0]);
    EXPECT_EQ(0, v[1]);
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(34, v[0]);
    fclose(f);
}

TEST(Readers, StreamReadersCountWhatWasRead)
{
    FILE* f = File_With("1\n  2\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(2, Read_Ints(f, v, 4));
    EXPECT_EQ(1, v[0]);
    EXPECT_EQ(2, v[1]);
    EXPECT_EQ(0, v[2]);
    EXPECT_EQ(0, v[3]);
    fclose(f);

    f = File_With("0.5\n-2e3 7");
    double d[3] = {};
    EXPECT_EQ(3, Read_Doubles(f, d, 3));
    EXPECT_DOUBLE_EQ(-2000.0, d[1]);
    EXPECT_EQ(0, Read_Doubles(f, d, 0));
    EXPECT_EQ(0, Read_Doubles(nullptr, d, 3));
    fclose(f);
}
