// Test support for the screen drawings: a fixture that records the px calls a drawing makes
// (the platform's call trace) on a fresh screen with the screen colours set, the foreground
// red, and looks the calls up by their leading text.
#pragma once

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class Px_Trace_Test : public ::testing::Test {
protected:
    void Start_Screen(int width, int height)
    {
        Reset_Screen(width, height);
        Init_RFont();
        Init_Screen_Colours();
        pxFgc(Screen_Red);
    }
    void Start_Trace() { Set_Px_Trace(&trace); }
    void TearDown() override
    {
        Set_Px_Trace(nullptr);
        Reset_Screen(1280, 1024);
    }
    int Count(const std::string& prefix) const { return static_cast<int>(All(prefix).size()); }
    std::vector<std::string> All(const std::string& prefix) const
    {
        std::vector<std::string> out;
        std::copy_if(trace.begin(), trace.end(), std::back_inserter(out),
                     [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
        return out;
    }
    std::string Find(const std::string& prefix) const
    {
        const std::vector<std::string> lines = All(prefix);
        return lines.empty() ? "" : lines.front();
    }
    static std::string Fgc(int colour) { return "pxFgc " + std::to_string(colour); }
    std::vector<std::string> trace;
};
