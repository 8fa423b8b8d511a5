// The position's list and plot file as the sheet session found them, and putting them back.
#include "app/session_outputs.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"

namespace {

struct Kept_File {
    std::string name;
    bool existed = false;
    std::string bytes;
};
Kept_File Kept[2];

enum class Found { Bytes, Nothing, Unreadable };

// The largest list or plot file the viewers read.
constexpr long long Kept_File_Limit = std::max(OLI_READ_FILE_MAX, PLOT_READ_FILE_MAX);

// The whole file; a file that is there but cannot be read is left as it is, and so is anything
// under the name that is no regular file (a pipe would wait for a writer).
Found Read_Whole_File(const std::string &name, std::string *bytes)
{
    Regular_File_Refusal refusal;
    if (Read_Regular_File(name.c_str(), Kept_File_Limit, bytes, &refusal) == 0) return Found::Bytes;
    return refusal.state == REGULAR_FILE_MISSING ? Found::Nothing : Found::Unreadable;
}

bool Restore(const Kept_File &kept)
{
    std::string now;
    const Found found = Read_Whole_File(kept.name, &now);
    if (!kept.existed) return found == Found::Nothing || std::remove(kept.name.c_str()) == 0;
    if (found == Found::Bytes && now == kept.bytes) return true;
    std::string beside;
    FILE *file = Create_File_Beside(kept.name, &beside);
    if (!file) return false;
    const bool written = std::fwrite(kept.bytes.data(), 1, kept.bytes.size(), file) == kept.bytes.size();
    return Replace_File_By_Copy(file, beside, kept.name, written) == 1;
}

}  // namespace

void Keep_Session_Outputs()
{
    char list[START_NAME_SIZE + START_SUFFIX_SIZE];
    Make_Component_File_Name(list, TypV_IM_Start.list_suffix, sizeof list);
    const std::string names[2] = {list, TypV_IM_Start.plot_file_name};
    for (int i = 0; i < 2; ++i) {
        Kept[i] = Kept_File{names[i], false, {}};
        if (names[i].empty()) continue;
        const Found found = Read_Whole_File(names[i], &Kept[i].bytes);
        // A file the session cannot read it cannot put back either: it is left alone.
        if (found == Found::Unreadable) Kept[i].name.clear();
        Kept[i].existed = found == Found::Bytes;
    }
}

int Restore_Session_Outputs()
{
    int failed = 0;
    for (const Kept_File &kept : Kept) {
        if (kept.name.empty() || Restore(kept)) continue;
        std::fprintf(stderr, "typverb_im: %s kann nicht wiederhergestellt werden\n", kept.name.c_str());
        ++failed;
    }
    return failed;
}
