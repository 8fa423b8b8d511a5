// Streams with buffers of their own size: an input file read in one piece, and the copies beside a
// target written in blocks of 16 KB, each with its own buffer while several are open.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/file_beside.h"
#include "files/stream_buffer.h"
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

// Where the stream's file stands: how much the stream has read from it so far.
long File_Offset(FILE* file) { return static_cast<long>(::lseek(::fileno(file), 0, SEEK_CUR)); }

long Size_On_Disk(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

}  // namespace

// A file of 300 KB comes with the first read whole; a stream left with its own buffer reads one
// block of 4 KB. After a seek to the top the bytes are the file's.
TEST(StreamBuffer, InputFileIsReadInOnePiece)
{
    const std::string path = Fresh_Scratch_Dir("stream_whole") + "/POS_01.INP";
    const std::string text = Pattern(300 * 1024 + 17);
    Write_File(path, text);

    FILE* plain = std::fopen(path.c_str(), "r");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(std::fgetc(plain), EOF);
    EXPECT_LT(File_Offset(plain), 64 * 1024);
    std::fclose(plain);

    FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    const std::unique_ptr<char[]> whole = Buffer_Whole_File(file);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(std::fgetc(file), 'Z');
    EXPECT_EQ(File_Offset(file), static_cast<long>(text.size()));
    std::string read(1, 'Z');
    for (int c; (c = std::fgetc(file)) != EOF;) read += static_cast<char>(c);
    EXPECT_EQ(read, text);
    ASSERT_EQ(std::fseek(file, 0, SEEK_SET), 0);
    char head[6] = {};
    ASSERT_EQ(std::fread(head, 1, 5, file), 5u);
    EXPECT_STREQ(head, "Zeile");
    std::fclose(file);
}

// What is no regular file with bytes keeps the stream's own buffer: an empty file, a folder.
TEST(StreamBuffer, NoWholeBufferForAnEmptyFileOrAFolder)
{
    const std::string dir = Fresh_Scratch_Dir("stream_none");
    Write_File(dir + "/leer.INP", "");
    FILE* empty = std::fopen((dir + "/leer.INP").c_str(), "r");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Buffer_Whole_File(empty), nullptr);
    EXPECT_EQ(std::fgetc(empty), EOF);
    std::fclose(empty);
    FILE* folder = std::fopen(dir.c_str(), "r");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Buffer_Whole_File(folder), nullptr);
    std::fclose(folder);
    EXPECT_EQ(Buffer_Whole_File(nullptr), nullptr);
    EXPECT_EQ(Give_Stream_Buffer(nullptr, 4096), nullptr);
}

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
