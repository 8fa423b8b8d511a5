// The position's list, its plot file and the list's PDF as the sheet session found them, putting them
// back, the PDF made anew from the list as saved, and the input file as the session read it.
#include "app/session_outputs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "gui/oli_reader.h"
#include "gui/oli_render.h"
#include "gui/plot_reader.h"
#include "gui/zeb.h"
#include "text/cp850.h"

namespace {

struct Kept_File {
    std::string name;
    bool existed = false;
    std::string bytes;
    File_Stamp found;    // the file kept, where it still stands under the name
    File_Stamp written;  // the file that goes at the end: the session's last, or one of an input that is gone
};
// The list, the plot file and the PDF that the list viewer and printer write beside the list.
enum { KEPT_LIST, KEPT_PLOT, KEPT_PDF, KEPT_FILES };
Kept_File Kept[KEPT_FILES];
// Their names as the position gives them (a kept name is cleared where its file cannot be read).
std::string Output_Names[KEPT_FILES];
std::string List_Name;

enum class Found { Bytes, Nothing, Unreadable };

// The input file's bytes as they stood when looked at.
struct Input_Bytes {
    Found found = Found::Nothing;
    std::string bytes;
};
std::string Input_Name;
Input_Bytes Input_Read;     // as the sheet read it last (at its start, or after its own save)
Input_Bytes Input_Of_Kept;  // the input the kept files stood beside
// The reader refused the input as read at the start; its reason.
bool Input_Unread = false;
std::string Unread_Reason;
std::string Unread_Words;

std::string Lock_Name;
// The sheet holds the position (it took the lock); where it does not, Lock_Refusal says why no
// lock can be had, or is empty where another process holds it.
bool Holds_Position = true;
std::string Lock_Refusal;

// The largest list or plot file the viewers read; a PDF as large is kept likewise.
constexpr long long Kept_File_Limit = std::max(OLI_READ_FILE_MAX, PLOT_READ_FILE_MAX);

// The whole file; a file that is there but cannot be read is left as it is, and so is anything
// under the name that is no regular file (a pipe would wait for a writer).
Found Read_Whole_File(const std::string &name, std::string *bytes, long long limit = Kept_File_Limit)
{
    Regular_File_Refusal refusal;
    if (Read_Regular_File(name.c_str(), limit, bytes, &refusal) == 0) return Found::Bytes;
    return refusal.state == REGULAR_FILE_MISSING ? Found::Nothing : Found::Unreadable;
}

// The input file as it stands now (read through a symbolic link at its name, as the sheet reads it).
Input_Bytes Read_Input_Now()
{
    Input_Bytes now;
    if (!Input_Name.empty()) now.found = Read_Whole_File(Input_Name, &now.bytes, Regular_File_Limit);
    if (now.found != Found::Bytes) now.bytes.clear();
    return now;
}

bool Same_Input(const Input_Bytes &a, const Input_Bytes &b) { return a.found == b.found && a.bytes == b.bytes; }

// The file under the kept name as it stands now, or that there is none. A file the session cannot
// read it cannot put back either: it is left alone (its name is cleared).
void Keep_File(Kept_File &kept)
{
    kept.bytes.clear();
    kept.found = Get_File_Stamp(kept.name);
    const Found found = Read_Whole_File(kept.name, &kept.bytes);
    kept.existed = found == Found::Bytes;
    if (!kept.existed) kept.bytes.clear();
    if (found == Found::Unreadable) kept.name.clear();
}

// The kept bytes written beside the name and renamed over it; errno says why not.
bool Put_Back(const Kept_File &kept)
{
    std::string beside;
    FILE *file = Create_File_Beside(kept.name, &beside);
    if (!file) return false;
    const bool written = std::fwrite(kept.bytes.data(), 1, kept.bytes.size(), file) == kept.bytes.size();
    return Replace_File_By_Copy(file, beside, kept.name, written) == 1;
}

// The file as the session found it. On a full disk the kept bytes may not fit beside the session's
// file: that file goes first (no list, plot or PDF of edits that were not saved stays beside the
// position) and its room takes the kept bytes. false with *told saying what became of it.
bool Restore(const Kept_File &kept, std::string *told)
{
    std::string now;
    const Found found = Read_Whole_File(kept.name, &now);
    // The file found, untouched, stays. Any other file under the name is replaced by the kept bytes,
    // also one that holds the same bytes: a sheet that does not hold the position removes the file
    // it wrote where that still stands, whatever it holds.
    if (Same_File_Stamp(Get_File_Stamp(kept.name), kept.found)) return true;
    if (Put_Back(kept)) return true;
    *told = File_Error_Note(errno);
    if (found != Found::Bytes || std::remove(kept.name.c_str()) != 0) return false;
    if (Put_Back(kept)) return true;
    *told = File_Error_Note(errno) + "; die Fassung der Sitzung wurde entfernt";
    return false;
}

// Another program saved the input meanwhile: the file under the kept name goes where it is the
// session's (of edits not saved) or the one found beside the input as it was; one the other program
// wrote stays. Standard error names what was removed, or why it could not be; false then.
bool Remove_If_Not_Of_Input(const Kept_File &kept)
{
    const File_Stamp now = Get_File_Stamp(kept.name);
    if (!Same_File_Stamp(now, kept.found) && !Same_File_Stamp(now, kept.written)) return true;
    const bool removed = std::remove(kept.name.c_str()) == 0;
    Print_Visible(stderr, "typverb_im: %s gehört nicht zur Eingabedatei, die ein anderes Programm während der "
                         "Bearbeitung gespeichert hat, %s\n",
                 kept.name.c_str(), removed ? "und wurde entfernt" : ("und kann nicht entfernt werden" + File_Error_Note(errno)).c_str());
    return removed;
}

// A PDF of the viewer's beside the list. Anything else under its name (a folder, a pipe, a link) is
// no file of the viewer's and is left alone.
bool Is_PDF_Beside(const std::string &list_name)
{
    std::error_code error;
    return std::filesystem::symlink_status(Replace_File_Extension(list_name, ".pdf"), error).type() ==
           std::filesystem::file_type::regular;
}

// The files of edits not saved that stand as the session wrote them, into its lock: a sheet that
// takes the lock over after this one was killed removes them.
void Record_Written_In_Lock()
{
    if (!Holds_Position) return;
    std::vector<std::pair<std::string, File_Stamp>> written;
    for (const Kept_File &kept : Kept)
        if (!kept.name.empty() && kept.written.exists) written.emplace_back(kept.name, kept.written);
    Write_Position_Lock(written);
}

void Note_Written(Kept_File &kept)
{
    if (kept.name.empty()) return;
    kept.written = Get_File_Stamp(kept.name);
    Record_Written_In_Lock();
}

// The files that a sheet which is gone wrote of edits not saved and that still stand as it wrote
// them are removed; what it left in any other state is the position's or another program's. Only
// the position's own list, plot file and PDF can be such files: the lock is text that any program
// may write into the folder, so a name in it never says which file goes, its stamps only whether
// one of the position's own files is still what the sheet wrote.
void Remove_Left_By_Gone_Sheet(const Position_Lock_Record &gone, Session_Opening *opening)
{
    opening->gone_process = gone.process;
    for (const std::string &name : Output_Names) {
        if (name.empty()) continue;
        const File_Stamp now = Get_File_Stamp(name);
        if (std::none_of(gone.written.begin(), gone.written.end(),
                         [&](const auto &written) { return Same_File_Stamp(now, written.second); }))
            continue;
        const bool removed = std::remove(name.c_str()) == 0;
        const std::string cause = removed ? std::string() : File_Error_Note(errno);
        (removed ? opening->removed : opening->kept_back).push_back(name + cause);
        Print_Visible(stderr, "typverb_im: %s gehört zu nicht gespeicherten Eingaben einer abgebrochenen "
                             "Bearbeitung (Prozess %lld) und %s%s\n", name.c_str(), gone.process,
                      removed ? "wurde entfernt" : "kann nicht entfernt werden", cause.c_str());
    }
}

// A sheet that opened the position while another held it, or where no lock could be had, takes the
// lock once that one has ended or the lock can be had:
// what stands beside the input then is the position's (the other sheet put back what it found, or
// saved), but for what this session wrote itself, which goes at its end.
void Take_Over_Position()
{
    Position_Lock_Record gone;
    // A refresh run that holds it ends soon, and its list belongs to the input as it stands: the
    // session's list or save waits for it, so that it never falls between the run's reading and
    // its renames.
    if (Take_Position_Lock(Lock_Name, Position_Lock_Request{false, true}, &gone, &Lock_Refusal) != POSITION_LOCK_TAKEN)
        return;
    Holds_Position = true;
    Session_Opening told;
    Remove_Left_By_Gone_Sheet(gone, &told);
    for (Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        if (Same_File_Stamp(Get_File_Stamp(kept.name), kept.written)) {
            kept.existed = false;
            kept.bytes.clear();
            continue;
        }
        Keep_File(kept);
    }
    Input_Of_Kept = Read_Input_Now();
    Record_Written_In_Lock();
}

// The session's own file where it still stands as written goes; anything else stays.
bool Remove_If_Written(const Kept_File &kept)
{
    if (!Same_File_Stamp(Get_File_Stamp(kept.name), kept.written)) return true;
    if (std::remove(kept.name.c_str()) == 0) return true;
    Print_Visible(stderr, "typverb_im: %s kann nicht entfernt werden%s\n", kept.name.c_str(),
                 File_Error_Note(errno).c_str());
    return false;
}

}  // namespace

Session_Opening Keep_Session_Outputs()
{
    Session_Opening opening;
    Release_Session_Lock();
    Set_OLI_PDF_Written_Fct(Note_Session_PDF_Written);
    char name[START_NAME_SIZE + START_SUFFIX_SIZE];
    Make_Component_File_Name(name, TypV_IM_Start.input_suffix, sizeof name);
    Input_Name = name;
    Input_Unread = false;
    Unread_Reason.clear();
    Unread_Words.clear();
    Make_Component_File_Name(name, TypV_IM_Start.list_suffix, sizeof name);
    List_Name = name;
    Output_Names[KEPT_LIST] = List_Name;
    Output_Names[KEPT_PLOT] = TypV_IM_Start.plot_file_name;
    Output_Names[KEPT_PDF] = Replace_File_Extension(List_Name, ".pdf");
    Lock_Name = Get_Position_Lock_Name(Input_Name);
    Position_Lock_Record found;
    const Position_Lock_State lock = Take_Position_Lock(Lock_Name, Position_Lock_Request{}, &found, &Lock_Refusal);
    Holds_Position = lock == POSITION_LOCK_TAKEN;
    opening.held = lock == POSITION_LOCK_HELD;
    if (opening.held) opening.held_by = found;
    opening.refused = Lock_Refusal;
    if (lock == POSITION_LOCK_TAKEN) Remove_Left_By_Gone_Sheet(found, &opening);
    Input_Read = Input_Of_Kept = Read_Input_Now();
    for (int i = 0; i < KEPT_FILES; ++i) {
        Kept[i] = Kept_File{Output_Names[i], false, {}, {}, {}};
        if (Output_Names[i].empty()) continue;
        Keep_File(Kept[i]);
    }
    return opening;
}

// The session's end: the lock goes, and with it what was said of the lock, so that no later step
// of this process takes the ended session's refusal for its own.
void Release_Session_Lock()
{
    Free_Position_Lock();
    Holds_Position = true;
    Lock_Refusal.clear();
}

void Note_Session_Input_Unread(const std::string &reason, const std::string &words)
{
    Input_Unread = true;
    Unread_Reason = reason;
    Unread_Words = words;
}

bool Is_Session_Input_Unread(std::string *reason)
{
    // A file too large or not regular to be read counts as the same while it stays so.
    if (!Input_Unread || Input_Read.found == Found::Nothing || !Same_Input(Read_Input_Now(), Input_Read)) return false;
    *reason = Unread_Reason;
    return true;
}

bool Is_Session_Begun_Unread() { return Input_Unread; }

std::string Get_Session_Unread_Words() { return Input_Unread ? Unread_Words : ""; }

bool Is_Session_Input_Changed_Elsewhere()
{
    const Input_Bytes now = Read_Input_Now();
    return now.found != Found::Nothing && !Same_Input(now, Input_Read);
}

void Note_Session_Input_Saved()
{
    Input_Read = Read_Input_Now();
    Input_Unread = false;
}

bool Keep_Outputs_Before_Session_Writes(std::string *refusal)
{
    if (!Holds_Position) Take_Over_Position();
    if (refusal) *refusal = Lock_Refusal;
    if (!Holds_Position) return Lock_Refusal.empty();
    const Input_Bytes now = Read_Input_Now();
    if (Same_Input(now, Input_Of_Kept)) return true;
    for (Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        const File_Stamp stamp = Get_File_Stamp(kept.name);
        if (Same_File_Stamp(stamp, kept.found) || Same_File_Stamp(stamp, kept.written)) {
            // Of the input as it was, or of the session's edits: nothing to put back beside the new
            // input, and the file goes at the end should it still stand so.
            kept.existed = false;
            kept.bytes.clear();
            kept.written = stamp;
            continue;
        }
        Keep_File(kept);
    }
    Input_Of_Kept = now;
    return true;
}

void Note_Session_List_Written(bool with_plot)
{
    Note_Written(Kept[KEPT_LIST]);
    if (with_plot) Note_Written(Kept[KEPT_PLOT]);
}

void Note_Session_PDF_Written(const char *pdf)
{
    if (pdf && Kept[KEPT_PDF].name == pdf) Note_Written(Kept[KEPT_PDF]);
}

int Restore_Session_Outputs()
{
    const bool input_as_kept = Same_Input(Read_Input_Now(), Input_Of_Kept);
    int failed = 0;
    for (const Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        if (Holds_Position && !input_as_kept) {
            failed += Remove_If_Not_Of_Input(kept) ? 0 : 1;
            continue;
        }
        if (!Holds_Position || !kept.existed) {
            failed += Remove_If_Written(kept) ? 0 : 1;
            continue;
        }
        std::string told;
        if (Restore(kept, &told)) continue;
        Print_Visible(stderr, "typverb_im: %s kann nicht wiederhergestellt werden%s\n", kept.name.c_str(), told.c_str());
        ++failed;
    }
    return failed;
}

int Finish_Session_List_PDF(std::string *reason)
{
    if (List_Name.empty() || !Is_PDF_Beside(List_Name)) return 0;
    std::string why;
    if (Write_OLI_List_PDF(Get_Component_Prefix(), List_Name.c_str(), &why) == 0) return 0;
    if (reason) *reason = why;
    return Remove_List_PDF_Beside(List_Name, why, true);
}

void Drop_Outputs_Of_Former_Position(const std::string &reason)
{
    for (Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        std::error_code error;
        if (std::filesystem::symlink_status(kept.name, error).type() == std::filesystem::file_type::regular) {
            if (std::remove(kept.name.c_str()) == 0)
                Print_Visible(stderr, "typverb_im: %s wurde entfernt: %s\n", kept.name.c_str(), reason.c_str());
            else
                Print_Visible(stderr, "typverb_im: %s gehört nicht zur gespeicherten Position und kann nicht entfernt "
                                     "werden%s: %s\n", kept.name.c_str(), File_Error_Note(errno).c_str(), reason.c_str());
        }
        // From now on the position as saved has none: an end without saving leaves it so.
        kept.existed = false;
        kept.bytes.clear();
    }
    Input_Of_Kept = Read_Input_Now();
}

int Remove_List_PDF_Beside(const std::string &list_name, const std::string &reason, bool say_removed)
{
    if (list_name.empty() || !Is_PDF_Beside(list_name)) return 0;
    const std::string pdf = Replace_File_Extension(list_name, ".pdf");
    const bool removed = std::remove(pdf.c_str()) == 0;
    const std::string cause = removed ? std::string() : File_Error_Note(errno);
    if (removed && !say_removed) return 1;
    Print_Visible(stderr, "typverb_im: %s %s: %s\n", pdf.c_str(),
                 removed ? "wurde entfernt"
                         : ("gehört nicht zur gespeicherten Position und kann nicht entfernt werden" + cause).c_str(),
                 reason.c_str());
    return removed ? 1 : 2;
}
