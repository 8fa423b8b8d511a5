// Files read by name: a regular file within the size limit is read whole at the open and served
// from memory; anything else under the name is refused at once, never waited on or read for ever.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/regular_file.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

std::string Fresh_Dir(const std::string& name)
{
    const std::string dir = Scratch_Path(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Read_Stream(FILE* file)
{
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

}  // namespace

// The bytes come whole with the open: the file replaced on disk afterwards changes nothing read,
// and seeks and ftell work on them as on the file (the readers seek back to count lines).
TEST(RegularFile, IsReadWholeAtTheOpen)
{
    const std::string path = Fresh_Dir("regular_whole") + "/POS_01.INP";
    std::string text;
    for (int k = 0; text.size() < 300 * 1024; ++k) text += "Zeile " + std::to_string(k) + " der Eingabe\n";
    Write_File(path, text);
    Regular_File_Refusal refusal;
    FILE* file = Open_Regular_File(path.c_str(), &refusal);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(refusal.state, REGULAR_FILE_OPEN);
    Write_File(path, "ersetzt\n");
    EXPECT_EQ(Read_Stream(file), text);
    ASSERT_EQ(std::fseek(file, 6, SEEK_SET), 0);
    EXPECT_EQ(std::ftell(file), 6);
    EXPECT_EQ(std::fgetc(file), '0');
    ASSERT_EQ(std::fseek(file, -5, SEEK_END), 0);
    EXPECT_EQ(Read_Stream(file), "gabe\n");
    std::fclose(file);
    // An empty file is a file: it reads as one that ends at once.
    Write_File(path, "");
    FILE* empty = Open_Regular_File(path.c_str());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(std::fgetc(empty), EOF);
    std::fclose(empty);
}

// What stands under the name when it is no regular file of at most 32 MiB: the open returns at once
// with the reason (a pipe without a writer would block the open, /dev/zero would never end).
TEST(RegularFile, AnythingElseIsRefusedAtOnce)
{
    const std::string dir = Fresh_Dir("regular_refused");
    struct Case {
        const char* name;   // the file in the folder
        void (*make)(const std::string& path);
        int state;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.INP", [](const std::string&) {}, REGULAR_FILE_MISSING, "fehlt"},
        {"folder.INP", [](const std::string& p) { fs::create_directories(p); }, REGULAR_FILE_FOLDER, "ist ein Ordner"},
        {"pipe.INP", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, REGULAR_FILE_SPECIAL,
         "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
        {"zero.INP", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, REGULAR_FILE_SPECIAL,
         "ist keine gewöhnliche Datei, sondern ein Zeichengerät"},
        {"sparse_of_the_limit_and_one_byte.INP",
         [](const std::string& p) {
             Write_File(p, "");
             ASSERT_EQ(truncate(p.c_str(), Regular_File_Limit + 1), 0);
         },
         REGULAR_FILE_TOO_LARGE, "ist größer als 32 MiB"},
        {"missing_folder/on_the_way.INP", [](const std::string&) {}, REGULAR_FILE_MISSING, "fehlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        c.make(path);
        Regular_File_Refusal refusal;
        EXPECT_EQ(Open_Regular_File(path.c_str(), &refusal), nullptr);
        EXPECT_EQ(refusal.state, c.state);
        EXPECT_EQ(refusal.reason, c.reason);
    }
    EXPECT_EQ(Open_Regular_File(nullptr), nullptr);
}

// A file of exactly the limit is read.
TEST(RegularFile, FileOfTheLimitIsRead)
{
    const std::string path = Fresh_Dir("regular_limit") + "/GROSS.INP";
    Write_File(path, "");
    ASSERT_EQ(truncate(path.c_str(), Regular_File_Limit), 0);
    FILE* file = Open_Regular_File(path.c_str());
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fseek(file, 0, SEEK_END), 0);
    EXPECT_EQ(std::ftell(file), Regular_File_Limit);
    std::fclose(file);
    fs::remove(path);
}
