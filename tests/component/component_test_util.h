// Test helpers of the component tests: an output list read back as cp850 bytes and a quiet run
// without message boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "text/cp850.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "support/oli_capture.h"

// An output list whose paragraph format starts from the default.
struct Component_List : List_Capture {
    Component_List() { Reset_OLI_Para_Format(); }
};

// Expected list text written as the program writes it: UTF-8 letters, list bytes as hex escapes.
inline std::string Cp850_Text(const std::string& utf8)
{
    return Convert_UTF8_To_CP850(utf8);
}

// A quiet run: checks report into the list only.
struct Quiet_Component_Test : public ::testing::Test {
    void SetUp() override { Refresh_Mode = 1; }
    void TearDown() override { Refresh_Mode = 0; }
};
