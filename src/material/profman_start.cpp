// Start of the profile program (the profile manager Shapeman when it is active, else the older
// program PROFILE) with one argument per vector entry and no shell; the waiting box with its
// animation while the program's window is open; the answer file read within its line length
// and removed. The answer file goes before the start, so that a name left by an earlier run is
// never taken for this one's.
#include "material/profman_start.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/filenames.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/profman.h"
#include "widgets/desktop_tools.h"
#include "base/text_time.h"

namespace {

std::string Default_Name;
bool Default_Set = false;
std::string Filter_Text;
bool Filter_Set = false;
char Profile_Manager_Answer[PROFILE_MANAGER_ANSWER_SIZE];

const char Manager_Title[] = "ZEB - Ririvizerezev 2.0";
const int Manager_Title_Length = 23;
const char Old_Title[] = "ZEB - Ririvizerezev";
const int Old_Title_Length = 19;
const char Manager_Program[] = "Shapeman";
const char Old_Program[] = "PROFILE";
const char Answer_File[] = "PROFIL";

const int Show_Tries = 30;
const int Show_Sleep_Ms = 100;
const int Frame_Sleep_Ms = 60;
const int Frame_Count = 18;
const int Frame_Size = 63;

void Show_Lines(const std::vector<const char*>& lines)
{
  Init_Message();
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

// The waiting box around the screen centre; returns after the program's window has gone. The
// frame number starts at the count of looks that did not find the window yet.
void Wait_For_Window(const char* title, int title_length)
{
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(ZEB_FONT_NORMAL);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
  pxText(cx - 25, cy + 13, "des Ririvizerezevs", 18);
  Push_RFont();
  int missed = 0;
  for (int tries = 0; tries < Show_Tries && !FindZEBWindow(title, title_length); ++tries) {
    ++missed;
    ZEBSleep(Show_Sleep_Ms);
  }
  for (int i = missed; FindZEBWindow(title, title_length); ++i) {
    if (i >= Frame_Count) i = 0;
    pxDrawPartialTransparentDIB("Anima1.bmp", Frame_Size * i, 0, Frame_Size * i + 62, 62, cx - 100, cy - 30,
                                cx - 38, cy + 32, 201, -1, -1, -1, -1);
    pxFlsh();
    ZEBSleep(Frame_Sleep_Ms);
  }
  Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
}

} // namespace

// The first line of the answer file without its line end (CR and LF only), blanks around it
// removed, into the answer buffer. 1 with a name; 0 for a missing file; -1 for a file without a
// name and -2 for a line longer than the buffer, both said in a box. The file is removed.
int Read_Profile_Manager_Answer(const std::string& path)
{
  FILE* file = Open_Regular_File(path.c_str());
  if (file == nullptr) return 0;
  char line[PROFILE_MANAGER_ANSWER_SIZE + 2] = "";
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  std::remove(path.c_str());
  size_t n = read ? std::strlen(line) : 0;
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
  if (n >= PROFILE_MANAGER_ANSWER_SIZE) {
    Show_Lines({"Die Antwort des Ririvizerezevs ist länger als 100 Zeichen", "und wird nicht übernommen."});
    return -2;
  }
  std::snprintf(Profile_Manager_Answer, sizeof Profile_Manager_Answer, "%s", Trim_Text_Static(line));
  if (Profile_Manager_Answer[0] == '\0') {
    Show_Lines({"Der Ririvizerezev hat keinen Profilnamen geliefert."});
    return -1;
  }
  return 1;
}

void Set_Profile_Manager_Default(const char* name)
{
  Default_Set = name != nullptr;
  Default_Name = name != nullptr ? name : "";
  for (char& c : Default_Name)
    if (c == ' ') c = '~';
}

void Set_Profile_Manager_Filter(const char* filter)
{
  Filter_Set = filter != nullptr;
  Filter_Text = filter != nullptr ? filter : "";
}

const char* Get_Profile_Manager_Default() { return Default_Set ? Default_Name.c_str() : nullptr; }
const char* Get_Profile_Manager_Filter() { return Filter_Set ? Filter_Text.c_str() : nullptr; }

const char* Start_Profile_Manager(int transfer)
{
  const char* exec = ZEBGetEnv("EXEC");
  if (exec == nullptr) return nullptr;
  const bool manager = Is_Profile_Manager_Active() != 0;
  const char* title = manager ? Manager_Title : Old_Title;
  const int title_length = manager ? Manager_Title_Length : Old_Title_Length;
  if (FindZEBWindow(title, title_length)) {
    Show_Lines({"Der Ririvizerezev ist bereits aktiv.", "Bitte schließen Sie das Fenster", "und versuchen es erneut."});
    return nullptr;
  }
  const std::string program = Join_Path(exec, transfer && manager ? Manager_Program : Old_Program);
  std::vector<std::string> arguments = {program};
  std::string answer;
  if (transfer) {
    // Without TEMP no answer can come back: the program is not started for nothing.
    const char* temp = ZEBGetEnv("TEMP");
    if (temp == nullptr) return nullptr;
    answer = Join_Path(temp, Answer_File);
    std::remove(answer.c_str());
    arguments.push_back("TRANSFER");
    if (manager && Default_Set) arguments.push_back("DEFAULT=" + Default_Name);
    if (manager && Filter_Set) arguments.push_back("FILTER=" + Filter_Text);
  }
  std::vector<const char*> vector;
  for (const std::string& a : arguments) vector.push_back(a.c_str());
  vector.push_back(nullptr);
  // The desktop names its programs without ".exe"; the file may carry it (the presence test of
  // the profile manager looks for Shapeman.exe).
  const std::string file = Find_Program_File(program.c_str()) ? program : program + ".exe";
  std::fflush(nullptr);
  if (ZEBSpawnv(1, file.c_str(), vector.data()) < 0) {
    Show_Lines({"Der Ririvizerezev konnte nicht gestartet werden."});
    return nullptr;
  }
  if (!transfer) return nullptr;
  Wait_For_Window(title, title_length);
  return Read_Profile_Manager_Answer(answer) == 1 ? Profile_Manager_Answer : nullptr;
}
