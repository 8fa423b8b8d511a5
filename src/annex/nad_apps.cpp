// Application catalogue of the national-annex library: the APPnnnn.DEF files
// under EXEC say which Eurocode parts each desktop program uses, so that
// tables and pages show only those of the running program; also the
// program version text from a program directory's VERSION file.
#include "annex/nad_apps.h"
#include <dirent.h>
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/quoted.h"
#include "gui/zeb.h"
#include "base/text_time.h"

namespace {

NAD_Application_Record NAD_Applications[NAD_APPLICATIONS];
int NAD_Application_Count = 0;
bool NAD_Applications_Scanned = false;
int NAD_Governing_Index = 0;
bool NAD_Entry_Governs = false;
int NAD_Cached_Application = -1;  // < 0 not yet determined, 0 none
int NAD_Show_All_Rules = 1;

int Application_File_Number(const std::string& name)
{
    if (name.size() < 8 || name.compare(0, 3, "APP") != 0 || name.compare(name.size() - 4, 4, ".DEF") != 0)
        return 0;
    int number = 0;
    return sscanf(name.c_str() + 3, "%4d", &number) == 1 ? number : 0;
}

// The keyword reader leaves the file behind the keyword line, so the rest of
// a "#GROUP" line is skipped and the quoted text after it is taken.
std::string Quoted_After_Keyword(FILE* file, const char* keyword)
{
    if (!Find_Keyword_Line(keyword, file, nullptr)) return "";
    char text[100] = "";
    Read_Quoted_String(file, text);
    return text;
}

// "#NADS" n < 0: ten tokens follow, one per Eurocode 0 to 9.
void Read_Part_Flags(FILE* file, NAD_Application_Record* app)
{
    app->eurocode_mask = 0;
    app->has_part_flags = 1;
    for (int i = 0; i < 10; i++) {
        char token[64] = "";
        if (fscanf(file, "%63s", token) != 1) break;
        if (strlen(token) > 1 || token[0] == '1') {
            app->eurocode_mask |= 1 << i;
            app->part_flags[i] = strdup(token);
        }
    }
}

void Read_Application_File(const std::string& path, const std::string& dir_name, int number)
{
    if (NAD_Application_Count >= NAD_APPLICATIONS) return;
    FILE* file = Open_Regular_File(path.c_str());
    if (!file) return;
    int nads = 0;
    if (!Find_Keyword_Line("#NADS", file, &nads) || nads == 0) {
        fclose(file);
        return;
    }
    NAD_Application_Record* app = &NAD_Applications[NAD_Application_Count];
    *app = NAD_Application_Record{};
    if (nads < 0)
        Read_Part_Flags(file, app);
    else
        app->eurocode_mask = nads;
    std::string name = Quoted_After_Keyword(file, "#NAME");
    if (name.empty()) name = dir_name;
    std::string group = Quoted_After_Keyword(file, "#SERVICE");
    if (group.empty()) group = "Bauteil";
    std::string grouped = Quoted_After_Keyword(file, "#GROUP");
    if (!grouped.empty()) group = grouped;
    for (char& c : name) c = (char)toupper((unsigned char)c);
    app->name = strdup(name.c_str());
    app->group = strdup(group.c_str());
    app->application_number = number;
    NAD_Application_Count++;
    fclose(file);
}

// The names of a folder's folders or of its regular files (a link counts as what it leads to), in
// the order of their bytes. The entry's type comes with the folder's listing; only where the file
// system leaves it open is the entry looked up.
std::vector<std::string> Sorted_Entries(const std::string& dir, bool folders)
{
    std::vector<std::string> names;
    DIR* listing = opendir(dir.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        bool wanted;
        if (entry->d_type == DT_DIR || entry->d_type == DT_REG) {
            wanted = (entry->d_type == DT_DIR) == folders;
        } else {
            struct stat status;
            wanted = stat(Join_Path(dir, entry->d_name).c_str(), &status) == 0 &&
                     (folders ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
        }
        if (wanted) names.emplace_back(entry->d_name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

void Scan_Application_Directory(const std::string& dir, const std::string& dir_name)
{
    for (const std::string& name : Sorted_Entries(dir, false)) {
        int number = Application_File_Number(name);
        if (number > 0) Read_Application_File(Join_Path(dir, name), dir_name, number);
    }
}

void Find_Governing_Application()
{
    NAD_Cached_Application = -1;
    int running = CurOb_Application_Number();
    for (int i = 0; running != 0 && i < NAD_Application_Count; i++)
        if (NAD_Applications[i].application_number == running) {
            NAD_Governing_Index = i;
            NAD_Entry_Governs = true;
            NAD_Cached_Application = running;
            NAD_Show_All_Rules = 0;
            return;
        }
    NAD_Governing_Index = 0;
    NAD_Entry_Governs = false;
    NAD_Cached_Application = 0;
    NAD_Show_All_Rules = 1;
}

}  // namespace

void Scan_NAD_Applications()
{
    if (NAD_Applications_Scanned) return;
    NAD_Applications_Scanned = true;
    const char* exec = ZEBGetEnv("EXEC");
    if (exec)
        for (const std::string& name : Sorted_Entries(exec, true)) Scan_Application_Directory(Join_Path(exec, name), name);
    Find_Governing_Application();
}

int Get_NAD_Application()
{
    Scan_NAD_Applications();
    if (NAD_Cached_Application < 0) Find_Governing_Application();
    return NAD_Cached_Application;
}

int Get_NAD_Application_Part_Flag(int eurocode, int position)
{
    Scan_NAD_Applications();
    if (!NAD_Entry_Governs || eurocode < 0 || eurocode > 9) return 1;
    const char* flags = NAD_Applications[NAD_Governing_Index].part_flags[eurocode];
    if (!flags) return 1;
    if (position < 0 || position >= (int)strlen(flags)) return 0;
    return flags[position] != '0';
}

int Uses_NAD_Part(int block, int part)
{
    return Get_NAD_Application_Part_Flag(block, part);
}

int Has_NAD_Application_Part_Flags()
{
    Scan_NAD_Applications();
    if (!NAD_Entry_Governs) return 1;
    return NAD_Applications[NAD_Governing_Index].has_part_flags;
}

int Get_NAD_Show_All_Rules()
{
    Scan_NAD_Applications();
    return NAD_Show_All_Rules;
}

int Get_NAD_Application_Count()
{
    Scan_NAD_Applications();
    return NAD_Application_Count;
}

const NAD_Application_Record* Get_NAD_Application_Entry(int index)
{
    return index >= 0 && index < Get_NAD_Application_Count() ? &NAD_Applications[index] : nullptr;
}

void Get_NAD_Governing_Choice(int* governs, int* index)
{
    Scan_NAD_Applications();
    *governs = NAD_Entry_Governs ? 1 : 0;
    *index = NAD_Governing_Index;
}

void Set_NAD_Governing_Choice(int governs, int index)
{
    Scan_NAD_Applications();
    NAD_Entry_Governs = governs != 0 && index >= 0 && index < NAD_Application_Count;
    NAD_Governing_Index = NAD_Entry_Governs ? index : 0;
    NAD_Cached_Application = NAD_Entry_Governs ? NAD_Applications[index].application_number : 0;
    NAD_Show_All_Rules = NAD_Entry_Governs ? 0 : 1;
}

void Reset_NAD_Applications()
{
    for (int i = 0; i < NAD_Application_Count; i++) {
        free(NAD_Applications[i].name);
        free(NAD_Applications[i].group);
        for (char* flags : NAD_Applications[i].part_flags) free(flags);
        NAD_Applications[i] = NAD_Application_Record{};
    }
    NAD_Application_Count = 0;
    NAD_Applications_Scanned = false;
    NAD_Governing_Index = 0;
    NAD_Entry_Governs = false;
    NAD_Cached_Application = -1;
    NAD_Show_All_Rules = 1;
}

// First line of EXEC/<dir>/VERSION; each later "<xy" replaces the last two
// characters (the build letters) by xy, the last such mark winning.
const char* Read_Program_Version(const char* program_dir)
{
    static char version[256];
    const char* exec = getenv("EXEC");
    if (!exec || !program_dir) return nullptr;
    FILE* file = Open_Regular_File(Join_Path(Join_Path(exec, program_dir), "VERSION").c_str());
    if (!file) return nullptr;
    if (!fgets(version, sizeof version, file)) version[0] = '\0';
    size_t length = strlen(version);
    // A first line longer than the text holds is cut; its rest is no line of marks.
    if (length > 0 && version[length - 1] != '\n')
        for (int c = fgetc(file); c != EOF && c != '\n'; c = fgetc(file)) {
        }
    while (length > 0 && (version[length - 1] == '\n' || version[length - 1] == '\r')) version[--length] = '\0';
    char line[256];
    while (fgets(line, sizeof line, file)) {
        for (char* mark = strchr(line, '<'); mark; mark = strchr(mark + 1, '<')) {
            if (length < 2 || !isgraph((unsigned char)mark[1]) || !isgraph((unsigned char)mark[2])) continue;
            version[length - 2] = mark[1];
            version[length - 1] = mark[2];
        }
    }
    fclose(file);
    return version;
}
