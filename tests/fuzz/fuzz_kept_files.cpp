// Files the program reads back from where it, or a desktop program, left them: the temporary backup
// taken up after an irregular end, the byte comparison of backups, the list and plot file that a
// sheet session keeps and puts back, the position's input file as a run starts with it, the
// import's information file, a text file whose pattern is replaced, a file copied through the
// desktop, a picture embedded into the list, and the answer files of the two profile programs. The
// first byte chooses; the input is the file. Whatever the bytes, a comparison says whether they are
// equal, a kept, copied or embedded file comes back byte for byte, the recovery keeps a backup
// exactly when it could not be read, and an answer file is gone once it is read.
#include <cctype>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/refresh_run.h"
#include "app/session_outputs.h"
#include "app/typv_input.h"
#include "base/basic_tools.h"
#include "base/filenames.h"
#include "base/oli_lowlevel.h"
#include "frame/start_record.h"
#include "fuzz_support.h"
#include "gui/zeb.h"
#include "joint/loads_import.h"
#include "material/profile.h"
#include "material/profman_start.h"
#include "screen/screen_joint.h"
#include "toolkit/position_backup.h"

namespace {

const std::string& Dir() { return Fuzz_Scratch_Dir(); }

std::string In_Dir(const char* name) { return Join_Path(Dir(), name); }

// The position TV01, file 1, position 1 in the scratch folder; its prefix.
std::string Name_Position()
{
    const std::string prefix = In_Dir("TV01");
    Set_Component_Prefix(prefix.c_str());
    TypV_IM_Start.file_id = 1;
    TypV_IM_Start.position_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, prefix.c_str());
    return prefix;
}

// The position as the program keeps it: its input record, read and written by the program's own
// reader and writer (the writer gives the example record).
TypV_IM_Record Backup_Record;

int Read_Backup(FILE* file)
{
    Free_TypV_IM_Record(&Backup_Record);
    Init_TypV_IM_Record(&Backup_Record);
    return Read_TypV_IM_Input(file, &Backup_Record);
}

int Write_Backup(FILE* file)
{
    static TypV_IM_Record example;
    [[maybe_unused]] static const bool made =
        (Init_TypV_IM_Record(&example), Reset_TypV_IM_Record_Example(&example), true);
    return Write_TypV_IM_Input(file, &example);
}

int Read_Backup_Named(FILE* file, const char*) { return Read_Backup(file); }

// The backup read through each way the program offers, then the recovery at the start.
void Recover_Temporary_Backup(const std::string& bytes)
{
    Init_Position_Backup_In_Dir(Read_Backup, Write_Backup, Dir().c_str(), "TV01_01", "TV01_01.INP", "TV01_01.OLI");
    Backup_Enabled = 1;
    Fuzz_Write_File(In_Dir("TV01_01.bak"), bytes);
    Fuzz_Write_File(In_Dir("TV01_01.clcbak"), bytes);
    if (FILE* file = Open_Temp_Backup()) {
        Read_Backup(file);
        std::fclose(file);
    }
    Read_Temp_Backup_With(Read_Backup);
    Read_Calc_Backup_With(Read_Backup);
    Read_File_With(Read_Backup_Named, Temp_Backup_Path.c_str());
    const int result = Check_Backup_Recovery();
    // A backup that could not be read stays for a later attempt; otherwise every backup file goes.
    FUZZ_ASSERT(result == 0 || result == 1);
    FUZZ_ASSERT(Temp_Backup_Exists() == result);
    FUZZ_ASSERT(File_Exists(Compare_Path.c_str()) == 0);
    Remove_Position_Backups();
}

void Compare_Halves(const std::string& bytes)
{
    Backup_Enabled = 1;
    const std::string first = bytes.substr(0, bytes.size() / 2), second = bytes.substr(bytes.size() / 2);
    Fuzz_Write_File(In_Dir("first.bak"), first);
    Fuzz_Write_File(In_Dir("second.bak"), second);
    FUZZ_ASSERT(Compare_Files(In_Dir("first.bak").c_str(), In_Dir("second.bak").c_str()) == (first == second ? 0 : 1));
    FUZZ_ASSERT(Compare_Files(In_Dir("first.bak").c_str(), In_Dir("first.bak").c_str()) == 0);
}

// The input, the list and the plot file of the position hold the bytes when the session starts;
// whatever the session wrote over the list and the plot file, they come back.
void Keep_And_Restore(const std::string& bytes)
{
    const std::string prefix = Name_Position();
    const std::string list = prefix + TypV_IM_Start.list_suffix, plot = TypV_IM_Start.plot_file_name;
    Fuzz_Write_File(prefix + TypV_IM_Start.input_suffix, bytes);
    Fuzz_Write_File(list, bytes);
    Fuzz_Write_File(plot, bytes);
    Keep_Session_Outputs();
    Fuzz_Write_File(list, "#NEWPAGE\n");
    std::remove(plot.c_str());
    FUZZ_ASSERT(Restore_Session_Outputs() == 0);
    FUZZ_ASSERT(Fuzz_Read_File(list) == bytes && Fuzz_Read_File(plot) == bytes);
}

// The input file of the position, as a run starts: the record, the catalogue row it names (the
// installed catalogue), what follows the record and the annex set it names (the installed sets).
void Load_Input_File(const std::string& bytes)
{
    [[maybe_unused]] static const bool installed =
        (setenv("ZEB_PRIVATE_DATAPATH", FUZZ_DATA_DIR "/private", 1), setenv("DATA", FUZZ_DATA_DIR "/data", 1),
         setenv("DRAM", Dir().c_str(), 1), true);
    const std::string prefix = Name_Position();
    Fuzz_Write_File(prefix + TypV_IM_Start.input_suffix, bytes);
    Free_TypV_IM_Record(&TypV_IM_Input);
    Init_TypV_IM_Record(&TypV_IM_Input);
    const int result = Load_TypV_IM_Input_File();
    FUZZ_ASSERT(result >= 0 && result <= 5);
    FUZZ_TERMINATED(TypV_IM_Input.row.profile);
    FUZZ_ASSERT(TypV_IM_Input.loads.count >= 1);
}

void Read_Import_Information(const std::string& bytes)
{
    const std::string prefix = Name_Position();
    Fuzz_Write_File(prefix + ".EXP", bytes);
    const std::vector<std::string> lines = Read_Import_Info_Lines();
    FUZZ_ASSERT(lines.size() <= bytes.size());
    FUZZ_ASSERT(Count_Import_Info_Lines() == static_cast<int>(lines.size()));
}

// Every "IPE" of the text becomes "HEB". A text of lines of at most 254 characters (the copy's
// line length) without zero bytes comes back with exactly those replacements.
void Replace_Pattern(const std::string& bytes)
{
    const std::string path = In_Dir("text.txt");
    Fuzz_Write_File(path, bytes);
    const int count = Replace_In_Text_File(path.c_str(), "IPE", "HEB");
    const std::string result = Fuzz_Read_File(path);
    FUZZ_ASSERT(count >= 0);
    bool plain = bytes.find('\0') == std::string::npos;
    for (size_t from = 0; plain && from < bytes.size();) {
        const size_t end = bytes.find('\n', from);
        plain = (end == std::string::npos ? bytes.size() : end + 1) - from <= 254;
        from = end == std::string::npos ? bytes.size() : end + 1;
    }
    if (!plain)
        return;
    std::string expected;
    int expected_count = 0;
    for (size_t at = 0; at < bytes.size();) {
        if (bytes.compare(at, 3, "IPE") == 0) {
            expected += "HEB";
            at += 3;
            ++expected_count;
        } else {
            expected += bytes[at++];
        }
    }
    FUZZ_ASSERT(count == expected_count && result == expected);
}

void Copy_Through_Desktop(const std::string& bytes)
{
    Fuzz_Write_File(In_Dir("source.dat"), bytes);
    std::remove(In_Dir("target.dat").c_str());
    FUZZ_ASSERT(ZEBCopyFile(In_Dir("source.dat").c_str(), In_Dir("target.dat").c_str(), 0) == 1);
    FUZZ_ASSERT(Fuzz_Read_File(In_Dir("target.dat")) == bytes);
}

// The picture's bytes as the list's lines of hex between "{" and "}" come back whole.
void Embed_Picture(const std::string& bytes)
{
    const std::string picture = In_Dir("bild.bmp");
    Fuzz_Write_File(picture, bytes);
    char* text = nullptr;
    size_t length = 0;
    FILE* list = open_memstream(&text, &length);
    FUZZ_ASSERT(list != nullptr);
    const OLI_Picture_Line_Record embedded = {0x1000, 300, {1, 1}, {10, 10}};
    const int written = Write_OLI_Picture_Line(list, 1.0, 2.0, picture.c_str(), &embedded);
    std::fclose(list);
    FUZZ_ASSERT(written == 0);
    const std::string lines(text, length);
    std::free(text);
    const size_t open = lines.find("{\n"), close = lines.rfind('}');
    FUZZ_ASSERT(open != std::string::npos && close != std::string::npos && close > open);
    std::string back;
    for (size_t at = open + 2; at < close; ++at) {
        if (lines[at] == '\n')
            continue;
        FUZZ_ASSERT(at + 1 < close && std::isxdigit(static_cast<unsigned char>(lines[at])));
        back += static_cast<char>(std::stoi(lines.substr(at, 2), nullptr, 16));
        ++at;
    }
    FUZZ_ASSERT(back == bytes);
}

// The profile manager's transfer mode: one word that fits the name field, or nothing taken over.
void Read_Transfer_Answer_File(const std::string& bytes)
{
    const std::string answer = In_Dir("PROFIL");
    Fuzz_Write_File(answer, bytes);
    if (Read_Transfer_Answer(answer) == 1) {
        const char* name = Get_Profile_Manager_Transfer_Name();
        const size_t length = strnlen(name, PROFILE_NAME_WIDTH);
        FUZZ_ASSERT(length > 0 && length < PROFILE_NAME_WIDTH);
        for (size_t i = 0; i < length; ++i)
            FUZZ_ASSERT(!std::isspace(static_cast<unsigned char>(name[i])));
    }
}

// The profile program's answer in TEMP: read once, then removed, whatever it held.
void Read_Profile_Program_Answer(const std::string& bytes)
{
    const std::string answer = In_Dir("PROFIL");
    Fuzz_Write_File(answer, bytes);
    const int result = Read_Profile_Manager_Answer(answer);
    FUZZ_ASSERT(result >= -2 && result <= 1 && result != 0);
    FUZZ_ASSERT(access(answer.c_str(), F_OK) != 0);
}

using Reader = void (*)(const std::string&);
const Reader Readers[] = {
    Recover_Temporary_Backup,  // 0
    Compare_Halves,
    Keep_And_Restore,
    Load_Input_File,
    Read_Import_Information,
    Replace_Pattern,  // 5
    Copy_Through_Desktop,
    Embed_Picture,
    Read_Transfer_Answer_File,
    Read_Profile_Program_Answer,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzz_Pass_Selected(Readers, data, size);
}
