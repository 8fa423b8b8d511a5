// File finds over opendir and fnmatch, the clipboard and user strings.
#include "gui/desktop_files.h"

#include "gui/event_source.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <vector>

namespace {
// Lists files by pattern, and keeps the process's clipboard and reads user strings.
// DOSFindFirstFile reads the whole folder into a Find_State, and Step hands out one name per call.
// The record's name points into that state, so it holds only until DOSFindClose, which must also
// follow a search without a match, as the state exists by then.
struct Find_State {
    std::vector<std::string> names;
    std::size_t next = 0;
};
std::string Clipboard;

int Step(DOS_Find_Record* record)
{
    Find_State* state = static_cast<Find_State*>(record->state);
    // A null state comes from a find that failed early or was closed; it ends the search like a
    // used-up list.
    if (state == nullptr || state->next >= state->names.size()) return -1;
    record->name = state->names[state->next++].c_str();
    return 0;
}
} // namespace

int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record)
{
    if (record == nullptr) return -1;
    // Cleared before the first early return, so that a next or close after a failed find meets
    // null and no stray pointer.
    record->name = nullptr;
    record->state = nullptr;
    if (pattern == nullptr) return -1;
    std::string p = pattern;
    std::replace(p.begin(), p.end(), '\\', '/');
    const std::size_t slash = p.rfind('/');
    // "data\\*.txt" splits into folder "data" and mask "*.txt"; without a slash the current folder
    // is searched.
    const std::string dir = slash == std::string::npos ? "." : p.substr(0, slash);
    const std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return -1;
    auto* state = new Find_State;
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.' && fnmatch(mask.c_str(), e->d_name, FNM_CASEFOLD) == 0) state->names.emplace_back(e->d_name);
    closedir(d);
    // readdir promises no order; sorting makes the sequence repeatable.
    std::sort(state->names.begin(), state->names.end());
    record->state = state;
    return Step(record);
}

int DOSFindNext(DOS_Find_Record* record) { return record ? Step(record) : -1; }

void DOSFindClose(DOS_Find_Record* record)
{
    if (record == nullptr) return;
    delete static_cast<Find_State*>(record->state);
    record->state = nullptr;
    record->name = nullptr;
}

int ZEBGetClipboardText(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) return 0;
    std::string desktop;
    const bool shared = Current_Event_Source().clipboard(&desktop);
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", shared ? desktop.c_str() : Clipboard.c_str());
    // The length of what fitted into the buffer, not of the whole clipboard.
    return static_cast<int>(std::strlen(buffer));
}

int ZEBSetClipboardText(const char* text)
{
    Clipboard = text ? text : "";
    Current_Event_Source().set_clipboard(Clipboard);
    return 1;
}

int ZEBGetUserString(const char* key, char* buffer)
{
    if (buffer == nullptr) return -1;
    buffer[0] = '\0';
    if (key == nullptr) return -1;
    const char* v = ZEBGetEnv((std::string(ZEB_ENV_USER_SETTING) + key).c_str());
    if (v == nullptr) return -1;
    // 20 bytes and the terminating zero; longer settings are cut.
    std::snprintf(buffer, 21, "%s", v);
    return 0;
}
