// Backups of a position: names, writing through the program's record writer, byte comparison,
// removal and copying of the backup files, and the recovery question at the start.
#include "toolkit/position_backup.h"

#include "base/basic_tools.h"
#include "base/filenames.h"
#include "gui/prop_sheet.h"
#include "gui/zeb.h"
#include "toolkit/message.h"

#include <cstring>
#include <unistd.h>

// Keeps copies of a position's data on disk and tells whether the data in the program still match
// them. An initialisation must come first, since it stores the two callbacks and builds the paths
// that the other functions share. Writes run through Write_Backup_To_File, which hands a stream to
// Backup_Writer. To compare, the current data are written to Compare_Path by the same writer and
// the two files are read against each other. Check_Backup_Recovery joins these steps at the start.
// Backup_Enabled at 0 stops writing, comparing and removing, but not the plain reads and copies.
int Backup_Enabled = 1;
Backup_Read_Function Backup_Reader = nullptr;
Backup_Write_Function Backup_Writer = nullptr;
std::string Temp_Backup_Path;
std::string Calc_Backup_Path;
std::string Compare_Path;
std::string Regular_File_Path;
std::string Result_File_Path;
char *Copy_Source_Name = nullptr;
char *Copy_Target_Name = nullptr;

namespace {
const char *const Unreadable_Backup_Text = "Datensatz der temporären Sicherung nicht lesbar!";
const char *const Recovery_Question[] = {"Es existiert noch eine temporäre Sicherung, die während",
                                         "der letzten Bearbeitung der Position angelegt wurde.",
                                         "Dies läßt auf einen irregulären Abbruch schließen.",
                                         "",
                                         "Soll die temporäre Sicherung anstelle der",
                                         "älteren regulären Sicherung geladen werden?"};

// The limit counts characters without the closing zero: 287 pass, 288 are refused.
bool Fits(const std::string &path) { return path.size() <= static_cast<size_t>(BACKUP_PATH_LIMIT); }

std::string Path_Of(const char *directory, const char *name, const char *suffix)
{
    return Join_Path(directory, std::string(name) + suffix);
}

// Backup files are bytes, read whole: only a regular file, so that a pipe under a backup's name
// is refused at once instead of waiting for a writer.
FILE *Open_For_Reading(const std::string &path)
{
    return path.empty() ? nullptr : Open_Regular_File(path.c_str());
}

// The result of the removal is ignored, so a file that is already gone is no error.
void Remove_If_Named(const std::string &path)
{
    if (!path.empty())
        std::remove(path.c_str());
}

// Returns 1 also when the comparison could not be made (backups off, failed write, missing file),
// so 0 is a proof of equality and 1 is not a proof of change. The comparison file stays on disk
// afterwards.
int Differ_From(const std::string &path)
{
    if (!Backup_Enabled || Write_Backup_To_File(Compare_Path.c_str()) != 0)
        return 1;
    return Compare_Files(path.c_str(), Compare_Path.c_str());
}

// Only prepares the message; the answer is taken by Answer_is_Yes in Check_Backup_Recovery.
void Ask_Recovery_Question(void)
{
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    Init_Message();
    for (const char *line : Recovery_Question)
        Fill_Message(line);
    Set_Message_Symbol(3, 1, 0, 0);
}

// Opens the file for reading, hands the stream to call and closes it: call's result, or 1 when
// the file is missing or cannot be opened.
template <typename Call> int Read_Open_File(const std::string &path, Call call)
{
    if (!File_Exists(path.c_str()))
        return 1;
    FILE *file = Open_For_Reading(path);
    if (file == nullptr)
        return 1;
    // The stream is closed here whatever the callback returns, so a callback must not close it
    // itself.
    int result = call(file);
    std::fclose(file);
    return result;
}

// Does not test Backup_Reader for null; Load_Temp_Backup does so before each call.
int Read_With_Reader(const std::string &path) { return Read_Open_File(path, Backup_Reader); }

// The chosen backup read into the program's record. When it cannot be read the record may hold
// part of it: the data written to the comparison file just before are read back.
int Load_Temp_Backup(bool data_saved)
{
    if (Backup_Enabled && Backup_Reader != nullptr && Read_With_Reader(Temp_Backup_Path) == 0)
        return 0;
    // Without data_saved the comparison file may be missing or left from an earlier comparison, so
    // it must not be read into the record.
    if (Backup_Enabled && Backup_Reader != nullptr && data_saved)
        Read_With_Reader(Compare_Path);
    Print_Error_Message("%s", Unreadable_Backup_Text);
    return 1;
}
}

int Init_Position_Backup(Backup_Read_Function reader, Backup_Write_Function writer, const char *directory,
                         const char *name, const char *regular_path, const char *result_path)
{
    // The callbacks are stored and the three backup paths cleared before any check. After a
    // failure the empty paths make every write return 1 and every removal do nothing.
    Backup_Reader = reader;
    Backup_Writer = writer;
    Temp_Backup_Path.clear();
    Calc_Backup_Path.clear();
    Compare_Path.clear();
    if (directory == nullptr || name == nullptr || name[0] == '\0')
        return 1;
    std::string temp = Path_Of(directory, name, ".bak"), calc = Path_Of(directory, name, ".clcbak"),
                compare = Path_Of(directory, name, ".cmp");
    // A null path keeps the one set by an earlier initialisation.
    std::string regular = regular_path ? regular_path : Regular_File_Path;
    std::string result = result_path ? result_path : Result_File_Path;
    // All five paths are checked before the first is stored, so a new set is taken over whole or
    // not at all. The longest suffix, ".clcbak", has 7 characters, which leaves 280 for the part
    // before it.
    if (!Fits(temp) || !Fits(calc) || !Fits(compare) || !Fits(regular) || !Fits(result))
        return 1;
    Temp_Backup_Path = temp;
    Calc_Backup_Path = calc;
    Compare_Path = compare;
    Regular_File_Path = regular;
    Result_File_Path = result;
    return 0;
}

int Init_Position_Backup_In_Dir(Backup_Read_Function reader, Backup_Write_Function writer, const char *directory,
                                const char *name, const char *regular_name, const char *result_name)
{
    // Null names are refused here, because Init_Position_Backup would take them as "keep the
    // earlier path". The call with nulls still stores the callbacks, clears the backup paths and
    // returns 1.
    if (directory == nullptr || regular_name == nullptr || result_name == nullptr)
        return Init_Position_Backup(reader, writer, nullptr, nullptr, nullptr, nullptr);
    std::string regular = Join_Path(directory, regular_name), result = Join_Path(directory, result_name);
    return Init_Position_Backup(reader, writer, directory, name, regular.c_str(), result.c_str());
}

// The initialisations do not set the flag back, so backups stay off for the next position too
// unless Backup_Enabled is set to 1 elsewhere.
void Disable_Position_Backup(void) { Backup_Enabled = 0; }
void Switch_Off_Position_Backup(void) { Backup_Enabled = 0; }

// Looks at the disk only, not at Backup_Enabled; Open_Temp_Backup tests both.
int Temp_Backup_Exists(void) { return File_Exists(Temp_Backup_Path.c_str()); }

int File_Exists(const char *path)
{
    // F_OK asks for existence alone: a directory or an unreadable file also gives 1, and opening
    // it may still fail.
    return path != nullptr && path[0] != '\0' && ::access(path, F_OK) == 0 ? 1 : 0;
}

int Write_Backup_To_File(const char *path)
{
    if (!Backup_Enabled || Backup_Writer == nullptr || path == nullptr || path[0] == '\0')
        return 1;
    std::string temp;
    FILE *file = Create_File_Beside(path, &temp);
    if (file == nullptr)
        return 1;
    int result = Backup_Writer(file);
    // Called after a failed writer too, with false as the last argument. A writer's own error code
    // is passed on, say 3; a good write whose replacement fails gives 1. Callers should therefore
    // test for non-zero.
    if (Replace_File_By_Copy(file, temp, path, result == 0) != 1)
        return result != 0 ? result : 1;
    return 0;
}

int Write_Temp_Backup(void) { return Write_Backup_To_File(Temp_Backup_Path.c_str()); }
int Write_Calc_Backup(void) { return Write_Backup_To_File(Calc_Backup_Path.c_str()); }

// The caller owns the returned stream and has to close it.
FILE *Open_Temp_Backup(void)
{
    if (!Backup_Enabled || !Temp_Backup_Exists())
        return nullptr;
    return Open_For_Reading(Temp_Backup_Path);
}

int Read_File_With(Backup_Path_Read_Function function, const char *path)
{
    if (function == nullptr || path == nullptr)
        return 1;
    return Read_Open_File(path, [&](FILE *file) { return function(file, path); });
}

namespace {
// Reads even while backups are switched off; 1 stands for a null function or a file that cannot be
// opened, any other result comes from the function.
int Read_Backup_With(Backup_Read_Function function, const std::string &path)
{
    return function != nullptr ? Read_Open_File(path, function) : 1;
}
}

int Read_Temp_Backup_With(Backup_Read_Function function) { return Read_Backup_With(function, Temp_Backup_Path); }
int Read_Calc_Backup_With(Backup_Read_Function function) { return Read_Backup_With(function, Calc_Backup_Path); }

int Compare_Files(const char *path_1, const char *path_2)
{
    if (!Backup_Enabled || path_1 == nullptr || path_2 == nullptr)
        return 1;
    FILE *first = Open_For_Reading(path_1);
    FILE *second = Open_For_Reading(path_2);
    int differ = first == nullptr || second == nullptr;
    // Two files of 4096 equal bytes need a second pass, where both reads give 0 and the loop ends.
    // With 5000 against 4096 bytes the second pass reads 904 against 0 and reports a difference.
    // Two empty files are equal.
    while (!differ) {
        char a[4096], b[4096];
        size_t n = std::fread(a, 1, sizeof a, first), m = std::fread(b, 1, sizeof b, second);
        // The lengths are compared first, so memcmp sees only bytes that both reads filled.
        // Without the ferror tests, read errors at the same place in both files would pass for
        // their ends.
        differ = n != m || std::memcmp(a, b, n) != 0 || std::ferror(first) || std::ferror(second);
        if (n == 0)
            break;
    }
    if (first != nullptr)
        std::fclose(first);
    if (second != nullptr)
        std::fclose(second);
    return differ ? 1 : 0;
}

// Null becomes an empty path, which cannot be opened and so counts as different.
int Data_Differ_From_File(const char *path) { return Differ_From(path != nullptr ? path : ""); }
int Data_Differ_From_Temp_Backup(void) { return Differ_From(Temp_Backup_Path); }
int Data_Differ_From_Regular_File(void) { return Differ_From(Regular_File_Path); }

int Data_Differ_From_Calc_Backup(void)
{
    // A calculation backup counts as different once the result file is gone, even if the data are
    // equal. With no result path set this test is skipped.
    if (!Backup_Enabled || (!Result_File_Path.empty() && !File_Exists(Result_File_Path.c_str())))
        return 1;
    return Differ_From(Calc_Backup_Path);
}

int Remove_Temp_Backup(void)
{
    if (Backup_Enabled)
        Remove_If_Named(Temp_Backup_Path);
    return 0;
}

int Remove_Calc_Backup(void)
{
    if (Backup_Enabled)
        Remove_If_Named(Calc_Backup_Path);
    return 0;
}

int Remove_Position_Backups(void)
{
    // The regular file and the result file are never touched here.
    if (Backup_Enabled) {
        Remove_If_Named(Temp_Backup_Path);
        Remove_If_Named(Calc_Backup_Path);
        Remove_If_Named(Compare_Path);
    }
    return 0;
}

// A temporary backup still there marks an irregular end of the last editing. One holding the
// current data is dropped without a question; otherwise the engineer chooses. A backup that is
// chosen but cannot be read stays on disk for a later attempt.
int Check_Backup_Recovery(void)
{
    if (!Temp_Backup_Exists())
        return 0;
    bool data_saved = Backup_Enabled && Write_Backup_To_File(Compare_Path.c_str()) == 0;
    if (!data_saved || Compare_Files(Temp_Backup_Path.c_str(), Compare_Path.c_str()) != 0) {
        Ask_Recovery_Question();
        // Answering no leads to the removal below, so a declined backup is lost for good.
        if (Answer_is_Yes(1) && Load_Temp_Backup(data_saved) != 0) {
            // The comparison file may go only now, since Load_Temp_Backup needs it to put the old
            // data back.
            if (Backup_Enabled)
                Remove_If_Named(Compare_Path);
            return 1;
        }
    }
    // Reached when the backup equals the data, was declined or was loaded; in each case it is no
    // longer needed.
    Remove_Position_Backups();
    return 0;
}

int Copy_File(const char *target_path, const char *source_path)
{
    if (target_path == nullptr || source_path == nullptr)
        return 1;
    // The argument order turns round here, and a non-zero result becomes 0 for success.
    return ZEBCopyFile(source_path, target_path, 0) ? 0 : 1;
}

int Copy_Component_File(const char *target_suffix, const char *source_suffix)
{
    Free_Counted_Mem(&Copy_Source_Name);
    Free_Counted_Mem(&Copy_Target_Name);
    const char *source = Get_Component_File_Name(source_suffix);
    if (source == nullptr)
        return 1;
    // The source name is copied before Get_Component_File_Name is called again, so it does not
    // depend on what that call does with its earlier result. Both copies stay allocated until the
    // next call frees them.
    Copy_Source_Name = Strdup_Counted(source);
    const char *target = Get_Component_File_Name(target_suffix);
    if (target == nullptr)
        return 1;
    Copy_Target_Name = Strdup_Counted(target);
    return Copy_File(Copy_Target_Name, Copy_Source_Name);
}
