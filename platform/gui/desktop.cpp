// Desktop services of the stand-in: environment, current object, program start, timer and the
// session calls of the GUI library. What the desktop would hand over comes from the environment.
#include "gui/zeb.h"

#include "gui/event_source.h"
#include "render/file_names.h"

#include "files/file_beside.h"
#include "files/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Answers the program's desktop queries from environment variables, starts and reaps child
// programs, and copies files. ZEBGetEnv is the common way in to the environment and treats an
// empty variable like an unset one. Sleeping, the frame title and window searches go to the
// current event source, so a script can answer them without a real desktop. The mode given to
// ZEBSpawnv decides who collects the child's exit status: the call itself, the Started list, or
// the caller through CheckZEBProcess.
extern char **environ;

namespace {
int Timer_On = 0;
int Mouse_Wheel_On = 0;
ZEB_Close_Fct Close_Fct = nullptr;
ZEB_Sometimes_Fct Sometimes_Fct = nullptr;
char Frame_Title[256] = "";
}

const char *ZEBGetEnv(const char *name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    const char *value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

int ZEBGetUserSetting(const char *name, int def)
{
    if (name == nullptr)
        return def;
    std::string key = std::string(ZEB_ENV_USER_SETTING) + name;
    const char *value = ZEBGetEnv(key.c_str());
    if (value == nullptr)
        return def;
    char *end = nullptr;
    long v = std::strtol(value, &end, 10);
    // A leading number is enough: "12abc" gives 12, while "abc" leaves end at value and gives def.
    return (end != value) ? static_cast<int>(v) : def;
}

// The program file of a desktop path: slashes for backslashes; a missing file is looked for
// without its ".exe" and in any letter case.
static std::string Program_Path(const char *path)
{
    std::string p = Find_File_Case_Insensitive(path);
    if (!p.empty())
        return p;
    std::string bare(path);
    // The size check keeps a name that is nothing but ".exe" from becoming empty.
    if (bare.size() > 4 && strcasecmp(bare.c_str() + bare.size() - 4, ".exe") == 0) {
        bare.resize(bare.size() - 4);
        p = Find_File_Case_Insensitive(bare);
        if (!p.empty())
            return p;
    }
    // Nothing was found: the path still goes back with slashes, so that ZEBSpawnv has a name to
    // try and to log.
    p = path;
    for (char &c : p)
        if (c == '\\')
            c = '/';
    return p;
}

namespace {
std::vector<pid_t> Started;  // programs started without waiting (mode 1), reaped at each wait
}

void Reap_Started_Programs(void)
{
    for (std::size_t i = 0; i < Started.size();) {
        int status = 0;
        const pid_t r = waitpid(Started[i], &status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so the entry goes too. After an
        // erase the next pid has moved into slot i, hence i advances only when the entry stays.
        if (r == Started[i] || (r < 0 && errno == ECHILD))
            Started.erase(Started.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Polls without blocking: 0 while the child runs, 1 once it has ended or cannot be waited for. The
// call that sees the end also reaps the child, so the caller must keep that status; asking again
// finds no child and gives 1 with status -1. A child ended by a signal gives -1 as well.
int CheckZEBProcess(int pid, int *status)
{
    int st = 0;
    const pid_t r = waitpid(static_cast<pid_t>(pid), &st, WNOHANG);
    if (r == 0)
        return 0;
    if (status != nullptr)
        *status = (r > 0 && WIFEXITED(st)) ? WEXITSTATUS(st) : -1;
    return 1;
}

int ShowZEBProcessWindow(int pid, int mode)
{
    // The mode reaches only the transcript; the event source gets just the pid.
    Transcript("process window to front " + std::to_string(pid) + " " + std::to_string(mode));
    return Current_Event_Source().show_process_window(pid);
}

int ZEBSpawnv(int mode, const char *path, const char *const *arguments)
{
    // Each start first collects the finished children of earlier ones, so they do not pile up as
    // zombies.
    Reap_Started_Programs();
    if (path == nullptr || *path == '\0')
        return -1;
    std::string program = Program_Path(path);
    std::vector<char *> argv;
    std::vector<std::string> copies;
    if (arguments != nullptr)
        for (const char *const *a = arguments; *a != nullptr; ++a)
            copies.emplace_back(*a);
    // Without arguments the program still gets its own path as argv[0].
    if (copies.empty())
        copies.push_back(program);
    // The pointers are taken only once copies is complete: a growing vector would move its strings
    // and leave earlier pointers dangling.
    for (std::string &s : copies)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Transcript("spawn failed " + program);
        return -1;
    }
    Transcript("spawn " + std::to_string(mode) + " " + program);
    // The pid stays out of Started, else a later reap could swallow the exit status before
    // CheckZEBProcess reads it.
    if (mode == 2)
        return static_cast<int>(pid);
    if (mode != 0) {
        Started.push_back(pid);
        return 0;
    }
    int status = 0;
    // A signal may interrupt the wait, which is then repeated; other errors end it with -1.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int FindZEBWindow(const char *title, int n)
{
    if (title == nullptr)
        return 0;
    return Current_Event_Source().find_window(title, n);
}

void ZEBSleep(int ms)
{
    Current_Event_Source().sleep_ms(ms);
}

void Wait_Seconds(double seconds)
{
    // Rounds to the nearest millisecond: 0.0016 s becomes 1.6 + 0.5 = 2.1, cut to 2. Zero and
    // negative times do not sleep.
    if (seconds > 0) ZEBSleep(static_cast<int>(seconds * 1000.0 + 0.5));
}

int ZEBSetTimer(int on)
{
    int former = Timer_On;
    if (on < 0)  // a query: the timer stays as it is
        return former;
    Timer_On = on ? 1 : 0;
    return former;
}

const char *CurOb_Privat_Datapath(void) { return ZEBGetEnv(ZEB_ENV_PRIVATE_DATAPATH); }
int CurOb_Application_Number(void) { return ZEB_APPLICATION_NUMBER; }

int CurOb_Object_Id(void)
{
    const char *id = ZEBGetEnv(ZEB_ENV_OBJECT_ID);
    return id ? std::atoi(id) : 0;
}

const char *CurOb_Basicname(void) { return ZEBGetEnv(ZEB_ENV_OBJECT_NAME); }
const char *CurOb_Filername(void) { return ZEBGetEnv(ZEB_ENV_FILER_NAME); }
const char *CurOb_Suffixname(void) { return ZEBGetEnv(ZEB_ENV_SUFFIX_NAME); }
const char *CurOb_Programname(void) { return ZEBGetEnv(ZEB_ENV_PROGRAM_NAME); }
const char *CurOb_Programstring(void) { return ZEBGetEnv(ZEB_ENV_PROGRAM_STRING); }
const char *CurOb_Versionstring(void) { return ZEBGetEnv(ZEB_ENV_VERSION_STRING); }

void Set_MouseWheel_Activity(int on) { Mouse_Wheel_On = on ? 1 : 0; }
int Get_MouseWheel_Activity(void) { return Mouse_Wheel_On; }

void ZEBSetFrameTitle(const char *text)
{
    Transcript(std::string("title ") + (text ? text : ""));
    // Cuts the title to 255 bytes; the event source gets this cut copy, while the transcript has
    // the whole text.
    std::snprintf(Frame_Title, sizeof Frame_Title, "%s", text ? text : "");
    Current_Event_Source().title(Frame_Title);
}

const char *ZEBGetFrameTitle(void) { return Frame_Title; }
void ZEBSetCloseFct(ZEB_Close_Fct callback) { Close_Fct = callback; }
ZEB_Close_Fct ZEBGetCloseFct(void) { return Close_Fct; }

void *ZEB_STDIO_FCT = nullptr;

void ZEBSetStdioFctPtr(void *table) { ZEB_STDIO_FCT = table; }

void Set_CallSometimesFunc_to_PS(ZEB_Sometimes_Fct function) { Sometimes_Fct = function; }
ZEB_Sometimes_Fct Get_CallSometimesFunc_of_PS(void) { return Sometimes_Fct; }

// ---- files ----------------------------------------------------------------------------------
int ZEBCopyFile(const char* from, const char* to, int flag)
{
    if (!from || !to) return 0;
    // With a nonzero flag an existing target is kept and the copy counts as failed.
    if (flag && ::access(to, F_OK) == 0) return 0;
    FILE* in = Open_Regular_File(from);
    if (!in) return 0;
    std::string temp;
    FILE* out = Create_File_Beside(to, &temp);
    if (!out) {
        std::fclose(in);
        return 0;
    }
    char block[8192];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(block, 1, sizeof block, in)) > 0)
        ok = std::fwrite(block, 1, n, out) == n;
    // fread returns 0 at an error as well as at the end; ferror tells them apart, so a half-read
    // source does not pass as a complete copy.
    ok = ok && !std::ferror(in);
    std::fclose(in);
    return Replace_File_By_Copy(out, temp, to, ok);
}
