// The position's list, its plot file and the list's PDF as the sheet session found them, putting them
// back, the PDF made anew from the list as saved, and the input file as the session read it.
#include "app/session_outputs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/startup.h"
#include "app/typv_calc.h"
#include "base/filenames.h"
#include "files/file_flush.h"
#include "files/regular_file.h"
#include "gui/oli_reader.h"
#include "gui/oli_render.h"
#include "gui/plot_reader.h"
#include "gui/zeb.h"
#include "text/cp850.h"

namespace {

struct Kept_File {
    std::string name;  // empty where nothing is kept: refused says why, where something stands
    bool existed = false;
    std::string bytes;
    mode_t mode = 0;     // the permissions, owner and group of the file found, which it gets back with its
    uid_t owner = 0;     // bytes (owner and group where the system lets the session give them)
    gid_t group = 0;
    File_Stamp found;    // the file kept, where it still stands under the name
    File_Stamp written;  // the file that goes at the end: the session's last, or one of an input that is gone
    bool written_unedited = false;  // the session's last was computed from the input as read, with no edit
    // What goes at the end stood beside the input as it was before another program saved it (the
    // one found, or the session's of its edits): its end names it.
    bool of_input_gone = false;
    std::string refused;
};
// The list, the plot file and the PDF that the list viewer and printer write beside the list.
enum { KEPT_LIST, KEPT_PLOT, KEPT_PDF, KEPT_FILES };
Kept_File Kept[KEPT_FILES];
// Their names as the position gives them (a kept name is cleared where what stands there cannot be
// kept).
std::string Output_Names[KEPT_FILES];
std::string List_Name;

enum class Found { Bytes, Nothing, Unreadable };

// The input file's bytes as they stood when looked at.
struct Input_Bytes {
    Found found = Found::Nothing;
    std::string bytes;
};
std::string Input_Name;
// The file the input's name led to where it was a symbolic link when the sheet read it (a position
// kept in another folder): the save writes there while the name still leads there. Empty where the
// name was no link.
std::string Input_Link_Read;
// The folder a path's file lies in as the system finds it (every link on the way followed): its
// identity and its real path. known false where the folder cannot be found.
struct Folder_Seen {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string real;
};
// The folders the input's file and the name's own (where the list and plot file stand) lay in when
// the sheet read the input: a save and the files beside it go there only while the names still
// lead there.
Folder_Seen Input_Folder_Read, Name_Folder_Read;
Input_Bytes Input_Read;     // as the sheet read it last (at its start, or after its own save)
Input_Bytes Input_Of_Kept;  // the input the kept files stood beside
// The reader refused the input as read at the start; its reason.
bool Input_Unread = false;
std::string Unread_Reason;
std::string Unread_Words;

// What stood beside the input and went before the save replaced it (Remove_Outputs_Before_Input_Replaced);
// whether a PDF was among them, which the list as saved gets anew; whether they went while the
// input stands as it was (the save did not replace it since).
std::vector<std::string> Removed_Before_Save;
bool PDF_Removed_Before_Save = false;
bool Removed_Before_Input_Replaced = false;

// The copies of the list, plot file and PDF that a preview, a print or the plot command is about
// to rename over their names (Begin_Session_Output_Writes), each named in the lock before it stands
// there, until it is noted as written (Note_Written).
struct Pending_Copy {
    std::string name;
    File_Stamp stamp;
    bool unedited = false;
};
std::vector<Pending_Copy> Pending_Copies;
bool Writes_Unedited = false;

std::string Lock_Name;
// The sheet holds the position (it took the lock); where it does not, Lock_Refusal says why no
// lock can be had, or is empty where another process holds it.
bool Holds_Position = true;
std::string Lock_Refusal;

// The largest list or plot file the viewers read; a PDF as large is kept likewise.
constexpr long long Kept_File_Limit = std::max(OLI_READ_FILE_MAX, PLOT_READ_FILE_MAX);

// The input file as it stands now (read through a symbolic link at its name, as the sheet reads it).
// A file that is there but cannot be read is left as it is, and so is anything under the name that
// is no regular file (a pipe would wait for a writer).
Input_Bytes Read_Input_Now()
{
    Input_Bytes now;
    Regular_File_Refusal refusal;
    if (Input_Name.empty()) return now;
    if (Read_Regular_File(Input_Name.c_str(), Regular_File_Limit, &now.bytes, &refusal) == 0) now.found = Found::Bytes;
    else now.found = refusal.state == REGULAR_FILE_MISSING ? Found::Nothing : Found::Unreadable;
    if (now.found != Found::Bytes) now.bytes.clear();
    return now;
}

bool Same_Input(const Input_Bytes &a, const Input_Bytes &b) { return a.found == b.found && a.bytes == b.bytes; }

// A file beside the input removed (through the calls a test may watch): true done, else errno says why.
bool Remove_Beside(const std::string &name) { return File_Calls.unlink(name.c_str()) == 0; }

// Where the regular file under name cannot be read by this process: the words that follow its name,
// with whose it is where it is another user's ("gehört einem anderen Benutzer (uid 0) und kann nicht
// gelesen werden (Permission denied)"); empty where it can be read.
std::string Say_Unreadable(const std::string &name, const struct stat &status)
{
    if (::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) == 0) return "";
    const std::string cause = File_Error_Note(errno);
    if (status.st_uid != ::geteuid())
        return "gehört einem anderen Benutzer (uid " + std::to_string(status.st_uid) + ") und kann nicht gelesen werden" +
               cause;
    return "kann nicht gelesen werden" + cause;
}

// Why the session could not put back what stands under an output name (a link or a pipe would come
// back as a regular file, a file it cannot read not at all): words that follow the name ("ist ein
// symbolischer Link"); empty where nothing stands there or a regular file the session can read,
// whose permissions, owner and group *status gets. A colleague's list in a shared folder is such a
// file: its bytes come back, with its owner and group where the system lets (Put_Back). The
// session writes nothing under a name refused.
std::string Find_Output_Not_Kept(const std::string &name, struct stat *status)
{
    if (::lstat(name.c_str(), status) != 0) {
        const int error = errno;
        *status = {};
        return error == ENOENT || error == ENOTDIR ? "" : "kann nicht geprüft werden" + File_Error_Note(error);
    }
    if (S_ISLNK(status->st_mode)) return "ist ein symbolischer Link";
    Regular_File_Refusal refusal;
    if (Find_Not_Regular_File(name.c_str(), &refusal)) return refusal.reason;
    return Say_Unreadable(name, *status);
}

// The same, and the bytes of the regular file read whole (*bytes; *status cleared where nothing
// stands): a file the session cannot read it cannot put back either.
std::string Look_At_Output(const std::string &name, std::string *bytes, struct stat *status)
{
    bytes->clear();
    std::string refused = Find_Output_Not_Kept(name, status);
    Regular_File_Refusal refusal;
    if (!refused.empty() || !S_ISREG(status->st_mode) ||
        Read_Regular_File(name.c_str(), Kept_File_Limit, bytes, &refusal) == 0)
        return refused;
    // Gone since it was looked at: nothing stands there.
    if (refusal.state == REGULAR_FILE_MISSING) *status = {};
    return refusal.state == REGULAR_FILE_MISSING ? "" : refusal.reason;
}

// The file under the kept name as it stands now, or that there is none. What the session cannot put
// back it leaves alone: the name is cleared, and refused says why.
void Keep_File(Kept_File &kept)
{
    struct stat status{};
    kept.found = Get_File_Stamp(kept.name);
    kept.refused = Look_At_Output(kept.name, &kept.bytes, &status);
    kept.existed = kept.refused.empty() && S_ISREG(status.st_mode);
    kept.mode = status.st_mode;
    kept.owner = status.st_uid;
    kept.group = status.st_gid;
    if (!kept.existed) kept.bytes.clear();
    if (!kept.refused.empty()) kept.name.clear();
}

// What of the owner and group found a file put back could not take (the system lets a user give a
// file only a group the user belongs to, and only root another owner): "TV01_01.OLI gehört jetzt
// uid 65534 statt uid 0 und hat die Gruppe gid 65534 statt gid 0"; empty where it took both.
std::string Say_Owner_Not_Kept(const Kept_File &kept, const struct stat &given)
{
    std::string said;
    if (given.st_uid != kept.owner)
        said = " gehört jetzt uid " + std::to_string(given.st_uid) + " statt uid " + std::to_string(kept.owner);
    if (given.st_gid != kept.group)
        said += std::string(said.empty() ? "" : " und") + " hat die Gruppe gid " + std::to_string(given.st_gid) +
                " statt gid " + std::to_string(kept.group);
    return said.empty() ? said : kept.name + said;
}

// The kept bytes written beside the name with the permissions found, and renamed over it; errno
// says why not. The owner and group found come back where the system lets them: where not, the
// bytes come back all the same, and *changed says what the file has now in their place.
bool Put_Back(const Kept_File &kept, std::string *changed)
{
    std::string beside;
    FILE *file = Create_File_Beside(kept.name, &beside);
    if (!file) return false;
    const bool written = std::fwrite(kept.bytes.data(), 1, kept.bytes.size(), file) == kept.bytes.size();
    struct stat given{};
    const int refused = written ? Give_File_Beside_Mode(file, kept.mode, kept.owner, kept.group, &given) : 0;
    const bool replaced = Replace_File_By_Copy(file, beside, kept.name, written && refused == 0) == 1;
    if (refused != 0) errno = refused;
    if (replaced) *changed = Say_Owner_Not_Kept(kept, given);
    return replaced;
}

// The file as the session found it. On a full disk the kept bytes may not fit beside the session's
// file: that file goes first (no list, plot or PDF of edits that were not saved stays beside the
// position) and its room takes the kept bytes. What another program put under the name since that
// the session could not put back in its turn (a link, a pipe, a file it cannot read) stays. false
// with *told saying what became of it; *changed says what the file put back has in place of the
// owner and group found, where the system did not let the session give them.
bool Restore(const Kept_File &kept, std::string *told, std::string *changed)
{
    // The file found, untouched, stays. Any other file under the name is replaced by the kept bytes,
    // also one that holds the same bytes: a sheet that does not hold the position removes the file
    // it wrote where that still stands, whatever it holds.
    if (Same_File_Stamp(Get_File_Stamp(kept.name), kept.found)) return true;
    struct stat status;
    if (const std::string refused = Find_Output_Not_Kept(kept.name, &status); !refused.empty()) {
        *told = ": was jetzt dort steht, " + refused;
        return false;
    }
    if (Put_Back(kept, changed)) return true;
    *told = File_Error_Note(errno);
    if (!Remove_Beside(kept.name)) return false;
    if (Put_Back(kept, changed)) return true;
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
    const bool removed = Remove_Beside(kept.name);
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

bool Names(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The files of edits not saved that stand as the session wrote them, and the copies about to be
// renamed over their names, into its lock: a sheet that takes the lock over after this one was
// killed removes them. 0 on the disk (or no lock of the session's to write), else errno's cause.
int Record_Written_In_Lock()
{
    if (!Holds_Position) return 0;
    std::vector<std::pair<std::string, File_Stamp>> written;
    std::vector<std::string> unedited;
    const auto name = [&](const std::string &file, const File_Stamp &stamp, bool of_no_edit) {
        written.emplace_back(file, stamp);
        if (of_no_edit && !Names(unedited, file)) unedited.push_back(file);
    };
    for (const Kept_File &kept : Kept)
        if (!kept.name.empty() && kept.written.exists) name(kept.name, kept.written, kept.written_unedited);
    for (const Pending_Copy &copy : Pending_Copies) name(copy.name, copy.stamp, copy.unedited);
    return Write_Position_Lock(written, unedited);
}

void Note_Written(Kept_File &kept, bool unedited)
{
    if (kept.name.empty()) return;
    std::erase_if(Pending_Copies, [&](const Pending_Copy &copy) { return copy.name == kept.name; });
    kept.written = Get_File_Stamp(kept.name);
    kept.written_unedited = unedited;
    // The session's own now: what stood beside the input as it was is gone.
    kept.of_input_gone = false;
    Record_Written_In_Lock();
}

// Right before a copy of the session's writes is renamed over the list, the plot file or the PDF
// (File_Before_Rename): named in the lock, flushed, with the copy's stamp, which the file keeps
// under its name. A copy the lock cannot name is not renamed (the write fails with the cause): a
// sheet cut off after the rename would leave it beside the input, named nowhere.
int Name_Copy_Before_Rename(const std::string &copy_path, const std::string &path)
{
    for (int i = 0; i < KEPT_FILES; ++i) {
        if (Kept[i].name.empty() || Kept[i].name != path) continue;
        // A PDF shows the list as it was written last.
        const bool unedited = i == KEPT_PDF ? Kept[KEPT_LIST].written_unedited : Writes_Unedited;
        Pending_Copies.push_back({path, Get_File_Stamp(copy_path), unedited});
        return Record_Written_In_Lock();
    }
    return 0;
}

bool Names_Files(const Position_Lock_Record &record)
{
    return !record.written.empty() || !record.unedited.empty() || !record.going.empty() ||
           record.input_before_save.exists;
}

// Once the files a sheet that is gone left are seen to (Remove_Left_By_Gone_Sheet), the lock names
// the session's own files alone, their removals on the disk first. Until then it names the gone
// sheet's too (Position_Lock_Request::keep_left): a session cut off before leaves them named to the
// next opening, and so it does where its folder cannot be flushed.
void Forget_Files_Left(const Position_Lock_Record &gone)
{
    if (Names_Files(gone) && Flush_Folder_Of(List_Name) != 0) return;
    if (Record_Written_In_Lock() == 0 && Names_Files(gone)) Write_Position_Lock_Going({}, File_Stamp{});
}

// The files that a sheet which is gone wrote of edits not saved and that still stand as it wrote
// them are removed; what it left in any other state is the position's or another program's. Only
// the position's own list, plot file and PDF can be such files: the lock is text that any program
// may write into the folder, so a name in it never says which file goes, its stamps only whether
// one of the position's own files is still what the sheet wrote. A save killed after it removed the
// files of the input as it was either replaced the input (they were of its former version) or not:
// the input then stands as it was, without them.
void Remove_Left_By_Gone_Sheet(const Position_Lock_Record &gone, Session_Opening *opening)
{
    opening->gone_process = gone.process;
    opening->input_not_replaced = Same_File_Stamp(Get_File_Stamp(Find_Session_Input_Target().name),
                                                  gone.input_before_save);
    // Only the position's own names are told: the record is text any program may write.
    for (const std::string &name : Output_Names) {
        if (name.empty() || !Names(gone.going, name) || Get_File_Stamp(name).exists) continue;
        opening->removed_by_save.push_back(name);
        if (opening->input_not_replaced)
            Print_Visible(stderr, "typverb_im: %s gehört zur Eingabedatei und wurde beim Speichern entfernt; die "
                                 "Bearbeitung (Prozess %lld) wurde abgebrochen, bevor sie die Eingabedatei ersetzte, "
                                 "die steht, wie sie war\n", name.c_str(), gone.process);
        else
            Print_Visible(stderr, "typverb_im: %s gehörte zur vorigen Fassung der Eingabedatei und wurde beim Speichern "
                                 "entfernt; die Bearbeitung (Prozess %lld) wurde abgebrochen, bevor sie die neue Liste "
                                 "schrieb\n", name.c_str(), gone.process);
    }
    for (const std::string &name : Output_Names) {
        if (name.empty()) continue;
        const File_Stamp now = Get_File_Stamp(name);
        if (std::none_of(gone.written.begin(), gone.written.end(),
                         [&](const auto &written) { return Same_File_Stamp(now, written.second); }))
            continue;
        const bool removed = Remove_Beside(name);
        const std::string cause = removed ? std::string() : File_Error_Note(errno);
        const bool unedited = Names(gone.unedited, name);
        (removed ? unedited ? opening->removed_unedited : opening->removed : opening->kept_back).push_back(name + cause);
        Print_Visible(stderr, "typverb_im: %s gehört zu %s einer abgebrochenen Bearbeitung (Prozess %lld) und %s%s\n",
                      name.c_str(), unedited ? "unveränderten Eingaben" : "nicht gespeicherten Eingaben", gone.process,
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
    if (Take_Position_Lock(Lock_Name, Position_Lock_Request{false, true, true}, &gone, &Lock_Refusal) !=
        POSITION_LOCK_TAKEN)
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
    Forget_Files_Left(gone);
}

// What stands under each output name that the session cannot put back: the name and why. A name
// refused before is looked at again: once what stood there is gone (or is a file of this user's),
// it is kept from now on as any other.
std::vector<std::string> Find_Outputs_Not_Kept()
{
    std::vector<std::string> refused;
    for (int i = 0; i < KEPT_FILES; ++i) {
        Kept_File &kept = Kept[i];
        if (Output_Names[i].empty()) continue;
        if (kept.name.empty()) {
            kept.name = Output_Names[i];
            Keep_File(kept);
        } else {
            struct stat status;
            kept.refused = Find_Output_Not_Kept(kept.name, &status);
        }
        if (!kept.refused.empty()) refused.push_back(Output_Names[i] + " " + kept.refused);
    }
    return refused;
}

// Another program saved the input since the kept files were kept: what stood beside the input as it
// was, or what the session wrote of its edits, is nothing to put back beside the new input, and goes
// at the end should it still stand so; what the other program left is kept in its place.
void Keep_Outputs_Of_Input_Now()
{
    const Input_Bytes now = Read_Input_Now();
    if (Same_Input(now, Input_Of_Kept)) return;
    for (Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        const File_Stamp stamp = Get_File_Stamp(kept.name);
        if (Same_File_Stamp(stamp, kept.found) || Same_File_Stamp(stamp, kept.written)) {
            kept.existed = false;
            kept.bytes.clear();
            kept.written = stamp;
            kept.of_input_gone = true;
            continue;
        }
        Keep_File(kept);
        kept.of_input_gone = false;
    }
    Input_Of_Kept = now;
}

// The file a symbolic link under the input's name leads to; false where the name is no link (*to
// empty where the link cannot be followed).
bool Find_Input_Link(std::string *to)
{
    to->clear();
    struct stat status;
    if (::lstat(Input_Name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
    *to = Link_Target_Of(Input_Name);
    return true;
}

std::string Folder_Of(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string File_Part_Of(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

Folder_Seen See_Folder_Of(const std::string &path)
{
    Folder_Seen seen;
    struct stat status;
    const std::string folder = Folder_Of(path);
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return seen;
    char *real = ::realpath(folder.c_str(), nullptr);
    if (!real) return seen;
    seen = {true, status.st_dev, status.st_ino, real};
    std::free(real);
    return seen;
}

// The file the save writes to now: the input's name, or where a link at it leads.
std::string Input_File_Now()
{
    std::string to;
    return Find_Input_Link(&to) && !to.empty() ? to : Input_Name;
}

// The input as the sheet read it: its bytes, the file a link under its name led to and the folders
// it and the name lay in.
void Note_Input_Read()
{
    Input_Read = Read_Input_Now();
    Find_Input_Link(&Input_Link_Read);
    Input_Folder_Read = See_Folder_Of(Input_File_Now());
    Name_Folder_Read = See_Folder_Of(Input_Name);
}

// Where file (the input's, or a file beside its name) leads into another folder than the one
// read_then (a folder on the way replaced by a link, moved, or renamed since the sheet read the
// input): the path it had then and the one it has now ("" where it leads into no folder); false
// where it leads where it led, or where the folder was not known then.
bool Find_Moved(const std::string &file, const Folder_Seen &read_then, Session_Folder_Moved *moved)
{
    const Folder_Seen now = See_Folder_Of(file);
    if (!read_then.known || (now.known && now.device == read_then.device && now.inode == read_then.inode)) return false;
    const std::string name = File_Part_Of(file);
    moved->read_from = Join_Path(read_then.real, name);
    moved->leads_to_now = now.known ? Join_Path(now.real, name) : "";
    return true;
}

// The session's own file where it still stands as written goes; anything else stays.
bool Remove_If_Written(const Kept_File &kept)
{
    if (!Same_File_Stamp(Get_File_Stamp(kept.name), kept.written)) return true;
    if (Remove_Beside(kept.name)) return true;
    Print_Visible(stderr, "typverb_im: %s kann nicht entfernt werden%s\n", kept.name.c_str(),
                 File_Error_Note(errno).c_str());
    return false;
}

// Right before the list or plot file is renamed over its name (TypV_IM_Output_Before_Rename): a
// file another program put there since the session looked at it is kept as one found there, and
// comes back at the end in place of the session's; what the session cannot keep (a link, a pipe,
// a file it cannot read), or any such file where another sheet holds the position and puts back what
// it found, stays, and nothing is renamed over it.
bool Keep_Output_Before_Rename(const std::string &name, std::string *why)
{
    for (Kept_File &kept : Kept) {
        if (kept.name.empty() || kept.name != name) continue;
        const File_Stamp now = Get_File_Stamp(name);
        if (!now.exists || Same_File_Stamp(now, kept.found) || Same_File_Stamp(now, kept.written)) return true;
        if (!Holds_Position) {
            *why = name + " wurde von einem anderen Programm geschrieben, während die Liste berechnet wurde, und "
                          "bleibt, wie es ist";
            return false;
        }
        Keep_File(kept);
        if (kept.refused.empty()) return true;
        *why = name + " " + kept.refused;
        return false;
    }
    return true;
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
    Removed_Before_Save.clear();
    PDF_Removed_Before_Save = false;
    Removed_Before_Input_Replaced = false;
    Pending_Copies.clear();
    Make_Component_File_Name(name, TypV_IM_Start.list_suffix, sizeof name);
    List_Name = name;
    Output_Names[KEPT_LIST] = List_Name;
    Output_Names[KEPT_PLOT] = TypV_IM_Start.plot_file_name;
    Output_Names[KEPT_PDF] = Replace_File_Extension(List_Name, ".pdf");
    Lock_Name = Get_Position_Lock_Name(Input_Name);
    Position_Lock_Record found;
    const Position_Lock_State lock =
        Take_Position_Lock(Lock_Name, Position_Lock_Request{false, false, true}, &found, &Lock_Refusal);
    Holds_Position = lock == POSITION_LOCK_TAKEN;
    opening.held = lock == POSITION_LOCK_HELD;
    if (opening.held) opening.held_by = found;
    opening.refused = Lock_Refusal;
    Note_Input_Read();
    Input_Of_Kept = Input_Read;
    if (lock == POSITION_LOCK_TAKEN) {
        Remove_Left_By_Gone_Sheet(found, &opening);
        // What a save or a preview that was killed left of its copies beside the files goes: only
        // names with the program's own marker (an editor's "TV01_01.INP~" stays).
        Remove_Leftovers_Beside(Find_Session_Input_Target().name);
        for (const std::string &output : Output_Names)
            if (!output.empty()) Remove_Leftovers_Beside(output);
    }
    for (int i = 0; i < KEPT_FILES; ++i) Kept[i] = Kept_File{};
    if (lock == POSITION_LOCK_TAKEN && Names_Files(found)) Forget_Files_Left(found);
    opening.not_kept = Find_Outputs_Not_Kept();
    TypV_IM_Output_Before_Rename = Keep_Output_Before_Rename;
    return opening;
}

// The session's end: the lock goes, and with it what was said of the lock and the folders the
// input was read from, so that no later step of this process takes the ended session's refusal or
// folders for its own.
void Release_Session_Lock()
{
    Free_Position_Lock();
    Holds_Position = true;
    Lock_Refusal.clear();
    Input_Folder_Read = Name_Folder_Read = Folder_Seen{};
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
    Note_Input_Read();
    Input_Unread = false;
    // What stood beside the input as it was went before it was replaced: none stands beside the
    // input as saved, and an end without saving leaves it so.
    Input_Of_Kept = Input_Read;
    Removed_Before_Input_Replaced = false;
    for (Kept_File &kept : Kept) {
        kept.existed = false;
        kept.bytes.clear();
        kept.of_input_gone = false;
    }
}

bool Keep_Outputs_Before_Session_Writes(Session_Write_Refusal *refusal)
{
    Session_Write_Refusal told;
    // Names that lead into another folder now lead to another position's files: nothing there is
    // looked at, taken or written.
    if (!Find_Moved(List_Name, Name_Folder_Read, &told.moved)) {
        if (!Holds_Position) Take_Over_Position();
        if (Holds_Position) Keep_Outputs_Of_Input_Now();
        told.lock = Lock_Refusal;
        if (told.lock.empty()) told.outputs = Find_Outputs_Not_Kept();
    }
    if (refusal) *refusal = told;
    return told.lock.empty() && told.outputs.empty() && told.moved.read_from.empty();
}

Session_Input_Target Find_Session_Input_Target()
{
    Session_Input_Target target;
    std::string to;
    target.name = Input_Name;
    if (!Find_Input_Link(&to)) {
        if (!Find_Moved(target.name, Input_Folder_Read, &target.moved)) Find_Moved(target.name, Name_Folder_Read, &target.moved);
        return target;
    }
    if (!to.empty() && to == Input_Link_Read) {
        target.name = to;
        // The link's text is the same; a folder on its way may lead elsewhere now.
        if (!Find_Moved(to, Input_Folder_Read, &target.moved)) Find_Moved(Input_Name, Name_Folder_Read, &target.moved);
        return target;
    }
    target.replaces_link = true;
    target.link_leads_to = to;
    Find_Moved(Input_Name, Name_Folder_Read, &target.moved);
    return target;
}

bool Remove_Outputs_Before_Input_Replaced(std::string *refusal)
{
    // Nothing goes before it is sure that everything can: a refusal leaves the input and its files
    // as they stand.
    for (const std::string &name : Output_Names) {
        struct stat status;
        const std::string refused = name.empty() ? "" : Find_Output_Not_Kept(name, &status);
        if (refused.empty()) continue;
        *refusal = name + " " + refused;
        return false;
    }
    // What a save that failed before it replaced the input removed stays named with what this one
    // removes (and a PDF among it is made anew once the input is saved).
    if (!Removed_Before_Input_Replaced) {
        Removed_Before_Save.clear();
        PDF_Removed_Before_Save = false;
    }
    // Named in the lock before any goes: a sheet killed from here on leaves the next opening the
    // reason why the list, plot file or PDF of the input as it was is gone.
    std::vector<std::string> going = Removed_Before_Save;
    for (int i = 0; i < KEPT_FILES; ++i) {
        const std::string &name = Output_Names[i];
        const File_Stamp now = name.empty() ? File_Stamp{} : Get_File_Stamp(name);
        if (now.exists && !Same_File_Stamp(now, Kept[i].written) && !Names(going, name)) going.push_back(name);
    }
    // A record that does not reach the disk would leave a save cut off by a power cut without its
    // reason: nothing goes then, and the save does not go on (the input stays as it was).
    if (const int error = Write_Position_Lock_Going(going, Get_File_Stamp(Find_Session_Input_Target().name));
        error != 0 && !going.empty()) {
        std::string names;
        for (const std::string &name : going) names += (names.empty() ? "" : ", ") + name;
        *refusal = names + ", da die Sperrdatei " + Lock_Name + " nicht geschrieben werden kann" + File_Error_Note(error);
        return false;
    }
    Removed_Before_Input_Replaced = true;
    bool removed = false;
    for (int i = 0; i < KEPT_FILES; ++i) {
        const std::string &name = Output_Names[i];
        const File_Stamp now = name.empty() ? File_Stamp{} : Get_File_Stamp(name);
        if (!now.exists) continue;
        if (!Remove_Beside(name)) {
            *refusal = name + " kann nicht entfernt werden" + File_Error_Note(errno);
            return false;
        }
        removed = true;
        // The session's own, of the edit now saved, goes unsaid; anything else stood beside the input
        // as it was.
        if ((!Same_File_Stamp(now, Kept[i].written) || Kept[i].of_input_gone) && !Names(Removed_Before_Save, name))
            Removed_Before_Save.push_back(name);
        if (i == KEPT_PDF) PDF_Removed_Before_Save = true;
    }
    // The removals on the disk before the input is renamed over: a power cut that keeps the rename
    // keeps them too, and no list stands beside an input it was not computed from. What the kept
    // files hold stays until the input is replaced (Note_Session_Input_Saved): a save that fails
    // after this leaves the input as it was, and an end without saving puts them back.
    if (const int error = removed ? Flush_Folder_Of(List_Name) : 0; error != 0) {
        errno = error;
        return false;
    }
    return true;
}

std::vector<std::string> Get_Outputs_Removed_Before_Failed_Save()
{
    return Removed_Before_Input_Replaced ? Removed_Before_Save : std::vector<std::string>{};
}

void Begin_Session_Output_Writes(bool unedited)
{
    Writes_Unedited = unedited;
    Pending_Copies.clear();
    File_Before_Rename = Name_Copy_Before_Rename;
}

void End_Session_Output_Writes()
{
    File_Before_Rename = nullptr;
    Pending_Copies.clear();
}

void Note_Session_List_Written(bool with_plot, bool unedited)
{
    Note_Written(Kept[KEPT_LIST], unedited);
    if (with_plot) Note_Written(Kept[KEPT_PLOT], unedited);
}

void Note_Session_PDF_Written(const char *pdf)
{
    // The PDF shows the list as it was written last.
    if (pdf && Kept[KEPT_PDF].name == pdf) Note_Written(Kept[KEPT_PDF], Kept[KEPT_LIST].written_unedited);
}

int Restore_Session_Outputs(std::vector<std::string> *changed)
{
    // Names that lead into another folder now would put the files back among another position's.
    Session_Folder_Moved moved;
    if (Find_Moved(List_Name, Name_Folder_Read, &moved)) {
        const int named = static_cast<int>(std::count_if(std::begin(Kept), std::end(Kept),
                                                         [](const Kept_File &kept) { return !kept.name.empty(); }));
        Print_Visible(stderr, "typverb_im: %s führt jetzt %s%s statt zu %s; die Ausgabedateien der Bearbeitung werden "
                             "dort weder wiederhergestellt noch entfernt\n", List_Name.c_str(),
                      moved.leads_to_now.empty() ? "in keinen Ordner" : "zu ", moved.leads_to_now.c_str(),
                      moved.read_from.c_str());
        return named;
    }
    const bool input_as_kept = Same_Input(Read_Input_Now(), Input_Of_Kept);
    int failed = 0;
    for (const Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        if (Holds_Position && (!input_as_kept || kept.of_input_gone)) {
            failed += Remove_If_Not_Of_Input(kept) ? 0 : 1;
            continue;
        }
        if (!Holds_Position || !kept.existed) {
            failed += Remove_If_Written(kept) ? 0 : 1;
            continue;
        }
        std::string told, owner_changed;
        const bool restored = Restore(kept, &told, &owner_changed);
        if (!owner_changed.empty()) {
            Print_Visible(stderr, "typverb_im: %s\n", owner_changed.c_str());
            if (changed) changed->push_back(owner_changed);
        }
        if (restored) continue;
        Print_Visible(stderr, "typverb_im: %s kann nicht wiederhergestellt werden%s\n", kept.name.c_str(), told.c_str());
        ++failed;
    }
    return failed;
}

int Finish_Session_List_PDF(std::string *reason)
{
    if (List_Name.empty() || !(PDF_Removed_Before_Save || Is_PDF_Beside(List_Name))) return 0;
    std::string why;
    if (Write_OLI_List_PDF(Get_Component_Prefix(), List_Name.c_str(), &why) == 0) return 0;
    if (reason) *reason = why;
    if (const int removed = Remove_List_PDF_Beside(List_Name, why, true, "gehört nicht zur gespeicherten Position"))
        return removed;
    // The PDF that stood went before the input was replaced, and none is made anew.
    Print_Visible(stderr, "typverb_im: %s wurde entfernt: %s\n", Output_Names[KEPT_PDF].c_str(), why.c_str());
    return 1;
}

std::vector<std::string> Drop_Outputs_Of_Saved_Position(const std::string &reason)
{
    for (const Kept_File &kept : Kept) {
        if (kept.name.empty()) continue;
        std::error_code error;
        // What the save itself wrote of the position as saved holds no result: it goes unsaid.
        if (std::filesystem::symlink_status(kept.name, error).type() == std::filesystem::file_type::regular &&
            !Remove_Beside(kept.name))
            Print_Visible(stderr, "typverb_im: %s gehört nicht zur gespeicherten Position und kann nicht entfernt "
                                 "werden%s: %s\n", kept.name.c_str(), File_Error_Note(errno).c_str(), reason.c_str());
    }
    for (const std::string &name : Removed_Before_Save)
        Print_Visible(stderr, "typverb_im: %s gehörte zur vorigen Fassung der Eingabedatei und wurde entfernt: %s\n",
                     name.c_str(), reason.c_str());
    return Removed_Before_Save;
}

std::string Find_Unreadable_File(const std::string &name)
{
    struct stat status;
    if (::lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
    return Say_Unreadable(name, status);
}

List_PDF_Removal Remove_List_PDF(const std::string &list_name)
{
    List_PDF_Removal removal;
    if (list_name.empty() || !Is_PDF_Beside(list_name)) return removal;
    removal.pdf = Replace_File_Extension(list_name, ".pdf");
    // A colleague's PDF this process cannot read goes like any other, but never unsaid.
    removal.unreadable = Find_Unreadable_File(removal.pdf);
    const bool removed = Remove_Beside(removal.pdf);
    removal.result = removed ? 1 : 2;
    if (!removed) removal.cause = File_Error_Note(errno);
    // On the disk before a list is renamed beside it: a failed flush is told by that rename's own.
    else Flush_Folder_Of(removal.pdf);
    return removal;
}

int Tell_List_PDF_Removal(const List_PDF_Removal &removal, const std::string &reason, bool say_removed,
                          const std::string &stays_as)
{
    const bool removed = removal.result == 1;
    if (removal.result == 0 || (removed && !say_removed && removal.unreadable.empty())) return removal.result;
    const std::string what = !removed ? stays_as + " und kann nicht entfernt werden" + removal.cause
                             : removal.unreadable.empty() ? "wurde entfernt"
                                                          : removal.unreadable + "; es wurde entfernt";
    Print_Visible(stderr, "typverb_im: %s %s: %s\n", removal.pdf.c_str(), what.c_str(), reason.c_str());
    return removal.result;
}

int Remove_List_PDF_Beside(const std::string &list_name, const std::string &reason, bool say_removed,
                           const std::string &stays_as)
{
    return Tell_List_PDF_Removal(Remove_List_PDF(list_name), reason, say_removed, stays_as);
}
