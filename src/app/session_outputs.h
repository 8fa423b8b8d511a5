// The position's list, its plot file and the list's PDF as a sheet session found them, and its input
// file as the session read it. Previews, prints and the plan editor write the list and plot file of
// the position as it is edited, and the list viewer and printer the PDF beside the list; a session
// that ends without saving puts back what it found, and one that saves makes the PDF anew from the
// list as saved, so that the list, PDF, plot file and input file left behind belong together.
// Another program may save the position while the session has it open (the desktop writes a changed
// input beside and renames it over the old one, then computes its list): what the session found then
// belongs to an input that is gone and is never put back beside the new one, and a save over it asks.
// Two sheets may open one position: the first holds it (its lock beside the input, session_lock.h)
// and puts back what it found; a sheet that opens a position another sheet holds is told so, and
// at its end without saving it removes only what it wrote itself where that still stands as
// written. Where no lock can be had (a link or a folder under the lock's name), the sheet is told
// so and writes nothing beside the input; so it does where under the name of the list, the plot file
// or the PDF stands what it could not put back (a link, a pipe, a file it cannot read). No
// sheet removes a file that another program wrote under a name that had none at the start. A sheet
// that takes the lock over from one that is gone (killed) first removes the files of edits not saved
// that the other left beside the input. A save removes what stands beside the input before it
// replaces the input, so that no ending leaves a list beside an input it was not computed from.
// Every file the session writes beside the input is named in the lock, on the disk, before it
// stands under its name, and every removal a later rename or the lock's end relies on is on the
// disk before that: a cut at any moment, a power cut among them, leaves the next opening each file
// of edits not saved named.
#pragma once

#include <string>
#include <vector>

#include "app/session_lock.h"

// What the opening of a position found: held when another sheet holds the position (held_by names
// it, process 0 where its record cannot be read); removed names the files of edits not saved that a sheet which is
// gone left beside the input, and that the opening removed (gone_process: that sheet's process);
// removed_unedited those of them that it computed with nothing edited; kept_back those it could not
// remove, each with its cause.
struct Session_Opening {
    bool held = false;
    // Why no lock can be had (empty where it was taken or is held): the session writes and removes
    // nothing beside the input (Keep_Outputs_Before_Session_Writes).
    std::string refused;
    Position_Lock_Record held_by;
    long long gone_process = 0;
    std::vector<std::string> removed, removed_unedited, kept_back;
    // What a save of that sheet removed of the input as it was before it replaced the input, and
    // that no list written since stands in place of: the sheet was killed in its save;
    // input_not_replaced where it was killed before it replaced the input, which stands as it was.
    std::vector<std::string> removed_by_save;
    bool input_not_replaced = false;
    // What stands under the name of the list, the plot file or the PDF that the session could not
    // put back as it was, each the name and why ("TV01_01.OLI ist ein symbolischer Link"): while it
    // stands, the session writes nothing beside the input (Keep_Outputs_Before_Session_Writes).
    std::vector<std::string> not_kept;
};

// Takes the position's lock, reads the position's input file as the sheet is about to read it, and
// its list, plot file and PDF (or notes that there is none).
Session_Opening Keep_Session_Outputs();
// Frees the position's lock: at every end of the sheet, once its files are as they stay.
void Release_Session_Lock();
// The sheet could not read the input file at its start (a read or input error, a newer version):
// noted with the reader's reason, so that a save asks before it replaces the file, and with the
// words a refresh run gives for it (words), so that the example the sheet goes on with is not
// exported in the position's place.
void Note_Session_Input_Unread(const std::string &reason, const std::string &words);
// The input file as it stands is the one the sheet could not read; *reason gets why.
bool Is_Session_Input_Unread(std::string *reason);
// The sheet's values are not the input file's: it could not read the file at its start (it began
// with the example's values) and has not saved since, whatever the file holds now.
bool Is_Session_Begun_Unread();
// The refresh run's words for the input file the sheet could not read at its start, while it has
// not saved since (Is_Session_Begun_Unread); "" otherwise.
std::string Get_Session_Unread_Words();
// Whether the input file now holds other bytes than those the sheet read last (at its start, or
// after its own save): another program saved the position meanwhile. The bytes decide, not the
// file's identity or time: a desktop that writes the same input anew changes nothing. A file that
// has gone since leaves nothing to overwrite: false.
bool Is_Session_Input_Changed_Elsewhere();
// After the sheet saved the input file: the input as it stands now is the one the sheet read, and
// nothing stands beside it that an end without saving would put back.
void Note_Session_Input_Saved();
// Before the session writes the list, plot file or PDF (a preview, a print, the plot command) or
// saves: where another program saved the input since the outputs were kept, what that program left
// beside it is kept in their place, and what belonged to the input as it was is no longer put
// back. A session that does not hold the position takes the lock where it can now, waiting for a
// refresh run that holds it to end. false where no lock can be had, or where under an output name
// stands what the session could not put back (*refusal says which): the session writes nothing
// beside the input then. A name refused before is looked at anew each time.
// Where a name of the position leads into another folder than when the sheet read the input (a
// co-user moved a folder on the way and put a link or another folder in its place): the path the
// file had then and the one it has now ("" where the name leads into no folder). Empty read_from:
// it leads where it led.
struct Session_Folder_Moved {
    std::string read_from;
    std::string leads_to_now;
};
struct Session_Write_Refusal {
    std::string lock;                  // why no lock can be had
    std::vector<std::string> outputs;  // as Session_Opening::not_kept
    Session_Folder_Moved moved;        // the list's name leads into another folder now
};
bool Keep_Outputs_Before_Session_Writes(Session_Write_Refusal *refusal = nullptr);
// The file a save replaces. Where the input's name is still the symbolic link it was when the sheet
// read the input (a position kept in another folder), the file the link leads to; otherwise the
// name itself, a link put under it since among them: the save replaces that link and never writes
// through it into a file the sheet did not read (replaces_link; link_leads_to names that file, ""
// where the link cannot be followed).
// moved: the file the name leads to lies in another folder than the one the sheet read it in, or the
// name's own folder is another: the save writes nothing then.
struct Session_Input_Target {
    std::string name;
    bool replaces_link = false;
    std::string link_leads_to;
    Session_Folder_Moved moved;
};
Session_Input_Target Find_Session_Input_Target();
// The save has its input written beside and is about to rename it over the old one: the list, plot
// file and PDF that stand beside the input go first (of the input as it was, or of the session's
// edits), so that no ending, however abrupt, leaves them beside the new input; their folder is
// flushed after, so that no power cut keeps the new input's name and one of them. false where one
// of them is no file the session may remove (a link, a file it cannot read: then none goes) or
// cannot be removed, or where the lock that names them before they go cannot be written to the
// disk: *refusal names them with why; or where the folder cannot be flushed: *refusal stays empty
// and errno says why. What went before a refusal is named by Get_Outputs_Removed_Before_Failed_Save.
bool Remove_Outputs_Before_Input_Replaced(std::string *refusal);
// The files of the input as it stands that a save removed (Remove_Outputs_Before_Input_Replaced)
// and that did not replace the input since: the save failed after they went. The input stays as it
// was without them until the session ends without saving, which puts them back, or saves. Empty
// where none went, and once a save replaced the input.
std::vector<std::string> Get_Outputs_Removed_Before_Failed_Save();
// A preview, a print or the plot command writes the list and plot file of the session's edits
// (unedited: computed from the input as read, with no edit), and the viewer or the printer their
// PDF (of the list last written): from Begin to End, each copy about to be renamed over the list,
// the plot file or the PDF is named in the lock (flushed) before it stands there, so that a sheet cut
// off at any step leaves it named to the next opening. A copy the lock cannot name is not renamed:
// that write fails with the cause. Other files the session writes (the save's, what it puts back)
// are not its edits and are named so by nobody.
void Begin_Session_Output_Writes(bool unedited = false);
void End_Session_Output_Writes();
// After the session wrote the list (with the plot file where the list's print control draws it), or
// a PDF (pdf: its path; one that is not the PDF beside the list is no file of the position's): what
// stands under their names is the session's, of edits not saved. Noted the moment it is written,
// before the viewer or the print command runs: a PDF another program writes meanwhile is not the
// session's. unedited: the list was computed from the input as read, with nothing edited (a PDF
// is of the list last written).
void Note_Session_List_Written(bool with_plot, bool unedited = false);
void Note_Session_PDF_Written(const char *pdf);
// Ending without saving. A sheet that does not hold the position removes what it wrote where that
// still stands as written, and nothing else. Where the input file is still the one the kept files
// belong to, puts them back byte for byte where the session changed them (each written beside and
// renamed over) and removes those it made where they still stand as it wrote them (a file another
// program wrote under a name that had none at the start stays); a file that cannot be put back (a
// full disk) is removed rather than left as the session's. Where another program saved the input meanwhile, the session's files and those it
// found beside the input as it was are removed (standard error names each, also where a write or a
// save of the session saw the other program's save first), and what the other program wrote stays.
// Where the list's name leads into another folder than when the input was read,
// nothing is put back or removed there (said on standard error). 0 done, else the count that could
// not be restored or removed (said on standard error with the cause). A file is put back by its
// bytes and permissions, a colleague's list of a shared folder too; its owner and group come back
// where the system lets the session give them, and where not, *changed (and standard error) names
// the file with what it has in their place: the file is never lost for them.
int Restore_Session_Outputs(std::vector<std::string> *changed = nullptr);
// After the position and its list were saved: a PDF that stood beside the list when the save began
// (a preview's, a print's or one found at the start) is made anew from the list written from the
// position as saved; where the list cannot be rendered none stays, and standard error says why
// (*reason gets why it was not made, the renderer's message with its cause). No PDF stays none.
// 0 made anew or none there; 1 removed; 2 there and cannot be removed.
int Finish_Session_List_PDF(std::string *reason = nullptr);
// The position was saved and its list could not be written, or holds no result: what the save wrote
// of it goes, and standard error names, with the reason, each file of the input as it was that went
// before the input was replaced (the names are returned): the saved position has no list, plot file
// or PDF, and an end without saving leaves it so.
std::vector<std::string> Drop_Outputs_Of_Saved_Position(const std::string &reason);
// Where the regular file under name is one this process cannot read (a colleague's of mode 600 in a
// shared folder), the words that say so after its name ("gehört einem anderen Benutzer (uid 0) und
// kann nicht gelesen werden (Permission denied)"); empty otherwise. What the program removes or
// replaces of such a file it says.
std::string Find_Unreadable_File(const std::string &name);
// A PDF beside list_name is removed, so that a run that writes the list anew without rendering it
// leaves no PDF of an older list; standard error names it with the reason where it cannot be
// removed, and where it was removed when say_removed or where it could not be read (another user's).
// stays_as: what it is where it cannot be removed ("ist nicht aktuell"). 0 none there; 1 removed;
// 2 named.
int Remove_List_PDF_Beside(const std::string &list_name, const std::string &reason, bool say_removed,
                           const std::string &stays_as);
// The same in two steps, for a run that removes the PDF before it renames a list beside it and says
// what became of it once it knows the list's outcome: the removal (its folder flushed after), and
// its words. result: 0 none there; 1 removed; 2 there and not removable (cause: why).
struct List_PDF_Removal {
    int result = 0;
    std::string pdf, unreadable, cause;
};
List_PDF_Removal Remove_List_PDF(const std::string &list_name);
int Tell_List_PDF_Removal(const List_PDF_Removal &removal, const std::string &reason, bool say_removed,
                          const std::string &stays_as);
