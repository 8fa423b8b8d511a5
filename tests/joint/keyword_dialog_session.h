// A scripted 640 x 480 screen for the keyword file's name dialog (430 x 123 pixels around the
// screen centre): its name field from (115, 224), the browse button at (487, 222), cancel at
// (115, 271), OK at (493, 271). The dialog forgets its remembered name at each start.
#pragma once

#include <cstdlib>
#include <string>

#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "joint/keyword_file.h"

class Keyword_Dialog_Session : public Scripted {
protected:
    void Start(const std::string& script)
    {
        // The shipped pictures (the browse button's folder).
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Init_RFont();
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
        Reset_Open_File_Dialog();
        Use(script);
    }
    void TearDown() override
    {
        Reset_Prop_Sheets();
        unsetenv("EXEC");
        Scripted::TearDown();
    }
};
