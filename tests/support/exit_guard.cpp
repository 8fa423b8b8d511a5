// Linked into every test program: a program that ends while its tests are still running (a
// stand-in window answering a close with exit(0), a library calling exit) fails, instead of
// leaving the remaining tests unrun behind a success code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Tests_Started = false;
bool Tests_Finished = false;

void Check_Tests_Finished()
{
    if (Tests_Started && !Tests_Finished && !testing::internal::InDeathTestChild()) {
        std::fputs("\nThe test program ended before its tests had finished.\n", stderr);
        std::fflush(nullptr);
        _exit(1);
    }
}

struct Exit_Guard : testing::Environment {
    void SetUp() override { Tests_Started = true; }
    void TearDown() override { Tests_Finished = true; }
};

const bool Registered = [] {
    testing::AddGlobalTestEnvironment(new Exit_Guard);
    std::atexit(Check_Tests_Finished);
    return true;
}();

}  // namespace
