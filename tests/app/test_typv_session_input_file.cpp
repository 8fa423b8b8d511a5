// The position's input file while a sheet session has it open, in whole sessions on the first sample:
// another program saves the position meanwhile (the desktop writes a changed input beside and
// renames it over, with its list computed by a refresh run), and the input file is a symbolic link
// to where the position is kept. Leaving without saving never leaves a list, plot file or PDF beside
// an input they were not computed from; a save over another program's save asks first; a save
// through a link writes the file the link names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";
// The print command's box "an den Drucker gegeben", answered.
const std::string Print = Menu_Print + "answer ok\n";

// The other program, started as the print command (it waits for it): the changed input is written
// beside the position's input and renamed over it, as the desktop writes it, with the list and plot
// file that a refresh run computed of it in a folder of its own (a refresh run of the position
// itself is not computed while the sheet holds it), moved beside it; they are copied aside for the
// test to compare. With ANDERES_PDF set it also renders its list's PDF beside it, as "make run"
// does, while the sheet still waits in its print command.
const char Other_Save[] = R"(#!/bin/sh
set -e
unset ZEB_GUI ZEB_GUI_SCRIPT ZEB_GUI_LOG ZEB_GUI_SHOTS
mkdir -p andere
cp geaendert.INP andere/TV01_01.INP
cp TV01_01.TXT andere/TV01_01.TXT
status=0
(cd andere && "$TYPVERB_IM" TV01 0 1 1 -refresh) || status=$?
[ "$status" -eq 1 ]
cp geaendert.INP TV01_01.INP.andere
mv -f TV01_01.INP.andere TV01_01.INP
cp andere/TV01_01.OLI andere.OLI
cp andere/TV010001.SPF andere.SPF
mv -f andere/TV01_01.OLI TV01_01.OLI
mv -f andere/TV010001.SPF TV010001.SPF
[ -z "$ANDERES_PDF" ] || printf '%%PDF-1.4 Ausgabeliste des anderen Programms\n' > TV01_01.pdf
)";

// The box that asks before a save over another program's save.
const std::string Question = "[Frage] Eingabedatei geändert\n"
                             "  Die Eingabedatei TV01_01.INP wurde von einem anderen Programm gespeichert,\n"
                             "  seit diese Bearbeitung sie gelesen hat.\n"
                             "  Speichern ersetzt sie durch die Eingaben dieser Bearbeitung.\n"
                             "  Trotzdem speichern und beenden?\n";

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class Session_Input_File : public Sheet_Session {
protected:
    // Sample 1 with the list and plot file a refresh run computed from it (its M of combination 1 is
    // 85 kNm) and a PDF filed beside the list; the other program's input holds M = 50 kNm, or the
    // sample's bytes again.
    void Prepare_Other_Save(bool same_bytes = false)
    {
        Prepare(1);
        for (const std::string &setting : Settings()) {
            const size_t eq = setting.find('=');
            setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
        }
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        const Program_Result refresh = Run_Program({TYPVERB_IM_PATH, "TV01", "0", "1", "1", "-refresh"});
        fs::current_path(here);
        ASSERT_EQ(refresh.status, 1) << refresh.err;
        Write_File(PDF(), filed_pdf);
        found_list = Read_File(List());
        found_plot = Read_File(Plot());
        ASSERT_NE(found_list.find("85.00"), std::string::npos);
        Prepare_Other_Program(Other_Save, same_bytes, &changed);
    }
    Gui_Session_Result Run_With_Other_Save(const std::string &script, bool other_pdf = false)
    {
        return Run(script, {"ZEB_PRINT=drucken", "ZEB_LIST_PRINTER=" + dir + "/andere_sicherung.sh",
                            std::string("TYPVERB_IM=") + TYPVERB_IM_PATH, other_pdf ? "ANDERES_PDF=1" : "ANDERES_PDF="});
    }
    const std::string filed_pdf = "%PDF-1.4 Ausgabeliste der Position mit M = 85 kNm\n";
    std::string found_list, found_plot, changed;
};

}  // namespace

// M of combination 1 typed as 100.6 kNm; meanwhile another program saves the position with M = 50
// kNm and computes its list (the print command starts it, after the session wrote its list and
// PDF). Ended without saving (by "beenden ohne zu speichern", or by a preview after the other save
// and the window's close): the input is the other program's, and beside it stand the list and plot
// file its refresh run wrote, byte for byte; neither the list (M_d = 85.00 kNm) nor the PDF found at
// the start comes back, nor does anything of the session's edit (100.60). A PDF the other program
// rendered of its list while the sheet waited in its print command is the other's, not the
// session's: it stays byte for byte.
TEST_F(Session_Input_File, EndingWithoutSavingLeavesTheOtherSavesFiles)
{
    const struct {
        std::string after_other_save;
        bool other_pdf;
    } cases[] = {{Menu_End + Finish_Without_Saving, false},
                 {Menu_Preview + "key Esc\nclose\nanswer yes\n", false},
                 {Menu_End + Finish_Without_Saving, true},
                 {Menu_Preview + "key Esc\nclose\nanswer yes\n", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.after_other_save + (c.other_pdf ? " (the other program's PDF)" : ""));
        Prepare_Other_Save();
        const Gui_Session_Result r =
            Run_With_Other_Save(Tab_Loads + Typed(M_1, "100.6") + Print + c.after_other_save, c.other_pdf);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find("Die Ausgabeliste wurde an den Drucker gegeben"), std::string::npos) << r.err;
        EXPECT_EQ(Read_File(Input()), changed);
        const std::string list = Read_File(List());
        EXPECT_TRUE(list == Read_File(dir + "/andere.OLI")) << "the list is not the other program's";
        EXPECT_NE(list.find("50.00"), std::string::npos);
        EXPECT_EQ(list.find("85.00"), std::string::npos);
        EXPECT_EQ(list.find("100.60"), std::string::npos);
        EXPECT_TRUE(Read_File(Plot()) == Read_File(dir + "/andere.SPF")) << "the plot file is not the other program's";
        if (c.other_pdf) EXPECT_EQ(Read_File(PDF()), "%PDF-1.4 Ausgabeliste des anderen Programms\n");
        else EXPECT_FALSE(fs::exists(PDF()));
    }
}

// The other program saved its input with the session's edit unsaved: "speichern und beenden" asks
// first (the box on the screen, looked at). Its default answer, "Nein" (Esc, and Return, which
// answers the default button), goes back to the sheet,
// and the input stays the other program's; "Ja" saves the edit over it (exit 1, M = 100.6 kNm in
// the input and 100.60 in its list). An input written anew with the bytes the session read is no
// other save: the position is saved without a question.
TEST_F(Session_Input_File, SaveOverAnotherSaveAsksFirst)
{
    const struct {
        bool same_bytes;
        std::string answer;  // empty: no question
        int status;
    } cases[] = {{false, "screenshot frage_eingabe_geaendert\nkey Esc\n" + Menu_End + Finish_Without_Saving, 0},
                 {false, "key Enter\n" + Menu_End + Finish_Without_Saving, 0},
                 {false, "answer yes\n", 1},
                 {true, "", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        Prepare_Other_Save(c.same_bytes);
        const Gui_Session_Result r =
            Run_With_Other_Save(Tab_Loads + Typed(M_1, "100.6") + Print + Menu_End + Finish_Save + c.answer);
        EXPECT_EQ(r.status, c.status) << r.err << r.transcript;
        EXPECT_EQ(Count(r.err, Question), c.answer.empty() ? 0u : 1u) << r.err;
        if (c.status == 0) {
            EXPECT_NE(r.transcript.find("box Frage Eingabedatei geändert -> Nein"), std::string::npos) << r.transcript;
            EXPECT_EQ(Read_File(Input()), changed);
            EXPECT_TRUE(Read_File(List()) == Read_File(dir + "/andere.OLI")) << "the list is not the other program's";
            continue;
        }
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
    }
}

// A position without a list, plot file or PDF: the sheet types M = 100.6 kNm and prints; meanwhile
// another program (as "make run" of the position) writes the list and plot file of the unchanged
// input beside it, and renders the list's PDF. Ended without saving, the session removes only what
// it wrote itself: the other program's list, plot file and PDF stay byte for byte, and nothing of
// the session's edit (100.60) stands beside the input.
TEST_F(Session_Input_File, EndingWithoutSavingKeepsWhatAnotherRunWroteWhereThereWasNone)
{
    Prepare_Other_Save(true);
    for (const std::string &file : {List(), Plot(), PDF()}) fs::remove(file);
    const Gui_Session_Result r =
        Run_With_Other_Save(Tab_Loads + Typed(M_1, "100.6") + Print + Menu_End + Finish_Without_Saving, true);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    const std::string list = Read_File(List());
    EXPECT_TRUE(list == Read_File(dir + "/andere.OLI")) << "the list is not the other program's";
    EXPECT_EQ(list.find("100.60"), std::string::npos);
    EXPECT_TRUE(Read_File(Plot()) == Read_File(dir + "/andere.SPF")) << "the plot file is not the other program's";
    EXPECT_EQ(Read_File(PDF()), "%PDF-1.4 Ausgabeliste des anderen Programms\n");
}

// The position's input file is a symbolic link to where the position is kept (a folder beside, by
// a relative link, or another folder, by a full path). Saved: the link is still the same link, the
// file it names holds the edit (M = 100.6 kNm), no temporary stays in either folder, and the list is
// written beside the link, under the position's name.
TEST_F(Sheet_Session, SaveThroughALinkWritesTheFileItNames)
{
    const std::string elsewhere = Scratch_Path("session_linked_position");
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative);
        Prepare(1);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        const std::string kept_in = relative ? dir + "/ablage" : elsewhere;
        fs::create_directories(kept_in);
        fs::rename(Input(), kept_in + "/TV01_01.INP");
        const fs::path link = relative ? fs::path("ablage/TV01_01.INP") : fs::path(kept_in + "/TV01_01.INP");
        fs::create_symlink(link, Input());
        const Gui_Session_Result r = Run(Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        ASSERT_TRUE(fs::is_symlink(Input()));
        EXPECT_EQ(fs::read_symlink(Input()), link);
        const Saved_Record saved(kept_in + "/TV01_01.INP");
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(kept_in)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"TV01_01.INP"});
        for (const auto &entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
        EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
    }
}

// While the sheet prints (M of combination 1 typed as 100.6 kNm), a co-user puts a symbolic link to
// a file of another folder under TV01_01.INP (made beside and renamed over the name). The save asks
// in "Eingabedatei geändert", names the link and the file it leads to, and says that the save
// replaces the link and leaves that file as it is: "Ja" saves the edit under the position's name in
// place of the link, and the other file is byte for byte as it was; "Nein" goes back, and ended
// without saving, the link and its file stay. A link to a copy of the input's own bytes is no other
// save: nothing is asked, and the save replaces the link all the same.
TEST_F(Sheet_Session, LinkPutUnderTheInputWhileTheSheetPrintsIsNeverWrittenThrough)
{
    const std::string other = Scratch_Path("session_input_planted_link");
    const std::string file = other + "/akte.txt";
    const char Plant_Link[] = "#!/bin/sh\nln -s \"$LINKZIEL\" TV01_01.INP.link && mv -T TV01_01.INP.link TV01_01.INP\n";
    const struct {
        bool same_bytes;
        std::string answer;  // empty: no question
        int status;
    } cases[] = {
        {false, "answer yes\n", 1}, {false, "answer no\n" + Menu_End + Finish_Without_Saving, 0}, {true, "", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer + (c.same_bytes ? "the input's own bytes" : "another file"));
        Prepare(1);
        fs::remove_all(other);
        fs::create_directories(other);
        const std::string bytes = c.same_bytes ? original : "Akte eines anderen Benutzers\n";
        Write_File(file, bytes);
        Write_File(dir + "/link.sh", Plant_Link);
        fs::permissions(dir + "/link.sh", fs::perms::owner_all);
        const Gui_Session_Result r =
            Run(Tab_Loads + Typed(M_1, "100.6") + Print + Menu_End + Finish_Save + c.answer,
                {"ZEB_PRINT=drucken", "ZEB_LIST_PRINTER=" + dir + "/link.sh", "LINKZIEL=" + file});
        EXPECT_EQ(r.status, c.status) << r.err << r.transcript;
        const std::string question = "[Frage] Eingabedatei geändert\n"
                                     "  Die Eingabedatei TV01_01.INP wurde von einem anderen Programm gespeichert,\n"
                                     "  seit diese Bearbeitung sie gelesen hat.\n"
                                     "  Speichern ersetzt sie durch die Eingaben dieser Bearbeitung.\n"
                                     "  Unter dem Namen TV01_01.INP steht jetzt ein symbolischer Link auf " +
                                     file + ".\n  Speichern ersetzt den Link durch die Eingabedatei; die Datei, auf "
                                     "die er zeigt, bleibt unverändert.\n"
                                     "  Trotzdem speichern und beenden?\n";
        EXPECT_EQ(Count(r.err, question), c.answer.empty() ? 0u : 1u) << r.err;
        EXPECT_EQ(Count(r.err, "[Frage] Eingabedatei geändert"), c.answer.empty() ? 0u : 1u) << r.err;
        EXPECT_TRUE(Read_File(file) == bytes) << file << " was written";
        EXPECT_EQ(fs::is_symlink(Input()), c.status == 0);
        if (c.status == 0) continue;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
        EXPECT_NE(Read_File(List()).find("100.60"), std::string::npos);
    }
    fs::remove_all(other);
}

// A position kept by a link (TV01_01.INP -> shared2/pos/TV01_01.INP). While the sheet prints (M of
// combination 1 typed as 100.6 kNm), a co-user moves the folder the link leads into aside and puts
// a link to a folder of theirs in its place ("mv shared2/pos shared2/pos.alt; ln -s ../geheim
// shared2/pos"): the link's text is the same, the file it leads to is another. The save writes
// nothing and asks nothing: a box names the file as it was read and the file the name leads to now,
// whether the co-user's folder holds such a file or not. Ended without saving (0), the co-user's
// folder is as it was (its file byte for byte, or none), and the position's file, moved with its
// folder, holds its bytes as read.
TEST_F(Sheet_Session, SaveWhereAFolderOnTheLinksWayWasReplacedIsRefused)
{
    const char Swap_Folder[] = "#!/bin/sh\nmv shared2/pos shared2/pos.alt && ln -s ../geheim shared2/pos\n";
    for (const bool co_file : {true, false}) {
        SCOPED_TRACE(co_file ? "the co-user's folder holds a TV01_01.INP" : "the co-user's folder holds none");
        Prepare(1);
        fs::remove_all(dir + "/shared2");
        fs::remove_all(dir + "/geheim");
        fs::create_directories(dir + "/shared2/pos");
        fs::create_directories(dir + "/geheim");
        fs::rename(Input(), dir + "/shared2/pos/TV01_01.INP");
        fs::create_symlink("shared2/pos/TV01_01.INP", Input());
        const std::string secret = dir + "/geheim/TV01_01.INP";
        if (co_file) Write_File(secret, "Akte eines anderen Benutzers\n");
        Write_File(dir + "/ordner.sh", Swap_Folder);
        fs::permissions(dir + "/ordner.sh", fs::perms::owner_all);
        const Gui_Session_Result r =
            Run(Tab_Loads + Typed(M_1, "100.6") + Print + Menu_End + Finish_Save + "answer ok\n" + Menu_End +
                    Finish_Without_Saving,
                {"ZEB_PRINT=drucken", "ZEB_LIST_PRINTER=" + dir + "/ordner.sh"});
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        const std::string real = fs::canonical(dir).string();
        EXPECT_NE(r.err.find("[Meldung] Ordner geändert\n  Die Datei TV01_01.INP wurde gelesen als " + real +
                             "/shared2/pos/TV01_01.INP;\n  ihr Name führt jetzt zu " + real +
                             "/geheim/TV01_01.INP.\n  Speichern schreibt nichts, solange der Name nicht wieder "
                             "dorthin führt, wo die Datei gelesen wurde; die Bearbeitung geht weiter.\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("[Frage] Eingabedatei geändert"), std::string::npos) << r.err;
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir + "/geheim")) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, co_file ? std::vector<std::string>{"TV01_01.INP"} : std::vector<std::string>{});
        if (co_file) {
            EXPECT_EQ(Read_File(secret), "Akte eines anderen Benutzers\n");
        }
        EXPECT_TRUE(Read_File(dir + "/shared2/pos.alt/TV01_01.INP") == original);
    }
}
