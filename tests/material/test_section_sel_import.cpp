// Maintenance of the imported sections by the section selection: store and reload through the
// conversion file, and the edit in the cross-section program (a stand-in script here) with the
// record's reference switched to the result or to an equal entry.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/datafile.h"
#include "base/filenames.h"
#include "material/qimport.h"
#include "material/section_sel.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

int Node(void*, int i, int* number, double* y, double* z) {
  *number = i + 1, *y = 0, *z = i == 0 ? -10 : 10;
  return 1;
}
int Line(void*, int, int* number, int* a, int* b, double* t) {
  *number = 1, *a = 1, *b = 2, *t = 1;
  return 1;
}

class Section_Sel_Import : public ::testing::Test {
 protected:
  void SetUp() override {
    Refresh_Mode = 1;
    dir_ = Scratch_Path("sel_import");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Set_Component_Prefix((dir_ + "/POS7").c_str());
    unsetenv("EXEC");
    Free_All_QImport_Sections();
    QImport_Write_Request r{"Platte", 1, 2, 1, Node, Line, nullptr};
    entry_ = Write_QImport_Exchange_File(&r);
    Init_Section_Sel(&sel_);
    Init_Section_Sel_Imported(&sel_, 5, 110, entry_);
  }
  void TearDown() override {
    Release_Section_Sel(&sel_);
    Free_All_QImport_Sections();
    unsetenv("EXEC");
    Refresh_Mode = 0;
  }
  // A program that answers with the section it was given, renamed when rename is set.
  void Install_Program(bool rename) {
    std::string exec = dir_ + "/exec";
    fs::create_directories(exec + "/V6-PLAX");
    std::string program = exec + "/V6-PLAX/P.EXE";
    std::string script = "#!/bin/sh\n";
    if (rename) script += "sed 's/Platte   /Blech    /' \"$1\" > \"$1.x\" && mv \"$1.x\" \"$1\"\n";
    Write_File(program, script);
    chmod(program.c_str(), 0755);
    setenv("EXEC", exec.c_str(), 1);
  }
  std::string dir_;
  QImport_Section_Record* entry_ = nullptr;
  Section_Sel_Record sel_;
};

}  // namespace

TEST_F(Section_Sel_Import, StoreDropsUnusedAndReloadRestores) {
  New_QImport_Section();  // nobody refers to it
  ASSERT_EQ(Store_Imported_Sections(2), 1);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  EXPECT_NE(Read_File(dir_ + "/POS72.TPX").find("@SYNC1@"), std::string::npos);
  EXPECT_NE(Read_File(dir_ + "/POS7PLAX.EIN").find("#Q000001\n 1 0 /\n 'Platte                  ' /\n"),
            std::string::npos);
  Release_Section_Sel(&sel_);
  ASSERT_EQ(Reload_Imported_Sections(2), 1);
  ASSERT_EQ(Count_QImport_Sections(), 1);
  EXPECT_STREQ(Get_QImport_Section(1)->Name, "Platte                  ");
  Init_Section_Sel_Imported(&sel_, 5, 110, Get_QImport_Section(1));
}

TEST_F(Section_Sel_Import, EditWithoutTheProgramKeepsTheSection) {
  EXPECT_EQ(Edit_Imported_Section(&sel_), 1);
  EXPECT_EQ(sel_.Imported, entry_);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  Section_Sel_Record named;
  Init_Section_Sel(&named);
  EXPECT_EQ(Edit_Imported_Section(&named), 0);
}

TEST_F(Section_Sel_Import, EditUnchangedFindsTheTwin) {
  Install_Program(false);
  EXPECT_EQ(Edit_Imported_Section(&sel_), 1);
  EXPECT_EQ(sel_.Imported, entry_);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  EXPECT_EQ(entry_->References, 1);
}

TEST_F(Section_Sel_Import, EditChangedSwitchesTheReference) {
  Install_Program(true);
  EXPECT_EQ(Edit_Imported_Section(&sel_), 1);
  ASSERT_NE(sel_.Imported, nullptr);
  EXPECT_EQ(Count_QImport_Sections(), 1);  // the old section had no other user
  EXPECT_STREQ(sel_.Imported->Name, "Blech                   ");
  EXPECT_EQ(sel_.Imported->References, 1);
}
