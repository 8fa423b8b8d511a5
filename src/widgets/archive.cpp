// Archive extraction, file-name check and apostrophe replacement.
#include "widgets/archive.h"
#include "base/filenames.h"
#include "gui/mouse_keys.h"
#include "gui/zeb.h"
#include "render/file_names.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const int Busy_Cursor = 6;
const char Forbidden_Chars[] = "\\/:*?\"<>|";

// Runs program with the argument vector, its output (and errors) into report, which is written
// as every output is: into an exclusive temporary beside it (never through a symlink planted at
// either name) and renamed over it once the program has ended. The exit status, or -1 when it
// could not be started or did not end normally.
int Run_With_Report(const std::string &program, const std::vector<std::string> &arguments, const std::string &report)
{
    std::vector<char *> argv;
    std::vector<std::string> copies(arguments);
    for (std::string &s : copies)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::string temporary;
    FILE *output = Create_File_Beside(report, &temporary);
    if (output == nullptr)
        return -1;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        Replace_File_By_Copy(output, temporary, report, false);
        return -1;
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, File_Beside_Descriptor(output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    bool ended = started == 0;
    while (ended && waitpid(pid, &status, 0) < 0)
        ended = errno == EINTR;
    // The report of a program that ran replaces the previous one; a start that failed leaves it.
    Replace_File_By_Copy(output, temporary, report, started == 0);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A path as an argument of the archiver: one that begins with '-' would be read as a switch.
std::string Path_Argument(const char *path)
{
    std::string p = Join_Path("", path);
    return (!p.empty() && p[0] == '-') ? "./" + p : p;
}

void One_Line_Box(const std::string &line)
{
    Init_Message();
    Fill_Message(line.c_str());
    Draw_Message();
}

char Apostrophe_Buffer[APOSTROPHE_BUFFER_SIZE];

} // namespace

int Unpack_Archive_File(const char *archive_path, const char *member, const char *target_dir)
{
    if (archive_path == nullptr || access(Join_Path("", archive_path).c_str(), R_OK) != 0)
        return UNPACK_ARCHIVE_UNREADABLE;
    if (target_dir == nullptr || access(Join_Path("", target_dir).c_str(), W_OK) != 0)
        return UNPACK_TARGET_NOT_WRITABLE;
    // The process environment itself, not the desktop's variables.
    const char *exec = std::getenv("EXEC");
    if (exec == nullptr)
        return UNPACK_NO_EXEC;
    const char *temp = std::getenv("TEMP");
    if (temp == nullptr)
        return UNPACK_NO_TEMP;

    const int cursor = currentMouseCursor();
    setMouseCursor(Busy_Cursor);
    std::string program = Find_File_Case_Insensitive(Join_Path(exec, "7za"));
    if (program.empty())
        program = Join_Path(exec, "7za");
    // 7za e ARCHIVE MEMBER -oTARGET -y: the member without its folder into the target, every
    // question answered with yes; the report replaces the previous one.
    const std::vector<std::string> arguments = {
        program, "e", Path_Argument(archive_path), member != nullptr ? member : "",
        "-o" + Join_Path("", target_dir), "-y"};
    const int status = Run_With_Report(program, arguments, Join_Path(temp, "7zprot.txt"));
    setMouseCursor(cursor);
    return status == 0 ? UNPACK_OK : UNPACK_COMMAND_FAILED;
}

int Check_File_Name_Chars(const char *name, int show_message)
{
    if (name == nullptr)
        return 1;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (show_message)
            One_Line_Box("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (std::strpbrk(name, Forbidden_Chars) != nullptr) {
        if (show_message)
            One_Line_Box(std::string("Unzulässige Zeichen (") + Forbidden_Chars + ") im Dateinamen!");
        return 0;
    }
    return 1;
}

const char *Replace_Apostrophe_Static(const char *text)
{
    int n = 0;
    if (text != nullptr)
        for (; n < APOSTROPHE_BUFFER_SIZE - 1 && text[n] != '\0'; ++n)
            Apostrophe_Buffer[n] = text[n] == '\'' ? static_cast<char>(0xB4) : text[n];
    Apostrophe_Buffer[n] = '\0';
    return Apostrophe_Buffer;
}
