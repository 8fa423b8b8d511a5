// File finds, clipboard and user strings of the desktop.
#pragma once

// A file find: the record's first field points to the name found (in its folder).
struct DOS_Find_Record {
    const char* name;
    void* state;
};
// 0 = a match; the pattern's last component may hold * and ?, matched case-insensitively.
int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);
int DOSFindNext(DOS_Find_Record* record);
void DOSFindClose(DOS_Find_Record* record);

// The clipboard (in the process): copies at most size - 1 bytes and a terminating zero.
int ZEBGetClipboardText(char* buffer, int size);
int ZEBSetClipboardText(const char* text);
// A user string of the desktop (ZEB_SETTING_<key>, as ZEBGetUserSetting reads it) into
// buffer[21]; 0 when set, -1 when not (buffer then empty).
int ZEBGetUserString(const char* key, char* buffer);
