// The profile input block: the rules of its build (accepted types, class choice, welds, radii,
// the type message and the manager's filter), and scripted sessions on a small host sheet that
// edits a working copy of a profile record: a confirmed edit reaches the record and its written
// text, a cancelled one leaves both byte for byte; the profile manager button runs the stand-in
// profile program. Screenshots of the host against goldens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/datafile.h"
#include "text/value_range.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_block.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/profile_records.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

namespace {

const int I_Group[] = {4, 5, 7, 10, 13, -1};
const int Only_I[] = {4, -1};
const int Every_Type[] = {0, -1};

constexpr int AREA_X = 10, AREA_Y = 10;       // the host's view area on the screen
constexpr int BLOCK_X = 20, BLOCK_Y = 20;     // the block in the area
constexpr int ROW = 22, RADIO_ROW = 20;
constexpr int AREA_CODE = 100, OK = 1, CANCEL = 2;

// The stand-in desktop around a script: the profile program's window is open from the second
// look until the stand-in program has written its done file; everything else is the script's.
class Desktop_Script : public Event_Source {
 public:
  std::unique_ptr<Event_Source> script;
  std::string done;
  int looks = 0;
  bool wait(Input_Event& e, int timeout) override { return script->wait(e, timeout); }
  std::int64_t now_ms() override { return script->now_ms(); }
  void sleep_ms(int ms) override
  {
    script->sleep_ms(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::optional<std::string> take_answer() override { return script->take_answer(); }
  int find_window(const std::string&, int) override
  {
    return ++looks > 1 && !done.empty() && !std::filesystem::exists(done) && looks < 10000 ? 1 : 0;
  }
  const char* name() const override { return "profile block desktop"; }
  bool has_screen() const override { return true; }
};

// A profile record's text as the position file holds it.
std::string Written(Profile_Record p)
{
  FILE* f = std::tmpfile();
  Write_Profile(f, &p);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

class Profile_Block_Test : public ::testing::Test {
 protected:
  std::string exec, temp;
  Desktop_Script* desktop = nullptr;
  void SetUp() override
  {
    exec = Scratch_Path("block_exec");
    temp = Scratch_Path("block_temp");
    for (const std::string& d : {exec, temp}) {
      std::filesystem::remove_all(d);
      std::filesystem::create_directories(d);
    }
    // The block's shipped pictures beside the stand-in tool.
    std::filesystem::copy(PROJECT_DATA_DIR "/exec/bmp_t", exec + "/bmp_t", std::filesystem::copy_options::recursive);
    setenv("EXEC", exec.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
    setenv("DATA", PROJECT_DATA_DIR "/data", 1);
    Reset_Profile_Manager_State();
    Clear_Profile_Values_Cache();
    Clear_Profile_Type_Message_Shown();
    Init_RFont();
    Reset_Screen(640, 480);
    Reset_Prop_Sheets();
    Delete_All_View_Areas();
  }
  void TearDown() override
  {
    Delete_All_View_Areas();
    Reset_Prop_Sheets();
    Set_Event_Source(nullptr);
    Reset_Input();
    Reset_Screen(1280, 1024);
    unsetenv("EXEC");
    unsetenv("TEMP");
    Reset_Profile_Manager_State();
  }
  void Use(const std::string& text)
  {
    Reset_Input();
    std::string error;
    auto source = std::make_unique<Desktop_Script>();
    source->script = Make_Script_Source(text, Tmp_Dir(), &error);
    ASSERT_TRUE(source->script) << error;
    desktop = source.get();
    Set_Event_Source(std::move(source));
  }
  // The older profile program (the profile manager is not installed here): answers the name.
  void Profile_Program(const std::string& answer)
  {
    const std::string path = exec + "/PROFILE";
    Write_File(path, "#!/bin/sh\nprintf '%s\\r\\n' '" + answer + "' > \"$TEMP/PROFIL.part\" && mv \"$TEMP/PROFIL.part\" "
                     "\"$TEMP/PROFIL\"\nprintf '%s\\n' \"$@\" > \"$TEMP/args\"\ntouch \"$TEMP/done\"\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    desktop->done = temp + "/done";
  }
  // The host: the block on a working copy of the record; OK copies it back, cancel does not.
  int Run_Host(Profile_Record* record, const int* types, int flags)
  {
    Profile_Record work;
    Copy_Profile(record, &work);
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1);
    Add_Single_Button_to_PS(20, 440, 1, CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(585, 440, 1, OK, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Create_View_Area(AREA_X, AREA_Y, 629, 429, 0, 0);
    Add_Escape_Area_to_PS(AREA_X, AREA_Y, 629, 429, 1, AREA_CODE);
    auto build = [&] {
      Clear_View_Area(area);
      int y = BLOCK_Y;
      Add_Profile_Block_to_PS(&work, area, BLOCK_X, &y, ROW, RADIO_ROW, 100, 1, types, flags, 0, 0, 12, 0, "");
      Update_View_Area(area);
      Activate_Prop_Sheet();
    };
    build();
    int r = 0;
    while ((r = Edit_Prop_Sheet()) != OK && r != CANCEL) {
      if (r != AREA_CODE) continue;
      Handle_View_Area_Event(area);
      build();
    }
    if (r == OK) Copy_Profile(&work, record);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    return r;
  }
};

// Screen point of a place in the block: x and baseline y in the area, 4 px above the baseline.
std::string Click(int x, int y)
{
  return "click " + std::to_string(AREA_X + x + 5) + " " + std::to_string(AREA_Y + y - 4) + "\n";
}

// A rolled IPE-like I-section 400 × 200, web 10, flanges 20, root radius 21, grade S235.
Profile_Record Rolled_I()
{
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0;
  p.Shape_Type = 4;
  p.H = 400, p.T_W = 10, p.B_FO = p.B_FU = 200, p.T_FO = p.T_FU = 20, p.R = 21, p.Rolled = 1;
  Set_Material_Default(&p.Material);
  return p;
}

// The steps of the parametrised session (block at y 20; rows 22, radio rows 20): the kind radios
// at 20 and 40, "Profilklasse" at 60, h at 82 (its field at x 220); rolled: "geschweißtes
// Profil" at 212 (x 60); welded: "Stumpfnaht" at 230 (x 80); then the material rows at
// 250 - 2 = 248, the grade choice at x 100 (Enter in its list goes on to the designation's
// field, Esc leaves that as it was).
const std::string Parametrised_Steps = Click(225, 82) + "type \"450\"\nclick 300 470\n" + Click(60, 212) +
                                       Click(80, 230) + Click(105, 248) + "key Down\nkey Enter\nkey Esc\n";

} // namespace

TEST_F(Profile_Block_Test, ConfirmedChangesReachTheRecord)
{
  Profile_Record p = Rolled_I();
  Use(Parametrised_Steps + "screenshot profile_block_welded\nclick 595 450\n");
  EXPECT_EQ(Run_Host(&p, I_Group, PROFILE_BLOCK_MATERIAL), OK);
  EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/profile_block_welded.png", "profile_block_welded"));
  EXPECT_EQ(p.H, 450);
  EXPECT_EQ(p.Rolled, 0);
  EXPECT_EQ(p.Full_Pen_O, 2);
  EXPECT_EQ(p.Full_Pen_U, 2);   // without unequal flanges the lower joint follows the upper
  EXPECT_EQ(p.Material.Grade_Index, 1);
  // The written record carries the new values.
  Profile_Record back;
  Init_Profile(&back);
  const std::string text = Written(p);
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  ASSERT_EQ(Read_Profile(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.H, 450);
  EXPECT_EQ(back.Full_Pen_U, 2);
  EXPECT_EQ(back.Material.Grade_Index, 1);
}

TEST_F(Profile_Block_Test, CancelLeavesTheRecordAsItWas)
{
  Profile_Record p = Rolled_I();
  const Profile_Record before = p;
  const std::string written = Written(p);
  Use(Parametrised_Steps + "click 30 450\n");
  EXPECT_EQ(Run_Host(&p, I_Group, PROFILE_BLOCK_MATERIAL), CANCEL);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_EQ(Written(p), written);
}

// The manager button of a kind-1 block (radios at 20 and 40, the picture from y 60, the button
// 50 × 24 at x 100, y 72) starts the profile program with the preselection; its answer HEB200
// becomes the profile, of the H type, with the table's dimensions.
TEST_F(Profile_Block_Test, ManagerButtonTakesTheChosenProfile)
{
  Profile_Record p = Rolled_I();
  p.Kind = 1;
  std::snprintf(p.Name, sizeof p.Name, "%s", "IPE300");
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  Use("click 135 94\nscreenshot profile_block_chosen\nclick 595 450\n");
  Profile_Program("HEB200");
  EXPECT_EQ(Run_Host(&p, I_Group, 0), OK);
  EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/profile_block_chosen.png", "profile_block_chosen"));
  EXPECT_EQ(Read_File(temp + "/args"), "TRANSFER\n");   // the older program takes no preselection
  EXPECT_FALSE(std::filesystem::exists(temp + "/PROFIL"));
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE200B");   // the table's spelling of HEB200
  EXPECT_EQ(p.Shape_Type, 5);
  EXPECT_NEAR(p.H, 200, 1e-3);
  EXPECT_NEAR(p.B_FO, 200, 1e-3);
  EXPECT_NEAR(p.T_W, 9, 1e-3);
  EXPECT_NEAR(p.T_FO, 15, 1e-3);
}

// The manager button where no profile program can be started (none in EXEC): the box says so, and
// after it the record is what it was, byte for byte as written: its name (HE 300 B) and the sizes
// it came with (HE 300 A's, h = 290, t_w = 8.5, t_f = 14 mm), which the block keeps until the
// engineer names the profile; no table record is taken for a name nobody chose.
TEST_F(Profile_Block_Test, ManagerThatGaveNoAnswerChangesNothing)
{
  Profile_Record p = Rolled_I();
  p.Kind = 1;
  p.Shape_Type = 5;
  p.H = 290, p.T_W = 8.5, p.B_FO = p.B_FU = 300, p.T_FO = p.T_FU = 14, p.R = 27;
  std::snprintf(p.Name, sizeof p.Name, "%s", "HE300B");
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  const std::string written = Written(p);
  // Shown once and cancelled: the block has shown this name, which the engineer has not chosen.
  Use("click 30 450\n");
  ASSERT_EQ(Run_Host(&p, I_Group, PROFILE_BLOCK_KEEP_SIZES), CANCEL);
  Use("click 135 94\nanswer ok\nclick 595 450\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_Host(&p, I_Group, PROFILE_BLOCK_KEEP_SIZES), OK);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Der Ririvizerezev konnte nicht gestartet werden."), std::string::npos) << said;
  EXPECT_EQ(Written(p), written);
}

// ---- the rules of the build, on an area without a sheet ------------------------------------------

namespace {

class Block_Rules : public Profile_Block_Test {
 protected:
  int area = -1;
  void SetUp() override
  {
    Profile_Block_Test::SetUp();
    area = Reserve_View_Area();
  }
  int Build(Profile_Record* p, const int* types, int unequal = 0)
  {
    Clear_View_Area(area);
    int y = BLOCK_Y;
    return Add_Profile_Block_to_PS(p, area, BLOCK_X, &y, ROW, RADIO_ROW, 100, 1, types, 0, 1, unequal, 12, 0, "");
  }
  // What the block tells on standard error when the name is typed into the record and the block
  // is built `builds` times.
  std::string Said_Typing(Profile_Record* p, const char* typed, int builds = 1)
  {
    std::snprintf(p->Name, sizeof p->Name, "%s", typed);
    testing::internal::CaptureStderr();
    for (int i = 0; i < builds; ++i) Build(p, I_Group);
    return testing::internal::GetCapturedStderr();
  }
  // A radio button of the block clicked: its value into the field it is bound to, and its change
  // callback told, as the view area does on a click.
  void Click_Radio(int* field, int value)
  {
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (i->type == VIEW_ITEM_RADIO_BUTTON && i->state == field && i->extra == value) {
        *field = value;
        if (i->on_change) i->on_change(value, nullptr);
        return;
      }
    ADD_FAILURE() << "no radio button of the value " << value;
  }
  int Count(int type) const
  {
    int n = 0;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next) n += i->type == type;
    return n;
  }
};

Profile_Record Named(const char* name)
{
  Profile_Record p = Rolled_I();
  p.Kind = 1;
  std::snprintf(p.Name, sizeof p.Name, "%s", name);
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  return p;
}

} // namespace

// HEA200 from the table: 190 × 200, web 6.5, flanges 10 (table values in cm × 10).
TEST_F(Block_Rules, NamedProfileOfTheIGroupTakesItsOwnType)
{
  Profile_Record p = Named("HEA200");
  Build(&p, I_Group);
  EXPECT_EQ(p.Shape_Type, 5);
  EXPECT_NEAR(p.H, 190, 1e-3);
  EXPECT_NEAR(p.B_FO, 200, 1e-3);
  EXPECT_NEAR(p.T_W, 6.5, 1e-3);
  EXPECT_NEAR(p.T_FO, 10, 1e-3);
  EXPECT_GT(p.A, 0);   // the section values are computed with the build
}

// The block is built anew after every event and looks its name up each time: sizes the profile
// came with that are the table's within the 0.01 mm a refresh run accepts (HE 400 B with t_f =
// 24.004 mm as a file gives it, the table's 24 mm) stay as they came, so that the record computes
// and saves what its file holds. Sizes off the table by more (h = 250 mm) take the table's.
TEST_F(Block_Rules, SizesTheTableHoldsWithinItsToleranceStay)
{
  Profile_Record p = Named("HE400B");
  p.Shape_Type = 5;
  p.H = 400;
  p.B_FO = p.B_FU = 300;
  p.T_W = 13.5;
  p.T_FO = p.T_FU = 24.004;
  p.R = 27;
  p.R2 = 0;
  for (int build = 0; build < 2; ++build) Build(&p, I_Group);
  EXPECT_EQ(p.H, 400.0);
  EXPECT_EQ(p.T_W, 13.5);
  EXPECT_EQ(p.T_FO, 24.004);
  EXPECT_EQ(p.T_FU, 24.004);
  EXPECT_EQ(p.R, 27.0);
  p.H = 250;
  Build(&p, I_Group);
  EXPECT_NEAR(p.H, 400, 1e-3);
  EXPECT_NEAR(p.T_FO, 24, 1e-3);
}

// A look at the parametrised form and back gives the named profile back: its name (and the
// library's sizes), not an empty name field. A name the engineer clears stays cleared.
TEST_F(Block_Rules, NameComesBackAfterALookAtTheParametrisedForm)
{
  Profile_Record p = Named("HEA200");
  Build(&p, I_Group);
  const std::string named = Trim_Text_Static(p.Name);   // as the library writes it
  ASSERT_FALSE(named.empty());
  Click_Radio(&p.Kind, 0);
  Build(&p, I_Group);
  EXPECT_STREQ(Trim_Text_Static(p.Name), "");
  p.H = 250;   // edited while parametrised
  Click_Radio(&p.Kind, 1);
  Build(&p, I_Group);
  EXPECT_EQ(Trim_Text_Static(p.Name), named);
  EXPECT_NEAR(p.H, 190, 1e-3);
  p.Name[0] = '\0';
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  Build(&p, I_Group);
  EXPECT_STREQ(Trim_Text_Static(p.Name), "");
}

// A parametrised profile keeps the name it came with (a position's, which the list prints) build
// after build, and a click on its radio button, already chosen, changes nothing; a named profile
// the engineer makes parametrised has no name any more.
TEST_F(Block_Rules, ParametrisedProfileKeepsItsNameUntilTheEngineerMakesOne)
{
  Profile_Record p = Rolled_I();
  p.Shape_Type = 5;
  std::snprintf(p.Name, sizeof p.Name, "%s", "HE400A");
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  for (int pass = 0; pass < 2; ++pass) {
    Build(&p, I_Group);
    EXPECT_STREQ(Trim_Text_Static(p.Name), "HE400A");
  }
  Click_Radio(&p.Kind, 0);
  Build(&p, I_Group);
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE400A");
  Profile_Record q = Named("HEA200");
  Build(&q, I_Group);
  Click_Radio(&q.Kind, 0);
  Build(&q, I_Group);
  EXPECT_STREQ(Trim_Text_Static(q.Name), "");
}

// Throats belong to a welded section. A section as it came keeps them, rolled or not (the file's
// values stay); one the engineer makes rolled loses them, as it is computed and listed: chosen
// "gewalztes Profil", or named from the tables (HE 200 A, a rolled section of the table).
TEST_F(Block_Rules, SectionMadeRolledLosesItsThroats)
{
  const auto welded = [] {
    Profile_Record p = Rolled_I();
    p.Rolled = 0;
    p.A_O = p.A_U = 5;
    return p;
  };
  Profile_Record as_read = welded();
  as_read.Rolled = 1;
  Build(&as_read, I_Group);
  Build(&as_read, I_Group);
  EXPECT_EQ(as_read.A_O, 5);
  EXPECT_EQ(as_read.A_U, 5);

  Profile_Record rolled = welded();
  Build(&rolled, I_Group);
  Click_Radio(&rolled.Rolled, 1);
  Build(&rolled, I_Group);
  EXPECT_EQ(rolled.Rolled, 1);
  EXPECT_EQ(rolled.A_O, 0);
  EXPECT_EQ(rolled.A_U, 0);

  Profile_Record named = welded();
  named.Full_Pen_O = named.Full_Pen_U = 2;
  std::snprintf(named.Name, sizeof named.Name, "%s", "HEA200");
  Build(&named, I_Group);
  Click_Radio(&named.Kind, 1);
  Build(&named, I_Group);
  EXPECT_STREQ(Trim_Text_Static(named.Name), "HE200A");
  EXPECT_EQ(named.Rolled, 1);
  EXPECT_NEAR(named.H, 190, 1e-3);
  EXPECT_EQ(named.A_O, 0);
  EXPECT_EQ(named.A_U, 0);
  EXPECT_EQ(named.Full_Pen_O, 0);
  EXPECT_EQ(named.Full_Pen_U, 0);
}

// A name typed in a usual spelling is taken in the table's; one the table does not hold is refused
// with the names near it, and the profile in use (HE 300 B) stays with its name and sizes. A name
// that comes so with the record, no profile in use yet, is told once, not at every build.
TEST_F(Block_Rules, UnknownNameIsRefusedWithTheNamesNearIt)
{
  Profile_Record p = Named("HE300B");
  Build(&p, I_Group);
  ASSERT_NEAR(p.H, 300, 1e-3);
  const std::string said = Said_Typing(&p, "HEB455", 2);
  EXPECT_NE(said.find("[Meldung] Eingabefehler\n  Das Profil „HEB455“ steht nicht in der Profiltabelle.\n"
                      "  Ähnliche Namen: HE450B, HE500B, HE400B\n  Das bisherige Profil HE300B bleibt erhalten.\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("Das Profil"), said.rfind("Das Profil"));
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE300B");
  EXPECT_NEAR(p.H, 300, 1e-3);
  EXPECT_NEAR(p.T_FO, 19, 1e-3);
  // The usual spelling of HE 500 B: 500 × 300, web 14.5, flanges 28 (table values).
  EXPECT_EQ(Said_Typing(&p, "he 500 b"), "");
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE500B");
  EXPECT_NEAR(p.H, 500, 1e-3);
  EXPECT_NEAR(p.T_W, 14.5, 1e-3);
  EXPECT_NEAR(p.T_FO, 28, 1e-3);
  // A block of its own (instance 7), which has shown no profile yet.
  Profile_Record unknown = Named("XYZ");
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 2; ++pass) {
    Clear_View_Area(area);
    int y = BLOCK_Y;
    Add_Profile_Block_to_PS(&unknown, area, BLOCK_X, &y, ROW, RADIO_ROW, 100, 1, I_Group, 0, 7, 0, 12, 0, "");
  }
  const std::string once = testing::internal::GetCapturedStderr();
  EXPECT_NE(once.find("  Das Profil „XYZ“ steht nicht in der Profiltabelle.\n  Ähnliche Namen stehen dort nicht"),
            std::string::npos)
      << once;
  EXPECT_EQ(once.find("Das Profil"), once.rfind("Das Profil"));
  EXPECT_EQ(once.find("bisherige"), std::string::npos);
}

// A block that keeps a named profile's sizes (instances 6, 8 and 9, which have shown none) keeps those
// a record comes with, HE 300 A's name with HE 300 B's sizes (h = b = 300, t_w = 11, t_f = 19 mm),
// and the name as it came, also in another spelling the tables take (HEA300), build after build. A
// name the engineer leaves in the field ("he 300 a") takes the table's record in its spelling: HE
// 300 A, h = 290, t_w = 8.5, t_f = 14 mm (EN 10365). A name the table does not hold is refused, and
// the profile in use comes back as it was, with the sizes it came with.
TEST_F(Block_Rules, KeptSizesStayUntilTheProfileIsNamed)
{
  const auto build = [this](Profile_Record* p, int instance) {
    Clear_View_Area(area);
    int y = BLOCK_Y;
    Add_Profile_Block_to_PS(p, area, BLOCK_X, &y, ROW, RADIO_ROW, 100, 1, I_Group, PROFILE_BLOCK_KEEP_SIZES, instance,
                            0, 12, 0, "");
  };
  const auto as_read = [](const char* name = "HE300A") {
    Profile_Record p = Named(name);
    p.Shape_Type = 5;
    p.H = 300, p.T_W = 11, p.B_FO = p.B_FU = 300, p.T_FO = p.T_FU = 19, p.R = 27;
    return p;
  };
  const auto built_as_read = [&](Profile_Record* p, int instance, const char* name) {
    for (int pass = 0; pass < 3; ++pass) {
      build(p, instance);
      EXPECT_STREQ(Trim_Text_Static(p->Name), name);
      EXPECT_EQ(p->H, 300);
      EXPECT_EQ(p->T_W, 11);
      EXPECT_EQ(p->T_FO, 19);
      EXPECT_GT(p->A, 0);   // the section values are computed with the build
    }
  };
  Profile_Record spelled = as_read("HEA300");
  built_as_read(&spelled, 6, "HEA300");
  Profile_Record p = as_read();
  built_as_read(&p, 8, "HE300A");
  std::snprintf(p.Name, sizeof p.Name, "%s", "he 300 a");
  build(&p, 8);
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE300A");
  EXPECT_NEAR(p.H, 290, 1e-3);
  EXPECT_NEAR(p.T_W, 8.5, 1e-3);
  EXPECT_NEAR(p.T_FO, 14, 1e-3);

  Profile_Record q = as_read();
  build(&q, 9);
  std::snprintf(q.Name, sizeof q.Name, "%s", "HEB455");
  testing::internal::CaptureStderr();
  build(&q, 9);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Das bisherige Profil HE300A bleibt erhalten."), std::string::npos) << said;
  EXPECT_STREQ(Trim_Text_Static(q.Name), "HE300A");
  EXPECT_EQ(q.H, 300);
  EXPECT_EQ(q.T_FO, 19);
}

// A name whose record the table refuses is told with the file, the profile and the value, not as
// a name the table does not hold; the profile in use (HE 300 A, 290 mm high) stays.
TEST_F(Block_Rules, NameOfARefusedRecordIsToldWithWhatIsWrong)
{
  const std::string data = Scratch_Path("block_damaged_data");
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  Write_File(data + "/PROFIL", Table_With(Read_File(PROJECT_DATA_DIR "/data/PROFIL"), "HE300B", 1,
                                          std::numeric_limits<float>::quiet_NaN()));
  setenv("DATA", data.c_str(), 1);
  Clear_Profile_Values_Cache();
  Profile_Record p = Named("HE300A");
  Build(&p, I_Group);
  ASSERT_NEAR(p.H, 290, 1e-3);
  const std::string said = Said_Typing(&p, "he 300 b");
  EXPECT_NE(said.find("[Meldung] Eingabefehler\n  Das Profil „he 300 b“ kann nicht verwendet werden:\n  " + data +
                      "/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl\n  Das bisherige Profil HE300A bleibt "
                      "erhalten.\n"),
            std::string::npos)
      << said;
  EXPECT_STREQ(Trim_Text_Static(p.Name), "HE300A");
  EXPECT_NEAR(p.H, 290, 1e-3);
}

TEST_F(Block_Rules, NamedProfileOfAnotherTypeIsRefusedOnce)
{
  Profile_Record p = Named("L100X10");
  testing::internal::CaptureStderr();
  Build(&p, I_Group);
  Build(&p, I_Group);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."), std::string::npos) << said;
  EXPECT_NE(said.find("Bitte wählen Sie ein Profil des Typs"), std::string::npos);
  EXPECT_NE(said.find(" 'I'  'H'  'D'  'S'  'W' "), std::string::npos) << said;
  EXPECT_EQ(said.find("Gewählter"), said.rfind("Gewählter"));   // once, not at every build
}

TEST_F(Block_Rules, TypeMessageWords)
{
  struct Case {
    const int* types;
    int from_library;
    const char *first, *list;
  };
  const int hollow[] = {8, 9, 16, -1};
  const Case cases[] = {
      {hollow, 0, "Gewählter Profiltyp kann nicht berechnet werden", " 'Rechteckrohr'  'Kreisrohr'  'Hohlkasten' "},
      {hollow, 1, "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.", " 'Rechteckrohr'  'Kreisrohr' \n"},
      {Every_Type, 1, "nicht vorhanden.",
       " 'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr'  'Rechteckrohr'  'Z' \n"},
  };
  for (const Case& c : cases) {
    int n = 0;
    while (c.types[n] >= 0) ++n;
    testing::internal::CaptureStderr();
    Show_Profile_Type_Message(n, c.types, c.from_library, "Stützenprofil");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Stützenprofil"), std::string::npos);
    EXPECT_NE(said.find(c.first), std::string::npos) << said;
    EXPECT_NE(said.find(c.list), std::string::npos) << said;
    EXPECT_EQ(Profile_Type_Message_Shown(), 1);
  }
}

TEST_F(Block_Rules, ParametrisedClassesAndExecution)
{
  // One accepted type: no class choice, the type is set.
  Profile_Record p = Rolled_I();
  p.Shape_Type = 5;
  p.R2 = 7;
  Build(&p, Only_I);
  EXPECT_EQ(p.Shape_Type, 4);
  EXPECT_EQ(Count(VIEW_ITEM_TEXT_CHOICE), 0);
  // A rolled I-section has one radius: it is computed without the second, which the record keeps
  // as it came (the position's value, written back as read).
  EXPECT_EQ(p.R2, 7);
  Profile_Record one_radius = p;
  one_radius.R2 = 0;
  Build(&one_radius, Only_I);
  EXPECT_GT(p.A, 0);
  EXPECT_EQ(p.A, one_radius.A);
  EXPECT_EQ(p.I_Y, one_radius.I_Y);
  EXPECT_STREQ(p.Name, std::string(39, ' ').c_str());
  // A class outside the accepted ones is said and replaced by the first accepted.
  p.Shape_Type = 8;
  testing::internal::CaptureStderr();
  Build(&p, I_Group);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("kann nicht berechnet werden"), std::string::npos);
  EXPECT_EQ(p.Shape_Type, 4);
  EXPECT_EQ(Count(VIEW_ITEM_TEXT_CHOICE), 1);
  // Every number field takes 0 mm or more: a negative value is refused where it is typed.
  auto range_of = [&](const double* value) -> const Value_Range* {
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == value) return static_cast<const Value_Range*>(i->user1);
    return nullptr;
  };
  for (const double* value : {&p.H, &p.T_W, &p.B_FO, &p.T_FO, &p.R}) {
    const Value_Range* range = range_of(value);
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(Is_In_Value_Range(*range, -5));
    EXPECT_TRUE(Is_In_Value_Range(*range, 0));
    EXPECT_STREQ(range->unit, "mm");
  }
  // The caller's ranges: a thickness takes the thickness range, a height and a width the length
  // range, a root radius the radius range.
  const Value_Range length{0, 5000, 1, "mm"}, thickness{0, 200, 1, "mm"}, radius{0, 200, 0, "mm"}, throat{0, 100, 0, "mm"};
  const Profile_Block_Ranges ranges{&length, &thickness, &radius, &throat, nullptr};
  Set_Profile_Block_Ranges(&ranges);
  Build(&p, I_Group);
  EXPECT_EQ(range_of(&p.H), &length);
  EXPECT_EQ(range_of(&p.B_FO), &length);
  EXPECT_EQ(range_of(&p.T_W), &thickness);
  EXPECT_EQ(range_of(&p.T_FO), &thickness);
  EXPECT_EQ(range_of(&p.R), &radius);
  Set_Profile_Block_Ranges(nullptr);
}

// A position's column (a block that keeps its record's values) parametrised with a class the block
// does not take, a U section (12) where the joint takes the I shapes: building the block shows the
// class as it is and keeps it, build after build, with no message (the position's check refuses it
// in its own words). A class the engineer picks that the block does not take, a grey entry (the
// rectangular tube, 8), is told and changes nothing: the message asks him to choose, and the class
// stays as it stood before the pick, the U, and after a pick of the H section (5), that one.
TEST_F(Block_Rules, ClassTheBlockDoesNotTakeIsKeptUntilTheEngineerPicksOne)
{
  const auto build = [this](Profile_Record* p) {
    Clear_View_Area(area);
    int y = BLOCK_Y;
    Add_Profile_Block_to_PS(p, area, BLOCK_X, &y, ROW, RADIO_ROW, 100, 1, I_Group, PROFILE_BLOCK_KEEP_SIZES, 7, 0, 12, 0,
                            "");
  };
  // The engineer picks an entry of the class choice, as the view area does on a pick, and the page
  // is built again; what the build said.
  const auto pick = [this, &build](Profile_Record* p, int entry) {
    bool picked = false;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (i->type == VIEW_ITEM_TEXT_CHOICE && i->state == &p->Shape_Type && i->on_change) {
        p->Shape_Type = entry;
        i->on_change(entry, nullptr);
        picked = true;
      }
    EXPECT_TRUE(picked);
    testing::internal::CaptureStderr();
    build(p);
    return testing::internal::GetCapturedStderr();
  };
  Profile_Record p = Rolled_I();
  p.Kind = 0;
  p.Shape_Type = 12;
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 3; ++pass) build(&p);
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("kann nicht berechnet werden"), std::string::npos);
  EXPECT_EQ(p.Shape_Type, 12);
  EXPECT_EQ(Count(VIEW_ITEM_TEXT_CHOICE), 1);
  const struct {
    int entry, after;
    bool told;
  } picks[] = {{8, 12, true}, {5, 5, false}, {8, 5, true}, {12, 5, true}};
  for (const auto& c : picks) {
    SCOPED_TRACE(c.entry);
    const std::string said = pick(&p, c.entry);
    EXPECT_EQ(said.find("Bitte wählen Sie ein Profil des Typs") != std::string::npos, c.told) << said;
    EXPECT_EQ(p.Shape_Type, c.after);
  }
}

// Welded I-section: the lower joint follows the upper without unequal flanges and has its own
// pair with them.
TEST_F(Block_Rules, WeldsOfTheIGroup)
{
  Profile_Record p = Rolled_I();
  p.Rolled = 0;
  p.Full_Pen_O = 2;
  p.Full_Pen_U = 0;
  p.A_O = 5;
  Build(&p, I_Group);
  EXPECT_EQ(p.Full_Pen_U, 2);
  EXPECT_EQ(p.A_U, 5);
  p.Full_Pen_U = 0;
  p.A_U = 7;
  Build(&p, I_Group, 1);
  EXPECT_EQ(p.Full_Pen_U, 0);
  EXPECT_EQ(p.A_U, 7);
}

TEST_F(Block_Rules, ManagerFilter)
{
  struct Case {
    std::vector<int> types;
    const char* filter;
  };
  const Case cases[] = {
      {{4, 5, 7, 10, 13, -1}, "D"},
      {{3, 12, 6, 8, 9, 11, 15, 14, -1}, "LURKTZ"},
      {{4, 0, -1}, "ZKULTDR"},
      {{-1}, ""},
      {{1, 2, 16, -1}, ""},
  };
  for (const Case& c : cases) {
    char filter[16] = "x";
    Build_Profile_Manager_Filter(c.types.data(), filter, sizeof filter);
    EXPECT_STREQ(filter, c.filter);
  }
}
