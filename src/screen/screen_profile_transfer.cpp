// Taking over a profile name from the profile manager: the manager runs in its transfer mode
// while a message box waits, and answers with one word in the file PROFIL of an exchange folder
// that this run makes for it alone.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/filenames.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/profile.h"
#include "screen/screen_joint.h"
#include "widgets/desktop_tools.h"

namespace {

char Transfer_Name[PROFILE_NAME_WIDTH];

// A folder of its own under TEMP (else TMPDIR, else /tmp): no other file can be taken for the
// answer, and removing the answer can touch nothing else.
std::string Make_Exchange_Folder()
{
    const char* base = ZEBGetEnv("TEMP");
    if (base == nullptr) base = std::getenv("TMPDIR");
    if (base == nullptr || *base == '\0') base = "/tmp";
    std::string folder = Join_Path(base, "profil-XXXXXX");
    if (mkdtemp(folder.data()) == nullptr) return std::string();
    return folder;
}

}  // namespace

// The one word of the answer: 1 when it fits the name buffer, 0 for an empty or garbled answer.
int Read_Transfer_Answer(const std::string& answer)
{
    FILE* file = Open_Regular_File(answer.c_str());
    if (file == nullptr) return 0;
    char word[PROFILE_NAME_WIDTH + 1] = "";
    int start = 0, end = 0;
    const int read = std::fscanf(file, " %n%40s%n", &start, word, &end);
    std::fclose(file);
    // A zero byte is no blank to fscanf: it ends the word it stands in as a C string, so a word
    // shorter than the bytes read is garbled, and one that begins with it is no name at all.
    const size_t length = std::strlen(word);
    if (read != 1 || length == 0 || length != static_cast<size_t>(end - start) || length >= sizeof Transfer_Name)
        return 0;
    std::memcpy(Transfer_Name, word, length + 1);
    return 1;
}

namespace {

// Starts the manager (waiting for it to end) under the wait box; 0 when it could not start.
int Start_Profile_Manager(const std::string& program, const std::string& folder)
{
    const char* arguments[] = {program.c_str(), "TRANSFER", folder.c_str(), nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    Ririvizerezev");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    pxFlsh();
    std::fflush(nullptr);
    const int status = ZEBSpawnv(0, program.c_str(), arguments);
    Quit_Message();
    pxFlsh();
    return status >= 0;
}

}  // namespace

int Run_Profile_Manager_Transfer()
{
    const char* exec = ZEBGetEnv("EXEC");
    if (exec == nullptr) return 0;
    const std::string program = Join_Path(exec, "PROFILE");
    if (!Find_Program_File(program.c_str())) return 0;
    const std::string folder = Make_Exchange_Folder();
    if (folder.empty()) return 0;
    const std::string answer = Join_Path(folder, "PROFIL");
    int result = 0;
    if (Start_Profile_Manager(program, folder)) result = Read_Transfer_Answer(answer);
    std::remove(answer.c_str());
    rmdir(folder.c_str());
    return result;
}

const char* Get_Profile_Manager_Transfer_Name() { return Transfer_Name; }
