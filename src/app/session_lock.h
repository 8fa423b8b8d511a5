// The lock of a position that a sheet or a refresh run holds: a file beside the input
// ("TV01_01.LCK") that the holder keeps locked while it runs, naming its process, when it opened
// the position, whether it is a refresh run, and the list, plot file and PDF of edits not saved
// that a sheet wrote beside the input. The system frees the lock of a process that is gone
// (killed, crashed, ended by a shortage of memory); the next holder takes it over with what it names.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/filenames.h"

// What a lock file names: the process, the time it opened the position (seconds since 1970), the
// files of edits not saved, each as it was written, and whether it is a refresh run.
struct Position_Lock_Record {
    long long process = 0;
    long long opened = 0;
    std::vector<std::pair<std::string, File_Stamp>> written;
    bool refresh = false;
    // Of the files written, those computed from the input as the sheet read it, with no edit: a
    // sheet killed after nothing was typed left no edits beside the input, which the next opening says.
    std::vector<std::string> unedited{};
    // The list, plot file and PDF of the input as it was that a save removes before it replaces the
    // input: a sheet killed in its save leaves them named, and the next opening says why they are gone.
    std::vector<std::string> going{};
    // The file the save replaces, as it stood when the save named what goes: where it still stands so
    // at the next opening, the save was killed before it replaced the input.
    File_Stamp input_before_save{};
    // The lock file the record was read from, where it was (0 and 0: not known): a process of this
    // program that the record names holds that file open while it runs.
    unsigned long long lock_device = 0, lock_inode = 0;
};

enum Position_Lock_State {
    POSITION_LOCK_TAKEN,      // this process holds it
    POSITION_LOCK_HELD,       // another process that is running holds it
    POSITION_LOCK_REFUSED,    // no lock can be had here: the refusal says why
    POSITION_LOCK_WAIT_ENDED  // a refresh run held it to the end of the wait for it: the refusal says so
};

// Who asks for the lock: a refresh run names itself so in the lock; wait_for_refresh waits for a
// refresh run that holds the lock to end (it is short) instead of finding the lock held, where this
// process has a waiter (Set_Position_Lock_Waiter). keep_left: a lock taken over from a process that
// is gone names, in this process's record too, the files that one's record names (written,
// unedited, going and the input before its save), until this process has seen to them and writes
// its own (Write_Position_Lock, Write_Position_Lock_Going): cut off meanwhile, it leaves them named
// to the next holder.
struct Position_Lock_Request {
    bool refresh = false;
    bool wait_for_refresh = false;
    bool keep_left = false;
};

// How long a wait for a refresh run lasts at most and the longest time between two notes of it,
// in milliseconds: TYPV_LOCK_WAIT_SECONDS (600) and TYPV_LOCK_NOTE_SECONDS (60, at most 60), in
// seconds with a decimal point. A value that is no such number is said on standard error, and the
// default holds.
struct Position_Lock_Wait_Settings {
    long long limit_ms = 600000;
    long long note_ms = 60000;
};
Position_Lock_Wait_Settings Get_Position_Lock_Wait_Settings();

// What a wait for a refresh run tells its waiter: at once and whenever another run is waited for
// (LOCK_WAIT_BEGUN), then once a note's period has passed (LOCK_WAIT_GOES_ON), and at each step
// between (LOCK_WAIT_STEP, ten a second), with the run's record and the time waited so far.
enum Position_Lock_Wait_Moment { LOCK_WAIT_BEGUN, LOCK_WAIT_GOES_ON, LOCK_WAIT_STEP };
struct Position_Lock_Wait {
    Position_Lock_Wait_Moment moment = LOCK_WAIT_BEGUN;
    Position_Lock_Record holder;
    long long waited_ms = 0;
    long long limit_ms = 0;
};
// Says that this process waits and for whom; false gives the wait up.
using Position_Lock_Waiter = std::function<bool(const Position_Lock_Wait &)>;
// The waiter of this process's waits from now on (none: a refresh run that holds the lock is found
// held, as any other holder).
void Set_Position_Lock_Waiter(Position_Lock_Waiter waiter);

// Takes the lock of lock_name. TAKEN: *found gets what the file named when this process took it
// over (a record left by a process that is gone; none: process 0), and the lock file is from now on
// a file of this process's own that names it. HELD: *found gets the record of the process that holds
// it. REFUSED: what stands under the name is no lock of this program (a symbolic link, a folder, a
// file of other text) or no lock file can be made there; *refusal says so, naming the lock file.
// WAIT_ENDED: the refresh run waited for still held it when its waiter gave up or the limit was
// reached; *found gets its record, *refusal says how long it was waited for.
// A lock left by a process that is gone is never written into: it may be another user's file or
// a link of another file. It is replaced by this process's own. Once taken, the temporaries of lock
// files that a power cut left beside it (the program's marker after "LCK") go.
Position_Lock_State Take_Position_Lock(const std::string& lock_name, const Position_Lock_Request& request,
                                       Position_Lock_Record* found, std::string* refusal);
// The files this process wrote of edits not saved, into the lock it holds (nothing otherwise, nor
// where its lock file is no longer a file of one link under its name), flushed to the disk with
// the lock's folder; unedited names those of them that were computed with no edit. A record that
// cannot be written leaves the lock held all the same. 0 written (or no lock of this process's to
// write), else errno's cause.
int Write_Position_Lock(const std::vector<std::pair<std::string, File_Stamp>>& written,
                        const std::vector<std::string>& unedited);
// The files of the input as it was that this process's save is about to remove, and the input file
// it is about to replace as it stands, into the lock it holds (as Write_Position_Lock): on the disk
// before any of them goes, so that a save cut off by a power cut leaves the next opening the
// reason. 0 written, else errno's cause: the save does not go on.
int Write_Position_Lock_Going(const std::vector<std::string>& going, const File_Stamp& input);
// Frees the lock this process holds and removes its file. Its folder is flushed first: whatever the
// holder removed beside the input reaches the disk before the record that names it goes.
void Free_Position_Lock();
// The record as the lock file holds it, and back (false for text that is no record).
std::string Format_Position_Lock(const Position_Lock_Record& record);
bool Parse_Position_Lock(const std::string& text, Position_Lock_Record* record);
// The lock file of the position whose input file is input_name: "TV01_01.LCK" beside "TV01_01.INP".
std::string Get_Position_Lock_Name(const std::string& input_name);
// Whether the record of a lock that is held names a process that no longer runs on this computer,
// one that started after the record was written (its number was given again to another process),
// or one that runs but does not hold the lock file open (where the record knows the file and the
// system shows the process's open files): the lock is then held by another program, as a holder of
// this program always names itself.
bool Is_Position_Lock_Holder_Gone(const Position_Lock_Record& record);
// What holds a lock, as its record tells: a sheet or a refresh run of this program that runs; another
// program, under the record of a process that is gone; or a holder the file names not at all (a lock
// another program made and holds, "flock -x TV01_01.LCK" where none stood; a sheet whose full disk
// took no record).
enum Position_Lock_Holder { LOCK_HOLDER_SHEET, LOCK_HOLDER_REFRESH, LOCK_HOLDER_OTHER_PROGRAM, LOCK_HOLDER_UNNAMED };
Position_Lock_Holder Find_Position_Lock_Holder(const Position_Lock_Record& record);
// Who holds a lock, as the messages name it: " (Prozess 4242 seit 17.12.2026 10:40)"; for a process
// that is gone " (die Sperrdatei nennt Prozess 4242 seit 17.12.2026 10:40, der auf diesem Rechner
// nicht läuft)", for a number given again " (die Sperrdatei nennt Prozess 4242 seit 17.12.2026
// 10:40; ein Prozess dieser Nummer läuft erst seit 17.12.2026 11:02 und hat sie nicht geschrieben)",
// for a process that runs without holding it " (die Sperrdatei nennt Prozess 4242 seit 17.12.2026
// 10:40, der sie nicht offen hält)";
// where the record names no process " (die Sperrdatei nennt keinen Prozess)".
std::string Describe_Position_Lock_Holder(const Position_Lock_Record& record);
// A time waited as the messages say it: "1:05 min"; a moment (seconds since 1970) as they say
// it, in local time: "17.12.2026 10:40".
std::string Format_Lock_Wait_Time(long long ms);
std::string Format_Lock_Moment(long long seconds);
