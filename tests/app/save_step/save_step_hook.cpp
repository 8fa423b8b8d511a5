// The program as the tests start it where a save is to be cut off or changed at one of its steps:
// the save's step hook runs the command that TYPVERB_IM_SAVE_STEP names, with the step's name
// ("vor_pruefung", "eingabe_ersetzt") as its argument, and waits for it. The command may plant a
// file beside the input, or end the program (its parent) there.
#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

#include "app/typv_sheet.h"

extern char **environ;

namespace {

void Run_Save_Step_Command(int step)
{
    const char *command = std::getenv("TYPVERB_IM_SAVE_STEP");
    if (command == nullptr || *command == '\0') return;
    char before[] = "vor_pruefung", replaced[] = "eingabe_ersetzt";
    char *arguments[] = {const_cast<char *>(command), step == TYPV_IM_SAVE_BEFORE_LAST_CHECK ? before : replaced,
                         nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, command, nullptr, nullptr, arguments, environ) != 0) return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
}

// Linked into this program alone: the hook is set before main runs.
const bool Hook_Set = (TypV_IM_Save_Step_Hook = Run_Save_Step_Command, true);

}  // namespace
