// Streams with buffers of their own size: the copies beside a target written in blocks of 16 KB,
// each with its own buffer while several are open.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/file_beside.h"
#include "support/files.h"

namespace {

std::string Fresh_Scratch_Dir(const std::string& name)
{
    const std::string dir = Scratch_Path(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Bytes of a recognisable pattern: line k holds its number, so that a misplaced block shows.
std::string Pattern(size_t size)
{
    std::string text;
    for (int k = 0; text.size() < size; ++k) text += "Zeile " + std::to_string(k) + " der Eingabe\n";
    text.resize(size);
    return text;
}

long Size_On_Disk(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

}  // namespace

// Two copies open at once are written through buffers of 16 KB each: 12,000 bytes written leave the
// temporaries empty on disk (a stream of one block would have written two blocks), 200 KB reach
// them in blocks of 16 KB, and each target gets its own bytes whole, in either order of closing.
TEST(StreamBuffer, CopiesBesideTheTargetAreWrittenInLargeBlocks)
{
    const std::string dir = Fresh_Scratch_Dir("stream_beside");
    const std::string list = dir + "/POS_01.OLI", plot = dir + "/POS0001.SPF";
    const size_t first_part = 12000;  // written in pieces of 100 bytes
    const std::string list_text = Pattern(200 * 1024 + 5), plot_text = Pattern(first_part) + "Plot\n";
    std::string list_temp, plot_temp;
    FILE* list_copy = Create_File_Beside(list, &list_temp);
    FILE* plot_copy = Create_File_Beside(plot, &plot_temp);
    ASSERT_NE(list_copy, nullptr);
    ASSERT_NE(plot_copy, nullptr);
    for (size_t at = 0; at < first_part; at += 100) {
        ASSERT_EQ(std::fwrite(list_text.data() + at, 1, 100, list_copy), 100u);
        ASSERT_EQ(std::fwrite(plot_text.data() + at, 1, 100, plot_copy), 100u);
    }
    EXPECT_EQ(Size_On_Disk(list_temp), 0);
    EXPECT_EQ(Size_On_Disk(plot_temp), 0);
    for (size_t at = first_part; at < list_text.size(); at += 100)
        ASSERT_EQ(std::fwrite(list_text.data() + at, 1, std::min<size_t>(100, list_text.size() - at), list_copy),
                  std::min<size_t>(100, list_text.size() - at));
    ASSERT_EQ(std::fputs("Plot\n", plot_copy), 1);
    EXPECT_EQ(Size_On_Disk(list_temp) % (16 * 1024), 0);
    EXPECT_GE(Size_On_Disk(list_temp), 192 * 1024);
    EXPECT_EQ(Replace_File_By_Copy(list_copy, list_temp, list, true), 1);
    EXPECT_EQ(Replace_File_By_Copy(plot_copy, plot_temp, plot, true), 1);
    EXPECT_TRUE(Read_File(list) == list_text);
    EXPECT_TRUE(Read_File(plot) == plot_text);

    // Again, the copies closed in the other order.
    FILE* first = Create_File_Beside(list, &list_temp);
    FILE* second = Create_File_Beside(plot, &plot_temp);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(std::fputs("zweite Liste\n", first), 1);
    ASSERT_EQ(std::fputs("zweiter Plot\n", second), 1);
    EXPECT_EQ(Replace_File_By_Copy(second, plot_temp, plot, true), 1);
    EXPECT_EQ(Replace_File_By_Copy(first, list_temp, list, true), 1);
    EXPECT_EQ(Read_File(list), "zweite Liste\n");
    EXPECT_EQ(Read_File(plot), "zweiter Plot\n");
}
