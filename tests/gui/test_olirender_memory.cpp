// The olirender command when memory runs short: it ends as the program ends on a memory shortage,
// with the code and the words of one, and leaves nothing beside the PDF it did not write.
#include "run_program.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

// The sample list rendered under address-space limits from 4 to 40 MiB in steps of 256 KiB
// (prlimit --as): the loader, the list's reading, the painter's libraries, the fonts and cairo's
// drawing each run short at some limit. Each run ends with 0 (the PDF written) or 3, the code of a
// memory shortage, saying "Speicher nicht aussreichend!" and leaving no PDF; never with 1 as a list
// that cannot be read or a painter that is missing, never by a signal (an uncaught std::bad_alloc,
// an assertion of cairo). The system's loader refuses the smallest limits before the program runs
// (127). No temporary "sample.pdf~XXXXXX" stays in the folder after any run. Both ends are reached.
TEST(OliRenderCommand, MemoryShortageEndsWithItsCodeAndLeavesNoTemporary)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit tried";
#else
    namespace fs = std::filesystem;
    if (Run_Program({"prlimit", "--version"}).status != 0) GTEST_SKIP() << "prlimit (util-linux) is missing";
    const std::string dir = Scratch_Path("olirender_memory");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string list = dir + "/sample.OLI", pdf = dir + "/sample.pdf";
    fs::copy_file(Test_Data_Path("sample_list.OLI"), list);
    std::map<int, int> ends;  // exit code: runs
    for (long kib = 4 * 1024; kib <= 40 * 1024; kib += 256) {
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        fs::remove(pdf);
        const Program_Result r = Run_Program({"prlimit", "--as=" + std::to_string(kib * 1024), OLIRENDER_PATH, list}, 60);
        ++ends[r.status];
        EXPECT_TRUE(r.status == 0 || r.status == 3 || r.status == 127) << r.status << "\n" << r.err;
        if (r.status == 3) {
            EXPECT_NE(r.err.find("Speicher nicht aussreichend!"), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(pdf));
        }
        if (r.status == 0) {
            EXPECT_TRUE(fs::exists(pdf));
        }
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
    }
    EXPECT_GT(ends[3], 0);
    EXPECT_GT(ends[0], 0);
#endif
}
