// Test support of the typed-connection tests: the shipped catalogue and profile table in
// place, and a record filled from a catalogue row.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "app/typv_catalogue.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "graphics/plot_file.h"
#include "support/files.h"
#include "support/profile_records.h"

class TypV_Test : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
        Init_ZEB_Stdio();
        Refresh_Mode = 1;
        // A drawing a computation writes goes to the scratch folder, never beside the tests.
        saved_start = TypV_IM_Start;
        std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s",
                      Scratch_Path("typv_fixture_plot.SPF").c_str());
        ASSERT_EQ(Read_TypV_IM_Catalogue(), 0);
        Init_TypV_IM_Record(&record);
    }
    void TearDown() override
    {
        // A plot that no list committed is removed with its temporary.
        Discard_Plot_File();
        TypV_IM_Start = saved_start;
        Free_TypV_IM_Record(&record);
        Refresh_Mode = 0;
    }
    // The record holds row `id` of the table of its grade and class.
    void Choose_Row(int id, int grade = 0, int bolt_class = 6)
    {
        record.grade_index = grade;
        record.bolt_class_index = bolt_class;
        record.row.id = id;
        ASSERT_EQ(Load_TypV_IM_Row(&record.row, grade, bolt_class), 0);
    }
    TypV_IM_Record record{};
    TypV_IM_Start_Record saved_start{};
};

// For its lifetime the profile look-up reads a copy of the shipped profile table in the scratch
// folder with one value (cm) of one record changed; afterwards the shipped table again.
class Damaged_Profile_Table {
public:
    Damaged_Profile_Table(const char *profile, int index, float value) : folder_(Scratch_Path("damaged_profile_table"))
    {
        std::filesystem::create_directories(folder_);
        Write_File(folder_ + "/PROFIL", Table_With(Read_File(PROJECT_DATA_DIR "/data/PROFIL"), profile, index, value));
        setenv("DATA", folder_.c_str(), 1);
        Clear_Profile_Values_Cache();
    }
    ~Damaged_Profile_Table()
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        Clear_Profile_Values_Cache();
        Clear_Profile_Refusal();
    }
    const std::string &Folder() const { return folder_; }

private:
    std::string folder_;
};
