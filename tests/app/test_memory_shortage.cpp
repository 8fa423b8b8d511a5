// A run that memory runs short for is ended as one: the code of a memory shortage and its report,
// never a file that cannot be read or a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "typv_session_fixture.h"

// The refresh run of the first sample under address-space limits from 8 to 32 MiB (prlimit --as):
// each run ends with 1 (the list written) or with 3, the code of a memory shortage, saying
// "Speicher nicht aussreichend!"; never with 2, as a catalogue or file that cannot be read ("Cannot
// allocate memory"), and never by a signal. The system's loader refuses the smallest limits before
// the program runs (127). Both ends are reached: some limit too small for the run, one large enough.
TEST_F(Sheet_Session, RefreshRunEndedByAMemoryShortageSaysSo)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit tried";
#else
    if (Run_Program({"prlimit", "--version"}).status != 0) GTEST_SKIP() << "prlimit (util-linux) is missing";
    Prepare(1);
    for (const std::string &setting : Settings()) {
        const size_t eq = setting.find('=');
        setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
    }
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::map<int, int> ends;  // exit code: runs
    for (int mib = 8; mib <= 32; ++mib) {
        SCOPED_TRACE(std::to_string(mib) + " MiB");
        const Program_Result r = Run_Program(
            {"prlimit", "--as=" + std::to_string(mib * 1024 * 1024), TYPVERB_IM_PATH, "TV01", "0", "1", "1", "-refresh"},
            120);
        ++ends[r.status];
        EXPECT_TRUE(r.status == 1 || r.status == 3 || r.status == 127) << r.status << "\n" << r.err;
        EXPECT_EQ(r.err.find("Cannot allocate memory"), std::string::npos) << r.err;
        if (r.status == 3) {
            EXPECT_NE(r.err.find("Speicher nicht aussreichend!"), std::string::npos) << r.err;
        }
    }
    std::filesystem::current_path(here);
    EXPECT_GT(ends[3], 0);
    EXPECT_GT(ends[1], 0);
    // A run ended with 3 leaves its lock file, which no process holds: the next run takes it over,
    // and the last (with its list) removes it.
    EXPECT_FALSE(std::filesystem::exists(dir + "/TV01_01.LCK"));
#endif
}

// The input changed after its list was computed (M of combination 1 from 85 to 50 kNm), and the
// refresh runs under the same limits: a run ended with 3 that leaves the list and plot file of the
// input before as they were says what they are, each with its time: of an earlier run, neither
// computed anew nor removed, perhaps of an older input. (Up to the first limit that lets a run
// compute its list.)
TEST_F(Sheet_Session, RefreshRunEndedByAMemoryShortageSaysWhatTheOutputsBesideAre)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit tried";
#else
    if (Run_Program({"prlimit", "--version"}).status != 0) GTEST_SKIP() << "prlimit (util-linux) is missing";
    Prepare(1);
    ASSERT_EQ(Run_Refresh().status, 1);
    std::string input = Read_File(Input());
    const size_t at = input.find(" 85000000.000000");
    ASSERT_NE(at, std::string::npos);
    Write_File(Input(), input.replace(at, 16, " 50000000.000000"));
    const std::string list = Read_File(List()), plot = Read_File(Plot());
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    int told = 0;
    for (int mib = 8; mib <= 32; ++mib) {
        SCOPED_TRACE(std::to_string(mib) + " MiB");
        const Program_Result r = Run_Program(
            {"prlimit", "--as=" + std::to_string(mib * 1024 * 1024), TYPVERB_IM_PATH, "TV01", "0", "1", "1", "-refresh"},
            120);
        // A run with its list computed the input's: the outputs beside it are no longer those before.
        if (r.status == 1) break;
        if (r.status != 3) continue;
        ASSERT_EQ(Read_File(List()), list);
        ASSERT_EQ(Read_File(Plot()), plot);
        for (const char *said : {"typverb_im: die Ausgabeliste TV01_01.OLI vom ", "typverb_im: die Plotdatei TV010001.SPF vom "})
            EXPECT_NE(r.err.find(std::string(said)), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" ist von einem früheren Lauf: dieser hat sie weder neu berechnet noch entfernt, sie kann "
                             "einer älteren Eingabe gelten\n"),
                  std::string::npos)
            << r.err;
        ++told;
    }
    std::filesystem::current_path(here);
    EXPECT_GT(told, 0);
#endif
}
