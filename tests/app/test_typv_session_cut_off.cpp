// A sheet's preview, print and save and a refresh run of the first sample, cut off at every step:
// each state a kill after any of their file system calls leaves, and each a power cut leaves where
// the file system writes renames and removals back each on its own (crash_states.h). The next
// opening of every state leaves beside the input only the input's own list, plot file and PDF, or
// names what it found. And a save whose flushes fail one after another names every file that went.
#include "typv_fixture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/picture_menu.h"
#include "app/refresh_run.h"
#include "app/session_outputs.h"
#include "app/startup.h"
#include "app/typv_sheet.h"
#include "frame/position_text.h"
#include "joint/load_cases.h"
#include "support/crash_states.h"
#include "support/env_setting.h"

namespace fs = std::filesystem;

namespace {

// Where each file beside the input comes from: a list or plot file from the input it was computed
// from (0: the sheet's edits, no input), a PDF from the list it shows; by the files' inodes.
struct Origins {
    std::map<ino_t, ino_t> input_of;
    std::map<ino_t, ino_t> list_of_pdf;
};

class Cut_Off : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = Fresh_Scratch_Folder("cut_off_" + test);
        vault = Scratch_Path("cut_off_" + test + "_vault");
        fs::create_directories(dir + "/temp");
        // The desktop's folders of the annex sets and temporaries: subfolders, which no state holds.
        dram = std::make_unique<Env_Setting>("DRAM", (dir + "/temp").c_str());
        temp = std::make_unique<Env_Setting>("TEMP", (dir + "/temp").c_str());
        for (const char *extension : {".INP", ".TXT"})
            fs::copy_file(PROJECT_DATA_DIR "/sample/TV01_01" + std::string(extension), dir + "/TV01_01" + extension);
        const std::string prefix = dir + "/TV01";
        Set_Component_Prefix(prefix.c_str());
        TypV_IM_Start.file_id = 1;
        TypV_IM_Start.position_id = 1;
        Make_TypV_IM_File_Names(&TypV_IM_Start, prefix.c_str());
        Read_Position_Text(prefix.c_str());
        Ask_Many_Combinations = 0;
    }
    void TearDown() override
    {
        Release_Session_Lock();
        Free_TypV_IM_Record(&TypV_IM_Input);
        fs::remove_all(vault);
        dram.reset();
        temp.reset();
        TypV_Test::TearDown();
    }
    // The list and plot file of a refresh run of the position, and a PDF filed beside the list.
    void Compute_Position()
    {
        origins = Origins{};
        Refresh_Mode = 1;
        ASSERT_EQ(Run_TypV_IM_Refresh(), TYPV_IM_REFRESH_DONE);
        Free_TypV_IM_Record(&TypV_IM_Input);
        Refresh_Mode = 0;
        ASSERT_NE(Read_File(List()).find("85.00"), std::string::npos);
        ASSERT_TRUE(fs::exists(Plot()));
        Write_File(PDF(), "%PDF-1.4 Ausgabeliste der Position mit M = 85 kNm\n");
        Note_New_Files(Inode_Of(Input()));
    }
    // The sheet opens the position as it does at its start, and M of combination 1 is typed as
    // 100.6 kNm.
    void Open_And_Edit()
    {
        Refresh_Mode = 0;
        Keep_Session_Outputs();
        Free_TypV_IM_Record(&TypV_IM_Input);
        ASSERT_EQ(Load_TypV_IM_Input_File(), 0);
        Get_Active_Load_Cases(&TypV_IM_Input.loads)[0].values[1] = 100.6e6;
        Copy_TypV_IM_Record_To_Radios(&TypV_IM_Input);
    }
    // The files a state's next opening judges: the input's, those of the list, plot file and PDF.
    std::string Input() const { return dir + "/TV01_01.INP"; }
    std::string List() const { return dir + "/TV01_01.OLI"; }
    std::string Plot() const { return dir + "/TV010001.SPF"; }
    std::string PDF() const { return dir + "/TV01_01.pdf"; }
    // A lock file and the temporary it is made in hold a record that changes in place.
    static bool Is_Record(const std::string &name) { return name == "TV01_01.LCK" || name.rfind("LCK~", 0) == 0; }

    // Where the files beside the input that were not there before come from: the list and plot file
    // computed from input (0: from the sheet's edits), the PDF showing the list.
    void Note_New_Files(ino_t input)
    {
        const ino_t list = Inode_Of(List());
        for (const ino_t file : {list, Inode_Of(Plot())})
            if (file) origins.input_of.emplace(file, input);
        if (const ino_t pdf = Inode_Of(PDF())) origins.list_of_pdf.emplace(pdf, list);
    }

    // What the next opening of a state left, judged; "" where it is right. Beside the input stand
    // only its title file, the lock, and a list and plot file computed from it and a PDF of the list
    // that stands (of a list of the input where none stands); where one of them is of another input
    // or of edits not saved, or where one of the input's own that stood went, said names it.
    std::string Judge(const std::map<std::string, ino_t> &before, const std::string &said) const
    {
        const Origins &o = origins;
        std::string wrong;
        const ino_t input = Inode_Of(Input());
        for (const auto &entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_directory() && name != "TV01_01.INP" && name != "TV01_01.TXT" && name != "TV01_01.LCK" &&
                entry.path() != List() && entry.path() != Plot() && entry.path() != PDF())
                wrong += name + " stays; ";
        }
        const auto of = [](const std::map<ino_t, ino_t> &map, ino_t key) {
            const auto at = map.find(key);
            return at == map.end() ? ino_t{0} : at->second;
        };
        const auto named = [&](const std::string &path) { return said.find(path) != std::string::npos; };
        for (const std::string &path : {List(), Plot()}) {
            const ino_t now = Inode_Of(path);
            const bool own = now != 0 && of(o.input_of, now) == input;
            const bool own_went = now == 0 && before.count(path) && of(o.input_of, before.at(path)) == input;
            if (now != 0 && !own && !named(path)) wrong += path + " of another input stays unsaid; ";
            if (own_went && !named(path)) wrong += path + " of the input went unsaid; ";
        }
        if (const ino_t pdf = Inode_Of(PDF())) {
            const ino_t list = Inode_Of(List()), shows = of(o.list_of_pdf, pdf);
            const bool own = list != 0 ? shows == list : of(o.input_of, shows) == input;
            if (!own && !named(PDF())) wrong += PDF() + " of another list stays unsaid; ";
        }
        return wrong;
    }

    // The operation run under the crash trace from the files as they stand; then every state it can
    // leave is opened as the next sheet opens it, and judged. What the operation wrote is of the
    // input it left where it writes the input's files (Writes_Of_Input), else of the sheet's edits.
    // The states judged.
    size_t Open_Every_State(const std::function<void()> &operation)
    {
        std::map<std::string, ino_t> before;
        for (const std::string &path : {List(), Plot(), PDF()})
            if (const ino_t inode = Inode_Of(path)) before[path] = inode;
        Crash_Trace crash(dir, vault, Is_Record);
        operation();
        crash.Stop();
        Note_New_Files(Writes_Of_Input ? Inode_Of(Input()) : 0);
        const std::vector<Crash_State> states = crash.States();
        for (const Crash_State &state : states) {
            Release_Session_Lock();
            crash.Put(state);
            testing::internal::CaptureStderr();
            Keep_Session_Outputs();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Judge(before, said), "") << state.cut << "\n" << said;
            Release_Session_Lock();
        }
        return states.size();
    }

    std::string dir, vault;
    std::unique_ptr<Env_Setting> dram, temp;
    Origins origins;
    // The operation writes the outputs of the input as it stands (a refresh run), not of edits.
    bool Writes_Of_Input = false;
};

}  // namespace

// The sheet's preview and print of the edit, each cut off at every step, also a preview after one
// before (whose list, plot file and PDF it replaces, and whose shorter record of them the lock then
// holds): its list, plot file and PDF (each written beside and renamed over the one found there) are
// named in the lock before they stand, so that every state's next opening removes them and names
// each, and the input's own, where they still stand, stay.
TEST_F(Cut_Off, PreviewAndPrintOfAnEditCutOffAtEveryStep)
{
    const Env_Setting print("ZEB_PRINT", "file"), print_dir("ZEB_PRINT_DIR", nullptr),
        viewer("ZEB_LIST_VIEWER", nullptr);
    const struct {
        const char *what;
        int command;
        bool previewed_before;
    } cases[] = {{"preview", PICTURE_MENU_PREVIEW, false},
                 {"print", PICTURE_MENU_PRINT, false},
                 {"preview after a preview", PICTURE_MENU_PREVIEW, true}};
    const auto serve = [](int command) {
        testing::internal::CaptureStderr();
        Serve_TypV_IM_Menu_Command(command);
        testing::internal::GetCapturedStderr();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Compute_Position();
        Open_And_Edit();
        if (c.previewed_before) {
            serve(PICTURE_MENU_PREVIEW);
            Note_New_Files(0);
            Get_Active_Load_Cases(&TypV_IM_Input.loads)[0].values[1] = 120.0e6;
        }
        EXPECT_GT(Open_Every_State([&] { serve(c.command); }), 2u);
        Release_Session_Lock();
    }
}

// A save of the edit cut off at every step: its input replaces the old one once the list, plot file
// and PDF of the old one are gone (and that on the disk), so that no state's opening finds one of
// them beside the new input; those of the old input that went are named by the opening where the
// input still stands as it was.
TEST_F(Cut_Off, SaveCutOffAtEveryStep)
{
    Compute_Position();
    Open_And_Edit();
    Writes_Of_Input = true;
    const ino_t read = Inode_Of(Input());
    const size_t states = Open_Every_State([&] {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Serve_TypV_IM_Menu_Command(PICTURE_MENU_END), TYPV_IM_END_SAVED);
        testing::internal::GetCapturedStderr();
        EXPECT_NE(Inode_Of(Input()), read);
    });
    EXPECT_GT(states, 2u);
}

// A refresh run cut off at every step, the position's list found with a PDF filed beside it: the
// PDF of the older list goes before the run renames its list, on the disk, and the temporary of the
// lock that the run makes goes with the next opening.
TEST_F(Cut_Off, RefreshCutOffAtEveryStep)
{
    Compute_Position();
    Writes_Of_Input = true;
    const size_t states = Open_Every_State([&] {
        Refresh_Mode = 1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_TypV_IM_Refresh(), TYPV_IM_REFRESH_DONE);
        testing::internal::GetCapturedStderr();
        Free_TypV_IM_Record(&TypV_IM_Input);
        Refresh_Mode = 0;
    });
    EXPECT_GT(states, 2u);
}

// M of combination 1 typed as 100.6 kNm and the position saved while the file system fails one
// flush, each in turn, with EIO. Whatever failed, the words of the save name every file of the
// position that is gone when it ends (a list, plot file or PDF of the input as it was), and an end
// without saving after a save that did not replace the input puts back the list, plot file and PDF
// it found, byte for byte; no file stands beside the input that is not its own.
TEST_F(Cut_Off, SaveWithAFailedFlushNamesEveryFileThatWent)
{
    Compute_Position();
    std::map<std::string, std::string> found;
    for (const std::string &path : {Input(), dir + "/TV01_01.TXT", List(), Plot(), PDF()})
        found[path] = Read_File(path);
    int failed_at = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("flush " + std::to_string(n) + " fails");
        for (const auto &entry : fs::directory_iterator(dir))
            if (!entry.is_directory()) fs::remove(entry.path());
        for (const auto &[path, bytes] : found) Write_File(path, bytes);
        Open_And_Edit();
        int flushes = 0;
        std::string said;
        int result = 0;
        {
            File_Call_Trace trace;
            trace.fail_fsync = [&](const File_Call &) { return ++flushes == n; };
            testing::internal::CaptureStderr();
            result = Serve_TypV_IM_Menu_Command(PICTURE_MENU_END);
            said = testing::internal::GetCapturedStderr();
        }
        if (flushes < n) break;
        failed_at = n;
        const bool replaced = Read_File(Input()) != found[Input()];
        // What the save left, before the sheet ends: every file of the input as it was that is gone
        // is named, and what stands is of the input that stands.
        for (const std::string &path : {List(), Plot(), PDF()}) {
            const bool stands = fs::exists(path), as_found = stands && Read_File(path) == found[path];
            // Of the input as it stands, or named; a plot file of the saved input may hold the bytes
            // of the one before (the drawing does not show the loads).
            const bool own = replaced ? stands && (path == Plot() || !as_found) : as_found;
            EXPECT_TRUE(own || said.find(path) != std::string::npos) << path << " went or stays unsaid\n" << said;
            EXPECT_FALSE(replaced && as_found && path != Plot()) << path << " of the input as it was stands\n" << said;
        }
        if (replaced) {
            if (fs::exists(List())) {
                EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
            }
            Release_Session_Lock();
            continue;
        }
        // Ended without saving, the input stands as it was with the files it had.
        ASSERT_EQ(result, -1) << said;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        said += testing::internal::GetCapturedStderr();
        Release_Session_Lock();
        for (const auto &[path, bytes] : found) EXPECT_TRUE(Read_File(path) == bytes) << path << "\n" << said;
    }
    EXPECT_GT(failed_at, 5);
}

// A preview whose list and plot file the lock cannot name (its flush fails with EIO) renames neither:
// the list cannot be written, the box says why, and the list, plot file and PDF found stay byte for
// byte, with no temporary beside them.
TEST_F(Cut_Off, PreviewTheLockCannotNameWritesNothing)
{
    Compute_Position();
    Open_And_Edit();
    std::map<std::string, std::string> found;
    for (const std::string &path : {List(), Plot(), PDF()}) found[path] = Read_File(path);
    const ino_t lock = Inode_Of(dir + "/TV01_01.LCK");
    std::string said;
    {
        File_Call_Trace trace;
        trace.fail_fsync = [&](const File_Call &fsync) { return fsync.inode == lock; };
        testing::internal::CaptureStderr();
        Serve_TypV_IM_Menu_Command(PICTURE_MENU_PREVIEW);
        said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(trace.Named(List()));
        EXPECT_FALSE(trace.Named(Plot()));
    }
    EXPECT_NE(said.find("Die Ausgabeliste kann nicht geschrieben werden!\n  " + List() + " (Input/output error)\n"),
              std::string::npos)
        << said;
    for (const auto &[path, bytes] : found) EXPECT_TRUE(Read_File(path) == bytes) << path;
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("~typverb-temp~"), std::string::npos) << entry.path();
}

// A preview of the edit on a position whose list had no PDF beside it, then the end without saving,
// cut off at every step: the list and plot file found come back (each written beside and renamed
// over), the PDF of the preview goes, and all of it is on the disk before the lock that names the
// preview's files goes; no state's opening finds a file of the edit unnamed.
TEST_F(Cut_Off, EndWithoutSavingCutOffAtEveryStep)
{
    const Env_Setting print("ZEB_PRINT", "file"), print_dir("ZEB_PRINT_DIR", nullptr),
        viewer("ZEB_LIST_VIEWER", nullptr);
    Compute_Position();
    fs::remove(PDF());
    Open_And_Edit();
    testing::internal::CaptureStderr();
    Serve_TypV_IM_Menu_Command(PICTURE_MENU_PREVIEW);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(fs::exists(PDF()));
    Note_New_Files(0);
    Writes_Of_Input = true;
    const size_t states = Open_Every_State([&] {
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        EXPECT_FALSE(fs::exists(PDF()));
    });
    EXPECT_GT(states, 2u);
}
