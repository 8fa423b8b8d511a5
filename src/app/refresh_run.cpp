// Input file and output list of the position, and the refresh run.
#include "app/refresh_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "frame/position_text.h"
#include "app/session_lock.h"
#include "app/session_outputs.h"
#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_catalogue.h"
#include "app/typv_datacheck.h"
#include "app/typv_input.h"
#include "app/typv_joint.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "base/readers.h"
#include "files/file_flush.h"
#include "files/regular_file.h"
#include "graphics/plot_file.h"
#include "gui/zeb.h"
#include "joint/joint_datacheck.h"
#include "joint/load_cases.h"
#include "proof/proof_driver.h"
#include "text/cp850.h"

namespace {
std::string Component_File_Name(const char *suffix)
{
    char name[START_NAME_SIZE + START_SUFFIX_SIZE];
    Make_Component_File_Name(name, suffix, sizeof name);
    return name;
}

// The annex set the position names, as its file restores it: 0 when a refresh run computes with
// that set (or, where the position names none, with the one taken for it); 4 when the name cannot
// be read, 5 when the set it names is not there or cannot be loaded (Get_NAD_Activation_Problem):
// a run without a screen never computes with another set than the position's.
int Restore_NAD(FILE *file)
{
    if (Read_NAD_Activ_EC2(file)) {
        Select_NAD_By_Name(Get_NAD_EC2_Set_Name());
    } else {
        char name[NAD_ACTIV_NAME_ROOM];
        if (Refresh_Mode && Find_NAD_Activ_Name(file, name) == NAD_NAME_UNREADABLE) return 4;
        Read_NAD_Activ_Name(file);
    }
    return Refresh_Mode && *Get_NAD_Activation_Problem() ? 5 : 0;
}

// The reader's first failure follows the first line: the engineer learns which field of the file
// is wrong ("Zeile 7: Material: Schubmodul G = -80769.2 N/mm² (zulässig: ab 0 N/mm²)"), as a
// refresh run names it, before the example takes the position's place.
void Show_Input_Read_Error()
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    if (*Get_Read_Error()) Fill_Message(Get_Read_Error());
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Fill_Message("Die Eingabedatei wird nicht ohne Rückfrage überschrieben.");
    Draw_Message();
}

// The list and plot file of the position as this run found them and as it left them: a failed
// run removes what was there before it or what it committed itself, never a list or plot that
// another run of the same position committed meanwhile.
// left: what the run says of the file found where it ends without having computed it anew or
// removed it (empty where no regular file stands there), made when the file is noted: a run ended
// by a shortage of memory says it without taking any.
// unreadable: why the file found cannot be read (a colleague's of mode 600 in a shared folder): the
// run that replaces or removes it says so, once.
struct Position_Output {
    std::string name;
    const char *what;
    File_Stamp found;
    File_Stamp committed;
    std::string left;
    std::string unreadable;
};
Position_Output Outputs[2];
// Where the run computed the list and could not write it: what it says of that, with why.
std::string List_Not_Written;

// Notes the list and plot file as found.
void Note_Position_Outputs()
{
    Outputs[0] = {Component_File_Name(TypV_IM_Start.list_suffix), "Ausgabeliste", {}, {}, {}, {}};
    Outputs[1] = {TypV_IM_Start.plot_file_name, "Plotdatei", {}, {}, {}, {}};
    for (Position_Output &o : Outputs) {
        struct stat found;
        if (o.name.empty()) continue;
        o.found = Get_File_Stamp(o.name);
        if (::lstat(o.name.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) continue;
        o.unreadable = Find_Unreadable_File(o.name);
        o.left = Make_Lines_Visible("typverb_im: die " + std::string(o.what) + " " + o.name + " vom " +
                                    Format_Lock_Moment(found.st_mtime) + " ist von einem früheren Lauf: dieser hat sie "
                                    "weder neu berechnet noch entfernt, sie kann einer älteren Eingabe gelten\n");
    }
}

// The list and plot file beside the input that still stand as the run found them: a run that ends
// without computing them anew or removing them says what they are.
void Tell_Outputs_Left()
{
    for (const Position_Output &o : Outputs)
        if (!o.left.empty() && Same_File_Stamp(Get_File_Stamp(o.name), o.found)) std::fputs(o.left.c_str(), stderr);
}

// Set from the noting of the outputs to the run's end: a run that exits meanwhile (a shortage of
// memory ends it with 3) leaves the list and plot file of an earlier run beside an input that may
// have changed since, and says so.
bool Outputs_Noted_At_Exit = false;
void Tell_Outputs_Left_At_Exit()
{
    if (Outputs_Noted_At_Exit) Tell_Outputs_Left();
}

// What stands under a name, as the messages say it: "eine Datei", "einen symbolischen Link".
std::string Name_File_Kind(const std::string &name)
{
    struct stat status;
    if (::lstat(name.c_str(), &status) != 0) return "eine Datei";
    if (S_ISLNK(status.st_mode)) return "einen symbolischen Link";
    if (S_ISDIR(status.st_mode)) return "einen Ordner";
    if (S_ISFIFO(status.st_mode)) return "eine benannte Pipe";
    return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "ein Gerät" : "eine Datei";
}

// A file found that the run could not read (another user's), replaced by the run's or removed
// since: said once.
void Tell_Unreadable_Gone(Position_Output &o)
{
    const File_Stamp now = Get_File_Stamp(o.name);
    if (o.unreadable.empty() || Same_File_Stamp(now, o.found)) return;
    Print_Visible(stderr, "typverb_im: die alte %s %s %s; sie wurde %s\n", o.what, o.name.c_str(), o.unreadable.c_str(),
                 now.exists ? "durch die neu berechnete ersetzt" : "entfernt");
    o.unreadable.clear();
}

// The old file of a failed run would pass for its result: it is removed, and where it cannot be
// (a read-only folder) the message says that it stays and is not current. Only a regular file is a
// list or plot of an earlier run: anything else under the name (a folder, a pipe, a link) is no file
// the run made, and stays as it is, named by its kind.
void Remove_Stale_Output(Position_Output &o)
{
    const File_Stamp now = Get_File_Stamp(o.name);
    if (!Same_File_Stamp(now, o.found) && !Same_File_Stamp(now, o.committed)) return;
    struct stat status;
    if (::lstat(o.name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Print_Visible(stderr, "typverb_im: unter dem Namen der %s %s fand der Lauf %s; was dort steht, bleibt, wie es "
                             "ist\n", o.what, o.name.c_str(), Name_File_Kind(o.name).c_str());
        return;
    }
    if (File_Calls.unlink(o.name.c_str()) != 0)
        Print_Visible(stderr, "typverb_im: die alte %s %s ist nicht aktuell und kann nicht entfernt werden\n", o.what,
                     o.name.c_str());
    else
        Tell_Unreadable_Gone(o);
}

void Remove_Stale_List()
{
    for (Position_Output &o : Outputs)
        if (!o.name.empty()) Remove_Stale_Output(o);
}

// Right before the list or plot file is renamed over its name: the run holds the position, yet a
// program that keeps no lock (a copy, an editor) may have put a file there since the run found the
// name; that file is not replaced unseen. It stays, and the run writes no list. A file the run found
// there, or a name that is free again, is the run's to replace.
bool Check_Output_Before_Rename(const std::string &name, std::string *why)
{
    for (const Position_Output &o : Outputs) {
        if (o.name != name) continue;
        const File_Stamp now = Get_File_Stamp(name);
        if (!now.exists || Same_File_Stamp(now, o.found)) return true;
        *why = "unter " + name + " hat ein anderes Programm während der Berechnung " + Name_File_Kind(name) +
               " abgelegt; was dort steht, bleibt, wie es ist";
        return false;
    }
    return true;
}

int Fail(const std::string &message)
{
    Print_Visible(stderr, "typverb_im: %s\n", message.c_str());
    Remove_Stale_List();
    return TYPV_IM_REFRESH_FAILED;
}

// The reader's first failure with its line, when it noted one: a value that a field may not take
// is an input error, told as such; anything else a file that cannot be read.
std::string Read_Failure_Reason()
{
    const std::string detail = Get_Read_Error();
    if (Is_Read_Error_An_Input_Error()) return detail;
    return "die Eingabedatei kann nicht gelesen werden" + (detail.empty() ? "" : " (" + detail + ")");
}

std::string Catalogue_Failure_Text()
{
    const int k = Get_TypV_IM_Table_Index(TypV_IM_Input.grade_index, TypV_IM_Input.bolt_class_index);
    return std::string("der Katalog der typisierten Verbindungen kann nicht gelesen werden (") + Get_TypV_IM_Table_File(k) +
           ": " + Get_Read_Error() + "); es wurde keine Liste geschrieben";
}
}

int Load_TypV_IM_Input_File()
{
    const std::string name = Component_File_Name(TypV_IM_Start.input_suffix);
    // Only a regular file is read (a pipe would wait for a writer for ever), and it is read whole.
    Regular_File_Refusal refusal;
    FILE *file = Open_Regular_File(name.c_str(), &refusal);
    if (!file && refusal.state == REGULAR_FILE_MISSING) {
        Reset_TypV_IM_Record(&TypV_IM_Input);
        return 1;
    }
    // A refresh run never writes its input back: the file's text, which only a save writes again,
    // is not held (a position of 10,000 combinations would hold its 4.75 MB four times over).
    if (Read_TypV_IM_Input(file, &TypV_IM_Input, !Refresh_Mode)) {
        if (!file) Note_Read_Error(nullptr, "%s %s", name.c_str(), refusal.reason.c_str());
        if (!Refresh_Mode) {
            Show_Input_Read_Error();
            // The file stays as it is: a save asks before it replaces what the sheet could not read.
            Note_Session_Input_Unread(Get_Read_Error(), Read_Failure_Reason());
            Reset_TypV_IM_Record_Example(&TypV_IM_Input);
            // The engineer goes on with the example, under the annex set the position names: it is
            // the one saved with the position again.
            if (file) Restore_NAD(file);
        }
        if (file) std::fclose(file);
        return 2;
    }
    int result = 0;
    if (Refresh_Mode) {
        // A refresh run reads its table only up to the row it computes; the sheet has read the
        // whole catalogue with the input (its choice lists and search need it).
        Clear_Read_Error();
        if (Find_TypV_IM_Table_Row(Get_TypV_IM_Table_Index(TypV_IM_Input.grade_index, TypV_IM_Input.bolt_class_index),
                                   TypV_IM_Input.row.id))
            result = 3;
    }
    if (result == 0) result = Restore_NAD(file);
    // The entry the writer would append for the set the position is computed with: what follows
    // the record in the file is kept on a save as long as that set stays.
    TypV_IM_Input.file_text.entry = Get_TypV_IM_Annex_Entry();
    std::fclose(file);
    return result;
}

int Write_TypV_IM_List(bool every_result_row)
{
    const Print_Control_Record &pc = TypV_IM_Input.print_control;
    const double space = pc.graphics ? 16.0 : 6.0;
    FILE *list = Open_OLI_List(Position_Text.number, Position_Text.title, 1, space, pc.no_numbering);
    if (!list) return 1;
    Calc_TypV_IM_Position(&TypV_IM_Input, list, every_result_row);
    const int failed = Close_OLI_List(list);
    // The plot file is moved over its name before the list: should the list then fail, the plot
    // file is this run's own and goes with it.
    if (Joint_Plot_File_State == JOINT_PLOT_WRITTEN) Outputs[1].committed = Get_File_Stamp(Outputs[1].name);
    // The list is this run's own too: a joint found unbuildable after it was written removes it.
    if (!failed) Outputs[0].committed = Get_File_Stamp(Outputs[0].name);
    return failed ? 2 : 0;
}

namespace {
int Refresh_Position()
{
    // The title is the list's head: one that cannot be read is no position's title.
    if (*Get_Position_Text_Refusal())
        return Fail(std::string("die Titeldatei ") + Get_Position_Text_Refusal() + "; es wurde keine Liste geschrieben");
    switch (Load_TypV_IM_Input_File()) {
    case 1: return Fail("die Eingabedatei fehlt; es wurde keine Liste geschrieben");
    case 2:
        return Fail((Is_Read_Error_An_Input_Error() ? "Eingabefehler: " : "") + Read_Failure_Reason() +
                    "; es wurde keine Liste geschrieben");
    case 3: return Fail(Catalogue_Failure_Text());
    case 4:
        return Fail("Eingabefehler: der Name des NAD-Parametersatzes nach ACTIV_NADNAME ist nicht lesbar (er muss "
                    "vollständig in « » der Codepage 850 auf einer Zeile stehen; ist die Datei abgeschnitten oder in "
                    "UTF-8 gespeichert?); es wurde keine Liste geschrieben");
    case 5:
        return Fail(std::string("der Parametersatz des nationalen Anhangs kann nicht gelesen werden: ") +
                    Get_NAD_Activation_Problem() + "; es wurde keine Liste geschrieben");
    default: break;
    }
    // The run computes the combinations of their kind and never writes its input back: the rows
    // of the other kinds are not held for it.
    Drop_Inactive_Load_Cases(&TypV_IM_Input.loads);
    std::string problem;
    if (Check_TypV_IM_Input(&TypV_IM_Input, &problem))
        return Fail("Eingabefehler: " + problem + "; es wurde keine Liste geschrieben");
    switch (Write_TypV_IM_List(false)) {
    case 1: return Fail("die Ausgabeliste kann nicht angelegt werden" + File_Error_Note(Get_OLI_List_Error()));
    case 2:
        List_Not_Written = "die Ausgabeliste wurde neu berechnet, aber nicht geschrieben" +
                           (Get_OLI_List_Refusal().empty() ? File_Error_Note(Get_OLI_List_Error())
                                                           : ": " + Get_OLI_List_Refusal());
        if (!Get_OLI_List_Refusal().empty())
            return Fail("die Ausgabeliste kann nicht geschrieben werden: " + Get_OLI_List_Refusal() +
                        "; es wurde keine Liste geschrieben");
        return Fail("die Ausgabeliste kann nicht geschrieben werden" + File_Error_Note(Get_OLI_List_Error()));
    default: break;
    }
    std::string reason;
    bool keep_list = true;
    const int outcome = Get_TypV_IM_List_Outcome(&reason, &keep_list);
    // A joint that could not be built leaves a list head without any result: it goes, as a
    // stale list would.
    if (!keep_list) {
        // The joint's data check once more with its message boxes, which a run without a
        // screen writes to standard error: they name what is wrong.
        Check_Joint_Data(&TypV_IM_Joint.geometry, 0, nullptr, 0, 1);
        return Fail(reason + "; es wurde keine Liste geschrieben");
    }
    // A drawing the print control asked for and that could not be written leaves no plot file
    // under its name, and the desktop is told why it is missing.
    if (Joint_Plot_File_State == JOINT_PLOT_FAILED) {
        Print_Visible(stderr, "typverb_im: die Plotdatei %s kann nicht geschrieben werden%s\n",
                     TypV_IM_Start.plot_file_name, File_Error_Note(Get_Plot_File_Error()).c_str());
        Remove_Stale_Output(Outputs[1]);
    }
    if (outcome != TYPV_IM_REFRESH_DONE) Print_Visible(stderr, "typverb_im: %s\n", reason.c_str());
    return outcome;
}
}  // namespace

int Get_TypV_IM_List_Outcome(std::string *reason, bool *keep_list)
{
    *keep_list = TypV_IM_Joint.summaries != nullptr;
    if (!*keep_list) {
        *reason = TYPV_IM_JOINT_NOT_BUILT;
        return TYPV_IM_REFRESH_FAILED;
    }
    // Combinations that all carry no load leave nothing to prove: the list says so in its final
    // result, and the run does not report success for it.
    if (Is_TypV_IM_Without_Loads(&TypV_IM_Input)) {
        *reason = "keine Lastkombination enthält eine Belastung (alle Schnittgrößen 0): es wurde kein Nachweis geführt "
                  "(s. Liste)";
        return TYPV_IM_REFRESH_FAILED;
    }
    // Success is reported only for a list with a result for every load case; a list that says
    // why some case has none stays for the engineer to read.
    const std::string missing = Find_TypV_IM_Cases_Without_Result();
    if (!missing.empty()) {
        *reason = "die Liste enthält kein Ergebnis für " + missing + " (s. Liste)";
        return TYPV_IM_REFRESH_FAILED;
    }
    return TYPV_IM_REFRESH_DONE;
}

namespace {
// A run that waits for another refresh run of the position says so at once and at every note.
bool Tell_Refresh_Wait(const std::string &input, const Position_Lock_Wait &wait)
{
    const std::string holder = Describe_Position_Lock_Holder(wait.holder);
    if (wait.moment == LOCK_WAIT_BEGUN)
        Print_Visible(stderr, "typverb_im: die Position %s wird gerade von einer anderen Neuberechnung berechnet%s; "
                              "dieser Lauf wartet, bis sie endet, höchstens %s\n",
                      input.c_str(), holder.c_str(), Format_Lock_Wait_Time(wait.limit_ms).c_str());
    if (wait.moment == LOCK_WAIT_GOES_ON)
        Print_Visible(stderr, "typverb_im: wartet noch auf die Neuberechnung%s (%s)\n", holder.c_str(),
                      Format_Lock_Wait_Time(wait.waited_ms).c_str());
    std::fflush(stderr);
    return true;
}

// What holds the position where the run finds it held: a refresh run that runs is waited for and
// never found so, unless this process has no waiter.
std::string Name_Refresh_Lock_Holder(const Position_Lock_Record &holder)
{
    switch (Find_Position_Lock_Holder(holder)) {
    case LOCK_HOLDER_SHEET: return " ist in einer Bearbeitung geöffnet";
    case LOCK_HOLDER_REFRESH: return " wird gerade von einer anderen Neuberechnung berechnet";
    case LOCK_HOLDER_OTHER_PROGRAM: return " ist von einem anderen Programm gesperrt";
    case LOCK_HOLDER_UNNAMED: break;
    }
    return " ist gesperrt";
}

// What became of the list, as the removal of the PDF beside it says: written anew where the run's
// list stands under its name; else computed and not written (and why), or not computed.
std::string Say_List_Outcome()
{
    const Position_Output &list = Outputs[0];
    if (Same_File_Stamp(Get_File_Stamp(list.name), list.committed)) return "die Ausgabeliste wurde neu berechnet";
    return List_Not_Written.empty() ? "es wurde keine Liste geschrieben" : List_Not_Written;
}

// The run holds the position's lock from its reading of the input to its last rename, as a sheet
// holds it, so that no save of a sheet falls between them and its list is always of the input
// beside it. Another refresh run that holds it is waited for, up to the limit; a position a sheet
// or another program holds, or one whose lock cannot be had, is not computed: its files are the
// sheet's, or unguarded. false, said on standard error, where the run does not hold it.
bool Take_Refresh_Lock()
{
    const std::string input = Component_File_Name(TypV_IM_Start.input_suffix);
    Position_Lock_Record holder;
    std::string refusal;
    Set_Position_Lock_Waiter([&input](const Position_Lock_Wait &wait) { return Tell_Refresh_Wait(input, wait); });
    const Position_Lock_State state =
        Take_Position_Lock(Get_Position_Lock_Name(input), Position_Lock_Request{true, true, true}, &holder, &refusal);
    Set_Position_Lock_Waiter(nullptr);
    if (state == POSITION_LOCK_TAKEN) return true;
    const std::string why = state == POSITION_LOCK_HELD ? Name_Refresh_Lock_Holder(holder) + Describe_Position_Lock_Holder(holder)
                                                        : " kann nicht gesperrt werden: " + refusal;
    Print_Visible(stderr, "typverb_im: die Position %s%s; es wurde keine Liste geschrieben\n", input.c_str(), why.c_str());
    // Where no lock can be had, the list and plot file beside the input are unguarded and not this
    // run's to remove: it says what they are.
    if (state == POSITION_LOCK_REFUSED) {
        Note_Position_Outputs();
        Tell_Outputs_Left();
    }
    return false;
}
}  // namespace

int Run_TypV_IM_Refresh()
{
    if (!Take_Refresh_Lock()) return TYPV_IM_REFRESH_FAILED;
    static const bool told_at_exit = std::atexit(Tell_Outputs_Left_At_Exit) == 0;
    (void)told_at_exit;
    Note_Position_Outputs();
    // What killed runs left beside them goes.
    for (const Position_Output &o : Outputs)
        if (!o.name.empty()) Remove_Leftovers_Beside(o.name);
    Outputs_Noted_At_Exit = true;
    List_Not_Written.clear();
    // A PDF the viewer once made beside the list shows an older list: the run renders none (it
    // needs no painter), so the old one goes, and the PDF beside a list never contradicts it. It goes
    // before the run renames anything, on the disk first: no cut of the run, a power cut among them,
    // leaves it beside the list the run writes. What became of it is said with the list's outcome.
    const List_PDF_Removal pdf = Remove_List_PDF(Outputs[0].name);
    TypV_IM_Output_Before_Rename = Check_Output_Before_Rename;
    const int result = Refresh_Position();
    TypV_IM_Output_Before_Rename = nullptr;
    for (Position_Output &o : Outputs)
        if (!o.name.empty()) Tell_Unreadable_Gone(o);
    Tell_List_PDF_Removal(pdf, Say_List_Outcome(), false, "ist nicht aktuell");
    Outputs_Noted_At_Exit = false;
    Free_Position_Lock();
    return result;
}
