// The full-screen sheet of the typed IM connection program: screen set-up with the register and
// the picture menu, the sheet loop that rebuilds the active page after every event, the list
// requests of the menu, the quick list of one combination, the finish that saves the position,
// the close callback, the column block with the joint sketch, and the record kept in step with
// the pages' radio buttons.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "annex/nad_set.h"
#include "app/input_protection.h"
#include "app/picture_menu.h"
#include "frame/position_text.h"
#include "frame/print_control.h"
#include "frame/question_dialog.h"
#include "app/refresh_run.h"
#include "app/session_outputs.h"
#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_catalogue.h"
#include "app/typv_choice.h"
#include "app/typv_datacheck.h"
#include "app/typv_export.h"
#include "app/typv_input.h"
#include "app/typv_joint.h"
#include "app/typv_page_connection.h"
#include "app/typv_page_loads.h"
#include "app/typv_page_resistance.h"
#include "app/typv_sheet.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "graphics/screen_draw.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "joint/joint_record.h"
#include "joint/load_cases.h"
#include "joint/loads_editor.h"
#include "material/profile_block.h"
#include "proof/proof_driver.h"
#include "screen/screen_joint.h"
#include "widgets/desktop_tools.h"
#include "base/text_time.h"
#include "widgets/view_area.h"
#include "text/cp850.h"

void (*TypV_IM_Save_Step_Hook)(int step) = nullptr;

namespace {

// What the sheet edit returns: the menu's and the page's escape areas, the register members.
constexpr int RESULT_MENU = 1;
constexpr int RESULT_PAGE = 100;
constexpr int MEMBER_CONNECTION = 10001, MEMBER_RESISTANCE = 10002, MEMBER_EMPTY = 10003, MEMBER_LOADS = 10004,
              MEMBER_RESULTS = 10005;
constexpr int GO_ON = -1;

// The register's members: 70 px wide, 71 apart, in the order of the tabs of Buttons.bmp.
struct Register_Member {
    int x1, x2, id;
};
constexpr Register_Member Members[4] = {
    {4, 74, MEMBER_LOADS}, {75, 145, MEMBER_CONNECTION}, {146, 216, MEMBER_RESISTANCE}, {217, 287, MEMBER_RESULTS}};

// Space reserved at the top of the list's first page, in cm.
constexpr double LIST_SPACE_GRAPHICS_CM = 16.0, LIST_SPACE_CM = 6.0;
// Above this many combinations a list is long: the engineer is asked once per run.
constexpr int MANY_COMBINATIONS = 10;
constexpr int RESULT_MODE_TABULAR = 3, RESULT_MODE_GOVERNING = 4, RESULT_MODE_ONE_COMBINATION = 5;

// The question before a long list: five lines below the running y, brown but the last (grey).
struct Question_Line {
    int dy;
    const char *text;
    bool bold, grey;
};
constexpr Question_Line Many_Combinations_Lines[5] = {
    {0, "Es sind mehr als 10 Lastkollektive zu berechnen.", false, false},
    {22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", true, false},
    {44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", false, false},
    {62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", false, false},
    {84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", false, true}};
constexpr int QUESTION_W = 390, QUESTION_H = 115, QUESTION_MARGIN = 20;

// The box is 390 px wide, or wider where the screen font needs it for the longest line.
int Many_Combinations_Width()
{
    int w = QUESTION_W;
    for (const Question_Line &line : Many_Combinations_Lines)
        w = std::max(w, Get_Text_Pixel_Width_In_Font(line.text, line.bold ? Font_Normal_Bold : Font_Normal) +
                            2 * QUESTION_MARGIN);
    return w;
}

struct Sheet_Handles {
    int members[4];
    int page_area;
    int view;
};
Sheet_Handles Sheet = {};
int Sheet_Dx = 0, Sheet_Dy = 0;

// Messages kept for the page: shown once the page shows what they tell of.
std::string Sheet_Message;
// A box kept likewise: its title and lines (no title: none).
struct Kept_Box {
    std::string title;
    std::vector<std::string> lines;
};
Kept_Box Sheet_Box;
// The box that says that the combination printed in detail went with its row, kept likewise.
Kept_Box Detail_Box;

void Show_Box(const char *title, const std::vector<std::string> &lines)
{
    Init_Message();
    Set_Message_Title(title);
    for (const std::string &line : lines) Fill_Message(line.c_str());
    Draw_Message();
}

// A kept box shown once and let go.
void Show_Kept_Box(Kept_Box &kept)
{
    if (kept.title.empty()) return;
    const Kept_Box box = kept;
    kept = {};
    Show_Box(box.title.c_str(), box.lines);
}

void Show_Sheet_Message()
{
    Show_Kept_Box(Sheet_Box);
    if (!Sheet_Message.empty()) {
        const std::string text = Sheet_Message;
        Sheet_Message.clear();
        PrintMessage(text.c_str());
    }
    Show_Kept_Box(Detail_Box);
}

// Set by an event the loads page handled (an edit of its table, a button, a kind chosen): the
// table's rows go into the record at the next taking of the sheet's values.
bool Loads_Edited = false;

// The label of combination n of the record: its case n, numbered as the list numbers them (a case
// without a load among them); "" none.
std::string Combination_Label(const Load_Cases_Record &loads, int n)
{
    const Load_Case_Row_Record *cases = Get_Active_Load_Cases(&loads);
    return cases != nullptr && n >= 1 && n <= loads.count ? Trim_Text_Static(cases[n - 1].label) : "";
}

// The combination printed in detail (-n) lost its row in the loads table: the governing combination
// is printed in detail instead, and the engineer is told so once the page shows the table. The
// record still holds the combinations as they were before the edit.
void Lose_Detail_Case(TypV_IM_Record &record)
{
    Print_Control_Record &pc = record.print_control;
    const int n = -pc.detail;
    const std::string label = Combination_Label(record.loads, n);
    const std::string named = label.empty() ? "" : " („" + label + "“)";
    Detail_Box = {"Ausdrucksteuerung",
                  {"Lastkombination detailliert: Nr. " + std::to_string(n) + named, "Ihre Zeile wurde gelöscht.",
                   "Detailliert ausgegeben wird nun die maßgebende Lastkombination."}};
    pc.detail = 1;
}

// The combination printed in detail is the one the engineer chose, not a place in the table: while
// the table is being edited, rows deleted or added before it leave it as it is (its number follows
// when the table goes back into the record), its row edited or emptied keeps it, and its own row
// deleted is told at once. A detail the position does not have (a file's, told on opening) stays
// until the engineer chooses another in the print settings.
void Keep_Detail_Case_In_Table(TypV_IM_Record &record)
{
    const int detail = record.print_control.detail;
    if (record.loads.kind == LOAD_KIND_NONE || detail >= 0) return;
    if (Find_Loads_Table_Combination(-detail) == 0) Lose_Detail_Case(record);
}

// An edited loads table goes back into the record: the combination printed in detail takes its new
// number (numbers[n - 1] for combination n), or is lost with its row.
void Follow_Detail_Case(const int *numbers, int count)
{
    TypV_IM_Record &record = TypV_IM_Input;
    const int n = -record.print_control.detail;
    if (record.loads.kind == LOAD_KIND_NONE || n < 1 || n > count) return;
    if (numbers[n - 1] > 0) record.print_control.detail = -numbers[n - 1];
    else Lose_Detail_Case(record);
}

// A change of kind keeps the numbers (the loads page carries them over), which the engineer is told.
void Tell_Load_Kind_Change(const Load_Cases_Record &loads)
{
    if (loads.kind == LOAD_KIND_NONE) return;
    const std::string text = Get_Load_Kind_Change_Text(TypV_IM_Loads_Kind_Shown, loads.kind);
    TypV_IM_Loads_Kind_Shown = loads.kind;
    if (!text.empty() && Count_Nonzero_Load_Cases(&loads) > 0) Keep_TypV_IM_Sheet_Message(text.c_str());
}

// The joint of the on-screen sketch, built again at every drawing, and the height it took.
Joint_Record Sketch_Joint = {};
int Sketch_Height = 0;
int Sketch_Box_Height = -1;  // the height of the box it was drawn into

// A position that the input check refuses is computed neither by the refresh run nor here: told as
// the refresh run tells it once the page shows the position, with what the engineer can do. The
// position keeps the file's values until then (a rolled column not its name's record in the
// profile tables, a catalogue row whose fields are not the catalogue's, a combination printed in
// detail that the position does not have). A member that makes no joint is told where the results
// would stand, on every page, in the same words (and a column read without a section, or a profile
// the tables refuse, in a box of its own as well).
void Tell_Input_Problem(const TypV_IM_Record &record)
{
    std::string problem;
    if (!Check_TypV_IM_Input(&record, &problem)) return;
    const bool column_off_table = Find_TypV_IM_Column_Off_Table(&record).text == problem;
    if (!column_off_table && Find_TypV_IM_Member_Problem(&record).text == problem) return;
    std::vector<std::string> lines = {TYPV_IM_NOT_COMPUTED_HEAD, problem};
    if (column_off_table)
        lines.insert(lines.end(), {"Die Werte der Eingabedatei bleiben, bis Sie wählen:",
                                   "- den Profilnamen im Feld „Profilname“ eingeben oder bestätigen (Eingabetaste): die "
                                   "Werte der Profiltabelle,",
                                   "- „parametrisiertes Stahlprofil“: die Abmessungen der Eingabedatei.",
                                   "Bis dahin werden weder Suche noch Export noch Vorschau berechnet."});
    else
        lines.insert(lines.end(), {"Die Werte der Eingabedatei bleiben, bis Sie sie ändern.",
                                   "Bis dahin wird die Position weder berechnet noch exportiert noch gespeichert."});
    Sheet_Box = {"Eingabefehler", lines};
}

void Compute()
{
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    Calc_TypV_IM_Position(&TypV_IM_Input, nullptr);
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    TypV_IM_Page_Fresh = 1;
}

std::string Component_File(const char *suffix)
{
    char name[START_NAME_SIZE];
    Make_Component_File_Name(name, suffix, sizeof name);
    return name;
}

// The list's name with the cause why it could not be written (a full disk: "No space left on device").
std::string List_Failure_Line()
{
    const std::string &refusal = Get_OLI_List_Refusal();
    if (!refusal.empty()) return refusal + ".";
    return Component_File(TypV_IM_Start.list_suffix) + File_Error_Note(Get_OLI_List_Error());
}

void Build_Page(int page)
{
    const int right = NPIXEL_X - 1;
    switch (page) {
    case TYPV_IM_PAGE_RESISTANCE: Draw_TypV_IM_Resistance_Page(Sheet.view, Sheet_Dx, Sheet_Dy, right); break;
    case TYPV_IM_PAGE_EMPTY: Draw_TypV_IM_Empty_Page(Sheet.view, Sheet_Dx, Sheet_Dy, right); break;
    case TYPV_IM_PAGE_LOADS: Draw_TypV_IM_Loads_Page(Sheet.view, Sheet_Dx, Sheet_Dy, right); break;
    case TYPV_IM_PAGE_RESULTS: Draw_TypV_IM_Results_Page(Sheet.view); break;
    default: Draw_TypV_IM_Connection_Page(Sheet.view, Sheet_Dx, Sheet_Dy, right); break;
    }
}

// The register member shown at the start: that of the active page.
int Member_Of_Page(int page)
{
    switch (page) {
    case TYPV_IM_PAGE_LOADS: return Sheet.members[0];
    case TYPV_IM_PAGE_RESISTANCE: return Sheet.members[2];
    case TYPV_IM_PAGE_RESULTS: return Sheet.members[3];
    default: return Sheet.members[1];
    }
}

const char *Help_Topic_Of_Page(int page)
{
    switch (page) {
    case TYPV_IM_PAGE_LOADS: return "zo318_register4";
    case TYPV_IM_PAGE_RESULTS: return "zo318_register5";
    case TYPV_IM_PAGE_RESISTANCE: return "zo318_register2";
    default: return "zo318_register1";
    }
}

// The column as it was before the event the page is serving: the fields of a parametrised I
// column show one flange and its neck welds for both, and an edit of the upper one is the lower
// one's too. A column read with flanges of its own keeps them until the engineer edits one.
Profile_Record Column_Before_Edit = {};

void Take_Column_Edit()
{
    Profile_Record &c = TypV_IM_Input.column;
    const Profile_Record &before = Column_Before_Edit;
    if (c.Kind == 0 && Is_I_Profile_Type(c.Shape_Type)) {
        if (c.B_FO != before.B_FO) c.B_FU = c.B_FO;
        if (c.T_FO != before.T_FO) c.T_FU = c.T_FO;
        if (!c.Rolled && c.A_O != before.A_O) c.A_U = c.A_O;
        if (!c.Rolled && c.Full_Pen_O != before.Full_Pen_O) c.Full_Pen_U = c.Full_Pen_O;
    }
    Column_Before_Edit = c;
}

bool Loads_Request_Waiting()
{
    return Loads_Clear_Request || Loads_Component_Import_Request || Loads_Text_Import_Request ||
           Loads_Import_Info_Request;
}

// An event of the page's view area. On the loads page the loads table takes it first.
void Serve_Page_Event(int page)
{
    if (page == TYPV_IM_PAGE_LOADS) {
        const int q = Handle_Loads_Page_Result();
        if (q != 0) Loads_Edited = true;
        if (q == 1 || q == 2) {
            // The table stays open for its edits.
            TypV_IM_Page_Fresh = 0;
            Keep_Detail_Case_In_Table(TypV_IM_Input);
            return;
        }
        if (q == 0 && Handle_View_Area_Event(Sheet.view)) {
            Loads_Edited = true;
            // The loads editor's buttons set their requests with this click, after the editor was
            // asked: served now, while its table is still the page's, not at the next mouse move.
            // An action button's click reaches its request when the page is built again: built
            // now, so that "Tabelle löschen" acts before anything computes with the old rows.
            if (!Loads_Request_Waiting()) {
                Clear_View_Area(Sheet.view);
                Build_Page(page);
            }
            if (Loads_Request_Waiting()) Handle_Loads_Page_Result();
            Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
            Sync_TypV_IM_Record(&TypV_IM_Input);
        }
        Compute();
        return;
    }
    Column_Before_Edit = TypV_IM_Input.column;
    if (Handle_View_Area_Event(Sheet.view)) {
        // A clicked button sets its request int when its page is built again.
        if (page <= TYPV_IM_PAGE_EMPTY) {
            Clear_View_Area(Sheet.view);
            Build_Page(page);
        }
        Take_Column_Edit();
        Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
        Sync_TypV_IM_Record(&TypV_IM_Input);
    }
    if (page == TYPV_IM_PAGE_CONNECTION) Compute();
}

// A field of the connection page left for the next one (the column's sizes): the record is
// computed and the page built anew, as after any event of the page, before the next field is
// edited: a column corrected so that it makes a section again loses its red reason beside the
// redrawn sketch at once. The other pages have no fields of their own in the view area.
void Rebuild_Page_After_Field(int view, void *)
{
    if (TypV_IM_Page != TYPV_IM_PAGE_CONNECTION) return;
    Take_Column_Edit();
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    Sync_TypV_IM_Record(&TypV_IM_Input);
    Compute();
    Clear_View_Area(view);
    Build_Page(TYPV_IM_PAGE_CONNECTION);
    Update_View_Area(view);
}

// The print settings of the position. The combination printed in detail is one of the list's,
// numbered as the list numbers them (a combination without loads among them); a position for its
// resistances only lists none, and any number is kept.
void Edit_Sheet_Print_Control()
{
    TypV_IM_Record &record = TypV_IM_Input;
    Copy_Radios_To_TypV_IM_Record(&record);
    Copy_TypV_IM_Record_To_Radios(&record);
    Set_Print_Control_Combination_Count(record.loads.kind == LOAD_KIND_NONE ? -1 : record.loads.count);
    Edit_Print_Control(&record.print_control);
}

// A list that could not be written (written is not 0) is said in a box; 2 then, else 0.
int Report_List(int written)
{
    if (written == 0) return 0;
    Show_Box("Schreibfehler", {"Die Ausgabeliste kann nicht geschrieben werden!", List_Failure_Line()});
    return 2;
}

// A box of files beside the input: a line before them, each file indented, a line after them.
void Show_Files_Box(const char *title, const std::string &before, const std::vector<std::string> &files,
                    const std::string &after)
{
    std::vector<std::string> lines = {before};
    for (const std::string &file : files) lines.push_back("  " + file);
    lines.push_back(after);
    Show_Box(title, lines);
}

// What stands under the name of the list, the plot file or the PDF that the session could not put
// back as it was, said as the opening and every write say it.
void Show_Outputs_Not_Kept(const std::vector<std::string> &outputs)
{
    Show_Files_Box("Ausgabedatei nicht wiederherstellbar",
                   "Neben der Eingabedatei steht, was diese Bearbeitung beim Beenden nicht wiederherstellen könnte:",
                   outputs,
                   "Vorschau, Druck, Plot und Speichern schreiben nichts neben die Eingabedatei, bis es entfernt ist; "
                   "die Bearbeitung geht weiter.");
}

// A name of the position leads into another folder than when the sheet read the input (a co-user
// moved a folder on the way and put a link or another folder in its place): both paths are named,
// and nothing is written, so that no edit lands in a folder that is not the position's.
// held_back: what writes nothing, with its verb ("Speichern schreibt").
void Show_Folder_Moved(const std::string &file, const Session_Folder_Moved &moved, const std::string &held_back)
{
    Show_Box("Ordner geändert",
             {"Die Datei " + file + " wurde gelesen als " + moved.read_from + ";",
              moved.leads_to_now.empty() ? "ihr Name führt jetzt in keinen Ordner mehr."
                                         : "ihr Name führt jetzt zu " + moved.leads_to_now + ".",
              held_back + " nichts, solange der Name nicht wieder dorthin führt, wo die Datei gelesen wurde; die "
                          "Bearbeitung geht weiter."});
}

// While a refresh run holds the position, what the session writes waits for it, in a box that
// stays up and says for whom it waits and how long it has waited (renewed at every note); Esc or
// the window's close gives the wait up. Without a screen the box goes to standard error alone.
bool Wait_In_Sheet(const Position_Lock_Wait &wait, bool *shown)
{
    if (wait.moment != LOCK_WAIT_STEP) {
        Init_Message();
        Set_Message_Title("Warten auf die Neuberechnung");
        Fill_Message(("Die Position " + Component_File(TypV_IM_Start.input_suffix) + " wird gerade neu berechnet" +
                      Describe_Position_Lock_Holder(wait.holder) + ".").c_str());
        Fill_Message(("Vorschau, Druck, Plot und Speichern warten, bis die Neuberechnung endet, höchstens " +
                      Format_Lock_Wait_Time(wait.limit_ms) + " (gewartet: " + Format_Lock_Wait_Time(wait.waited_ms) + ").")
                         .c_str());
        Fill_Message("Esc gibt das Warten auf; die Bearbeitung geht dann weiter, ohne etwas neben die Eingabedatei zu "
                     "schreiben.");
        Show_Message();
        *shown = true;
    }
    if (!Current_Event_Source().has_screen()) return true;
    ZEB_Message message;
    InitZEBMessage(&message);
    const int kind = GetZEBMessage(ZEB_MSG_TIMER | ZEB_MSG_KEY, &message);
    return kind != ZEB_MSG_SYSTEM && !(kind == ZEB_MSG_KEY && message.key == ZEB_KEY_ESC);
}

// Where no lock of the position can be had, the session writes nothing beside the input (a list, a
// PDF or a save would stand there unguarded), nor where it could not put back what stands under an
// output name: the engineer is told why, and the edit goes on.
bool Check_Position_Writable()
{
    Session_Write_Refusal refusal;
    bool waited = false;
    Set_Position_Lock_Waiter([&waited](const Position_Lock_Wait &wait) { return Wait_In_Sheet(wait, &waited); });
    const bool writable = Keep_Outputs_Before_Session_Writes(&refusal);
    Set_Position_Lock_Waiter(nullptr);
    if (waited) Quit_Message();
    if (writable) return true;
    if (!refusal.moved.read_from.empty())
        Show_Folder_Moved(Component_File(TypV_IM_Start.list_suffix), refusal.moved,
                          "Vorschau, Druck, Plot und Speichern schreiben");
    else if (!refusal.lock.empty())
        Show_Box("Position nicht gesperrt",
                 {"Die Position kann nicht gesperrt werden: " + refusal.lock + ".",
                  std::string("Vorschau, Druck, Plot und Speichern schreiben nichts neben die Eingabedatei, ") +
                      (waited ? "solange die Neuberechnung sie hält" : "bis die Sperrdatei entfernt ist") +
                      "; die Bearbeitung geht weiter."});
    else
        Show_Outputs_Not_Kept(refusal.outputs);
    return false;
}

bool Is_Record_As_Read();

// Writes the list of the sheet's values; a list that cannot be written is said in a box, and
// nothing is shown. The list and plot file are the session's, of edits not saved (or of none):
// named in the lock before they stand beside the input.
int Write_Sheet_List()
{
    if (!Check_Position_Writable()) return 2;
    const bool unedited = Is_Record_As_Read();
    if (!Refresh_Mode) Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    Begin_Session_Output_Writes(unedited);
    const int written = Write_TypV_IM_List();
    Note_Session_List_Written(Joint_Plot_File_State == JOINT_PLOT_WRITTEN, unedited);
    End_Session_Output_Writes();
    if (!Refresh_Mode) Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    return Report_List(written);
}

// The list shown in the viewer or given to the printer: the PDF they write beside it is the
// session's as well, noted as it is written (Keep_Session_Outputs).
void Show_Sheet_List(int (*show)(const char *prefix, const char *list_name))
{
    Begin_Session_Output_Writes();
    show(Get_Component_Prefix(), Component_File(TypV_IM_Start.list_suffix).c_str());
    End_Session_Output_Writes();
}

// Whether the position as the sheet holds it is the file's record as read: no field edited and the
// annex set the one it was computed with when read, whatever follows the record.
bool Is_Record_As_Read()
{
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    const bool as_read = Is_TypV_IM_Record_Unedited(&TypV_IM_Input) &&
                         Get_TypV_IM_Annex_Entry() == TypV_IM_Input.file_text.entry;
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    return as_read;
}

// The same, and what follows the record held whole: the file's bytes can be saved back.
bool Is_Position_As_Read() { return Is_Record_As_Read() && !TypV_IM_Input.file_text.tail_too_long; }

// The input file and the active national annex, written beside the file the save replaces (name:
// the input, or the file a link at its name leads to, Find_Session_Input_Target) and renamed over
// it. A position saved with no edit is the file's bytes, whatever follows its record; an edited one
// is written in the writer's own form with the annex set's entry after it. Once the copy is whole
// and on the disk, the list, plot file and PDF beside the input go before it is replaced; its
// folder is flushed after, so that a power cut leaves the old input or the new one. 0 written; else the last
// good file stays, and *cause is errno's reason (0: none known), or *kept_beside names the file
// beside the input that could not go, with why; 3 where the input's name leads elsewhere by the
// time the copy is whole (*moved says where), and nothing is replaced; 4 where the input is
// replaced but not surely on the disk (its folder could not be flushed: *cause says why), so that
// a power cut may bring the last file back.
int Write_Input_File(const std::string &name, int *cause, std::string *kept_beside, Session_Folder_Moved *moved)
{
    std::string beside;
    FILE *file = Create_File_Beside(name, &beside);
    if (!file) {
        *cause = errno;
        return 1;
    }
    const bool as_read = Is_Position_As_Read();
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    bool ok;
    if (as_read) {
        const std::string &tail = TypV_IM_Input.file_text.tail;
        ok = Write_TypV_IM_Input(file, &TypV_IM_Input) == 0 &&
             std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
    } else {
        ok = Write_TypV_IM_Input_Own_Form(file, &TypV_IM_Input) == 0;
        ok = Save_NAD_Activ_Name(file, 0) >= 0 && ok;
    }
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    // On the disk, with its permissions, before anything beside the input goes: a copy that cannot be
    // flushed fails the save with the input and its list as they stood, and nothing of it is left to
    // flush (and fail) once they went.
    ok = ok && Flush_File_Beside(file, name) == 0;
    // Looked at again right before anything goes: a folder on the way may have been replaced while
    // the copy was written.
    const Session_Input_Target now = Find_Session_Input_Target();
    if (ok && (now.name != name || !now.moved.read_from.empty())) {
        Replace_File_By_Copy(file, beside, name, false);
        *moved = now.moved;
        if (moved->read_from.empty()) *moved = {name, now.name};
        *cause = 0;
        return 3;
    }
    if (ok && !Remove_Outputs_Before_Input_Replaced(kept_beside)) {
        const int error = kept_beside->empty() ? errno : 0;
        Replace_File_By_Copy(file, beside, name, false);
        *cause = error;
        return 2;
    }
    if (ok && TypV_IM_Save_Step_Hook) TypV_IM_Save_Step_Hook(TYPV_IM_SAVE_OUTPUTS_REMOVED);
    bool renamed = false;
    const int replaced = Replace_File_By_Copy(file, beside, name, ok, &renamed);
    *cause = replaced ? 0 : errno;
    return replaced ? 0 : renamed ? 4 : 2;
}

// An edited position read from a file that is not in the writer's own form (written by another
// program or an older version) is saved in that form: the engineer is told what of the file's form
// goes, and the default answer keeps the file and goes back to the sheet. So is every text (a label
// of the loads, a name) that the file cannot hold as the position holds it, as it is and as it would
// be written, also for a position in the writer's form or one that no file gave.
bool Own_Form_Is_Confirmed()
{
    if (Is_Position_As_Read()) return true;
    const std::vector<std::string> changes = Find_TypV_IM_Form_Changes(&TypV_IM_Input);
    const std::vector<std::string> texts = Describe_String_Field_Changes(Find_TypV_IM_Field_Changes(&TypV_IM_Input));
    if (changes.empty() && texts.empty()) return true;
    Init_Message();
    Set_Message_Title(changes.empty() ? "Texte der Eingabedatei" : "Eingabedatei in anderer Form");
    if (!changes.empty()) {
        Fill_Message(("Die Eingabedatei " + Component_File(TypV_IM_Start.input_suffix) +
                      " ist nicht so geschrieben, wie dieses Programm sie schreibt:").c_str());
        for (const std::string &line : changes) Fill_Message(line.c_str());
    }
    if (!texts.empty()) {
        Fill_Message("Die Eingabedatei fasst Bezeichnungen von Lastkombinationen mit bis zu 47 Zeichen, Profilnamen "
                     "mit 39 und Materialnamen mit 25 Zeichen der Codepage 850 (ein Zeichen außerhalb als <U+...>). "
                     "Geändert werden:");
        for (const std::string &line : texts) Fill_Message(line.c_str());
    }
    // Unedited, such a position is asked about only for what follows its record: it is no changed one.
    if (!changes.empty())
        Fill_Message(Is_Record_As_Read() ? "Die Position wird in der Form dieses Programms gespeichert."
                                         : "Die geänderte Position wird in der Form dieses Programms gespeichert.");
    Fill_Message("Trotzdem speichern und beenden?");
    return Answer_is_Yes(0) != 0;
}

// Loads asked for but none in any combination (a cleared table): the position would be saved with
// a list that proves nothing. The engineer is told so and may go back to the loads.
bool Without_Loads_Is_Confirmed()
{
    if (!Is_TypV_IM_Without_Loads(&TypV_IM_Input)) return true;
    Init_Message();
    Set_Message_Title("Keine Belastung");
    Fill_Message("Keine Lastkombination enthält eine Belastung (alle Schnittgrößen 0).");
    Fill_Message("Die Position wird so nicht berechnet: die Liste führt keine Nachweise.");
    Fill_Message("Trotzdem speichern und beenden?");
    return Answer_is_Yes(0) != 0;
}

// The name under which the save keeps aside an input file this sheet did not read, before it
// replaces it: beside the file it replaces.
std::string Unread_Aside_Name() { return Free_Aside_Name(Find_Session_Input_Target().name, "ungelesen"); }

// Where a symbolic link was put under the input's name since the sheet read it, the question before
// the save says that the save replaces the link, not the file it leads to.
void Fill_Link_Replaced_Lines(const std::string &input)
{
    const Session_Input_Target target = Find_Session_Input_Target();
    if (!target.replaces_link) return;
    Fill_Message(("Unter dem Namen " + input + " steht jetzt ein symbolischer Link" +
                  (target.link_leads_to.empty() ? std::string() : " auf " + target.link_leads_to) + ".")
                     .c_str());
    Fill_Message("Speichern ersetzt den Link durch die Eingabedatei; die Datei, auf die er zeigt, bleibt unverändert.");
}

// That another program saved the input since the sheet read it (or could not read it at its start).
std::vector<std::string> Say_Saved_Elsewhere(const std::string &input)
{
    return {"Die Eingabedatei " + input + " wurde von einem anderen Programm gespeichert,",
            Is_Session_Begun_Unread() ? "seit diese Bearbeitung sie beim Öffnen nicht lesen konnte."
                                      : "seit diese Bearbeitung sie gelesen hat."};
}

// Another program saved the position since the sheet read it (the desktop computed a changed input
// anew, another session saved it): saving would replace that save unasked. The engineer is asked,
// and the default answer keeps the other save and goes back to the sheet. A sheet that could not
// read the file at its start holds the example's values, not those of the file saved since (the
// input mended in an editor): the question says so, and the file is kept aside first as one this
// sheet did not read, under the name the question gives (*aside).
bool Overwrite_Of_Other_Save_Is_Confirmed(std::string *aside)
{
    if (!Is_Session_Input_Changed_Elsewhere()) return true;
    const bool unread = Is_Session_Begun_Unread();
    if (unread) *aside = Unread_Aside_Name();
    const std::string input = Component_File(TypV_IM_Start.input_suffix);
    Init_Message();
    Set_Message_Title("Eingabedatei geändert");
    for (const std::string &line : Say_Saved_Elsewhere(input)) Fill_Message(line.c_str());
    if (unread) {
        Fill_Message("Diese Bearbeitung begann mit voreingestellten Werten, nicht mit denen der Datei; Speichern "
                     "ersetzt die Datei durch sie.");
        Fill_Message(("Die geänderte Datei wird als " + *aside + " aufbewahrt.").c_str());
    } else {
        Fill_Message("Speichern ersetzt sie durch die Eingaben dieser Bearbeitung.");
    }
    Fill_Link_Replaced_Lines(input);
    Fill_Message("Trotzdem speichern und beenden?");
    return Answer_is_Yes(0) != 0;
}

// The input file the sheet could not read at its start (a read error, a newer version) is replaced
// only when the engineer says so, and kept aside first under the name the question gives (*aside);
// the default answer keeps it and goes back to the sheet. Another program's save since the start is
// asked about as such (Overwrite_Of_Other_Save_Is_Confirmed).
bool Overwrite_Of_Unread_Is_Confirmed(std::string *aside)
{
    std::string reason;
    if (!Is_Session_Input_Unread(&reason)) return true;
    const std::string name = Component_File(TypV_IM_Start.input_suffix);
    *aside = Unread_Aside_Name();
    Init_Message();
    Set_Message_Title("Eingabedatei nicht gelesen");
    Fill_Message(("Die Eingabedatei " + name + " konnte beim Öffnen nicht gelesen werden:").c_str());
    if (!reason.empty()) Fill_Message(reason.c_str());
    Fill_Message("Diese Bearbeitung begann mit voreingestellten Werten; Speichern ersetzt die Datei durch sie.");
    Fill_Message(("Die nicht gelesene Datei wird als " + *aside + " aufbewahrt.").c_str());
    Fill_Message("Trotzdem speichern und beenden?");
    return Answer_is_Yes(0) != 0;
}

// Whether the save may replace the input file, and which file it replaces (*target, looked at
// anew each time). A write-protected input is not replaced (the rename would replace it all the
// same), nor one that is no regular file (a folder, a pipe, a device node, or a link to one that
// stood at the opening): the rename would put a file in the place of the node, a device's among
// them. The engineer is told why, as an editor tells it, and goes on editing. A link put under the
// name since is replaced itself, whatever it leads to.
bool Input_May_Be_Replaced(const std::string &input, Session_Input_Target *target)
{
    *target = Find_Session_Input_Target();
    if (!target->moved.read_from.empty()) {
        Show_Folder_Moved(input, target->moved, "Speichern schreibt");
        return false;
    }
    if (target->replaces_link) return true;
    Regular_File_Refusal refusal;
    if (Find_Not_Regular_File(target->name.c_str(), &refusal)) {
        Show_Box("Keine gewöhnliche Datei",
                 {"Die Eingabedatei " + input + " " + refusal.reason + " und wird nicht ersetzt.",
                  "Speichern Sie erneut, sobald unter ihrem Namen eine Datei steht, oder beenden Sie ohne zu "
                  "speichern; die Bearbeitung geht weiter."});
        return false;
    }
    if (const int protection = Find_Write_Protection(target->name)) {
        // A co-user's save may have put a file this user may not write under the name meanwhile.
        std::vector<std::string> lines;
        if (Is_Session_Input_Changed_Elsewhere()) lines = Say_Saved_Elsewhere(input);
        for (const std::string &line :
             Describe_Input_Protection(input, target->name, protection, INPUT_PROTECTION_AT_SAVING))
            lines.push_back(line);
        Show_Box("Schreibgeschützt", lines);
        return false;
    }
    return true;
}

// Names of files as a box's line gives them: "TV01_01.OLI, TV010001.SPF".
std::string Join_Names(const std::vector<std::string> &names)
{
    std::string line;
    for (const std::string &name : names) line += (line.empty() ? "" : ", ") + name;
    return line;
}

// The files of the input as it was that went before it was replaced, for a box that says the saved
// position has no list: "" where none stood.
std::string Removed_Outputs_Line(const std::vector<std::string> &removed)
{
    const std::string line = Join_Names(removed);
    return line.empty() ? line : "Entfernt, da sie zur vorigen Fassung der Eingabedatei gehören: " + line + ".";
}

// The end of a save whose list is written: as a refresh run of the saved position ends, the failure
// code where the list lacks a result, said on standard error in the refresh run's words and in a box
// where the engineer was not asked about it before saving. A list of a joint that could not be built
// holds its head alone and goes, as a refresh run removes it.
int End_With_List_Outcome()
{
    std::string reason;
    bool keep_list = true;
    if (Get_TypV_IM_List_Outcome(&reason, &keep_list) == TYPV_IM_REFRESH_DONE) return TYPV_IM_END_SAVED;
    if (!keep_list) {
        std::vector<std::string> lines = {"Die Eingabedaten sind gespeichert, ihre Ausgabeliste nicht:", reason + "."};
        const std::string removed = Removed_Outputs_Line(Drop_Outputs_Of_Saved_Position(reason));
        if (!removed.empty()) lines.push_back(removed);
        Show_Box("Liste ohne Ergebnis", lines);
    } else {
        Print_Visible(stderr, "typverb_im: %s\n", reason.c_str());
        if (!Is_TypV_IM_Without_Loads(&TypV_IM_Input))
            Show_Box("Liste ohne Ergebnis", {"Die Eingabedaten und die Ausgabeliste sind gespeichert, aber", reason + "."});
    }
    return TYPV_IM_REFRESH_FAILED;
}

// Set when the input file holds an edit of this session whose list could not be written.
bool Saved_Without_List = false;

// The input is replaced, but its folder did not reach the disk: the save failed, as a power cut
// may bring the last file back (without its list, which went before). The sheet holds the position
// as saved from now on, as after a save whose list could not be written; the engineer saves again.
int Show_Saved_Not_On_Disk(const std::string &input, int cause)
{
    Note_Session_Input_Saved();
    const std::string removed = Removed_Outputs_Line(
        Drop_Outputs_Of_Saved_Position("die Eingabedaten wurden gespeichert, aber nicht sicher auf den Datenträger"));
    Saved_Without_List = true;
    std::vector<std::string> lines = {"Die Eingabedaten können nicht sicher gespeichert werden!", input + File_Error_Note(cause),
                                      "Die Eingabedatei ist ersetzt, aber nicht sicher auf dem Datenträger: nach einem "
                                      "Stromausfall kann dort die zuletzt gespeicherte Fassung stehen."};
    if (!removed.empty()) lines.push_back(removed);
    lines.push_back("Speichern Sie erneut; die Bearbeitung geht weiter.");
    Show_Box("Schreibfehler", lines);
    return GO_ON;
}

// The position first, then its list, then the list's PDF. The list is written from the position as
// saved and read back, as a refresh run reads it: the file keeps six decimals, and a value printed
// at a tie of its last digit could round differently from the list of a refresh run. A position
// that cannot be saved gets no new list: the old list stays with the old position, and the edit
// stays in the sheet (a full disk: the engineer makes room and saves again, or ends without
// saving). A saved position whose list cannot be written keeps no list, plot file or PDF of the
// position as it was, and the edit goes on. A PDF beside the list (the engineer files it) is made
// anew from the list as saved, or goes when there is none.
int Save_Position()
{
    // A position the input check refuses could not be read back and computed: it is not saved,
    // the engineer is told what is wrong and goes on editing.
    Copy_Radios_To_TypV_IM_Record(&TypV_IM_Input);
    std::string problem;
    const int refused = Check_TypV_IM_Input(&TypV_IM_Input, &problem);
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    if (refused) {
        Show_Box("Eingabefehler", {"Die Position kann so nicht gespeichert werden:", problem});
        return GO_ON;
    }
    // The questions wait on the engineer: what stands under the input's name is looked at again
    // after them, and the save replaces the file that last look found.
    const std::string input = Component_File(TypV_IM_Start.input_suffix);
    std::string aside;
    Session_Input_Target target;
    if (!Input_May_Be_Replaced(input, &target) || !Without_Loads_Is_Confirmed() ||
        !Overwrite_Of_Unread_Is_Confirmed(&aside) || !Overwrite_Of_Other_Save_Is_Confirmed(&aside) ||
        !Own_Form_Is_Confirmed())
        return GO_ON;
    if (TypV_IM_Save_Step_Hook) TypV_IM_Save_Step_Hook(TYPV_IM_SAVE_BEFORE_LAST_CHECK);
    if (!Input_May_Be_Replaced(input, &target)) return GO_ON;
    if (!aside.empty()) {
        if (const int error = Keep_File_Aside(target.name, aside)) {
            Show_Box("Schreibfehler", {"Die nicht gelesene Eingabedatei kann nicht als " + aside + " aufbewahrt werden" +
                                           File_Error_Note(error) + "; sie wird nicht ersetzt.",
                                       "Die Bearbeitung geht weiter."});
            return GO_ON;
        }
    }
    int cause = 0;
    std::string kept_beside;
    Session_Folder_Moved moved;
    if (const int written = Write_Input_File(target.name, &cause, &kept_beside, &moved); written != 0) {
        if (written == 4) return Show_Saved_Not_On_Disk(input, cause);
        // The file that was not read stays where it was: the copy kept aside goes again.
        if (!aside.empty()) std::remove(aside.c_str());
        if (written == 3) {
            Show_Folder_Moved(input, moved, "Speichern schreibt");
            return GO_ON;
        }
        std::vector<std::string> lines = {"Die Eingabedaten können nicht gespeichert werden!",
                                          kept_beside.empty() ? input + File_Error_Note(cause)
                                                              : "Neben der Eingabedatei kann nicht entfernt werden, was "
                                                                "nicht zu den neuen Eingaben gehört: " + kept_beside + "."};
        // What went before the save failed belongs to the input that stays: named, and back at an
        // end without saving.
        if (const std::string removed = Join_Names(Get_Outputs_Removed_Before_Failed_Save()); !removed.empty())
            lines.push_back("Vor dem Ersetzen der Eingabedatei entfernt, obwohl sie zu ihr gehören: " + removed +
                            "; beim Beenden ohne zu speichern werden sie wiederhergestellt.");
        lines.push_back("Die zuletzt gespeicherte Datei bleibt erhalten; die Bearbeitung geht weiter.");
        Show_Box("Schreibfehler", lines);
        return GO_ON;
    }
    Note_Session_Input_Saved();
    // The input holds this save's position now: whether its list is written is this save's to say.
    Saved_Without_List = false;
    if (TypV_IM_Save_Step_Hook) TypV_IM_Save_Step_Hook(TYPV_IM_SAVE_INPUT_REPLACED);
    // A saved position that cannot be read back has lost the edit to the example's defaults: the
    // run ends (with the list of the position as it was gone).
    const bool read_back = Load_TypV_IM_Input_File() != 2;
    if (!read_back || Write_TypV_IM_List() != 0) {
        const std::string removed = Removed_Outputs_Line(
            Drop_Outputs_Of_Saved_Position("die Eingabedaten wurden gespeichert, ihre Ausgabeliste nicht"));
        Saved_Without_List = true;
        if (!read_back) return TYPV_IM_END_SAVED_WITHOUT_LIST;
        std::vector<std::string> lines = {
            "Die Eingabedaten sind gespeichert, die Ausgabeliste kann nicht geschrieben werden!", List_Failure_Line()};
        if (!removed.empty()) lines.push_back(removed);
        lines.push_back("Die Bearbeitung geht weiter.");
        Show_Box("Schreibfehler", lines);
        return GO_ON;
    }
    std::string reason;
    const int pdf = Finish_Session_List_PDF(&reason);
    if (pdf != 0)
        Show_Box("Schreibfehler", {reason, pdf == 1 ? "Die alte PDF-Datei der Ausgabeliste wurde entfernt."
                                                    : "Die alte PDF-Datei der Ausgabeliste kann nicht entfernt werden; "
                                                      "sie gehört nicht zur gespeicherten Liste."});
    return End_With_List_Outcome();
}

// Ended without saving: the lists, PDFs and plots of the session's previews go, the position's own
// come back. The process result says what became of the input file: as it was (0), or holding an
// edit that this session saved while its list could not be written (2), so that the desktop does
// not take the position for unchanged.
int End_Without_Saving()
{
    std::vector<std::string> changed;
    Restore_Session_Outputs(&changed);
    // A list put back in a shared folder keeps its bytes and permissions; where the system did not
    // let this user give it its owner or group, the engineer learns what it has now.
    if (!changed.empty())
        Show_Files_Box("Ausgabedatei wiederhergestellt",
                       "Neben der Eingabedatei steht wieder, was die Bearbeitung vorfand, mit Inhalt und Rechten; "
                       "Eigentümer oder Gruppe konnten nicht erhalten werden:",
                       changed,
                       "Das System lässt einen Benutzer einer Datei nur eine seiner Gruppen geben und keinen anderen "
                       "Eigentümer.");
    if (!Saved_Without_List) return TYPV_IM_END_WITHOUT_SAVING;
    Print_Visible(stderr, "typverb_im: beendet ohne zu speichern; die Eingabedatei %s hält die in dieser Bearbeitung "
                         "gespeicherten Eingaben, ihre Ausgabeliste wurde nicht geschrieben\n",
                 Component_File(TypV_IM_Start.input_suffix).c_str());
    return TYPV_IM_END_SAVED_WITHOUT_LIST;
}

int Finish()
{
    const int choice = Show_Finish_Dialog();
    if (choice < 0) return GO_ON;
    if (choice == 1 && !Check_Position_Writable()) return GO_ON;
    const int result = choice == 1 ? Save_Position() : End_Without_Saving();
    if (result == GO_ON) return GO_ON;
    Release_Session_Lock();
    Delete_View_Area(Sheet.view);
    Undefine_Prop_Sheet();
    return result;
}

// Who holds the position the sheet opened, and what that means for its writes: another sheet saves
// too, and the last to save is asked; a refresh run writes the list of the input as it stands and
// never the input, and the sheet's writes wait for it; another program (under the record of a process
// that is gone, or naming none) is neither, and a save asks where the input changed meanwhile.
void Show_Position_Held(const std::string &input, const Position_Lock_Record &holder)
{
    const Position_Lock_Holder kind = Find_Position_Lock_Holder(holder);
    const std::string who = kind == LOCK_HOLDER_SHEET       ? "in einer anderen Bearbeitung geöffnet"
                            : kind == LOCK_HOLDER_REFRESH   ? "in einer Neuberechnung (-refresh) geöffnet"
                            : kind == LOCK_HOLDER_OTHER_PROGRAM ? "von einem anderen Programm gesperrt"
                                                                : "gesperrt";
    std::vector<std::string> lines = {"Die Position " + input + " ist bereits " + who +
                                      Describe_Position_Lock_Holder(holder) + "."};
    if (kind == LOCK_HOLDER_REFRESH) {
        lines.push_back("Die Neuberechnung schreibt Liste und Plotdatei der Eingabedatei, wie sie gespeichert ist, "
                        "und ändert die Eingabedatei nicht.");
        lines.push_back("Vorschau, Druck, Plot und Speichern warten, bis sie endet.");
    } else {
        lines.push_back("Vorschau und Druck schreiben Liste und PDF neben die Eingabedatei; beendet ohne zu speichern, "
                        "entfernt diese Bearbeitung nur, was sie selbst geschrieben hat.");
        lines.push_back(kind == LOCK_HOLDER_SHEET
                            ? "Wer zuletzt speichert, wird gefragt, bevor er die Eingaben der anderen Bearbeitung ersetzt."
                            : "Speichern fragt, bevor es eine Eingabedatei ersetzt, die inzwischen ein anderes Programm "
                              "gespeichert hat.");
    }
    Show_Box("Position in Bearbeitung", lines);
}

// The opening says where another sheet holds the position, and what a sheet that was killed left of
// edits not saved beside the input and was removed now.
void Tell_Session_Opening(const Session_Opening &opening)
{
    const std::string input = Component_File(TypV_IM_Start.input_suffix);
    if (!opening.refused.empty())
        Show_Box("Position nicht gesperrt",
                 {"Die Position " + input + " kann nicht gesperrt werden: " + opening.refused + ".",
                  "Diese Bearbeitung schreibt und entfernt nichts neben der Eingabedatei: Vorschau, Druck, Plot und "
                  "Speichern bleiben gesperrt, bis die Sperrdatei entfernt ist."});
    else if (!opening.not_kept.empty())
        Show_Outputs_Not_Kept(opening.not_kept);
    if (opening.held) Show_Position_Held(input, opening.held_by);
    const std::string gone = "Eine Bearbeitung dieser Position (Prozess " + std::to_string(opening.gone_process) + ")";
    const std::string write_anew = "Eine Vorschau oder Neuberechnung schreibt die Liste der Eingabedatei, wie sie jetzt "
                                   "steht.";
    if (!opening.removed_by_save.empty()) {
        // Killed between the removal and the rename, the save has replaced nothing: the files went of
        // the input that still stands.
        std::vector<std::string> lines =
            opening.input_not_replaced
                ? std::vector<std::string>{gone + " wurde beim Speichern abgebrochen, bevor sie die Eingabedatei "
                                                  "ersetzte: die Eingabedatei steht, wie sie war; die Änderungen jener "
                                                  "Bearbeitung sind nicht gespeichert.",
                                           "Vor dem Ersetzen der Eingabedatei entfernt, obwohl sie zu ihr gehören, wie "
                                           "sie steht:"}
                : std::vector<std::string>{gone + " wurde beim Speichern abgebrochen, bevor sie die neue Liste schrieb.",
                                           "Vor dem Ersetzen der Eingabedatei entfernt, da sie zu deren voriger Fassung "
                                           "gehörten:"};
        for (const std::string &name : opening.removed_by_save) lines.push_back("  " + name);
        lines.push_back(write_anew);
        Show_Box("Abgebrochenes Speichern", lines);
    }
    if (opening.removed.empty() && opening.removed_unedited.empty() && opening.kept_back.empty()) return;
    std::vector<std::string> lines = {gone + " wurde abgebrochen, ohne aufzuräumen."};
    if (!opening.removed.empty()) lines.push_back("Aus ihren nicht gespeicherten Eingaben berechnet und jetzt entfernt:");
    for (const std::string &name : opening.removed) lines.push_back("  " + name);
    // Nothing was typed: they are of the input as it read it, and the position has none now.
    if (!opening.removed_unedited.empty())
        lines.push_back("Aus den Eingaben, wie sie sie gelesen und nicht geändert hatte, berechnet und jetzt entfernt:");
    for (const std::string &name : opening.removed_unedited) lines.push_back("  " + name);
    if (!opening.kept_back.empty()) lines.push_back("Nicht zu entfernen (sie gehören nicht zur Eingabedatei):");
    for (const std::string &name : opening.kept_back) lines.push_back("  " + name);
    if (!opening.removed.empty() || !opening.removed_unedited.empty()) lines.push_back(write_anew);
    Show_Box("Abgebrochene Bearbeitung", lines);
}

// An input the save may not replace is said as the sheet opens it, before anything is typed.
void Tell_Input_Protection()
{
    const std::string target = Find_Session_Input_Target().name;
    if (const int protection = Find_Write_Protection(target))
        Show_Box("Schreibgeschützt", Describe_Input_Protection(Component_File(TypV_IM_Start.input_suffix), target,
                                                               protection, INPUT_PROTECTION_AT_OPENING));
}

void Set_Up_Screen()
{
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    // The title file is in cp850, the desktop's frame title in the Windows code page.
    const std::string title = std::string("Position ") + Position_Text.number + ": " + Position_Text.title;
    ZEBSetFrameTitle(Cp850_To_Ansi_Static(title.c_str()));
    const int W = NPIXEL_X, H = NPIXEL_Y;
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Pop_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    msStCu(W / 2, H / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
    Init_NAD(4);
    ZEBSetCloseFct(Ask_Close_Request);
    Init_Helpview(TypV_IM_Start.private_dir, "ZADA_168.HLP");
    TypV_IM_Choice_Tell = Keep_TypV_IM_Sheet_Message;
    // The fields take what the position file can hold and a refresh run can compute: the input
    // check's bounds and the file's code page, refused where they are typed.
    Set_Loads_Table_Ranges(&TypV_IM_Bounds[TYPV_IM_BOUND_FORCE], &TypV_IM_Bounds[TYPV_IM_BOUND_MOMENT]);
    Set_Loads_Renumber_Callback(Follow_Detail_Case);
    static const Profile_Block_Ranges column_ranges = {
        &TypV_IM_Bounds[TYPV_IM_BOUND_SIDE], &TypV_IM_Bounds[TYPV_IM_BOUND_THICKNESS],
        &TypV_IM_Bounds[TYPV_IM_BOUND_RADIUS], &TypV_IM_Bounds[TYPV_IM_BOUND_NECK_WELD], Refuse_TypV_IM_Column_Value};
    Set_Profile_Block_Ranges(&column_ranges);
    Set_View_Area_Text_Code_Page(850);

    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, W - 1, H - 1);
    // The tabs' faces; the picture menu's sprites lie below them in the same picture.
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    const int reg = Add_Register_to_PS(4, 6, W - 6, H - 6, 50);
    for (int i = 0; i < 4; ++i) Sheet.members[i] = Add_Member_to_Register(reg, Members[i].x1, Members[i].x2, 1, Members[i].id);
    Set_Selected_Register_Member(Member_Of_Page(TypV_IM_Page));

    Main_Picture_Menu.x1 = W - 321;
    Main_Picture_Menu.x2 = W - 6;
    Add_Escape_Area_to_PS(W - 321, 3, W - 6, 42, 1, RESULT_MENU);
    Set_Escape_Area_to_MouseMoveEvent();
    Sheet.page_area = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, RESULT_PAGE);
    Set_Escape_Area_to_MouseMoveEvent();
    Sheet.view = Create_View_Area(9, 55, W - 14, H - 14, 1, 1);
    // A key ends the hover over the page: F1 acts wherever the pointer is.
    Set_View_Area_Hover_Key_Break(Sheet.view, 1);
    Set_View_Area_Rebuild(Sheet.view, Rebuild_Page_After_Field, nullptr);
    Set_View_Area_Activity(Sheet.view, 0);

    Init_Screen_Colours();
    Tell_Session_Opening(Keep_Session_Outputs());
    Tell_Input_Protection();
    Load_TypV_IM_Input_File();
    TypV_IM_Loads_Kind_Shown = -1;  // the kind read is the one the loads were typed for
    // The pages show the record as read.
    Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    Sync_TypV_IM_Record(&TypV_IM_Input);
    Compute();
    Tell_Input_Problem(TypV_IM_Input);

    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&Sheet_Dx, &Sheet_Dy);
}

}  // namespace

int Ask_Close_Request()
{
    // "Ja" throws the edit away: the default, which Return answers, goes on with it. Without a
    // screen nobody could answer, and the library ends the process whatever the answer: the sheet
    // ends without saving, as "Ja" does.
    if (Current_Event_Source().has_screen()) {
        Init_Message();
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        if (!Answer_is_Yes(0)) return 0;
    }
    const int result = End_Without_Saving();
    Release_Session_Lock();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    // The desktop ends the process with 0 after the close: an input that holds a saved edit is told
    // by the program's own end.
    if (result != TYPV_IM_END_WITHOUT_SAVING) {
        std::fflush(nullptr);
        std::exit(result);
    }
    return 0x8000;
}

const char *Get_TypV_IM_Exchange_Name() { return ""; }

void Keep_TypV_IM_Sheet_Message(const char *text)
{
    if (!Sheet_Message.empty()) Sheet_Message += "\n";
    Sheet_Message += text;
}

int Run_TypV_IM_Sheet()
{
    Set_Up_Screen();
    for (;;) {
        Draw_Picture_Menu(&Main_Picture_Menu);
        Set_View_Area_Activity(Sheet.view, 1);
        Clear_View_Area(Sheet.view);
        Build_Page(TypV_IM_Page);
        Change_Activity_PS(Sheet.page_area, 1);
        Update_View_Area(Sheet.view);
        Show_Sheet_Message();
        // F1 opens the help of the page shown, wherever the pointer is.
        Set_Help_Topic_of_PS(Help_Topic_Of_Page(TypV_IM_Page));
        const int r = Edit_Prop_Sheet();
        const int result = Serve_TypV_IM_Sheet_Result(r);
        if (result != GO_ON) {
            Free_TypV_IM_Record(&TypV_IM_Input);
            return result;
        }
    }
}

int Serve_TypV_IM_Sheet_Result(int r)
{
    int next = TypV_IM_Page;
    int result = GO_ON;
    switch (r) {
    case MEMBER_CONNECTION: Compute(); next = TYPV_IM_PAGE_CONNECTION; break;
    case MEMBER_RESISTANCE: Compute(); next = TYPV_IM_PAGE_RESISTANCE; break;
    case MEMBER_EMPTY: next = TYPV_IM_PAGE_EMPTY; break;
    case MEMBER_LOADS: next = TYPV_IM_PAGE_LOADS; break;
    case MEMBER_RESULTS: Compute(); next = TYPV_IM_PAGE_RESULTS; break;
    case RESULT_PAGE: Serve_Page_Event(TypV_IM_Page); break;
    case RESULT_MENU: result = Serve_TypV_IM_Menu_Command(Run_Picture_Menu(&Main_Picture_Menu)); break;
    default: break;
    }
    TypV_IM_Page = next;
    return result;
}

int Serve_TypV_IM_Menu_Command(int id)
{
    const char *prefix = Get_Component_Prefix();
    switch (id) {
    case PICTURE_MENU_PRINT_CONTROL: Edit_Sheet_Print_Control(); break;
    case PICTURE_MENU_PREVIEW:
        if (Request_TypV_IM_List(1) == 0) Show_Sheet_List(Quick_OLI_View);
        break;
    case PICTURE_MENU_PRINT:
        if (Request_TypV_IM_List(1) == 0) Show_Sheet_List(Quick_OLI_Print);
        break;
    case PICTURE_MENU_PLOT:
        if (Request_TypV_IM_List(0) == 0) Start_Plan_Editor(prefix);
        break;
    case PICTURE_MENU_HELP: Helpview(Help_Topic_Of_Page(TypV_IM_Page)); break;
    case PICTURE_MENU_END: return Finish();
    case PICTURE_MENU_ANNEX:
        Edit_NAD_Selection();
        if (TypV_IM_Page == TYPV_IM_PAGE_CONNECTION || TypV_IM_Page == TYPV_IM_PAGE_RESISTANCE ||
            TypV_IM_Page == TYPV_IM_PAGE_RESULTS)
            Compute();
        break;
    default: break;
    }
    return GO_ON;
}

int Request_TypV_IM_List(int ask)
{
    if (ask && Ask_Many_Combinations) {
        TypV_IM_Record &record = TypV_IM_Input;
        Copy_Radios_To_TypV_IM_Record(&record);
        const int mode = record.print_control.result_mode;
        const bool short_list = mode == RESULT_MODE_TABULAR || mode == RESULT_MODE_GOVERNING ||
                                record.loads.kind == LOAD_KIND_NONE ||
                                Count_Nonzero_Load_Cases(&record.loads) <= MANY_COMBINATIONS;
        if (short_list) {
            Copy_TypV_IM_Record_To_Radios(&record);
        } else {
            const int confirmed = Show_Question_Dialog(QUESTION_KIND_OK, Many_Combinations_Width(), QUESTION_H,
                                                       nullptr, nullptr, Draw_Many_Combinations_Question);
            Ask_Many_Combinations = 0;
            Copy_TypV_IM_Record_To_Radios(&record);
            if (!confirmed) return 1;
        }
    }
    return Write_Sheet_List();
}

void Draw_Many_Combinations_Question(int view_area, int x, int *y, void *)
{
    for (const Question_Line &line : Many_Combinations_Lines)
        Add_Text_to_View_Area(view_area, x, *y + line.dy, line.text, line.bold ? Font_Normal_Bold : Font_Normal,
                              line.grey ? Screen_Grey : Screen_Brown, 0);
    *y += Many_Combinations_Lines[4].dy;
}

void Preview_TypV_IM_Combination(int n)
{
    if (!Check_Position_Writable()) return;
    const bool unedited = Is_Record_As_Read();
    TypV_IM_Record &record = TypV_IM_Input;
    Print_Control_Record kept{};
    Copy_Print_Control(&record.print_control, &kept);
    Print_Control_Record &pc = record.print_control;
    pc.graphics = pc.extra_information = pc.material_factors = pc.input = pc.annex_parameters = pc.rules =
        pc.design_values = pc.intermediate_results = pc.sketches = 0;
    pc.result_mode = RESULT_MODE_ONE_COMBINATION;
    // The proofs print combination n alone.
    pc.detail = -n;
    if (!Refresh_Mode) Copy_Radios_To_TypV_IM_Record(&record);
    Begin_Session_Output_Writes(unedited);
    FILE *list = Open_OLI_List(Position_Text.number, Position_Text.title, 1, LIST_SPACE_CM, pc.no_numbering);
    int failed = 1;
    if (list) {
        Calc_TypV_IM_Position(&record, list);
        failed = Close_OLI_List(list);
    }
    Note_Session_List_Written(Joint_Plot_File_State == JOINT_PLOT_WRITTEN, unedited);
    End_Session_Output_Writes();
    if (!Refresh_Mode) Copy_TypV_IM_Record_To_Radios(&record);
    if (failed) Show_Box("Schreibfehler", {"Die Ausgabeliste kann nicht geschrieben werden!", List_Failure_Line()});
    else Show_Sheet_List(Quick_OLI_View);
    Free_Print_Control(&record.print_control);
    record.print_control = kept;
}

void Add_TypV_IM_Column_Block(int view_area, int x, int *y, int a, int b, int w, int flags)
{
    Item_Active_Index = (Item_Active_Index + 1) % ITEM_ACTIVE_POOL;
    int *active = &Item_Active_Flags[Item_Active_Index];
    *active = Item_Active_On;
    const int top = *y;
    int below = top;
    if (TypV_IM_Radios.connection == 1 && (flags & 1)) {
        static const int Column_Fields[] = {4, 5, 7, 10, 13, -1};
        int block_y = top + a;
        // The column as the position gives it, its sizes too, until the engineer names its profile:
        // the computation and the refresh run take them so.
        Add_Profile_Block_to_PS(&TypV_IM_Input.column, view_area, x, &block_y, a, b, w, *active, Column_Fields,
                                PROFILE_BLOCK_KEEP_SIZES, 0, 0, 28, 0, "");
        Add_Check_Box_to_View_Area(view_area, x + 20, block_y, "Verstärkung des Profils durch Stegsteifen",
                                   Font_Normal, Screen_Black, &TypV_IM_Input.stiffeners, active);
        below = block_y + b;
    }
    const int box_height = std::min(w - 320, 340) - 40;
    // The sketch fills its box to the right end: the box ends inside the area's visible part (left
    // of its slider), where a screen's width minus 10 would cut a wide plan view off.
    int area_w = 0, area_h = 0;
    Get_View_Area_Size(view_area, &area_w, &area_h);
    const int box_right = area_w > 0 ? std::min(w - 10, area_w - PS_SLIDER_WIDTH - 10) : w - 10;
    // A fitted splice with end plates keeps 40 px at the bottom of its box for the row of its
    // plate's width chain: its box is that much taller, so that the drawing keeps its size.
    const int drawn_below = TypV_IM_Radios.connection == 0 ? SKETCH_SPLICE_BELOW_BOX : 0;
    Add_Draw_Callback_to_View_Area(view_area, x + 320, top - 10, box_right, top - 10 + box_height + drawn_below,
                                   &TypV_IM_Input, Draw_TypV_IM_Sketch);
    // The new y lies the sketch's height below the y of the block (the sketch starts 10 px above
    // it). The sketch is drawn after the page is laid out and fills its whole box: the box (or a
    // taller drawing, as last drawn) holds the place, so that nothing below is laid over it; the
    // room of a splice's taller box is kept from the first build on, before the splice has ever
    // been drawn. A height drawn into another box does not hold: a click on the other kind of joint
    // draws the new joint at once into the box laid out for the old one (a splice's is 40 px taller).
    const int drawn = Sketch_Box_Height == box_height + drawn_below ? Sketch_Height : 0;
    *y = std::max(below, top + std::max(drawn, box_height + drawn_below));
}

void Draw_TypV_IM_Sketch(int x1, int y1, int x2, int y2, void *data)
{
    TypV_IM_Record *record = static_cast<TypV_IM_Record *>(data);
    Copy_Radios_To_TypV_IM_Record(record);
    Sketch_Mirrored_Flag = record->mirrored;
    Make_TypV_IM_Joint(record, &Sketch_Joint);
    Set_Screen_Sketch_Mode(0, 0);
    Sketch_Height = Draw_Joint_Sketch_Screen(x1, y1, x2, y2, 0.0, &Sketch_Joint.geometry);
    Sketch_Box_Height = y2 - y1;
}

void Copy_TypV_IM_Record_To_Radios(TypV_IM_Record *record)
{
    TypV_IM_Radios.connection = record->connection_type == 0 ? 1 : 0;
    TypV_IM_Radios.bolt_class = record->bolt_class_index - 5;
    TypV_IM_Radios.steel_grade = record->grade_index == 2 ? 1 : 0;
    Show_TypV_IM_Choice(record);
}

namespace {
// The record's kind of joint, bolt class and steel grade as the radios give them.
int Connection_Of_Radios() { return TypV_IM_Radios.connection == 0 ? 1 : 0; }
int Bolt_Class_Of_Radios() { return TypV_IM_Radios.bolt_class + 5; }
int Grade_Of_Radios() { return TypV_IM_Radios.steel_grade == 1 ? 2 : 0; }
}  // namespace

bool Are_TypV_IM_Radios_Of_Record(const TypV_IM_Record *record)
{
    return record->connection_type == Connection_Of_Radios() && record->bolt_class_index == Bolt_Class_Of_Radios() &&
           record->grade_index == Grade_Of_Radios();
}

void Copy_Radios_To_TypV_IM_Record(TypV_IM_Record *record)
{
    record->connection_type = Connection_Of_Radios();
    record->bolt_class_index = Bolt_Class_Of_Radios();
    record->grade_index = Grade_Of_Radios();
    // The loads table writes its rows into the record once the engineer has worked in it; a table
    // only looked at leaves the loads as the position holds them.
    if (Loads_Edited) {
        Set_Load_Cases_From_Table(&record->loads);
        Loads_Edited = false;
    }
}

void Sync_TypV_IM_Record(TypV_IM_Record *record)
{
    TypV_IM_Request_Values &requests = TypV_IM_Requests;
    if (requests.import_request) {
        requests.import_request = 0;
        Refuse_TypV_IM_Import();
    }
    if (requests.export_request) {
        requests.export_request = 0;
        Export_TypV_IM_File();
    }
    if (requests.resistance_popup) {
        requests.resistance_popup = 0;
        Show_TypV_IM_Resistance_Popup(record);
    }
    Tell_Load_Kind_Change(record->loads);
    Sync_TypV_IM_Choice(record);
}
