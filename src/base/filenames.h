// File names of the position: the component prefix, names built from it, temporary files.
// Every path of the program is built with Join_Path, which joins with '/'.
#pragma once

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

// Data files are written to a copy beside the target and renamed over it, so that a failed write
// keeps the last good file. Closes copy; renames copy_path over path when the writer reports the
// copy written and the close succeeds, removes copy_path otherwise. 1 when path was replaced.
int Replace_File_By_Copy(FILE* copy, const std::string& copy_path, const std::string& path, bool written);

// Temporary files: buffer needs room for Component_Name_Limit characters.
char* Make_Temp_File_Name(char* buffer);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* file);
