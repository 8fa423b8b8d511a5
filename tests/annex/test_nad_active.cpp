// The active set: shipped standard sets read back, set list, activation by
// name with its fallbacks, the failed-load report and "ACTIV_NADNAME".
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "annex/nad_active.h"
#include "nad_test_env.h"

namespace {

// Each test runs on module state that lives outside the fixture (the active set, the set list and
// the hooks), so the fixture resets it before every test. DATA points at the shipped sets and DRAM
// at a scratch directory of the test's own, so user sets written by one test cannot show up in
// another.
class NadActive : public ::testing::Test {
protected:
    std::string dram;
    void SetUp() override
    {
        // The running test's name goes into the directory name, so two tests of this fixture do
        // not share a directory, and Scratch_Dir empties what an earlier run left there.
        dram = Scratch_Dir("active_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dram + "/NADS");
        Restart_NAD_Module(Shipped_Data_Dir(), dram);
    }
    // Writes the user set DRAM/NADS/<n>.NAD with just an EC3 section. Its gamma_M0 of 1.05 and
    // gamma_M1 of 1.15 occur in neither shipped set (1.0 with 1.1, and 1.0 with 1.0), so a test
    // that finds them knows that the user file was really loaded.
    void Add_User_Set(int n, int code, const std::string& name)
    {
        Write_File(dram + "/NADS/" + std::to_string(n) + ".NAD",
                        "NAD/Version 1\n\n " + std::to_string(code) + " \xAE" + name + "\xAF 0\n\n\n#EC3\n"
                        " EC3-1 Parameter\n 4 1.05 1.15 1.3 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n");
    }
};

// SetUp does not clear these three, so a test that checks the count has to set Warnings to 0
// first.
int Warnings = 0;
std::string Warned_Requested, Warned_Active;
int Count_Warning(const char* requested, const char* active)
{
    Warnings++;
    Warned_Requested = requested;
    Warned_Active = active;
    return 0;
}

}  // namespace

TEST_F(NadActive, FirstUseActivatesDeutschlandFromTheShippedFile)
{
    // This getter is the first call after the reset and no set has been selected, so it has to
    // bring about the activation itself. It must stay ahead of the checks, since some of them read
    // Active_NAD and the EC3 block directly.
    NAD_EC3_Record* ec3 = Get_NAD_EC3();
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Country_Code(), 18);
    EXPECT_EQ(Active_NAD.country_code, 18);
    EXPECT_EQ(Get_NAD_Option(), 1);
    EXPECT_EQ(ec3->option, 1);
    // German national annex DIN EN 1993-1-1/NA: gamma_M0 1.0, gamma_M1 1.1, gamma_M2 1.25
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(ec3->ec3_1.apply_f_ltb, 1);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6()->gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 0.85);
    // A freshly initialised EC2 block has 1.2 here, so 1.3 can only come from the loaded set.
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->k1_shear_bridge, 0.12);
    EXPECT_EQ(Get_NAD_EC5()->na7_applies, 1);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
}

TEST_F(NadActive, StandardSetHoldsTheRecommendedFactors)
{
    EXPECT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    NAD_EC3_Record* ec3 = Get_NAD_EC3();
    EXPECT_EQ(Active_NAD.country_code, 19);
    EXPECT_EQ(Get_NAD_Option(), 0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M0, 1.0);
    // This factor tells the two shipped sets apart: 1.0 here, 1.1 for Deutschland. gamma_M0 and
    // gamma_M2 are the same in both and would not reveal a wrong file.
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M4, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M5, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M6_ser, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M_ser, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M1, 1.1);
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
}

TEST_F(NadActive, ShippedFilesAreWhatTheWriterWrites)
{
    static NAD_Record set;
    for (const char* name : {"Standard", "Deutschland"}) {
        std::string path = Shipped_Data_Dir() + "/NAD/" + name + ".NAD";
        FILE* in = fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        // One record serves both passes, so it is reset first; otherwise values of the first file
        // could hide something the second one fails to set.
        Reset_NAD_Record(&set);
        // Read_NAD reports success with 1, whereas the readers of the single blocks return 0.
        EXPECT_EQ(Read_NAD(in, &set), 1);
        fclose(in);
        set.ec3.option = set.ec5.option = set.ec9.option = set.option;  // as the loader spreads it
        // The comparison is byte for byte, so a change to the writer's spacing, decimals or order
        // fails here until the shipped files match it again.
        EXPECT_EQ(Written(set, Write_NAD), Read_File(path)) << name;
    }
}

TEST_F(NadActive, SetListStopsAtTheFirstMissingNumber)
{
    Add_User_Set(1, 5, "Eins");
    Add_User_Set(2, 6, "Zwei");
    Add_User_Set(4, 7, "Vier");
    EXPECT_STREQ(Read_NAD_Set_List(), "Deutschland");
    // Two standard sets come first, then the user files 1 and 2. File 3 does not exist, so file 4
    // is never reached: 2 + 2 = 4. A user file n therefore stands at index n + 1, as "Zwei" with n
    // = 2 does at index 3.
    ASSERT_EQ(NAD_Set_List.count, 4);
    EXPECT_STREQ(NAD_Set_List.name[0], "EC-Standardparameter");
    EXPECT_STREQ(NAD_Set_List.name[1], "Deutschland");
    EXPECT_STREQ(NAD_Set_List.name[3], "Zwei");
    EXPECT_EQ(NAD_Set_List.file_number[3], 2);
    EXPECT_EQ(NAD_Set_List.country_code[3], 6);
    EXPECT_EQ(Select_NAD_By_Name("Zwei"), 0);
    EXPECT_EQ(Active_NAD.user_set, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.15);
    EXPECT_EQ(Get_NAD_Country_Code(), 6);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Zwei (benutzerdefiniert)");
}

TEST_F(NadActive, ListIsCappedAndLongNamesAreCut)
{
    for (int n = 1; n <= 300; n++) Add_User_Set(n, 1, "Satz " + std::to_string(n));
    // Replaces file 1 after the loop has written it, so the long name stands at index 2, right
    // behind the two standard sets.
    Add_User_Set(1, 1, "Ein sehr langer Name eines Parametersatzes");
    Read_NAD_Set_List();
    EXPECT_EQ(NAD_Set_List.count, NAD_SET_LIST_SIZE);
    // Index 299 holds file 298, because the two standard sets take up the first two places. With
    // 300 user files there are 302 candidates, more than the list accepts.
    EXPECT_STREQ(NAD_Set_List.name[299], "Satz 298");
    EXPECT_STREQ(NAD_Set_List.name[2], "Ein sehr langer Name eines ");
    // The list keeps only the first 27 characters, trailing blank included, yet asking for the
    // full name still finds the entry. The 1.05 below proves that the set was loaded and not
    // replaced by the fallback.
    EXPECT_EQ(Select_NAD_By_Name("Ein sehr langer Name eines Parametersatzes"), 0);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Ein sehr langer Name eines ");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M0, 1.05);
}

TEST_F(NadActive, MissingSetFallsBackToDeutschlandWithWarning)
{
    NAD_Warning_Sheet_Hook = Count_Warning;
    Warnings = 0;
    // The result is 0 although another set was taken, so the return value does not reveal a
    // fallback; the warning does.
    EXPECT_EQ(Select_NAD_By_Name("Gibt es nicht"), 0);
    EXPECT_EQ(Warnings, 1);
    EXPECT_EQ(Warned_Requested, "Gibt es nicht");
    EXPECT_EQ(Warned_Active, "Deutschland");
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.1);
    // This name and a null pointer are turned down with 1 and without a warning, which is why the
    // count is still 1 at the end.
    EXPECT_EQ(Select_NAD_By_Name("lokale Definitionen"), 1);
    EXPECT_EQ(Select_NAD_By_Name(nullptr), 1);
    EXPECT_EQ(Warnings, 1);
}

TEST_F(NadActive, FailedLoadNamesTheSetReallyInForce)
{
    // a "Deutschland" whose file is missing must not be printed as Deutschland
    std::string data = Scratch_Dir("active_nodata");
    Restart_NAD_Module(data, dram);
    // Restart_NAD_Module clears the hooks, so the hook has to be set after it.
    NAD_Warning_Sheet_Hook = Count_Warning;
    Warnings = 0;
    EXPECT_EQ(Select_NAD_By_Name("Deutschland"), 0);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Country_Code(), 19);
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    // No shipped file can be found here, so code 19 and the factor 1.0 come from the program's
    // built-in values, not from Standard.NAD.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(Warnings, 1);
    EXPECT_EQ(Warned_Active, "EC-Standardparameter");
}

TEST_F(NadActive, ActivNameEntryRoundTrip)
{
    Add_User_Set(1, 5, "Eins");
    Select_NAD_By_Name("Eins");
    FILE* f = tmpfile();
    fprintf(f, "INPUT 1 2 3\n");
    EXPECT_GE(Save_NAD_Activ_Name(f, 0), 0);
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the E of "Eins" would count as one.
    EXPECT_EQ(File_Bytes(f), "INPUT 1 2 3\n\n\nACTIV_NADNAME\n\xAE" "Eins\xAF\n");
    // Switches away from "Eins", so finding it again below shows that the entry was read and
    // applied.
    Select_NAD_By_Name("Deutschland");
    EXPECT_EQ(Read_NAD_Activ_Name(f), 0);
    fclose(f);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Eins");

    Text_File without("INPUT 1 2 3\n");
    NAD_Warning_Sheet_Hook = Count_Warning;
    Warnings = 0;
    // A file without the entry gives 1 and puts Deutschland in force in place of "Eins", silently,
    // since no name was asked for.
    EXPECT_EQ(Read_NAD_Activ_Name(without.file), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
    EXPECT_EQ(Warnings, 0);
}

// The entry read from a position file: absent, a name in « » (cp850 0xAE, 0xAF), or a line without
// them (a file an editor saved in UTF-8, an empty name, no line at all), which is given as it stands.
TEST_F(NadActive, ActivNameEntryAbsentReadOrUnreadable)
{
    struct Case {
        const char* text;
        int found;
        const char* name;
    };
    const Case cases[] = {
        {"INPUT 1 2 3\n", NAD_NAME_ABSENT, ""},
        {"INPUT\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n", NAD_NAME_READ, "EC-Standardparameter"},
        {"INPUT\n\nACTIV_NADNAME\n\xC2\xAB" "EC-Standardparameter\xC2\xBB\n", NAD_NAME_UNREADABLE,
         "\xC2\xAB" "EC-Standardparameter\xC2\xBB"},
        {"INPUT\n\nACTIV_NADNAME\n\xAE\xAF\n", NAD_NAME_UNREADABLE, "\xAE\xAF"},
        {"INPUT\n\nACTIV_NADNAME\n", NAD_NAME_UNREADABLE, "(kein Name)"},
        // A file cut off inside the name: the name lacks its closing mark.
        {"INPUT\n\nACTIV_NADNAME\n\xAE" "EC-Standard", NAD_NAME_UNREADABLE, "\xAE" "EC-Standard"},
        {"INPUT\n\nACTIV_NADNAME\n\xAE" "EC-Standard\n\xAF\n", NAD_NAME_UNREADABLE, "\xAE" "EC-Standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text_File file(c.text);
        char name[NAD_ACTIV_NAME_ROOM];
        EXPECT_EQ(Find_NAD_Activ_Name(file.file, name), c.found);
        EXPECT_STREQ(name, c.name);
    }
}

// A name that cannot be read is warned about as an unknown name is, never passed over in silence.
TEST_F(NadActive, UnreadableActivNameIsWarnedAbout)
{
    Text_File utf8("INPUT\n\nACTIV_NADNAME\n\xC2\xAB" "EC-Standardparameter\xC2\xBB\n");
    NAD_Warning_Sheet_Hook = Count_Warning;
    Warnings = 0;
    Read_NAD_Activ_Name(utf8.file);
    EXPECT_EQ(Warnings, 1);
    EXPECT_EQ(Warned_Requested, "\xC2\xAB" "EC-Standardparameter\xC2\xBB");
    EXPECT_EQ(Warned_Active, "Deutschland");
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(NadActive, WriteEc2FileExportsTheActiveSet)
{
    Get_NAD_EC3();
    std::string base = dram + "/export";
    EXPECT_EQ(Write_NAD_EC2_File(base.c_str()), 1);
    std::string text = Read_File(base + "_EC2.NAD");
    // rfind with position 0 tests only whether the text starts with this header; the rest of the
    // export is not compared.
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n", 0), 0u);
}

// Why the set in force is not the one asked for: a name not in the list, or a set whose file is
// missing; nothing when the named set was loaded.
TEST_F(NadActive, ActivationSaysWhyTheNamedSetIsNotInForce)
{
    NAD_Warning_Sheet_Hook = Count_Warning;
    EXPECT_EQ(Select_NAD_By_Name("Gibt es nicht"), 0);
    EXPECT_STREQ(Get_NAD_Activation_Problem(),
                 "der Parametersatz \"Gibt es nicht\" ist weder ein Standardsatz noch unter DRAM/NADS vorhanden");
    // A successful selection must clear the text left by the failed one above, or an old reason
    // would be reported for a set that is in force as asked.
    EXPECT_EQ(Select_NAD_By_Name("Deutschland"), 0);
    EXPECT_STREQ(Get_NAD_Activation_Problem(), "");
    const std::string data = Scratch_Dir("active_problem_nodata");
    Restart_NAD_Module(data, dram);
    NAD_Warning_Sheet_Hook = Count_Warning;
    Select_NAD_By_Name("Deutschland");
    EXPECT_EQ(std::string(Get_NAD_Activation_Problem()),
              "der Parametersatz \"Deutschland\" kann nicht geladen werden (" + data + "/NAD/Deutschland.NAD fehlt)");
    EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");
}

// The set taken because nothing named one (a position without the entry, the first getter) is
// marked so; a set named or chosen is not.
TEST_F(NadActive, SetTakenForNoNameIsMarked)
{
    Get_NAD_EC3();
    EXPECT_EQ(Is_NAD_Chosen_By_Default(), 1);
    Text_File named("INPUT\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n");
    Read_NAD_Activ_Name(named.file);
    EXPECT_EQ(Is_NAD_Chosen_By_Default(), 0);
    Text_File without("INPUT 1 2 3\n");
    Read_NAD_Activ_Name(without.file);
    EXPECT_EQ(Is_NAD_Chosen_By_Default(), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
    // Deutschland is already in force by default. Naming it changes only the mark, which records
    // how the set was chosen and not which one it is.
    Select_NAD_By_Name("Deutschland");
    EXPECT_EQ(Is_NAD_Chosen_By_Default(), 0);
}
