// File names of the position: the component prefix, names built from it, temporary files.
// Every path of the program is built with Join_Path, which joins with '/'.
#pragma once

#include "files/file_beside.h"
#include "files/regular_file.h"

#include <cstdio>
#include <string>
#include <string_view>

// Joins directory and name with '/'; every '\\' in either becomes '/'.
// An empty directory gives the name alone; no separator is doubled.
std::string Join_Path(std::string_view dir, std::string_view name);

// Longest prefix and directory (characters, without the terminator).
constexpr int Component_Name_Limit = 260;
// Longest suffix of a built name ("_01.OLI", "0001.SPF" ...): a prefix of the full length
// still names its files.
constexpr int Component_Suffix_Limit = 32;

const char* Set_Component_Prefix(const char* text);
const char* Get_Component_Prefix();
const char* Get_Component_Dir();

char* Make_Component_File_Name(char* buffer, const char* suffix, int size);
const char* Get_Component_File_Name(const char* suffix);
FILE* Open_Component_File(const char* suffix, const char* mode);
int Check_Component_File_Exists(const char* suffix);
int Remove_Component_File(const char* suffix);
int Copy_Component_File(const char* first_suffix, const char* second_suffix, int flag);
int Remove_Component_Files(const char* pattern_suffix);
int Rename_Component_File(const char* old_suffix, const char* new_suffix);

// Data files are written beside and renamed over (files/file_beside.h).
// Removes the temporaries beside path that no live writer holds locked: what killed runs left.
// The count removed.
int Remove_Leftovers_Beside(const std::string& path);
// The identity of what stands under a name (device and inode); exists false when nothing does.
struct File_Stamp {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
};
File_Stamp Get_File_Stamp(const std::string& path);
bool Same_File_Stamp(const File_Stamp& a, const File_Stamp& b);

// fopen for a final name: a writing mode never follows a symlink there (the open fails instead); a
// reading mode takes only a regular file within the size limit (Open_Regular_File).
FILE* Open_File_No_Follow(const char* name, const char* mode);

// Temporary files: buffer needs room for Component_Name_Limit characters. Make_Temp_File_Name
// leaves an empty file of the name (made exclusively, mode 0600) that the caller removes; it keeps
// the name from being taken or linked elsewhere before the caller uses it.
char* Make_Temp_File_Name(char* buffer);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* file);
