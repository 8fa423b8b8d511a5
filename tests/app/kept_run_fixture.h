// Test support of the kept-values tests: a typed-connection computation with values kept or
// computed anew, its list, plot file and returned results captured for a byte-for-byte comparison.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/typv_calc.h"
#include "base/kept_values.h"
#include "base/oli_heading.h"
#include "graphics/plot_file.h"
#include "method/side_result.h"
#include "support/case_summaries.h"
#include "support/oli_capture.h"
#include "typv_fixture.h"

struct Kept_Run_Outputs {
    std::string list, plot;
    std::string results;  // the bytes of the results the computation returned, every case's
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
