// Test support for the kit under a script: a 640 × 480 screen, fresh input and a script source,
// alone or with fresh sheets and one full-screen sheet being defined.
#pragma once

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <string>

// A 640 × 480 screen, fresh input and a script source (screenshots into /tmp), no sheet.
inline void Start_Screen_Script(const std::string& script)
{
    Reset_Screen(640, 480);
    Reset_Input();
    std::string error;
    auto source = Make_Script_Source(script, Scratch_Dir(), &error);
    EXPECT_TRUE(source != nullptr) << error;
    Set_Event_Source(std::move(source));
}

// Undoes Start_Screen_Script and the kit's areas.
inline void End_Screen_Script(void)
{
    Set_Event_Source(nullptr);
    Reset_Input();
    Delete_All_View_Areas();
    Reset_Screen(1280, 1024);
}

inline void Start_Sheet_Script(const std::string& script)
{
    Reset_Screen(640, 480);
    Reset_Input();
    Reset_Prop_Sheets();
    std::string error;
    auto source = Make_Script_Source(script, Scratch_Dir(), &error);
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
