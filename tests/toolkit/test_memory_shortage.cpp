// The allocator's shortage report through the message routine: a failure exit status in every
// mode, and in a quiet refresh run no modal box that nobody could close.
#include "toolkit/message.h"
#include "base/basic_tools.h"
#include "base/datafile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {
const char *const Shortage_Text = "Speicher nicht aussreichend!";

// Ends the program as the allocator does, in the given run kind and message mode, with standard
// output joined to standard error so that the death test sees both.
void End_With_Shortage(int refresh, int mode, bool enabled)
{
    dup2(2, 1);
    Register_Memory_Shortage_Report();
    Refresh_Mode = refresh;
    Set_Message_Mode(mode);
    if (!enabled)
        Disable_Messages();
    Out_Of_Memory_Exit();
}
}

TEST(MemoryShortageDeathTest, RefreshRunLogsInsteadOfTheModalBox)
{
    EXPECT_EXIT(End_With_Shortage(1, MESSAGE_MODE_GUI, true), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                AllOf(HasSubstr(Shortage_Text), Not(HasSubstr("[Meldung]"))));
    EXPECT_EXIT(End_With_Shortage(1, 9, true), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                AllOf(HasSubstr(Shortage_Text), Not(HasSubstr("[Meldung]"))));
}

TEST(MemoryShortageDeathTest, OtherModesDeliverThroughTheRoutine)
{
    EXPECT_EXIT(End_With_Shortage(0, MESSAGE_MODE_GUI, true), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                AllOf(HasSubstr("[Meldung]"), HasSubstr(Shortage_Text)));
    EXPECT_EXIT(End_With_Shortage(1, MESSAGE_MODE_CONSOLE, true), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                AllOf(HasSubstr(std::string(Shortage_Text) + "\n"), Not(HasSubstr("[Meldung]"))));
    EXPECT_EXIT(End_With_Shortage(0, MESSAGE_MODE_SILENT, false), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                Not(HasSubstr(Shortage_Text)));
}

TEST(MemoryShortage, ModalBoxByModeAndRedirect)
{
    struct Case {
        int mode;
        bool redirect;
        int modal;
    };
    int target = 0;
    for (const Case &c : {Case{0, false, 1}, Case{7, false, 1}, Case{-1, false, 1}, Case{1, false, 0},
                          Case{2, false, 0}, Case{3, false, 0}, Case{4, false, 0}, Case{0, true, 0},
                          Case{4, true, 0}, Case{7, true, 1}}) {
        Set_Message_Mode(c.mode);
        Set_Message_Redirect(c.redirect ? &target : nullptr);
        EXPECT_EQ(Message_Shows_Modal_Box(), c.modal) << c.mode << " " << c.redirect;
    }
    Set_Message_Redirect(nullptr);
    Set_Message_Mode(MESSAGE_MODE_GUI);
}

// The fixed buffer delivers the text literally, a per-cent sign included.
TEST(MemoryShortage, FixedBufferDeliversLiterally)
{
    int list = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Print_Message_Fixed("100 % voll");
    EXPECT_STREQ(Get_Message_List_Entry(list, 0), "100 % voll\n");
    Close_Message_List(list);
    Set_Message_Mode(MESSAGE_MODE_GUI);
}
