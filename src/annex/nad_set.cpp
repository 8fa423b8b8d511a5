// National-annex set file ("NAD/Version 1"): writer, reader and loader of one
// set, the section search inside old "#NAD" blocks, and the one-time
// conversion of the old combined file NADs-EC2.DEF into numbered set files.
#include "annex/nad_set.h"
#include <cstring>
#include <filesystem>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_io.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/quoted.h"
#include "gui/zeb.h"
#include "base/text_time.h"

namespace {

// Scratch record that Convert_Old_NAD_File reuses for each "#NAD" block. Read_Old_NAD_Block resets
// it first, so values of one block do not reach the next file.
NAD_Record NAD_Conversion_Record;
// Why the last Load_NAD loaded nothing.
std::string NAD_Load_Failure;

const int NAD_SECTION_LINE = 300;  // line limit of the section search

// Number 3 gives the file 3.NAD in the directory NADS below dram. Load_NAD and Write_NAD_File both
// build their path here, so a set is found again under the number it was written with.
std::string User_Set_Path(const char* dram, int number)
{
    return Join_Path(Join_Path(dram, "NADS"), std::to_string(number) + ".NAD");
}

}  // namespace

void Set_NAD_Record_Name(NAD_Record* set, const char* name)
{
    Copy_NAD_Text(set->name, NAD_NAME_SIZE, name);
}

// The option is only stored as 0 here; handing an option on to the parts is done by
// Spread_NAD_Option during Load_NAD.
void Reset_NAD_Record(NAD_Record* set)
{
    set->country_code = 19;
    set->user_set = 0;
    set->option = 0;
    Set_NAD_Record_Name(set, "EC-Standard");
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC1(&set->ec1);
    Init_NAD_EC2(&set->ec2);
    Init_NAD_EC3(&set->ec3);
    Init_NAD_EC5(&set->ec5);
    Init_NAD_EC6(&set->ec6);
    Init_NAD_EC9(&set->ec9);
}

// The file has no "#EC1" section and does not hold user_set: Load_NAD fetches the EC1 values by
// number and name and derives user_set from the number. A new section needs its keyword here and a
// matching search in Read_NAD.
int Write_NAD(FILE* file, const NAD_Record* set)
{
    if (!file || !set) return 0;
    NAD_Fprintf(file, "NAD/Version 1\n\n");
    // The bytes AE and AF enclose the name, so that it can contain blanks and still be read back
    // as one string, with the option behind it.
    NAD_Fprintf(file, " %d \xAE%s\xAF %d\n", set->country_code, set->name, set->option);
    NAD_Fprintf(file, "\n\n#EC0\n");
    Write_NAD_EC0(file, &set->ec0);
    NAD_Fprintf(file, "\n\n#EC2\n");
    Write_NAD_EC2(file, &set->ec2);
    NAD_Fprintf(file, "\n\n#EC3\n");
    Write_NAD_EC3(file, &set->ec3);
    NAD_Fprintf(file, "\n\n#EC5\n");
    Write_NAD_EC5(file, &set->ec5);
    NAD_Fprintf(file, "\n\n#EC6\n");
    Write_NAD_EC6(file, &set->ec6);
    NAD_Fprintf(file, "\n\n#EC9\n");
    return Write_NAD_EC9(file, &set->ec9);
}

// Each section is searched from the start of the file, so sections may stand
// in any order and a damaged section does not hide the ones behind it.
int Read_NAD(FILE* file, NAD_Record* set)
{
    if (!file || !set) return 0;
    int file_version = 0;
    // The header must stand at the current file position. The version number has to be present but
    // is not compared with 1.
    if (fscanf(file, "NAD/Version %d", &file_version) != 1) return 0;
    char name[100] = "";
    // Without a readable country code, the code, name and option already in the record stay, and
    // the sections are still read.
    if (fscanf(file, "%d", &set->country_code) == 1) {
        Read_Quoted_String(file, name);
        Set_NAD_Record_Name(set, name);
        if (fscanf(file, "%d", &set->option) != 1) set->option = 0;
    }
    // A section whose keyword is not found leaves its part of the record as the caller passed it
    // in; nothing is reset here.
    if (Find_Keyword_Line("#EC0", file, nullptr)) Read_NAD_EC0(file, &set->ec0, 1);
    if (Find_Keyword_Line("#EC2", file, nullptr)) Read_NAD_EC2(file, &set->ec2);
    if (Find_Keyword_Line("#EC3", file, nullptr)) Read_NAD_EC3(file, &set->ec3, 1);
    if (Find_Keyword_Line("#EC5", file, nullptr)) Read_NAD_EC5(file, &set->ec5, 1);
    if (Find_Keyword_Line("#EC6", file, nullptr)) Read_NAD_EC6(file, &set->ec6);
    if (Find_Keyword_Line("#EC9", file, nullptr)) Read_NAD_EC9(file, &set->ec9);
    return 1;
}

namespace {

// Hands the option of the header line to the parts that take one; EC0 gets none. It must run after
// Read_NAD, which supplies the option.
void Spread_NAD_Option(NAD_Record* set)
{
    Set_NAD_EC1_Option(&set->ec1, set->option);
    Set_NAD_EC2_Option(&set->ec2, set->option);
    Set_NAD_EC3_Option(&set->ec3, set->option);
    Set_NAD_EC5_Option(&set->ec5, set->option);
    Set_NAD_EC6_Option(&set->ec6, set->option);
    Set_NAD_EC9_Option(&set->ec9, set->option);
}

}  // namespace

// A number above 0 loads a user set from DRAM by its number and ignores the name. Otherwise the
// name selects the file: 0 with "Deutschland" opens Deutschland.NAD in the directory NAD below
// DATA.
int Load_NAD(int number, const char* name, NAD_Record* set)
{
    const char* variable = number > 0 ? "DRAM" : "DATA";
    const char* dir = ZEBGetEnv(variable);
    if (!set) return 0;
    if (!dir) {
        NAD_Load_Failure = std::string("die Umgebungsvariable ") + variable + " ist nicht gesetzt";
        return 0;
    }
    std::string path = number > 0 ? User_Set_Path(dir, number)
                                  : Join_Path(Join_Path(dir, "NAD"), std::string(name ? name : "") + ".NAD");
    Regular_File_Refusal refusal;
    FILE* file = Open_Regular_File(path.c_str(), &refusal);
    if (!file) {
        NAD_Load_Failure = path + " " + refusal.reason;
        return 0;
    }
    int result = 0;
    // Order matters: Read_NAD fills in the name that Load_NAD_EC1_Values is given and the option
    // that Spread_NAD_Option distributes.
    if (Read_NAD(file, set)) {
        set->user_set = number > 0;
        Load_NAD_EC1_Values(number, set->name, &set->ec1);
        Spread_NAD_Option(set);
        NAD_Load_Failure.clear();
        result = 1;
    } else {
        NAD_Load_Failure = path + " beginnt nicht mit der Zeile \"NAD/Version\"";
    }
    fclose(file);
    return result;
}

// The pointer refers to the module's own string and can become invalid with the next Load_NAD;
// copy the text to keep it.
const char* Get_NAD_Load_Failure() { return NAD_Load_Failure.c_str(); }

int Write_NAD_Set_File(const char* path, const NAD_Record* set)
{
    std::string temp;
    FILE* file = Create_File_Beside(path, &temp);
    if (!file) return 0;
    return Replace_File_By_Copy(file, temp, path, Write_NAD(file, set) >= 0);
}

// Returns 0 on success; -1 when DRAM is unset or writing fails.
int Write_NAD_File(int number, const NAD_Record* set)
{
    const char* dram = ZEBGetEnv("DRAM");
    if (!dram) return -1;
    std::string path = User_Set_Path(dram, number);
    // A null set deletes the file of this number. The result is then that of remove, so a file
    // that does not exist counts as a failure.
    if (!set) return remove(path.c_str());
    return Write_NAD_Set_File(path.c_str(), set) ? 0 : -1;
}

// Searches from the current position and compares only line beginnings. After a 1 the file stands
// behind the title line, ready for the section reader; after 2 or 0 it is back at the start, so
// that another title can be tried. With the title "#EC3" the line "#EC3 2" stores 2 in number;
// without a readable number, *number is unchanged.
int Find_NAD_Section_Line(FILE* file, const char* title, const char* stop, int* number)
{
    if (!file || !title) return 0;
    long start = ftell(file);
    size_t title_len = strlen(title);
    size_t stop_len = stop ? strlen(stop) : 0;
    char line[NAD_SECTION_LINE + 2];
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, title, title_len) == 0) {
            int value = 0;
            if (number && sscanf(line + title_len, "%d", &value) == 1) *number = value;
            return 1;
        }
        if (stop_len && strncmp(line, stop, stop_len) == 0) {
            fseek(file, start, SEEK_SET);
            return 2;
        }
        if (line[0] != '\n' && line[0] != '\0') NAD_Trace_Printf("***** Spooling *****: %s", line);
    }
    // Reading ran to the end of the file, so the stream flags are cleared before going back.
    clearerr(file);
    fseek(file, start, SEEK_SET);
    return 0;
}

namespace {

// One "#NAD" block of the old combined file into the conversion record.
void Read_Old_NAD_Block(FILE* old, NAD_Record* set)
{
    Reset_NAD_Record(set);
    int code = 0;
    char name[100] = "";
    if (fscanf(old, " %d", &code) != 1) code = 0;
    Read_Quoted_String(old, name);
    Read_NAD_EC2(old, &set->ec2);
    Read_NAD_EC3(old, &set->ec3, 0);
    Read_NAD_EC5(old, &set->ec5, 0);
    Read_NAD_EC0(old, &set->ec0, 0);
    set->country_code = code;
    set->option = 0;
    Set_NAD_Record_Name(set, name);
}

void Convert_Old_NAD_File(const char* dram)
{
    FILE* old = Open_Regular_File(Join_Path(dram, "NADs-EC2.DEF").c_str());
    if (!old) return;
    int n = 1;
    char line[NAD_SECTION_LINE + 2];
    // The list of sets offers the files 1 to NAD_SET_LIST_SIZE - 2 and refuses the next with a
    // message; further files would never be read: a damaged file of a million "#NAD" lines must
    // not fill DRAM with them.
    while (n < NAD_SET_LIST_SIZE && fgets(line, sizeof line, old)) {
        if (strncmp(line, "#NAD", 4) != 0) continue;
        Read_Old_NAD_Block(old, &NAD_Conversion_Record);
        Write_NAD_File(n, &NAD_Conversion_Record);
        // The number advances even when writing failed, so the third block becomes 3.NAD whatever
        // happened to the second.
        n++;
    }
    fclose(old);
}

}  // namespace

// The existence of DRAM/NADS alone marks the conversion as done.
void Safeguard_Proper_Version()
{
    const char* dram = ZEBGetEnv("DRAM");
    if (!dram) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    std::filesystem::path dir = Join_Path(dram, "NADS");
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) return;
    // Creates one level only, so the DRAM directory itself must exist. It comes before the
    // conversion because the set files are written into it.
    if (!std::filesystem::create_directory(dir, error)) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (!std::filesystem::is_directory(dir, error)) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return;
    }
    Convert_Old_NAD_File(dram);
}

void Init_NAD(int) {}

int Edit_NAD_Selection()
{
    return Edit_NAD_Selection_Sheet();
}

int Save_NAD_Activ_Name(FILE* file, int)
{
    return Write_NAD_Activ_Name(file);
}

int Save_NAD_Activ_Name_Twin(FILE* file, int unused)
{
    return Save_NAD_Activ_Name(file, unused);
}
