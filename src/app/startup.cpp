// Start-up of the program: reads the desktop's arguments, names the position's files, reads the
// position title, checks the environment and installs the desktop's standard I/O; then the
// refresh run or the full-screen sheet.
#include "app/startup.h"
#include "frame/position_text.h"
#include "app/refresh_run.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/basic_tools.h"
#include "base/filenames.h"
#include "base/oli.h"
#include "base/readers.h"
#include "base/zeb_mem.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "toolkit/message.h"
#include "text/cp850.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {
// File-Id and Pos-Id name the position's files: each is a whole decimal number from 0 to
// INT_MAX ("abc" or 99999999999 would name the files of another position). A refusal is said on
// standard error, the desktop's log.
bool Read_Id_Argument(const char *text, const char *name, int *value, std::string *refusal)
{
    long long v = 0;
    if (Parse_Int_Token(text, 0, INT_MAX, &v) == 0) {
        *value = static_cast<int>(v);
        return true;
    }
    char said[120];
    std::snprintf(said, sizeof said, "%s \"%.40s\" ist keine ganze Zahl von 0 bis %d", name, text, INT_MAX);
    *refusal = said;
    Print_Visible(stderr, "typverb_im: %s\n", said);
    return false;
}

// The desktop always hands over its program directory and the object's private data directory;
// a start without them (by hand, outside the desktop) ends with 0 as the desktop expects, and says
// on standard error what is missing, so that it does not end in silence.
void Report_Missing_Environment(bool exec_missing, bool private_missing)
{
    if (exec_missing)
        std::fprintf(stderr, "typverb_im: EXEC ist nicht gesetzt (das Programmverzeichnis des Desktops)\n");
    if (private_missing)
        std::fprintf(stderr, "typverb_im: kein privates Datenverzeichnis (%s ist nicht gesetzt: Katalogdateien und Hilfe)\n",
                     ZEB_ENV_PRIVATE_DATAPATH);
    std::fprintf(stderr, "typverb_im: ohne sie endet das Programm, ohne zu rechnen (Code 0); "
                         "\"make run POSITION=ORDNER/KENNUNG_NN.INP\" startet es mit der Umgebung des Desktops\n");
}

// A start for the sheet that is refused is also shown where the engineer looks for the sheet: in a
// box on the desktop's background (without a screen the box goes to standard error as well).
void Show_Start_Refusal(const std::string &refusal)
{
    Init_RFont();
    Init_Grafik_Mode();
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Message();
    Set_Message_Title("Programmstart");
    Fill_Message("Das Programm wurde mit einer ungültigen Positionsangabe aufgerufen:");
    Fill_Message(refusal.c_str());
    Fill_Message("Die Position kann nicht bearbeitet werden.");
    Draw_Message();
    Exit_Grafik_Mode();
}

// The program's own name for its usage line: the last part of the path it was started by, as a
// person types it ("typverb_im", not "/home/…/build/app/typverb_im/typverb_im").
std::string Program_Name(const char *started_as)
{
    const std::string path = started_as ? started_as : "";
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? "typverb_im" : name;
}

// The fifth argument is read into a field of its own width: a longer word cannot overrun it.
int Is_Refresh_Option(const char *text)
{
    char option[START_OPTION_SIZE] = "";
    std::sscanf(text, "%15s", option);
    return std::strcmp(option, "-refresh") == 0;
}
}

int Start_TypV_IM_Program(int argc, const char *const *argv, int *result)
{
    *result = 0;
    Register_Memory_Shortage_Report();
    // Memory that runs out anywhere (operator new, a file read whole) ends the run by the shortage
    // report with its own exit code, never as a file that cannot be read or a crash.
    std::set_new_handler(Out_Of_Memory_Exit);
    if (argc < 5) {
        // The name it was started by is a path anyone may give: it cannot steer the terminal.
        Print_Visible(stdout, "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n",
                      Program_Name(argc > 0 ? argv[0] : nullptr).c_str());
        return 0;
    }
    TypV_IM_Start_Record &start = TypV_IM_Start;
    start = TypV_IM_Start_Record{};
    if (argc > 5 && Is_Refresh_Option(argv[5]))
        Refresh_Mode = 1;
    // The Icon-Id is read and not used: whatever it holds is no reason to refuse a start.
    long long icon_id = 0;
    start.icon_id = Parse_Int_Token(argv[2], INT_MIN, INT_MAX, &icon_id) == 0 ? static_cast<int>(icon_id) : 0;
    std::string refusal;
    if (!Read_Id_Argument(argv[3], "File-Id", &start.file_id, &refusal) ||
        !Read_Id_Argument(argv[4], "Pos-Id", &start.position_id, &refusal)) {
        // The start failed: not the code of a sheet ended without saving.
        *result = TYPV_IM_REFRESH_FAILED;
        if (!Refresh_Mode) Show_Start_Refusal(refusal);
        return 0;
    }
    const char *prefix = Set_Component_Prefix(argv[1]);
    if (prefix == nullptr)
        return 0;
    Make_TypV_IM_File_Names(&start, prefix);
    Read_Position_Text(argv[1]);
    start.exec_dir = ZEBGetEnv("EXEC");
    start.private_dir = CurOb_Privat_Datapath();
    if (start.exec_dir == nullptr || start.private_dir == nullptr) {
        Report_Missing_Environment(start.exec_dir == nullptr, start.private_dir == nullptr);
        return 0;
    }
    Init_ZEB_Stdio();
    Keep_ZEB_Heap();
    Init_RFont();
    // The record starts empty: whatever an earlier start in this process left is released.
    Free_TypV_IM_Record(&TypV_IM_Input);
    return 1;
}

int TypV_IM_Main(int argc, const char *const *argv)
{
    int result = 0;
    if (!Start_TypV_IM_Program(argc, argv, &result))
        return result;
    if (Refresh_Mode) {
        result = Run_TypV_IM_Refresh();
        Free_TypV_IM_Record(&TypV_IM_Input);
        return result;
    }
    return Run_TypV_IM_Sheet();
}
