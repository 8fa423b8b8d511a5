// Backups of a position: names, writes that fail without harm, byte comparison, removal, copying
// and the recovery question with the answers of a script or the default button.
#include "toolkit/position_backup.h"
#include "toolkit/message.h"
#include "base/basic_tools.h"
#include "base/filenames.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/special_files.h"
#include "widgets/sheet_script.h"

#include <filesystem>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
// The program's record: one text. The writer fails on request after writing part of it; the
// reader refuses a file beginning with "KAPUTT" after having overwritten the record.
std::string Position_Data;
bool Fail_Write = false;

int Write_Position(FILE *stream)
{
    if (Fail_Write) {
        std::fputs("halb", stream);
        return 1;
    }
    return std::fwrite(Position_Data.data(), 1, Position_Data.size(), stream) == Position_Data.size() ? 0 : 1;
}

int Read_Position(FILE *stream)
{
    std::string bytes;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        bytes += static_cast<char>(c);
    Position_Data = bytes.rfind("KAPUTT", 0) == 0 ? "zerlesen" : bytes;
    return bytes.rfind("KAPUTT", 0) == 0 ? 1 : 0;
}

class PositionBackup : public testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        dir = Scratch_Path("position_backup");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Backup_Enabled = 1;
        Fail_Write = false;
        Position_Data = "aktuell\r\n\x1A" "Ende";
        Set_Message_Mode(MESSAGE_MODE_GUI);
        ASSERT_EQ(Init_Position_Backup_In_Dir(Read_Position, Write_Position, dir.c_str(), "P1", "P1.dat", "P1.erg"), 0);
    }
    void TearDown() override
    {
        End_Screen_Script();
        Backup_Enabled = 1;
    }
    std::string Path(const std::string &name) const { return dir + "/" + name; }
    int File_Count() const
    {
        int n = 0;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }
    // Runs the recovery check; its standard error (the boxes) into err.
    int Recover(std::string *err)
    {
        CaptureStderr();
        int result = Check_Backup_Recovery();
        *err = GetCapturedStderr();
        return result;
    }
};
}

TEST_F(PositionBackup, NamesAreBuiltBesideThePosition)
{
    EXPECT_EQ(Temp_Backup_Path, Path("P1.bak"));
    EXPECT_EQ(Calc_Backup_Path, Path("P1.clcbak"));
    EXPECT_EQ(Compare_Path, Path("P1.cmp"));
    EXPECT_EQ(Regular_File_Path, Path("P1.dat"));
    EXPECT_EQ(Result_File_Path, Path("P1.erg"));
    // Without the two paths the earlier ones stay.
    ASSERT_EQ(Init_Position_Backup(Read_Position, Write_Position, "/daten\\", "P2", nullptr, nullptr), 0);
    EXPECT_EQ(Temp_Backup_Path, "/daten/P2.bak");
    EXPECT_EQ(Regular_File_Path, Path("P1.dat"));
    // A name beyond 287 characters or a missing name leaves no path to write under.
    std::string long_name(BACKUP_PATH_LIMIT, 'n');
    EXPECT_EQ(Init_Position_Backup(Read_Position, Write_Position, "/d", long_name.c_str(), nullptr, nullptr), 1);
    EXPECT_EQ(Temp_Backup_Path, "");
    EXPECT_EQ(Write_Temp_Backup(), 1);
    EXPECT_EQ(Temp_Backup_Exists(), 0);
    EXPECT_EQ(Init_Position_Backup(Read_Position, Write_Position, "/d", nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Compare_Path, "");
}

// The write goes to a temporary beside the file: a writer that fails leaves the last good backup
// and the regular data file as they were, and no temporary behind.
TEST_F(PositionBackup, FailedWriteKeepsTheLastGoodFiles)
{
    ASSERT_EQ(Write_Temp_Backup(), 0);
    ASSERT_EQ(Write_Calc_Backup(), 0);
    Write_File(Path("P1.dat"), "regulär");
    Position_Data = "neu";
    Fail_Write = true;
    EXPECT_EQ(Write_Temp_Backup(), 1);
    EXPECT_EQ(Write_Calc_Backup(), 1);
    EXPECT_EQ(Data_Differ_From_Regular_File(), 1);
    EXPECT_EQ(Read_File(Path("P1.bak")), "aktuell\r\n\x1A" "Ende");
    EXPECT_EQ(Read_File(Path("P1.clcbak")), "aktuell\r\n\x1A" "Ende");
    EXPECT_EQ(Read_File(Path("P1.dat")), "regulär");
    EXPECT_EQ(File_Count(), 3);
}

TEST_F(PositionBackup, WritesAndReadsStopWhenDisabled)
{
    ASSERT_EQ(Write_Temp_Backup(), 0);
    FILE *open = Open_Temp_Backup();
    ASSERT_NE(open, nullptr);
    std::fclose(open);
    Position_Data.clear();
    EXPECT_EQ(Read_Temp_Backup_With(Read_Position), 0);
    EXPECT_EQ(Position_Data, "aktuell\r\n\x1A" "Ende");
    EXPECT_EQ(Read_Calc_Backup_With(Read_Position), 1);
    EXPECT_EQ(Read_File_With([](FILE *, const char *path) { return std::string(path).ends_with("P1.bak") ? 7 : 0; },
                             Temp_Backup_Path.c_str()),
              7);
    Switch_Off_Position_Backup();
    EXPECT_EQ(Open_Temp_Backup(), nullptr);
    EXPECT_EQ(Write_Calc_Backup(), 1);
    EXPECT_EQ(Data_Differ_From_Temp_Backup(), 1);
    EXPECT_EQ(Remove_Position_Backups(), 0);
    EXPECT_EQ(Remove_Temp_Backup(), 0);
    EXPECT_EQ(Temp_Backup_Exists(), 1);
    EXPECT_EQ(File_Exists(Calc_Backup_Path.c_str()), 0);
}

// Bytes compared in binary mode: a carriage return or 0x1A is a byte like any other.
TEST_F(PositionBackup, CompareFilesByteByByte)
{
    struct Case {
        const char *a, *b;
        int result;
    };
    const Case cases[] = {{"abc\r\n", "abc\r\n", 0}, {"abc\r\n", "abc\n", 1}, {"ab", "abc", 1},
                          {"abc", "ab", 1},          {"", "", 0},              {"a\x1A" "b", "a\x1A" "c", 1}};
    for (const Case &c : cases) {
        Write_File(Path("a"), c.a);
        Write_File(Path("b"), c.b);
        EXPECT_EQ(Compare_Files(Path("a").c_str(), Path("b").c_str()), c.result) << c.a << " | " << c.b;
    }
    std::string big(100000, 'x');
    Write_File(Path("a"), big);
    Write_File(Path("b"), big);
    EXPECT_EQ(Compare_Files(Path("a").c_str(), Path("b").c_str()), 0);
    EXPECT_EQ(Compare_Files(Path("a").c_str(), Path("fehlt").c_str()), 1);
}

// A named pipe under a backup's name is no backup: it differs from every file at once, instead of
// the comparison waiting for a writer.
TEST_F(PositionBackup, PipeUnderABackupsNameDiffersAtOnce)
{
    Write_File(Path("a"), "aktuell");
    Make_Named_Pipe(Path("b"));
    EXPECT_EQ(Exit_Code_Within(20, [&] { return Compare_Files(Path("a").c_str(), Path("b").c_str()); }), 1);
}

TEST_F(PositionBackup, DataDifferFromCalcBackupNeedsTheResult)
{
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Data_Differ_From_Calc_Backup(), 1);
    Write_File(Path("P1.erg"), "Ergebnis");
    EXPECT_EQ(Data_Differ_From_Calc_Backup(), 0);
    EXPECT_EQ(File_Exists(Compare_Path.c_str()), 1);
    Position_Data = "geändert";
    EXPECT_EQ(Data_Differ_From_Calc_Backup(), 1);
    EXPECT_EQ(Data_Differ_From_File(Path("fehlt").c_str()), 1);
}

TEST_F(PositionBackup, NoTemporaryBackupAsksNothingAndRemovesNothing)
{
    ASSERT_EQ(Write_Calc_Backup(), 0);
    std::string err;
    EXPECT_EQ(Recover(&err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(File_Exists(Calc_Backup_Path.c_str()), 1);
}

TEST_F(PositionBackup, TemporaryBackupEqualToTheDataIsDroppedWithoutQuestion)
{
    ASSERT_EQ(Write_Temp_Backup(), 0);
    ASSERT_EQ(Write_Calc_Backup(), 0);
    std::string err;
    EXPECT_EQ(Recover(&err), 0);
    EXPECT_EQ(err.find("[Frage]"), std::string::npos);
    EXPECT_EQ(File_Count(), 0);
}

TEST_F(PositionBackup, DifferingBackupDeclinedKeepsTheData)
{
    Position_Data = "Sicherung";
    ASSERT_EQ(Write_Temp_Backup(), 0);
    ASSERT_EQ(Write_Calc_Backup(), 0);
    Position_Data = "aktuell";
    Start_Screen_Script("answer no\n");
    std::string err;
    EXPECT_EQ(Recover(&err), 0);
    EXPECT_NE(err.find("[Frage]\n"
                       "  Es existiert noch eine temporäre Sicherung, die während\n"
                       "  der letzten Bearbeitung der Position angelegt wurde.\n"
                       "  Dies läßt auf einen irregulären Abbruch schließen.\n"
                       "  \n"
                       "  Soll die temporäre Sicherung anstelle der\n"
                       "  älteren regulären Sicherung geladen werden?\n"
                       "  -> Nein\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Position_Data, "aktuell");
    EXPECT_EQ(File_Count(), 0);
}

// Without a script the question takes its default button, yes.
TEST_F(PositionBackup, DifferingBackupLoadedByDefault)
{
    Position_Data = "Sicherung";
    ASSERT_EQ(Write_Temp_Backup(), 0);
    Position_Data = "aktuell";
    std::string err;
    EXPECT_EQ(Recover(&err), 0);
    EXPECT_NE(err.find("  -> Ja (Vorgabe)"), std::string::npos) << err;
    EXPECT_EQ(Position_Data, "Sicherung");
    EXPECT_EQ(File_Count(), 0);
}

// A chosen backup that cannot be read is refused: it stays on disk, the record is put back to the
// data it held, and the error is shown.
TEST_F(PositionBackup, UnreadableBackupIsKeptAndTheDataRestored)
{
    Write_File(Path("P1.bak"), "KAPUTT und mehr");
    ASSERT_EQ(Write_Calc_Backup(), 0);
    Start_Screen_Script("answer yes\n");
    std::string err;
    EXPECT_EQ(Recover(&err), 1);
    EXPECT_NE(err.find("FEHLER: Datensatz der temporären Sicherung nicht lesbar!!"), std::string::npos) << err;
    EXPECT_EQ(Read_File(Path("P1.bak")), "KAPUTT und mehr");
    EXPECT_EQ(Position_Data, "aktuell\r\n\x1A" "Ende");
    EXPECT_EQ(File_Exists(Compare_Path.c_str()), 0);
    EXPECT_EQ(File_Exists(Calc_Backup_Path.c_str()), 1);
}

// Switched off, the check still asks, answers yes with the error and touches no file.
TEST_F(PositionBackup, DisabledBackupsAskButReadNothing)
{
    Position_Data = "Sicherung";
    ASSERT_EQ(Write_Temp_Backup(), 0);
    Position_Data = "aktuell";
    Disable_Position_Backup();
    std::string err;
    EXPECT_EQ(Recover(&err), 1);
    EXPECT_NE(err.find("[Frage]"), std::string::npos);
    EXPECT_NE(err.find("nicht lesbar!!"), std::string::npos);
    EXPECT_EQ(Position_Data, "aktuell");
    EXPECT_EQ(Read_File(Path("P1.bak")), "Sicherung");
}

TEST_F(PositionBackup, CopiesFilesAndComponentFiles)
{
    Write_File(Path("quelle"), "Inhalt\r\n");
    EXPECT_EQ(Copy_File(Path("ziel").c_str(), Path("quelle").c_str()), 0);
    EXPECT_EQ(Read_File(Path("ziel")), "Inhalt\r\n");
    EXPECT_EQ(Copy_File(Path("ziel").c_str(), Path("fehlt").c_str()), 1);

    std::string prefix = Get_Component_Prefix();
    Set_Component_Prefix((dir + "/POS").c_str());
    Write_File(Path("POS.DAT"), "Daten");
    int before = Get_Alloc_Count();
    EXPECT_EQ(Copy_Component_File(".SIC", ".DAT"), 0);
    EXPECT_EQ(Read_File(Path("POS.SIC")), "Daten");
    EXPECT_EQ(std::string(Copy_Source_Name), Path("POS.DAT"));
    EXPECT_EQ(std::string(Copy_Target_Name), Path("POS.SIC"));
    EXPECT_EQ(Copy_Component_File(".ZWO", ".DAT"), 0);
    EXPECT_EQ(Get_Alloc_Count(), before + 2);
    // A suffix too long for a component name gives no name: refused, nothing copied.
    std::string long_suffix(400, 's');
    EXPECT_EQ(Copy_Component_File(long_suffix.c_str(), ".DAT"), 1);
    EXPECT_EQ(Copy_Target_Name, nullptr);
    Free_Counted_Mem(&Copy_Source_Name);
    Set_Component_Prefix(prefix.c_str());
}
