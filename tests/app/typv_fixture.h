// Test support of the typed-connection tests: the shipped catalogue and profile table in
// place, and a record filled from a catalogue row.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_catalogue.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "graphics/plot_file.h"
#include "joint/load_cases.h"
#include "material/profile_library.h"
#include "support/files.h"
#include "support/oli_capture.h"
#include "support/profile_records.h"
#include "text/cp850.h"

// The column made a parametrised welded one of its own sizes, with fillet neck welds of throat a (mm).
inline void Weld_Column(Profile_Record &c, double a)
{
    c.Kind = 0;
    c.Name[0] = '\0';
    c.Rolled = 0;
    c.R = 0.0;
    c.Full_Pen_O = c.Full_Pen_U = 0;
    c.A_O = c.A_U = a;
}

// The list of the record as a splice under one combination (N compression positive; kN, kNm, kN) in
// the detailed result mode with every intermediate value and the extra information, read as UTF-8.
inline std::string Splice_List(TypV_IM_Record &record, double N_kN, double M_kNm, double V_kN)
{
    record.connection_type = 1;
    record.print_control.result_mode = 2;
    record.print_control.intermediate_results = 1;
    record.print_control.extra_information = 1;
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_SECTION);
    record.loads.section_cases[0].values[0] = N_kN * 1e3;
    record.loads.section_cases[0].values[1] = M_kNm * 1e6;
    record.loads.section_cases[0].values[2] = V_kN * 1e3;
    Restart_OLI_Writer();
    Init_OLI_Headings(0, 0, 1);
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file, true);
    return Convert_CP850_To_UTF8(list.Text());
}

// A list's text (UTF-8) with the lines its width broke joined again: a line end and the blanks (and
// the tab) of the next line's indent before one of the starts (the parts a formula line breaks
// before) become join.
inline std::string Joined_Before(std::string text, const std::vector<std::string> &starts, const std::string &join)
{
    const std::string tab = "\xE2\x95\xACt";  // the list's tab escape 0xCE 't', read as cp850
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        std::size_t next = at + 1;
        while (next < text.size() && (text[next] == ' ' || text.compare(next, tab.size(), tab) == 0))
            next += text[next] == ' ' ? 1 : tab.size();
        if (next >= text.size() || next - at < 3) continue;
        for (const std::string &s : starts)
            if (text.compare(next, s.size(), s) == 0) {
                text.replace(at, next - at, join);
                break;
            }
    }
    return text;
}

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
    // Row 10049 at a rolled column of HE 300 B's record (h = 300 mm) under the name `name`.
    void Choose_Column_Named(const char *name)
    {
        Choose_Row(10049);
        record.connection_type = 0;
        ASSERT_EQ(Set_Profile_By_Name(&record.column, "HEB300"), 0);
        std::snprintf(record.column.Name, sizeof record.column.Name, "%s", name);
    }
    TypV_IM_Record record{};
    TypV_IM_Start_Record saved_start{};
};

// Rolled columns that are not the shipped profile table's record of their name, with the reason the
// computation, the export and the search refuse them with: names the table does not hold, and
// HE300A with the sizes of HE 300 B (the table's HE 300 A is h = 290 mm high, EN 10365).
struct Column_Not_Of_Table {
    const char *name;
    std::string reason;
};
inline std::vector<Column_Not_Of_Table> Columns_Not_Of_Table()
{
    // The table named as the data folder holds it, wherever the folder lies.
    const std::string table = "PROFIL";
    return {{"HE999B", "Stützenprofil \"HE999B\" steht nicht in der Profiltabelle " + table},
            {"XYZ", "Stützenprofil \"XYZ\" steht nicht in der Profiltabelle " + table},
            {"HE300A", "Stützenprofil \"HE300A\" hat in der Profiltabelle " + table +
                           " Höhe h = 290 mm, die Eingabedatei nennt 300 mm"}};
}

// For its lifetime the profile look-up reads a copy of the shipped profile table in the scratch
// folder (in its folder `folder` there) with one value (cm) of one record changed; afterwards the
// shipped table again.
class Damaged_Profile_Table {
public:
    Damaged_Profile_Table(const char *profile, int index, float value, const char *folder = "damaged_profile_table")
        : folder_(Scratch_Path(folder))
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
