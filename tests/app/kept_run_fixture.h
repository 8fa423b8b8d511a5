// Test support of the kept-values tests: a typed-connection computation with values kept or
// computed anew, its list, plot file and returned results captured for a byte-for-byte comparison.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/typv_calc.h"
#include "base/kept_values.h"
#include "graphics/oli_heading.h"
#include "graphics/plot_file.h"
#include "material/profile_library.h"
#include "joint/side_result.h"
#include "support/case_summaries.h"
#include "support/oli_capture.h"
#include "typv_fixture.h"

struct Kept_Run_Outputs {
    std::string list, plot;
    std::string results;  // the bytes of the results the computation returned, every case's
};

// A joint of a catalogue row: a beam-to-column joint on its column, or a splice.
struct Run_Joint {
    const char *name;
    int connection_type;
    int row_id;
    const char *column;  // beam-to-column only
};

// The joints of the bench: flush and extended IPE 300 on HE 180 B, the IPE 300 splice extended at
// both ends and the HE 260 A splice with four bolts per row.
inline const Run_Joint Bench_Joints[] = {
    {"flush", 0, 10049, "HE180B"},
    {"extended", 0, 10050, "HE180B"},
    {"splice", 1, 10051, nullptr},
    {"four bolts per row", 1, 10875, nullptr},
};

class Kept_Run_Test : public TypV_Test {
public:
    void SetUp() override
    {
        TypV_Test::SetUp();
        plot = Scratch_Path("kept_run_plot.SPF");
        saved_plot = TypV_IM_Start.plot_file_name;
        std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s", plot.c_str());
    }
    void TearDown() override
    {
        Keep_Computed_Values = true;
        std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s", saved_plot.c_str());
        std::filesystem::remove(plot);
        TypV_Test::TearDown();
    }
    // A fresh record of the joint's catalogue row, on its column, listed in the result mode.
    void Set_Joint(const Run_Joint &c, int result_mode)
    {
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Choose_Row(c.row_id);
        record.connection_type = c.connection_type;
        if (c.column) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, c.column), 0);
        }
        record.print_control.result_mode = result_mode;
    }
    // The record computed with values kept or every value computed anew.
    Kept_Run_Outputs Compute(bool keep)
    {
        Keep_Computed_Values = keep;
        std::filesystem::remove(plot);
        Restart_OLI_Writer();
        // The headings are numbered from 1 in every list, as Open_OLI_List starts them.
        Init_OLI_Headings(0, 0, 1);
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        // The plot file goes under its name as the list closes.
        Commit_Plot_File();
        const Joint_Record &j = TypV_IM_Joint;
        return {list.Text(), Read_File(plot), Summary_Bytes(j, j.load_cases.count)};
    }
    std::string plot, saved_plot;
};
