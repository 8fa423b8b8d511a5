// The lock of a position that a sheet holds: a file beside the input ("TV01_01.LCK") that the sheet
// keeps locked while it runs, naming its process, when it opened the position, and the list, plot
// file and PDF of edits not saved that it wrote beside the input. The system frees the lock of a
// process that is gone (killed, crashed); the next sheet takes it over with what it names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/filenames.h"

// What a lock file names: the process, the time it opened the position (seconds since 1970) and
// the files of edits not saved, each as it was written.
struct Position_Lock_Record {
    long long process = 0;
    long long opened = 0;
    std::vector<std::pair<std::string, File_Stamp>> written;
};

enum Position_Lock_State {
    POSITION_LOCK_TAKEN,  // this process holds it
    POSITION_LOCK_HELD,   // another process that is running holds it
    POSITION_LOCK_NONE    // no lock file can be had (a folder that takes no file): nothing to hold
};

// Takes the lock of lock_name. TAKEN: *found gets what the file named when this process took it
// over (a record left by a process that is gone; none: process 0), and the file names this process
// from now on. HELD: *found gets the record of the process that holds it.
Position_Lock_State Take_Position_Lock(const std::string& lock_name, Position_Lock_Record* found);
// The files this process wrote of edits not saved, into the lock it holds (nothing otherwise).
void Write_Position_Lock(const std::vector<std::pair<std::string, File_Stamp>>& written);
// Frees the lock this process holds and removes its file.
void Free_Position_Lock();
// The record as the lock file holds it, and back (false for text that is no record).
std::string Format_Position_Lock(const Position_Lock_Record& record);
bool Parse_Position_Lock(const std::string& text, Position_Lock_Record* record);
