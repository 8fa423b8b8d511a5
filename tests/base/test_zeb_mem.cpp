// Memory wrappers: run-time allocator semantics, whatever the position arguments say.
#include "base/zeb_mem.h"

#include <gtest/gtest.h>
#include <cstring>
#include <malloc.h>

// Nothing is released, nothing reported: the heap holds as many bytes as before and neither
// standard stream receives a line.
TEST(ZebMem, FreeOfNoneDoesNothing)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The two heap readings enclose only the call itself, because starting and collecting the
    // stream captures allocates memory of its own.
    const size_t before = mallinfo2().uordblks;
    Free_ZEB_Mem(__FILE__, __LINE__, "null", nullptr);
    const size_t after = mallinfo2().uordblks;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(after, before);
}

TEST(ZebMem, ReallocOfNoneAllocates)
{
    // With none as the old block the call acts as a plain allocation of 16 bytes.
    char *block = static_cast<char *>(Realloc_ZEB_Mem(__FILE__, __LINE__, "null", nullptr, 16));
    ASSERT_NE(block, nullptr);
    std::memset(block, 'a', 16);
    // Growing may move the block, so the returned pointer replaces the old one, which must not be
    // used again.
    block = static_cast<char *>(Realloc_ZEB_Mem(__FILE__, __LINE__, "null", block, 32));
    ASSERT_NE(block, nullptr);
    // Index 15 is the last of the 16 bytes filled before growing; bytes 16 to 31 have no defined
    // content.
    EXPECT_EQ(block[15], 'a');
    Free_ZEB_Mem(__FILE__, __LINE__, "null", block);
}

TEST(ZebMem, StrdupOfEmptyTextIsANewEmptyText)
{
    const char *empty = "";
    char *copy = Strdup_ZEB_Mem(__FILE__, __LINE__, "null", empty);
    ASSERT_NE(copy, nullptr);
    // The copy is freed below, so it needs memory of its own even for a text without characters.
    EXPECT_NE(copy, empty);
    EXPECT_STREQ(copy, "");
    Free_ZEB_Mem(__FILE__, __LINE__, "null", copy);
    char *word = Strdup_ZEB_Mem(__FILE__, __LINE__, "null", "Kopfplatte");
    EXPECT_STREQ(word, "Kopfplatte");
    Free_ZEB_Mem(__FILE__, __LINE__, "null", word);
    EXPECT_EQ(Strdup_ZEB_Mem(__FILE__, __LINE__, "null", nullptr), nullptr);
}

TEST(ZebMem, CallocZeroesAndMallocAllocates)
{
    unsigned char *zeros =
        static_cast<unsigned char *>(Calloc_ZEB_Mem(__FILE__, __LINE__, "null", 8, 4));
    ASSERT_NE(zeros, nullptr);
    // 8 elements of 4 bytes make 32 bytes to look at.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(zeros[i], 0);
    Free_ZEB_Mem(__FILE__, __LINE__, "null", zeros);
    void *block = Malloc_ZEB_Mem(__FILE__, __LINE__, "null", 5);
    EXPECT_NE(block, nullptr);
    Free_ZEB_Mem(__FILE__, __LINE__, "null", block);
}
