// The bench's joints of every kind the proof driver computes: a long run holds no whole result
// record per combination (its peak memory grows by the packed summaries only), and it lists and
// returns what a run that keeps every record whole does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/datafile.h"
#include "base/kept_values.h"
#include "graphics/oli_heading.h"
#include "joint/side_result.h"
#include "proof/proof_driver.h"
#include "support/case_summaries.h"
#include "support/files.h"
#include "support/oli_capture.h"
#include "bench_joints.h"

namespace {

// One line of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when it is not there.
long Status_KB(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

// The growth of the resident peak (bytes) while joint kind k computes n combinations without a
// list, in a child process of its own so that no other test's memory counts; -1 when the child
// could not measure or the joint did not compute completely.
long Peak_Growth(int k, int n)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipe_ends[0]);
        Joint_Record j{};
        Make_Bench_Joint(k, n, &j);
        long growth = -1;
        // "5" sets the peak back to the present resident size: the peak then measured is the run's.
        std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
        if (clear && std::fputs("5", clear) >= 0 && std::fclose(clear) == 0) {
            const long before = Status_KB("VmHWM");
            Run_Joint_Proofs(&j, nullptr);
            const long after = Status_KB("VmHWM");
            if (before > 0 && after >= before && Joint_Incompleteness(j).empty()) growth = (after - before) * 1024;
        }
        const ssize_t written = write(pipe_ends[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(pipe_ends[1]);
    long growth = -1;
    if (read(pipe_ends[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

class Bench_Joints_Test : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        // The folder of the user's annex sets, as a position's run has it.
        setenv("DRAM", Scratch_Dir().c_str(), 1);
        Refresh_Mode = 1;
    }
    void TearDown() override { Keep_Computed_Values = true; }
};

struct Run_Outputs {
    std::string list, summaries;
};

// Joint kind k with n combinations, listed in the result mode, with every record kept whole or
// only the summaries (a long run).
Run_Outputs Compute(int k, int n, int result_mode, bool keep)
{
    Keep_Computed_Values = keep;
    Joint_Record j{};
    Make_Bench_Joint(k, n, &j);
    j.print_control.result_mode = result_mode;
    Restart_OLI_Writer();
    Init_OLI_Headings(0, 0, 1);
    List_Capture list;
    Run_Joint_Proofs(&j, list.file);
    Run_Outputs out{list.Text(), Summary_Bytes(j, j.load_cases.count)};
    EXPECT_EQ(Joint_Incompleteness(j), "") << Bench_Joint_Kinds[k].name;
    Free_Bench_Joint(&j);
    Keep_Computed_Values = true;
    return out;
}

}  // namespace

TEST_F(Bench_Joints_Test, LongRunsHoldNoWholeRecordPerCombination)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back for its checks, so the resident peak "
                    "measures its quarantine, not the run's records";
#endif
    // A whole result record of a combination takes 20,872 bytes; a model that kept one for each
    // combination would grow by at least that much per combination (a second model by twice as
    // much). A long run keeps per combination its load-case rows (the model's and the second
    // model's, 240 bytes each), the caller's packed summary and the second model's: a few
    // hundred bytes. The peaks of 200 and 1,200 combinations may therefore lie at most a quarter
    // of a record per combination apart (5,218 bytes, 5 MB over the 1,000 combinations).
    ASSERT_EQ(sizeof(Load_Case_Result_Record), 20872u);
    ASSERT_EQ(sizeof(Load_Case_Row_Record), 240u);
    const int few = 200, many = 1200;
    for (int k = 0; k < Bench_Joint_Kind_Count; ++k) {
        const long small = Peak_Growth(k, few), large = Peak_Growth(k, many);
        ASSERT_GE(small, 0) << Bench_Joint_Kinds[k].name;
        ASSERT_GE(large, 0) << Bench_Joint_Kinds[k].name;
        const double per_case = double(large - small) / (many - few);
        EXPECT_LT(per_case, sizeof(Load_Case_Result_Record) / 4.0) << Bench_Joint_Kinds[k].name;
        std::printf("%-64s %8.0f bytes per combination\n", Bench_Joint_Kinds[k].name, per_case);
    }
}

TEST_F(Bench_Joints_Test, LongRunsListAndReturnWhatWholeRecordsGive)
{
    // 130 combinations make a long run (from 128 on) with the values kept; computed anew, every
    // combination keeps its whole record. The tabular mode lists the utilisation tables of both
    // models and the governing combination in detail, the short mode each combination's result.
    const int n = 130;
    for (int k = 0; k < Bench_Joint_Kind_Count; ++k)
        for (int mode : {0, 3}) {
            const Run_Outputs whole = Compute(k, n, mode, false);
            const Run_Outputs scratch = Compute(k, n, mode, true);
            EXPECT_EQ(scratch.list, whole.list) << Bench_Joint_Kinds[k].name << " mode " << mode;
            EXPECT_EQ(Differing_Results(scratch.summaries, whole.summaries), 0) << Bench_Joint_Kinds[k].name;
            EXPECT_NE(whole.list.find("LK 130"), std::string::npos) << Bench_Joint_Kinds[k].name << " mode " << mode;
        }
}
