// TXB text blocks: exact bytes of a written block, round trips, garbled heads, chunks longer
// than announced, and the allocated text buffers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text_block.h"
#include "support/files.h"

TEST(TextBlock, WritesChunksOfHundredBytes)
{
    std::string text(250, 'a');
    text[99] = '\n';
    FILE* f = tmpfile();
    ASSERT_EQ(0, Write_TXB_Text_Block(f, text.c_str()));
    std::string expected = "TXB250\n\xAE" + std::string(99, 'a') + "\x01\xAF\n\xAE" + std::string(100, 'a') +
                           "\xAF\n\xAE" + std::string(50, 'a') + "\xAF\n";
    EXPECT_EQ(expected, File_Bytes(f));
    rewind(f);
    char* back = Read_TXB_Text_Block(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(text, std::string(back));
    Free_Buffer_Null(back);
    fclose(f);
}

TEST(TextBlock, HeadCountsTheStoredCp850Bytes)
{
    // "Trägerstoß" has 12 bytes in UTF-8 and 10 in cp850 (ä = 0x84, ß = 0xE1); the head must
    // announce what the file holds, and the block ends where its last chunk ends.
    FILE* f = tmpfile();
    ASSERT_EQ(0, Write_TXB_Text_Block(f, "Trägerstoß"));
    fputs("\xAEnext\xAF\n", f);
    EXPECT_EQ("TXB10\n\xAETr\x84gersto\xE1\xAF\n\xAEnext\xAF\n", File_Bytes(f));
    rewind(f);
    char* back = Read_TXB_Text_Block(f);
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ("Tr\x84gersto\xE1", back);
    Free_Buffer_Null(back);
    char next[16];
    EXPECT_EQ(1, fscanf(f, " \xAE%4s", next));  // the following string is left for its reader
    EXPECT_STREQ("next", next);
    fclose(f);

    // 150 umlauts: 300 UTF-8 bytes become 150 stored bytes in chunks of 100 and 50.
    std::string umlauts;
    for (int i = 0; i < 150; i++)
        umlauts += "ü";
    f = tmpfile();
    ASSERT_EQ(0, Write_TXB_Text_Block(f, umlauts.c_str()));
    EXPECT_EQ("TXB150\n\xAE" + std::string(100, '\x81') + "\xAF\n\xAE" + std::string(50, '\x81') + "\xAF\n",
              File_Bytes(f));
    fclose(f);
}

TEST(TextBlock, EmptyAndAbsentTexts)
{
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        FILE* f = tmpfile();
        ASSERT_EQ(0, Write_TXB_Text_Block(f, text));
        EXPECT_EQ("TXB0\n", File_Bytes(f));
        rewind(f);
        EXPECT_EQ(nullptr, Read_TXB_Text_Block(f));
        fclose(f);
    }
    EXPECT_EQ(1, Write_TXB_Text_Block(nullptr, "x"));
}

TEST(TextBlock, GarbledHeads)
{
    for (const char* text : {"", "XB5\n", "TXBx\n", "TXB-3\n", "TXB99999999999\n\xAE" "abc\xAF\n"}) {
        FILE* f = File_With(text);
        EXPECT_EQ(nullptr, Read_TXB_Text_Block(f)) << text;
        fclose(f);
    }
}

TEST(TextBlock, ChunksBeyondTheAnnouncedLengthAreDropped)
{
    FILE* f = File_With("TXB5\n\xAE" "abc\xAF\n\xAE" "defghijkl\xAF\n");
    char* text = Read_TXB_Text_Block(f);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("abcde", text);
    Free_Buffer_Null(text);
    fclose(f);
}

TEST(TextBlock, TruncatedBodyGivesWhatWasRead)
{
    FILE* f = File_With("  \nTXB8\n\xAE" "abc\xAF\n");
    char* text = Read_TXB_Text_Block(f);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("abc", text);
    Free_Buffer_Null(text);
    fclose(f);
}

TEST(TextBlock, AllocatedTexts)
{
    char* copy = Copy_Text_Alloc(nullptr, 10);
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("\n", copy);
    for (int i = 1; i <= 10; i++)
        EXPECT_EQ('\0', copy[i]);
    copy = static_cast<char*>(Free_Buffer_Null(copy));
    EXPECT_EQ(nullptr, copy);

    copy = Copy_Text_Alloc("Stahlb", 3);
    EXPECT_STREQ("Sta", copy);
    Free_Buffer_Null(copy);

    // An absent text with length 0 still gets room for the terminator behind the line feed.
    copy = Copy_Text_Alloc(nullptr, 0);
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("\n", copy);
    Free_Buffer_Null(copy);

    EXPECT_EQ(0, Get_Text_Alloc_Size(nullptr));
    EXPECT_EQ(4, Get_Text_Alloc_Size("abc"));
    EXPECT_EQ(nullptr, Free_Buffer_Null(nullptr));
}
