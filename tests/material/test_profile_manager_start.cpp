// Start of the profile program against stand-in programs in a scratch EXEC: the argument
// vector (one argument a line as the program received it, so nothing went through a shell),
// the answer file PROFIL in TEMP read whole to its line end and removed, and the failures
// that must not pass for a chosen name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "material/profman.h"
#include "material/profman_start.h"
#include "support/files.h"
#include "support/special_files.h"
#include "widgets/tool_session.h"

namespace {

class Profile_Manager_Start : public ::testing::Test {
 protected:
  Tool_Dirs* dirs = nullptr;
  void SetUp() override
  {
    dirs = new Tool_Dirs("profman_start");
    Reset_Profile_Manager_State();
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
  }
  void TearDown() override
  {
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    delete dirs;
    Reset_Profile_Manager_State();
  }
  // The profile manager Shapeman.exe (active), or the older program PROFILE, answering the
  // bytes given (no answer file for nullptr).
  void Manager(const char* answer, bool active = true)
  {
    std::remove((dirs->temp + "/done").c_str());
    dirs->Fake_Tool(active ? "Shapeman.exe" : "PROFILE", "PROFIL");
    if (active) Enable_Profile_Manager();
    if (answer != nullptr) {
      const std::string fixture = dirs->exec + "/answer.txt";
      Write_File(fixture, answer);
      setenv("FAKE_ANSWER", fixture.c_str(), 1);
    }
  }
  std::string Answer_Path() const { return dirs->temp + "/PROFIL"; }
  std::string Started_With() const { return dirs->Args("Shapeman.exe"); }
};

} // namespace

TEST_F(Profile_Manager_Start, DefaultWithBlanksAndFilterAreSingleArguments)
{
  Manager("HE200A\r\n");
  Set_Profile_Manager_Default("HE 200 A");
  Set_Profile_Manager_Filter("D");
  const char* chosen = Start_Profile_Manager(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "HE200A");
  EXPECT_EQ(Started_With(), "TRANSFER\nDEFAULT=HE~200~A\nFILTER=D\n");
  // The window was looked for under the manager's title, 23 characters.
  ASSERT_FALSE(dirs->source->looked_for.empty());
  EXPECT_EQ(dirs->source->looked_for.front(), "ZEB - Ririvizerezev 2.0");
}

// Data with shell characters reaches the program as one argument, unchanged but for the blanks.
TEST_F(Profile_Manager_Start, ShellCharactersStayInTheirArgument)
{
  Manager("IPE300\n");
  Set_Profile_Manager_Default("A;B $(touch x) `y` 'z'");
  ASSERT_NE(Start_Profile_Manager(1), nullptr);
  EXPECT_EQ(Started_With(), "TRANSFER\nDEFAULT=A;B~$(touch~x)~`y`~'z'\n");
  EXPECT_FALSE(std::filesystem::exists(dirs->exec + "/x"));
}

TEST_F(Profile_Manager_Start, ArgumentPositions)
{
  struct Case {
    const char *default_name, *filter, *args;
  };
  const Case cases[] = {
      {nullptr, "ZKULTDR", "TRANSFER\nFILTER=ZKULTDR\n"},
      {nullptr, nullptr, "TRANSFER\n"},
      {"IPE300", nullptr, "TRANSFER\nDEFAULT=IPE300\n"},
  };
  for (const Case& c : cases) {
    Manager("IPE300\n");
    Set_Profile_Manager_Default(c.default_name);
    Set_Profile_Manager_Filter(c.filter);
    EXPECT_NE(Start_Profile_Manager(1), nullptr);
    EXPECT_EQ(Started_With(), c.args);
  }
}

TEST_F(Profile_Manager_Start, OlderProgramGetsNeitherDefaultNorFilter)
{
  Manager("HEB200\n", false);
  Set_Profile_Manager_Default("HE 200 A");
  Set_Profile_Manager_Filter("D");
  const char* chosen = Start_Profile_Manager(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "HEB200");
  EXPECT_EQ(dirs->Args("PROFILE"), "TRANSFER\n");
  EXPECT_EQ(dirs->source->looked_for.front(), "ZEB - Ririvizerezev");
}

// The name's last character stays, whatever the line end; the blanks around it go.
TEST_F(Profile_Manager_Start, AnswerKeepsItsLastCharacter)
{
  const char* answers[] = {"IPE300", "IPE300\n", "IPE300\r\n", "  IPE300  \r\nsecond line\n"};
  for (const char* answer : answers) {
    Manager(answer);
    const char* chosen = Start_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr) << answer;
    EXPECT_STREQ(chosen, "IPE300") << answer;
    EXPECT_FALSE(std::filesystem::exists(Answer_Path()));
  }
  // 100 characters fit the answer; 101 are refused with a box, not cut to a wrong name.
  Manager((std::string(100, 'A') + "\n").c_str());
  ASSERT_NE(Start_Profile_Manager(1), nullptr);
  Manager((std::string(101, 'A') + "\n").c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start_Profile_Manager(1), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("länger als 100 Zeichen"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Answer_Path()));
}

TEST_F(Profile_Manager_Start, EmptyAnswerIsNoChoiceAndSaidSo)
{
  for (const char* answer : {"", "\r\n", "   \n"}) {
    Manager(answer);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start_Profile_Manager(1), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("keinen Profilnamen geliefert"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Answer_Path()));
  }
}

// An answer left over from an earlier run is not this run's choice: it goes before the start,
// and a program that writes none gives none. A second read without a run gives none.
TEST_F(Profile_Manager_Start, StaleAnswerIsRemovedBeforeTheStart)
{
  Manager(nullptr);
  Write_File(Answer_Path(), "HEA100\n");
  EXPECT_EQ(Start_Profile_Manager(1), nullptr);
  EXPECT_EQ(Started_With(), "TRANSFER\n");
  Manager("HEA200\n");
  ASSERT_NE(Start_Profile_Manager(1), nullptr);
  unsetenv("FAKE_ANSWER");
  Manager(nullptr);
  EXPECT_EQ(Start_Profile_Manager(1), nullptr);
}

// A program that leaves a named pipe as its answer has chosen nothing: the pipe is refused at once
// instead of waiting for a writer.
TEST_F(Profile_Manager_Start, AnswerThatIsAPipeIsNoChoice)
{
  Manager(nullptr);
  unsetenv("FAKE_ANSWER");
  Write_File(dirs->exec + "/Shapeman.exe", "#!/bin/sh\nmkfifo \"$TEMP/PROFIL\"\ntouch \"$TEMP/done\"\n");
  std::filesystem::permissions(dirs->exec + "/Shapeman.exe", std::filesystem::perms::owner_all);
  EXPECT_EQ(Exit_Code_Within(20, [] { return Start_Profile_Manager(1) == nullptr ? 0 : 1; }), 0);
}

TEST_F(Profile_Manager_Start, OpenWindowStartsNothing)
{
  Manager("IPE300\n");
  dirs->source->always_open = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start_Profile_Manager(1), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Der Ririvizerezev ist bereits aktiv."), std::string::npos);
  EXPECT_NE(said.find("und versuchen es erneut."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dirs->temp + "/Shapeman.exe.args"));
}

TEST_F(Profile_Manager_Start, MissingProgramOrDirectories)
{
  Manager("IPE300\n");
  std::filesystem::remove(dirs->exec + "/Shapeman.exe");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start_Profile_Manager(1), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("konnte nicht gestartet werden"), std::string::npos);
  for (const char* variable : {"EXEC", "TEMP"}) {
    Manager("IPE300\n");
    const std::string kept = std::getenv(variable);
    unsetenv(variable);
    EXPECT_EQ(Start_Profile_Manager(1), nullptr) << variable;
    EXPECT_FALSE(std::filesystem::exists(dirs->temp + "/Shapeman.exe.args")) << variable;
    setenv(variable, kept.c_str(), 1);
  }
}

// Without transfer the older program starts with its path alone and nothing is waited for.
TEST_F(Profile_Manager_Start, WithoutTransferOnlyStarts)
{
  Manager("IPE300\n");
  dirs->Fake_Tool("PROFILE", "PROFIL");
  EXPECT_EQ(Start_Profile_Manager(0), nullptr);
  for (int i = 0; i < 500 && !std::filesystem::exists(dirs->temp + "/done"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dirs->Args("PROFILE"), "");
}
