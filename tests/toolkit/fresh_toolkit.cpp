// Every test of the dialog toolkit starts from the toolkit's state at the program's start: no
// wizard running and no table entry left, no completed check of all pages, no remembered sheet
// places, no hover registration, the level colours unset. So the tests pass in any order
// (--gtest_shuffle) and run again (--gtest_repeat).
#include <gtest/gtest.h>

#include "toolkit/hover.h"
#include "toolkit/level_colours.h"
#include "toolkit/wizard.h"

namespace {

class Fresh_Toolkit : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        Reset_Wizard_State();
        Forget_Wizard_Places();
        Reset_Hover();
        Forget_Level_Colours();
    }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Toolkit);
    return true;
}();

}  // namespace
