// Test support for the kit on a sheet: a 640 × 480 screen, fresh input and sheets, a script source,
// and one full-screen sheet being defined.
#pragma once

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"

#include <gtest/gtest.h>

#include <string>

inline void Start_Sheet_Script(const std::string& script)
{
    Reset_Screen(640, 480);
    Reset_Input();
    Reset_Prop_Sheets();
    std::string error;
    auto source = Make_Script_Source(script, "/tmp", &error);
    EXPECT_TRUE(source != nullptr) << error;
    Set_Event_Source(std::move(source));
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1);
}

// Undoes Start_Sheet_Script (and the kit's areas).
inline void End_Sheet_Script(void)
{
    Reset_Prop_Sheets();
    Set_Event_Source(nullptr);
    Reset_Input();
    Reset_Screen(1280, 1024);
}
