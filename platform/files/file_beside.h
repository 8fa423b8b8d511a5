// Writing a file safely: a temporary beside the target, made exclusively and locked, renamed over
// the target when every byte reached it. The lowest layer: the platform and the program both write so.
#pragma once

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Data files are written to a temporary beside the target and renamed over it, so that a failed or
// killed write keeps the last good file. Create_File_Beside makes "<name>~typverb-temp~" and six
// random characters in the target's folder (of a name too long for that, its first 235 bytes), exclusively
// (never through a symlink, never over another run's file), and holds it locked while it is open;
// *temp_path gets its name. none when it cannot be created (errno says why). A process that exits
// while a copy is open (the memory-shortage exit among them) removes the copy's file at its exit.
FILE* Create_File_Beside(const std::string& path, std::string* temp_path);
// Renames copy_path over path when the writer reports the copy written and every byte reached it,
// removes copy_path otherwise; closes copy either way (a null copy only removes copy_path). The
// copy is flushed to the disk before the rename and the folder after it (files/file_flush.h), so
// that a power cut leaves the old file or the new one. The copy keeps the permissions of the file
// it replaces. 1 when path was replaced and is on the disk; 0 with errno set to the cause: that of
// the first write of the copy that failed (a full disk: ENOSPC), else of its flush to the disk,
// of File_Before_Rename, of the rename, close or the flush of its folder; 0 when the writer called
// the copy not written and the copy met no error (the writer knows its own reason). *renamed (where
// asked) says whether path stands for the copy now: so it does after a failed close or folder
// flush, though a power cut may bring the old file back.
int Replace_File_By_Copy(FILE* copy, const std::string& copy_path, const std::string& path, bool written,
                         bool* renamed = nullptr);
// Where set, called once a copy is whole on the disk, right before Replace_File_By_Copy renames it
// over path: a writer that must name a file in a record of its own before the file stands under
// its name (a position's lock names the files of a sheet's edits not saved) does so there, the
// copy's identity being that of the file to come. 0 lets the rename go on; an errno cause gives it
// up (the copy goes, and Replace_File_By_Copy fails with that cause). None by default.
using File_Before_Rename_Fct = int (*)(const std::string& copy_path, const std::string& path);
extern File_Before_Rename_Fct File_Before_Rename;
// The copy whole on the disk now, with the permissions of path, the file it is to replace, for a
// writer that does something only once the copy is whole there (the save removes the list of the
// input as it was): 0, else errno's cause, which Replace_File_By_Copy then gives too. Nothing of
// the copy is left to reach the disk afterwards: Replace_File_By_Copy flushes it again only where
// something was written to it since.
int Flush_File_Beside(FILE* copy, const std::string& path);
// The copy takes the given permissions now and keeps them when it replaces its target, in place of
// the target's own: a file put back as it was found. It takes the owner and group where the system
// lets it (a user gives a file only a group the user belongs to, and only root another owner);
// where not, it keeps those it was made with: *given says what the copy has. 0 done, else errno's
// cause (the permissions could not be given).
int Give_File_Beside_Mode(FILE* copy, mode_t mode, uid_t owner, gid_t group, struct stat* given);
// The whole file path made of bytes, as the program's tools write their data files: beside it and
// renamed over it (Replace_File_By_Copy). mode 0 keeps the permissions of the file replaced (a new
// one gets those of the user's mask); another gives the file those. 1 written; 0 with errno set to
// the cause, and the old file stays.
int Write_File_Beside(const std::string& path, const std::string& bytes, mode_t mode = 0);
// The file that a name stands for where it is a symbolic link (a position kept in another folder):
// the links at the name followed to the first name that is none (a relative link read from its
// own folder); the name itself where it is no link. Only the last part of the name is followed:
// a folder on the way is taken as the system takes it. Writing to the result (Create_File_Beside,
// Replace_File_By_Copy) replaces the file the link names, and the link stays a link. Empty with
// errno set when a link cannot be read or more than 40 links follow one another (ELOOP).
std::string Link_Target_Of(const std::string& path);
// The descriptor of an open copy (for a child process that writes into it), -1 for another stream.
int File_Beside_Descriptor(FILE* copy);
// errno's text as the program's file messages add it to their sentence: " (No space left on
// device)"; empty for 0.
std::string File_Error_Note(int error);
// Whether found (a file name without folder) is a temporary that Create_File_Beside makes for the
// target name ("<name>", of a long name its first bytes, the program's marker "~typverb-temp~" and
// six characters of its alphabet). No name without the marker is one: "<name>~", "<name>.new" or
// "<name>~backup" are names a person or an editor gives.
bool Is_File_Beside_Name(const std::string& found, const std::string& name);
