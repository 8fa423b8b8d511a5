// Test helpers of the screen tests: a script source with fresh input state and its own
// transcript for each test, and whole-file reads.
#pragma once

#include "gui/event_source.h"
#include "gui/mouse_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Tmp_Dir() { return std::getenv("TEST_TMP_DIR") ? std::getenv("TEST_TMP_DIR") : "."; }

inline std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A script source for one test, with fresh input state and its own transcript.
class Scripted : public ::testing::Test {
protected:
    void Use(const std::string& script)
    {
        Reset_Input();
        std::string error;
        auto source = Make_Script_Source(script, Tmp_Dir(), &error);
        ASSERT_TRUE(source) << error;
        Set_Event_Source(std::move(source));
        log_ = Tmp_Dir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(log_.c_str());
        Set_Transcript(log_);
    }
    void TearDown() override
    {
        Set_Event_Source(nullptr);
        Set_Transcript("");
        Reset_Input();
    }
    std::string log_;
};

