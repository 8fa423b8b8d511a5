// Whole runs of the program in tests: a sample position copied into a scratch folder of its own,
// the program started there as the desktop starts it (four arguments, no -refresh) under a script
// on a 1280 x 1024 screen, and the refresh run of the saved position beside it.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/typv_catalogue.h"
#include "app/typv_input.h"
#include "base/oli.h"
#include "base/datafile.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/gui_session.h"
#include "gui/run_program.h"

// Screen: tabs loads (4 … 74), connection (75 … 145), resistances (146 … 216), results (217 …
// 287) in the row y 6 … 56; the menu's buttons of 42 x 37 from y 9 at x 949 (national annex),
// 1004 (print settings), 1049 (preview), 1094 (print), 1139 (plot), 1184 (help), 1229 (end).
inline const std::string Tab_Loads = "click 40 30\n", Tab_Connection = "click 110 30\n",
                         Tab_Resistance = "click 181 30\n", Tab_Results = "click 252 30\n";
inline const std::string Menu_Annex = "click 975 27\n", Menu_Print_Control = "click 1025 27\n",
                         Menu_Preview = "click 1070 27\n", Menu_Print = "click 1115 27\n",
                         Menu_Plot = "click 1160 27\n", Menu_Help = "click 1205 27\n", Menu_End = "click 1250 27\n";
// The print settings' OK button; Esc and its break button leave the settings as they stood.
inline const std::string Print_Ok = "click 799 785\n";
// The plan editor is a desktop tool not installed here: the plot command says so in a box.
inline const std::string Plot_Box_Ok = "answer ok\n";
// The finish dialog (260 x 155 at the screen centre, from (510, 435)): OK at (719, 561), the
// radio "beenden ohne zu speichern" at (550, 531) in its view area.
inline const std::string Finish_Save = "click 729 571\n";
inline const std::string Finish_Without_Saving = "click 564 527\nclick 729 571\n";

// Return and Tab, in turn, through every field of a register from its first one (count keys, more
// than its fields; a key beyond the last field goes to no field), and Esc; Return alone through the
// first choices fields (Tab closes a choice list and ends the walk).
inline std::string Return_And_Tab(const std::string &first_field, int count, int choices = 0)
{
    std::string keys = first_field;
    for (int i = 0; i < count; ++i) keys += i < choices || (i - choices) % 2 == 0 ? "key Enter\n" : "key Tab\n";
    return keys + "key Esc\n";
}

// A field clicked, the text typed into it and Enter.
inline std::string Typed(const std::string &field, const std::string &text)
{
    return field + "type \"" + text + "\"\nkey Enter\n";
}

// A name field of the record without the blanks that pad it.
inline std::string Trimmed(const char *text)
{
    std::string t = text;
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// A written file compared with its golden under data/golden (UPDATE_GOLDEN=1 writes it anew; a
// person reads it before committing).
inline testing::AssertionResult Matches_Golden_Text(const std::string &text, const std::string &name)
{
    const std::string path = std::string(TEST_DATA_DIR) + "/golden/" + name;
    const char *update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") Write_File(path, text);
    if (Read_File(path) == text) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs from " << path;
}

// What the box whose text begins with head says after the number of the process it names (head
// ends with "(Prozess "): the rest of err from the ')' after that number on; "" where err holds no
// such box. A process number differs from run to run; the words after it do not.
inline std::string Said_After_Process(const std::string &err, const std::string &head)
{
    const size_t told = err.find(head);
    const size_t number_end = told == std::string::npos ? told : err.find(')', told + head.size());
    return number_end == std::string::npos ? "" : err.substr(number_end);
}

// The sample's input with one line replaced (the whole line, as it stands in the file).
inline void Replace_Line(const std::string &path, const std::string &from, const std::string &to)
{
    std::string text = Read_File(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    Write_File(path, text);
}

// The position with more text after its record than the reader holds (1 MiB and more), as another
// program may append it.
inline std::string With_Text_Beyond_The_Reader(std::string position)
{
    for (int line = 0; line < (1 << 20) / 64; ++line)
        position += "Notiz zur Position, von einem anderen Programm angehaengt .....\n";
    return position + "Ende\n";
}

// Pixels of a screenshot's rectangle (edges included) that are not white, as text or a link is on
// the help's white page.
inline int Ink_Pixels(const std::string &png, int x1, int y1, int x2, int y2)
{
    return Count_Pixels(png, x1, y1, x2, y2, [](std::uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
}

// The saved record, read back as a refresh run reads it: without the catalogue, which the record
// does not need.
struct Saved_Record {
    TypV_IM_Record r{};
    bool read = false;
    explicit Saved_Record(const std::string &path)
    {
        Init_TypV_IM_Record(&r);
        const int mode = Refresh_Mode;
        Refresh_Mode = 1;
        FILE *file = std::fopen(path.c_str(), "r");
        read = file && Read_TypV_IM_Input(file, &r) == 0;
        if (file) std::fclose(file);
        Refresh_Mode = mode;
    }
    ~Saved_Record() { Free_TypV_IM_Record(&r); }
    // Load case k of the active kind.
    const Load_Case_Row_Record &Case(int k) const { return Get_Active_Load_Cases(&r.loads)[k]; }
};

// A combination without any load put in at place `at` (from 0) of the active array.
inline void Insert_Zero_Combination(TypV_IM_Record &r, int at)
{
    Load_Cases_Record loads{};
    Init_Load_Cases(&loads, r.loads.count + 1, r.loads.kind);
    const Load_Case_Row_Record *from = Get_Active_Load_Cases(&r.loads);
    Load_Case_Row_Record *to = Get_Active_Load_Cases(&loads);
    for (int i = 0, k = 0; i < loads.count; ++i)
        if (i != at) to[i] = from[k++];
    Free_Load_Cases(&r.loads);
    r.loads = loads;
}

// The position file at path as a refresh run reads it, changed on its record and written again by
// the position's writer, followed by the file's text after the record (the annex set's entry); ""
// when it cannot be read.
inline std::string Changed_Position(const std::string &path, const std::function<void(TypV_IM_Record &)> &change)
{
    const std::string text = Read_File(path);
    TypV_IM_Record r{};
    Init_TypV_IM_Record(&r);
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) return "";
    const int mode = Refresh_Mode;
    Refresh_Mode = 1;
    const bool read = Read_TypV_IM_Input(file, &r) == 0;
    Refresh_Mode = mode;
    const long end = std::ftell(file);
    std::fclose(file);
    if (!read || end < 0) {
        Free_TypV_IM_Record(&r);
        return "";
    }
    change(r);
    char *data = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&data, &size);
    const bool written = memory && Write_TypV_IM_Input(memory, &r) == 0;
    if (memory) std::fclose(memory);
    const std::string position = written ? std::string(data, size) + text.substr(static_cast<size_t>(end)) : "";
    std::free(data);
    Free_TypV_IM_Record(&r);
    return position;
}

class Sheet_Session : public testing::Test {
protected:
    // A folder with the sample position file_id (its input and title file) and a TEMP folder;
    // EXEC and DATA are the installed ones unless a test gives its own.
    void Prepare(int file_id)
    {
        namespace fs = std::filesystem;
        stem = "TV01_0" + std::to_string(file_id);
        id = std::to_string(file_id);
        dir = Scratch_Path(std::string("session_") + testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "_" + id);
        exec = PROJECT_DATA_DIR "/exec";
        data = PROJECT_DATA_DIR "/data";
        fs::remove_all(dir);
        fs::create_directories(dir + "/temp");
        for (const char *extension : {".INP", ".TXT"})
            fs::copy_file(PROJECT_DATA_DIR "/sample/" + stem + extension, dir + "/" + stem + extension);
        original = Read_File(Input());
    }
    std::vector<std::string> Settings() const
    {
        return {"EXEC=" + exec, "DATA=" + data, "DRAM=" + dir + "/temp", "TEMP=" + dir + "/temp",
                "ZEB_PRIVATE_DATAPATH=" PROJECT_DATA_DIR "/private"};
    }
    // more: further settings of the environment (ZEB_PRINT_DIR=...); one of a name set here
    // replaces it (the first of two entries of a name is the one a program reads).
    Gui_Session_Result Run(const std::string &script, const std::vector<std::string> &more = {})
    {
        std::vector<std::string> settings = more;
        const std::vector<std::string> defaults = Settings();
        settings.insert(settings.end(), defaults.begin(), defaults.end());
        settings.insert(settings.end(), {"ZEB_OBJECT_NAME=TV01", "ZEB_OBJECT_ID=1", "ZEB_PRINT=file"});
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        Gui_Session_Result r = Run_Gui_Session({program, "TV01", "0", id, "1"}, "screen 1280 1024\n" + script,
                                               dir, settings);
        std::filesystem::current_path(here);
        return r;
    }
    // A refresh run of the position as it is saved now, in its folder with the desktop's settings.
    Program_Result Run_Refresh()
    {
        for (const std::string &setting : Settings()) {
            const size_t eq = setting.find('=');
            setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
        }
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        Program_Result refresh = Run_Program({program, "TV01", "0", id, "1", "-refresh"});
        std::filesystem::current_path(here);
        return refresh;
    }

    // The list a refresh run writes for the position as it is saved now (the session's list is
    // moved aside first); the run's exit status goes to status.
    std::string Refresh_List(int *status)
    {
        const std::string kept = List() + ".session";
        std::filesystem::rename(List(), kept);
        *status = Run_Refresh().status;
        const std::string list = Read_File(List());
        std::filesystem::rename(kept, List());
        return list;
    }
    // The same with EXEC of the installed files and a force-pick tool, so that the loads page
    // offers its imports.
    void Prepare_With_Tools(int file_id)
    {
        namespace fs = std::filesystem;
        Prepare(file_id);
        exec = dir + "/exec";
        fs::create_directories(exec);
        for (const auto &entry : fs::directory_iterator(PROJECT_DATA_DIR "/exec"))
            fs::create_symlink(entry.path(), exec + "/" + entry.path().filename().string());
        Write_File(exec + "/Forcepick.exe", "#!/bin/sh\nexit 0\n");
        fs::permissions(exec + "/Forcepick.exe", fs::perms::owner_all);
    }
    // Another program that saves the position, started as the print command: its script in
    // andere_sicherung.sh, and the input it saves in geaendert.INP (*changed): the sample's with M of
    // combination 1 as 50 kNm (sample 1 has 85 kNm), or the sample's own bytes again.
    void Prepare_Other_Program(const char *script, bool same_bytes, std::string *changed)
    {
        *changed = original;
        if (!same_bytes) {
            const size_t at = changed->find(" -20000.000000 85000000.000000");
            ASSERT_NE(at, std::string::npos);
            changed->replace(at, 30, " -20000.000000 50000000.000000");
        }
        Write_File(dir + "/geaendert.INP", *changed);
        Write_File(dir + "/andere_sicherung.sh", script);
        std::filesystem::permissions(dir + "/andere_sicherung.sh", std::filesystem::perms::owner_all);
    }
    std::string Input() const { return dir + "/" + stem + ".INP"; }
    std::string List() const { return dir + "/" + stem + ".OLI"; }
    std::string Plot() const { return dir + "/TV010001.SPF"; }
    // The PDF that the list viewer and printer write beside the list.
    std::string PDF() const { return dir + "/" + stem + ".pdf"; }
    std::string Shot(const std::string &name) const { return dir + "/" + name + ".png"; }
    std::string stem, id, dir, exec, data, original;
    // The program a session or refresh run runs: the tests of a save's or a list's steps run it with
    // its step hooks set.
    std::string program = TYPVERB_IM_PATH;
};

// Sessions of positions made from catalogue rows: the catalogue read once for the suite, as the
// reader of the positions needs it.
class Catalogue_Sheet_Session : public Sheet_Session {
protected:
    static void SetUpTestSuite()
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
        Init_ZEB_Stdio();
        ASSERT_EQ(Read_TypV_IM_Catalogue_From(PROJECT_DATA_DIR "/private"), 0);
    }
    static void TearDownTestSuite() { Free_TypV_IM_Catalogue(); }
};
