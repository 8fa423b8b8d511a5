// Writers on a nearly full disk (a small tmpfs of its own, tests/support/nearly_full_disk.sh): the
// list renderer, the refresh run and the sheet's preview and save end with a message that names the
// cause, never with a signal; no temporary stays; an edit that was not saved is never lost; the PDF
// beside a position is that of its saved list or none. Sample 1: its list has 252 KiB, the list's
// PDF 150 KiB, the plot file 162 KiB, the input file 2 KiB (each on the tmpfs in whole pages of 4 KiB).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sample_run.h"
#include "support/nearly_full_disk.h"
#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string No_Space = " (No space left on device)";
// The disk could not be made (the helper says why on standard error).
constexpr int DISK_NOT_MADE = 125;

// The names in dir that a writer's temporary carries ("NAME~" and six characters).
std::vector<std::string> Temporaries_In(const std::string &dir)
{
    std::vector<std::string> found;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find('~') != std::string::npos) found.push_back(entry.path().string());
    return found;
}

// NAME=value settings into this process's environment: the disk's helper is a shell, which hands
// its child the last of two entries of a name, and other tests leave TEMP and its kin set.
void Set_Environment(const std::vector<std::string> &settings)
{
    for (const std::string &setting : settings) {
        const size_t eq = setting.find('=');
        setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
    }
}

// A fresh folder of the scratch directory.
std::string Fresh_Folder(const std::string &name)
{
    const std::string dir = Scratch_Path(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";
// The connection page's button "Daten nach V6-RO3VU exportieren": the export goes to TEMP.
const std::string Export_Button = "click 684 92\n";
const std::string Export_File = "V6-RO3VU#export.dat";

}  // namespace

// The list of sample 1 rendered by olirender into its folder with 0 to 128 KiB free there (the PDF
// needs 150 KiB): it ends with 1 and says why ("No space left on device"), never with a signal
// (cairo ended it with SIGABRT at 4 to 12 KiB), leaves no temporary, and the old PDF stays as it
// was. With 1 MiB free the PDF is written.
TEST(NearlyFullDisk, ListRendererSaysWhyAndKeepsTheOldPDF)
{
    if (!Nearly_Full_Disk_Unavailable().empty()) GTEST_SKIP() << Nearly_Full_Disk_Unavailable();
    const Sample_Run &sample = Run_Sample({"1", "TV01_01"});
    const std::string old_pdf = "%PDF-1.4 die PDF-Datei der gespeicherten Liste\n";
    for (const int free_kib : {0, 4, 8, 12, 128, 1024}) {
        SCOPED_TRACE(free_kib);
        const std::string dir = Fresh_Folder("full_disk_render");
        fs::copy_file(sample.list, dir + "/TV01_01.OLI");
        fs::copy_file(sample.dir + "/TV01_01.TXT", dir + "/TV01_01.TXT");
        const std::string pdf = dir + "/TV01_01.pdf";
        Write_File(pdf, old_pdf);
        const Program_Result r =
            Run_Program(On_Nearly_Full_Disk(dir, free_kib, {OLIRENDER_PATH, "-o", pdf, dir + "/TV01_01.OLI"}));
        ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
        EXPECT_TRUE(Temporaries_In(dir).empty());
        if (free_kib == 1024) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(Read_File(pdf).rfind("%PDF-1.5", 0), 0u);
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "olirender: Die PDF-Datei kann nicht geschrieben werden: " + pdf + No_Space + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Read_File(pdf) == old_pdf) << "the old PDF is not as it was";
    }
}

// The refresh run of sample 1 where its list does not fit (the PDF of the older list, 152 KiB, goes
// first and leaves its room; the plot file's temporary, 162 KiB, takes the room beside it; with
// 4 KiB neither fits): it ends with 2 and names the cause; no temporary stays, and neither does the
// old list, plot file or PDF of the position as it was.
TEST(NearlyFullDisk, RefreshRunSaysWhyTheListIsNotWritten)
{
    if (!Nearly_Full_Disk_Unavailable().empty()) GTEST_SKIP() << Nearly_Full_Disk_Unavailable();
    const Sample_Run &sample = Run_Sample({"1", "TV01_01"});
    struct Case {
        int free_kib;
        std::string plot_message;  // the box of the plot file that could not be written
    };
    const Case cases[] = {
        {4, "[Meldung]\n  Die Plotdatei \"TV010001.SPF\" konnte nicht geschrieben werden" + No_Space + ".\n"},
        {150, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.free_kib);
        const std::string dir = Fresh_Folder("full_disk_refresh");
        for (const char *name : {"TV01_01.INP", "TV01_01.TXT", "TV01_01.OLI", "TV010001.SPF", "TV01_01.pdf"})
            fs::copy_file(sample.dir + "/" + name, dir + "/" + name);
        Set_Environment({"EXEC=" PROJECT_DATA_DIR "/exec", "DATA=" PROJECT_DATA_DIR "/data",
                         "ZEB_PRIVATE_DATAPATH=" PROJECT_DATA_DIR "/private", "DRAM=" + dir, "TEMP=" + dir});
        const Program_Result r = Run_Program(
            On_Nearly_Full_Disk(dir, c.free_kib, {TYPVERB_IM_PATH, "TV01", "0", "1", "1", "-refresh"}));
        ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.plot_message + "typverb_im: die Ausgabeliste kann nicht geschrieben werden" + No_Space + "\n");
        EXPECT_TRUE(Temporaries_In(dir).empty());
        for (const char *name : {"TV01_01.OLI", "TV010001.SPF", "TV01_01.pdf"}) EXPECT_FALSE(fs::exists(dir + "/" + name)) << name;
        EXPECT_TRUE(Read_File(dir + "/TV01_01.INP") == Read_File(sample.dir + "/TV01_01.INP"));
    }
}

// Sheet sessions on sample 1 in a folder with little room: the session's script, transcript and
// screenshots lie in a folder beside it, and so does TEMP, where the export goes.
class Full_Disk_Session : public Sheet_Session {
protected:
    void SetUp() override
    {
        if (!Nearly_Full_Disk_Unavailable().empty()) GTEST_SKIP() << Nearly_Full_Disk_Unavailable();
        Prepare(1);
        session = Fresh_Folder(std::string("session_of_") + fs::path(dir).filename().string());
        fs::create_directories(session + "/temp");
    }
    Gui_Session_Result Run_With_Free(int free_kib, const std::string &script)
    {
        const std::vector<std::string> settings = {
            "EXEC=" + exec, "DATA=" + data, "DRAM=" + dir + "/temp", "TEMP=" + session + "/temp",
            "ZEB_PRIVATE_DATAPATH=" PROJECT_DATA_DIR "/private", "ZEB_OBJECT_NAME=TV01", "ZEB_OBJECT_ID=1",
            "ZEB_PRINT=file"};
        Set_Environment(settings);
        return Run_Gui_Session(On_Nearly_Full_Disk(dir, free_kib, {TYPVERB_IM_PATH, "TV01", "0", id, "1"}),
                               "screen 1280 1024\n" + script, session, settings);
    }
    // The moment M of combination 1 in the export file that the sheet wrote from the values it holds
    // (N mm, as the joint file keeps it).
    bool Export_Holds_Moment(const std::string &moment) const
    {
        return Read_File(session + "/temp/" + Export_File).find(moment) != std::string::npos;
    }
    std::string session;
};

// The position saved where its input file cannot be written (no room at all): the box names the
// cause, the last saved file stays, and the session goes on with the edit: the export then carries
// the moment typed (100.6 kNm = 100600000 N mm), and an end without saving leaves the position as it
// was, with no list and no temporary.
TEST_F(Full_Disk_Session, InputThatCannotBeSavedKeepsTheEdit)
{
    const Gui_Session_Result r = Run_With_Free(0, Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save +
                                                      "answer ok\n" + Tab_Connection + Export_Button + Menu_End +
                                                      Finish_Without_Saving);
    ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Schreibfehler\n  Die Eingabedaten können nicht gespeichert werden!\n  TV01_01.INP" + No_Space + "\n  Die zuletzt gespeicherte Datei bleibt erhalten; die Bearbeitung geht weiter.\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(Export_Holds_Moment("100600000.")) << Read_File(session + "/temp/" + Export_File);
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_FALSE(fs::exists(List()));
    EXPECT_TRUE(Temporaries_In(dir).empty());
}

// With 436 KiB free: the preview writes the list of the edit and its plot file (252 and 162 KiB)
// but not the list's PDF; the viewer's refusal names the cause, and the session goes on (cairo's
// abort ended it, the edit lost and its list left beside the unchanged input). Ended without
// saving, the position is as it was: its input, the PDF filed beside it, no list or plot file of
// the edit. Saved instead, the input with the edit is written, and the preview's list and plot file
// and the PDF filed beside the position as it was go before the input is replaced: the saved
// position's list and plot file take their room (436 - 2 KiB for the input, then 252 and 162 KiB),
// and its PDF does not fit (150 KiB of the 20 left). The box says so and that the old PDF went, and
// the session ends saved (1), with the edit's list and no PDF.
TEST_F(Full_Disk_Session, PreviewThatCannotBeRenderedKeepsTheSession)
{
    const std::string filed = "%PDF-1.4 Ausgabeliste der gespeicherten Position\n";
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        Prepare(1);
        Write_File(PDF(), filed);
        const std::string end = save ? Menu_End + Finish_Save + "answer ok\n" : Menu_End + Finish_Without_Saving;
        const Gui_Session_Result r = Run_With_Free(436, Tab_Loads + Typed(M_1, "100.6") + Menu_Preview + end);
        ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
        EXPECT_EQ(r.status, save ? 1 : 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find("[Meldung]\n  Die Ausgabeliste kann nicht angezeigt werden:\n  Die PDF-Datei kann nicht "
                             "geschrieben werden: TV01_01.pdf" + No_Space + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(Temporaries_In(dir).empty());
        if (!save) {
            EXPECT_FALSE(fs::exists(List()));
            EXPECT_FALSE(fs::exists(Plot()));
            EXPECT_EQ(Read_File(Input()), original);
            EXPECT_TRUE(Read_File(PDF()) == filed) << "the PDF found is not as it was";
            continue;
        }
        EXPECT_NE(r.err.find("[Meldung] Schreibfehler\n  Die PDF-Datei kann nicht geschrieben werden: TV01_01.pdf" +
                             No_Space + "\n  Die alte PDF-Datei der Ausgabeliste wurde entfernt.\n"),
                  std::string::npos)
            << r.err;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
        EXPECT_TRUE(fs::exists(Plot()));
        EXPECT_FALSE(fs::exists(PDF()));
    }
}

// With 500 KiB free and a PDF filed beside the position (no list yet): "speichern und beenden"
// writes the input, the list and the plot file (252 and 162 KiB), and the PDF of the new list
// (150 KiB) does not fit. The old PDF, of the list as it was, does not stay beside the new list: it
// is removed and the box says so with the cause; the session ends saved.
TEST_F(Full_Disk_Session, SaveWhosePDFCannotBeWrittenRemovesTheOldPDF)
{
    Write_File(PDF(), "%PDF-1.4 Ausgabeliste der gespeicherten Position\n");
    const Gui_Session_Result r = Run_With_Free(500, Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save + "answer ok\n");
    ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Schreibfehler\n  Die PDF-Datei kann nicht geschrieben werden: TV01_01.pdf" + No_Space +
                         "\n  Die alte PDF-Datei der Ausgabeliste wurde entfernt.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);
    EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
    EXPECT_TRUE(fs::exists(Plot()));
    EXPECT_FALSE(fs::exists(PDF()));
    EXPECT_TRUE(Temporaries_In(dir).empty());
}

// With 300 KiB free "speichern und beenden" writes the input with the edit (M = 100.6 kNm), and its
// list (252 KiB) does not fit beside the plot file (162 KiB): the box says so and the session goes
// on. Ended then without saving, by the end command or by the window's close and "Ja", the process
// ends with 2, not with the 0 of a position left as it was: the input holds the edit, and no list,
// plot file or temporary stands beside it; standard error says what became of the input.
TEST_F(Full_Disk_Session, EndingAfterASaveWithoutItsListSaysTheInputHoldsTheEdit)
{
    for (const std::string &end : {Menu_End + Finish_Without_Saving, std::string("close\nanswer yes\n")}) {
        SCOPED_TRACE(end);
        Prepare(1);
        const Gui_Session_Result r =
            Run_With_Free(300, Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save + "answer ok\n" + end);
        ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
        EXPECT_EQ(r.status, 2) << r.err << r.transcript;
        EXPECT_NE(r.err.find("[Meldung] Schreibfehler\n  Die Eingabedaten sind gespeichert, die Ausgabeliste kann "
                             "nicht geschrieben werden!\n  TV01_01.OLI" + No_Space + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("typverb_im: beendet ohne zu speichern; die Eingabedatei TV01_01.INP hält die in dieser "
                             "Bearbeitung gespeicherten Eingaben, ihre Ausgabeliste wurde nicht geschrieben\n"),
                  std::string::npos)
            << r.err;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        EXPECT_FALSE(fs::exists(List()));
        EXPECT_FALSE(fs::exists(Plot()));
        EXPECT_TRUE(Temporaries_In(dir).empty());
    }
}

// make run's script on a position of one's own in a folder with little room (its private data
// directory made before): with none at all the program cannot write its list, and neither can the
// script write the program's messages file, but the program's reason reaches the terminal all the
// same, and so does the messages file's; with 436 KiB the list and plot file fit (252 and 162 KiB),
// the list's PDF (150 KiB) does not: the run says so with the renderer's reason and ends with 1.
TEST(NearlyFullDisk, RunScriptSaysWhatItCouldNotWrite)
{
    if (!Nearly_Full_Disk_Unavailable().empty()) GTEST_SKIP() << Nearly_Full_Disk_Unavailable();
    const std::string build = fs::path(OLIRENDER_PATH).parent_path().parent_path().parent_path().string();
    const std::string script = PROJECT_DATA_DIR "/../scripts/run-sample.sh";
    struct Case {
        int free_kib, status;
        std::vector<std::string> said;
    };
    const std::string dir = Scratch_Path("full_disk_script"), messages = dir + "/TV01_05.stderr.txt";
    const Case cases[] = {
        {0, 2, {"\nDie Berechnung ist gescheitert, keine Ausgabeliste (Grund unten)\n",
                "\nMeldungen des Programms:\n",
                "\n  typverb_im: die Ausgabeliste kann nicht geschrieben werden" + No_Space + "\n",
                "\nrun-sample: Meldungen des Programms: " + messages + " nicht geschrieben (No space left on device)\n"}},
        {436, 1, {"\nAusgabeliste geschrieben. Ergebnis: Nachweis erbracht\n",
                  "\nAusgabeliste (PDF): nicht geschrieben (Grund unten)\n",
                  "\nrun-sample: " + dir + "/TV01_05.pdf nicht geschrieben (olirender endete mit Code 1): olirender: Die "
                  "PDF-Datei kann nicht geschrieben werden: " + dir + "/TV01_05.pdf" + No_Space + "\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.free_kib);
        Fresh_Folder("full_disk_script");
        for (const char *extension : {".INP", ".TXT"})
            fs::copy_file(PROJECT_DATA_DIR "/sample/TV01_01" + std::string(extension), dir + "/TV01_05" + extension);
        fs::copy(PROJECT_DATA_DIR "/private", dir + "/private", fs::copy_options::recursive);
        fs::create_directory(dir + "/temp");
        Set_Environment({"POSITION=" + dir + "/TV01_05.INP"});
        const Program_Result r = Run_Program(On_Nearly_Full_Disk(dir, c.free_kib, {"bash", script, build}));
        unsetenv("POSITION");
        ASSERT_NE(r.status, DISK_NOT_MADE) << r.err;
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        const std::string terminal = "\n" + r.out + r.err;
        for (const std::string &said : c.said) EXPECT_NE(terminal.find(said), std::string::npos) << said << terminal;
        EXPECT_TRUE(Temporaries_In(dir).empty());
    }
}
