// Internal-force import: both answer forms on fixtures, the getters' bounds, malformed answers,
// the refusal of more than ten cuts, and the tool started with its argument vector.
#include "widgets/force_select.h"
#include "widgets/desktop_tools.h"
#include "base/zebexport.h"
#include "tool_session.h"
#include "support/special_files.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Read_Multi(const std::string& fixture, int n)
{
    FILE* file = std::fopen(Test_Data_Path(fixture).c_str(), "r");
    EXPECT_NE(file, nullptr) << fixture;
    const int sets = Read_BeamCut_Multi_Answer(file, n);
    if (file != nullptr)
        std::fclose(file);
    return sets;
}

int Read_Single(const std::string& fixture)
{
    FILE* file = std::fopen(Test_Data_Path(fixture).c_str(), "r");
    EXPECT_NE(file, nullptr) << fixture;
    const int sets = Read_BeamCut_Single_Answer(file);
    if (file != nullptr)
        std::fclose(file);
    return sets;
}

const char O = '\xAE', C = '\xAF';
std::string Q(const std::string& text) { return O + text + C; }

// The two-cut fixture: cut 0 has 3 sets, cut 1 has 2; set k holds 100 k + j + 0.5 (j = 0 … 11),
// the integer k + 1, the number 1.25, text 1 "LK k+1", text 2 "ständig" (cp850) or empty in set 1.
void Expect_Two_Cut_Answer()
{
    EXPECT_EQ(Get_BeamCut_Cut_Set_Count(0), 3);
    EXPECT_EQ(Get_BeamCut_Cut_Set_Count(1), 2);
    for (int k = 0; k < 5; ++k) {
        float values[12] = {};
        ASSERT_EQ(Get_BeamCut_Result_Values(k, values), 1);
        for (int j = 0; j < 12; ++j)
            EXPECT_FLOAT_EQ(values[j], 100.0f * k + j + 0.5f) << k << " " << j;
        EXPECT_EQ(Get_BeamCut_Result_Int(k), k + 1);
        EXPECT_FLOAT_EQ(Get_BeamCut_Result_Float(k), 1.25f);
        EXPECT_EQ(std::string(Get_BeamCut_Result_Text1(k)), "LK " + std::to_string(k + 1));
        EXPECT_EQ(Get_BeamCut_Result_Info(k), nullptr);
    }
    EXPECT_STREQ(Get_BeamCut_Result_Text2(0), "st\x84ndig");
    EXPECT_EQ(Get_BeamCut_Result_Text2(1), nullptr);  // «» gives none, not an empty copy
    ASSERT_NE(Get_BeamCut_Export_Object(0), nullptr);
    ASSERT_NE(Get_BeamCut_Export_Object(1), nullptr);
    EXPECT_STREQ(Get_BeamCut_Export_Object(0)->base.name, "Schnitt links");
    EXPECT_EQ(Get_BeamCut_Export_Object(0)->base.id, 11);
    EXPECT_STREQ(Get_BeamCut_Export_Object(1)->base.name, "Schnitt rechts");
    EXPECT_EQ(Get_BeamCut_Export_Object(2), nullptr);
}

} // namespace

// The first import of a session, before any import has chosen a component: without a component
// and without a former one, the selection tool starts at once and no question is asked. The import
// keeps its last component for the whole session, so the check runs in a process of its own (this
// test program started again for this test alone), whatever the tests before it chose.
TEST(ForceImport, FirstImportWithoutComponentStartsTheSelection)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Tool_Dirs dirs("force_first");
            dirs.Fake_Tool("Objpick", "Objpick.tmp");  // cancelled: no answer
            testing::internal::CaptureStderr();
            const int imported = Import_BeamCut_Results_Ask(1, 2, 3, 4);
            const std::string asked = testing::internal::GetCapturedStderr();
            const std::string arguments = dirs.Args("Objpick");
            const bool chosen = Get_BeamCut_Component_File() != nullptr;
            Free_BeamCut_Results();
            std::fprintf(stderr, "imported %d, asked \"%s\", Objpick %s, chosen %d\n", imported, asked.c_str(),
                         arguments == "3\n" ? "3" : arguments.c_str(), chosen ? 1 : 0);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "imported 0, asked \"\", Objpick 3, chosen 0");
}

TEST(ForceAnswer, MultiCutAnswer)
{
    EXPECT_EQ(Read_Multi("forcepick_multi.res", 2), 5);
    Expect_Two_Cut_Answer();
    Free_BeamCut_Results();
}

TEST(ForceAnswer, KeywordsAreSearchedFromTheStart)
{
    EXPECT_EQ(Read_Multi("forcepick_multi_results_first.res", 2), 5);
    Expect_Two_Cut_Answer();
    Free_BeamCut_Results();
}

TEST(ForceAnswer, CutCountOtherThanAskedGivesNothing)
{
    EXPECT_EQ(Read_Multi("forcepick_multi_three_cuts.res", 2), 0);
    EXPECT_EQ(Get_BeamCut_Result_Int(0), 0);
    EXPECT_EQ(Get_BeamCut_Cut_Set_Count(0), 0);
    Free_BeamCut_Results();
}

// The cut arrays hold ten places: an answer for eleven cuts is refused before anything is read.
TEST(ForceAnswer, MoreThanTenCutsAreRefused)
{
    std::string answer = "MULTICUT\n11\n";
    for (int i = 0; i < 11; ++i)
        answer += "\n0x3 " + std::to_string(i) + " " + Q("S") + " 1 0\n0\n0 0 0\n";
    answer += "RESULTS\n1 1 1 1 1 1 1 1 1 1 1\n";
    Text_File file(answer);
    EXPECT_EQ(Read_BeamCut_Multi_Answer(file.file, 11), 0);
    EXPECT_EQ(std::ftell(file.file), 0L);
    for (int i = 0; i < BEAMCUT_MAX_CUTS + 1; ++i)
        EXPECT_EQ(Get_BeamCut_Export_Object(i), nullptr);
    Free_BeamCut_Results();

    Tool_Dirs dirs("force_eleven");
    dirs.Fake_Tool("Forcepick", "Forcepick.res");
    ZEB_Component_Record component = {};
    std::strcpy(component.file_base_path, "/p/B");
    const char* names[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 11, names), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(std::filesystem::exists(dirs.temp + "/Forcepick.args"));
    Free_BeamCut_Results();
}

TEST(ForceAnswer, GettersOutsideTheSetsGiveNothing)
{
    ASSERT_EQ(Read_Multi("forcepick_multi.res", 2), 5);
    float values[12] = {7.0f};
    for (int i : {-1, 5, 1000}) {
        EXPECT_EQ(Get_BeamCut_Result_Values(i, values), 0) << i;
        EXPECT_EQ(Get_BeamCut_Result_Int(i), 0) << i;
        EXPECT_EQ(Get_BeamCut_Result_Float(i), 0.0f) << i;
        EXPECT_EQ(Get_BeamCut_Result_Text1(i), nullptr) << i;
        EXPECT_EQ(Get_BeamCut_Result_Info5(i), nullptr) << i;
        EXPECT_EQ(Get_BeamCut_Cut_Set_Count(i), 0) << i;
    }
    EXPECT_EQ(values[0], 7.0f);
    Free_BeamCut_Results();
    EXPECT_EQ(Get_BeamCut_Result_Int(0), 0);
    EXPECT_EQ(Get_BeamCut_Result_Text1(0), nullptr);
    EXPECT_EQ(Get_BeamCut_Export_Object(0), nullptr);
    EXPECT_EQ(Get_BeamCut_Cut_Set_Count(1), 0);
}

// One-cut fixture: 3 sets of 4 values −1.5 (k + 1)(j + 1), integer 10 + k, number 0.5, text 1
// "Kombination k+1", text 2 empty; info texts "Ik.m" with the third empty.
TEST(ForceAnswer, OneCutAnswerWithInfoTexts)
{
    ASSERT_EQ(Read_Single("forcepick_single.res"), 3);
    for (int k = 0; k < 3; ++k) {
        float values[4] = {};
        ASSERT_EQ(Get_BeamCut_Result_Values(k, values), 1);
        for (int j = 0; j < 4; ++j)
            EXPECT_FLOAT_EQ(values[j], -1.5f * (k + 1) * (j + 1));
        EXPECT_EQ(Get_BeamCut_Result_Int(k), 10 + k);
        EXPECT_FLOAT_EQ(Get_BeamCut_Result_Float(k), 0.5f);
        EXPECT_EQ(std::string(Get_BeamCut_Result_Text1(k)), "Kombination " + std::to_string(k + 1));
        EXPECT_EQ(Get_BeamCut_Result_Text2(k), nullptr);
        const std::string p = "I" + std::to_string(k + 1) + ".";
        EXPECT_EQ(std::string(Get_BeamCut_Result_Info(k)), p + "1");
        EXPECT_EQ(std::string(Get_BeamCut_Result_Info2(k)), p + "2");
        EXPECT_EQ(Get_BeamCut_Result_Info3(k), nullptr);
        EXPECT_EQ(std::string(Get_BeamCut_Result_Info4(k)), p + "4");
        EXPECT_EQ(std::string(Get_BeamCut_Result_Info5(k)), p + "5");
    }
    EXPECT_EQ(Get_BeamCut_Export_Object(0), nullptr);
    Free_BeamCut_Results();
}

TEST(ForceAnswer, OneCutInfoPartIsOptional)
{
    // An info count of 2 for three sets: the info texts stay empty, the answer is valid.
    ASSERT_EQ(Read_Single("forcepick_single_info_mismatch.res"), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Get_BeamCut_Result_Info(k), nullptr);
    // Info texts that break off: what was read stays, the answer stays valid.
    ASSERT_EQ(Read_Single("forcepick_single_info_cut.res"), 3);
    EXPECT_STREQ(Get_BeamCut_Result_Info5(0), "a");
    EXPECT_STREQ(Get_BeamCut_Result_Info(1), "b");
    EXPECT_STREQ(Get_BeamCut_Result_Info2(1), "b");
    EXPECT_EQ(Get_BeamCut_Result_Info3(1), nullptr);
    EXPECT_EQ(Get_BeamCut_Result_Info(2), nullptr);
    Free_BeamCut_Results();
}

// A zero byte ends a text; one that starts with it is empty and gives none (found by fuzzing: an
// empty copy was kept).
TEST(ForceAnswer, ZeroByteEndsAText)
{
    const std::string answer = std::string("V:2\n1 1\n7.5 3 1.5 ") + O + std::string("\0\0A", 3) + C + O +
                               std::string("Li\0nks", 6) + C + "\n";
    Text_File file(answer);
    ASSERT_EQ(Read_BeamCut_Single_Answer(file.file), 1);
    EXPECT_EQ(Get_BeamCut_Result_Text1(0), nullptr);
    EXPECT_STREQ(Get_BeamCut_Result_Text2(0), "Li");
    Free_BeamCut_Results();
}

TEST(ForceAnswer, MalformedAnswersGiveNothing)
{
    EXPECT_EQ(Read_Single("forcepick_single_text_missing.res"), 0);
    EXPECT_EQ(Get_BeamCut_Result_Text1(0), nullptr);
    Free_BeamCut_Results();

    const std::string sets = "1 2 3 4 5 6.5 " + Q("A") + Q("B") + "\n";
    const struct {
        const char* why;
        std::string text;
    } single[] = {
        {"empty", ""},
        {"no version", "3 4\n" + sets},
        {"version not at the start", " V:1\n1 4\n" + sets},
        {"no sets", "V:1\n0 4\n"},
        {"no values", "V:1\n1 0\n" + sets},
        {"negative", "V:1\n-1 4\n"},
        {"beyond the bound", "V:1\n200000 4\n" + sets},
        {"values beyond the bound", "V:1\n1 7000\n" + sets},
        {"number not a number", "V:1\n1 4\n1 x 3 4 5 6.5 " + Q("A") + Q("B")},
        {"truncated", "V:1\n2 4\n" + sets + "1 2"},
        // "%f" takes these as numbers; no force is infinite (found by fuzzing: a value of 146 digits
        // came through as infinity).
        {"value beyond a float", "V:1\n1 4\n1 -" + std::string(146, '6') + " 3 4 5 6.5 " + Q("A") + Q("B")},
        {"value inf", "V:1\n1 4\n1 inf 3 4 5 6.5 " + Q("A") + Q("B")},
        {"value nan", "V:1\n1 4\nnan 2 3 4 5 6.5 " + Q("A") + Q("B")},
        {"number beyond a float", "V:1\n1 4\n1 2 3 4 5 1e39 " + Q("A") + Q("B")},
    };
    for (const auto& c : single) {
        Text_File file(c.text);
        EXPECT_EQ(Read_BeamCut_Single_Answer(file.file), 0) << c.why;
        EXPECT_EQ(Get_BeamCut_Result_Int(0), 0) << c.why;
        Free_BeamCut_Results();
    }

    const std::string object = "\n0x3 1 " + Q("S") + " 1 0\n0\n0 0 0\n";
    const std::string values = "1 2 3 4 5 6 7 8 9 10 11 12 3 4.5 " + Q("A") + Q("B") + "\n";
    const struct {
        const char* why;
        std::string text;
    } multi[] = {
        {"no MULTICUT", "RESULTS\n1\n" + values},
        {"no RESULTS", "MULTICUT\n1\n" + object + values},
        {"no sets", "MULTICUT\n1\n" + object + "RESULTS\n0\n"},
        {"negative sets", "MULTICUT\n1\n" + object + "RESULTS\n-2\n" + values},
        {"count not a number", "MULTICUT\n1\n" + object + "RESULTS\nx\n" + values},
        {"sets beyond the bound", "MULTICUT\n1\n" + object + "RESULTS\n2147483647\n" + values},
        {"second set missing", "MULTICUT\n1\n" + object + "RESULTS\n2\n" + values},
    };
    for (const auto& c : multi) {
        Text_File file(c.text);
        EXPECT_EQ(Read_BeamCut_Multi_Answer(file.file, 1), 0) << c.why;
        EXPECT_EQ(Get_BeamCut_Result_Int(0), 0) << c.why;
        Free_BeamCut_Results();
    }
}

TEST(ForceImport, ToolPresence)
{
    Tool_Dirs dirs("force_present");
    EXPECT_EQ(Is_Force_Selection_Tool_Present(), 0);
    Write_File(dirs.exec + "/Forcepick.exe", "");
    EXPECT_EQ(Is_Force_Selection_Tool_Present(), 1);
    unsetenv("EXEC");
    EXPECT_EQ(Is_Force_Selection_Tool_Present(), 0);
}

// The tool gets its arguments as a vector: cut names with blanks, quotes and shell signs arrive
// unchanged, one argument each.
TEST(ForceImport, MultiCutImportRunsTheTool)
{
    Tool_Dirs dirs("force_multi");
    dirs.Fake_Tool("Forcepick", "Forcepick.res");
    setenv("FAKE_ANSWER", Test_Data_Path("forcepick_multi.res").c_str(), 1);
    ZEB_Component_Record component = {};
    std::strcpy(component.name, "Rahmen");
    std::strcpy(component.file_base_path, "/proj/RAHMEN");
    const char* names[2] = {"links", "Schnitt \"B\" $(touch x); rm"};
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, names), 5);
    EXPECT_EQ(dirs.Args("Forcepick"), "/proj/RAHMEN.EX2\n1\n2\n3\n4\n2\nlinks\nSchnitt \"B\" $(touch x); rm\n");
    Expect_Two_Cut_Answer();
    EXPECT_STREQ(Get_BeamCut_Component_File(), "/proj/RAHMEN");
    for (const std::string& title : dirs.source->looked_for)
        EXPECT_EQ(title, "ZEB - Schnittgrößenauswahl");
    Free_BeamCut_Results();
    EXPECT_STREQ(Get_BeamCut_Component_File(), "/proj/RAHMEN");  // the component outlives the release
}

TEST(ForceImport, OneCutImportAsksForTheSameComponent)
{
    Tool_Dirs dirs("force_single");
    dirs.Fake_Tool("Forcepick", "Forcepick.res");
    setenv("FAKE_ANSWER", Test_Data_Path("forcepick_single.res").c_str(), 1);
    static ZEB_Component_Record component = {};
    std::strcpy(component.name, "Träger 4");
    std::strcpy(component.file_base_path, "/proj/T4");
    ASSERT_EQ(Import_BeamCut_Results(&component, 5, 6, 7, 8), 3);
    EXPECT_EQ(dirs.Args("Forcepick"), "/proj/T4.EX2\n5\n6\n7\n8\n");
    Free_BeamCut_Results();

    // Without a component: the former one is offered (the box answers yes by default).
    std::filesystem::remove(dirs.temp + "/done");
    dirs.source->looked_for.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCut_Results_Ask(0, 0, 0, 1), 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Frage]\n  Gleiches Bauteil\n  (Träger 4)\n  wie zuvor?\n  -> Ja (Vorgabe)\n");
    EXPECT_EQ(dirs.Args("Forcepick"), "/proj/T4.EX2\n0\n0\n0\n1\n");
    Free_BeamCut_Results();
}

// An answer an earlier import left in TEMP is removed before the start: a tool that cannot start,
// or that ends without answering, hands over nothing.
TEST(ForceImport, StaleAnswerIsNotReadAsNew)
{
    Tool_Dirs dirs("force_stale");
    const std::string answer = dirs.temp + "/Forcepick.res";
    Write_File(answer, Read_File(Test_Data_Path("forcepick_single.res")));
    ZEB_Component_Record component = {};
    std::strcpy(component.file_base_path, "/proj/T4");
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);  // no tool in EXEC
    EXPECT_FALSE(std::filesystem::exists(answer));
    EXPECT_EQ(Get_BeamCut_Result_Int(0), 0);

    Write_File(answer, Read_File(Test_Data_Path("forcepick_single.res")));
    dirs.Fake_Tool("Forcepick", "Forcepick.res");  // FAKE_ANSWER unset: answers nothing
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);
    EXPECT_EQ(dirs.Args("Forcepick"), "/proj/T4.EX2\n1\n2\n3\n4\n");
    EXPECT_FALSE(std::filesystem::exists(answer));
    Free_BeamCut_Results();
}

// A tool that leaves a named pipe as its answer hands over nothing: the pipe is refused at once
// instead of waiting for a writer.
TEST(ForceImport, AnswerThatIsAPipeGivesNothing)
{
    Tool_Dirs dirs("force_pipe");
    dirs.Fake_Tool("Forcepick", "Forcepick.res");
    Write_File(dirs.exec + "/Forcepick", "#!/bin/sh\nmkfifo \"$TEMP/Forcepick.res\"\ntouch \"$TEMP/done\"\n");
    ZEB_Component_Record component = {};
    std::strcpy(component.file_base_path, "/proj/T4");
    EXPECT_EQ(Exit_Code_Within(20, [&] { return Import_BeamCut_Results(&component, 1, 2, 3, 4); }), 0);
}

TEST(ForceImport, OpenToolOrUnreadableArchiveStartsNothing)
{
    Tool_Dirs dirs("force_refuse");
    dirs.Fake_Tool("Forcepick", "Forcepick.res");
    ZEB_Component_Record component = {};
    std::strcpy(component.file_base_path, "/proj/T4");
    dirs.source->always_open = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Meldung]\n  Das ZEB-Werkzeug zur Auswahl von Schnittgrößen-\n"
              "  sätzen ist bereits aktiv. Bitte schließen Sie\n  das Fenster und versuchen es erneut.\n");
    dirs.source->always_open = 0;
    component.archive_flag = 1;
    std::strcpy(component.archive_path, (dirs.temp + "/fehlt.7z").c_str());
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);
    EXPECT_FALSE(std::filesystem::exists(dirs.temp + "/Forcepick.args"));
    unsetenv("TEMP");
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);
    Free_BeamCut_Results();
}
