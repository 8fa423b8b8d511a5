// Test support of the sample positions (data/sample, whichever are there): each computed once
// per test program by the program itself in a refresh run, in a scratch folder of its own, with
// its list rendered to PDF by the list viewer's command and the list and plot file read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/typv_input.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"
#include "gui/run_program.h"
#include "support/files.h"

struct Sample {
    std::string id;            // file id, e.g. "1" for TV01_01
    std::string stem;          // "TV01_01"
};

struct Sample_Run {
    std::string dir;
    std::string list;          // the output list, TV01_NN.OLI
    std::string pdf;           // the list rendered by olirender
    std::string plot;          // the plot file TV010001.SPF ("" when the run wrote none)
    std::string text;          // the list's text as the viewer lays it out (pdftotext -layout)
};

inline std::vector<Sample> Sample_Positions()
{
    std::vector<Sample> samples;
    const std::regex name(R"(TV01_(\d\d)\.INP)");
    for (const auto &entry : std::filesystem::directory_iterator(PROJECT_DATA_DIR "/sample")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) samples.push_back({std::to_string(std::stoi(m[1])), "TV01_" + m[1].str()});
    }
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.stem < b.stem; });
    return samples;
}

// A change of a sample's position before it is computed (the print control's switches, the loads).
using Position_Change = std::function<void(TypV_IM_Record *)>;

// The sample's position after change, written by the program's own writer; what follows the record
// (the annex set) as it stands.
inline std::string Changed_Position(const Sample &s, const Position_Change &change)
{
    const std::string sample = Read_File(PROJECT_DATA_DIR "/sample/" + s.stem + ".INP");
    TypV_IM_Record record{};
    Init_TypV_IM_Record(&record);
    FILE *in = File_With(sample);
    EXPECT_EQ(Read_TypV_IM_Input(in, &record), 0) << s.stem;
    const std::string rest = sample.substr(static_cast<std::size_t>(std::ftell(in)));
    std::fclose(in);
    change(&record);
    FILE *out = std::tmpfile();
    EXPECT_EQ(Write_TypV_IM_Input(out, &record), 0) << s.stem;
    const std::string written = File_Bytes(out);
    std::fclose(out);
    Free_TypV_IM_Record(&record);
    return written + rest;
}

// Runs the program in a folder of its own for the sample as the desktop's refresh run, renders
// its list and reads its text back; once per sample, change (named by variant) and test program.
// Without a change the sample's file as it is.
inline const Sample_Run &Run_Sample_Changed(const Sample &s, const std::string &variant, const Position_Change &change)
{
    static std::map<std::string, Sample_Run> done;
    const std::string key = s.stem + (variant.empty() ? "" : "_" + variant);
    const auto found = done.find(key);
    if (found != done.end()) return found->second;
    namespace fs = std::filesystem;
    Sample_Run run;
    run.dir = Scratch_Path("sample_run_" + key);
    fs::remove_all(run.dir);
    fs::create_directories(run.dir);
    for (const char *extension : {".INP", ".TXT"})
        if (fs::exists(PROJECT_DATA_DIR "/sample/" + s.stem + extension))
            fs::copy_file(PROJECT_DATA_DIR "/sample/" + s.stem + extension, run.dir + "/" + s.stem + extension);
    if (change) {
        fs::remove(run.dir + "/" + s.stem + ".INP");
        Write_File(run.dir + "/" + s.stem + ".INP", Changed_Position(s, change));
    }
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    setenv("DATA", PROJECT_DATA_DIR "/data", 1);
    setenv("DRAM", run.dir.c_str(), 1);
    setenv("TEMP", run.dir.c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
    const fs::path here = fs::current_path();
    fs::current_path(run.dir);
    const Program_Result program = Run_Program({TYPVERB_IM_PATH, "TV01", "0", s.id, "1", "-refresh"});
    fs::current_path(here);
    EXPECT_EQ(program.status, 1) << s.stem << ": " << program.err;
    run.list = run.dir + "/" + s.stem + ".OLI";
    run.pdf = run.dir + "/" + s.stem + ".pdf";
    if (fs::exists(run.dir + "/TV010001.SPF")) run.plot = run.dir + "/TV010001.SPF";
    const Program_Result render = Run_Program({OLIRENDER_PATH, "-o", run.pdf, run.list});
    EXPECT_EQ(render.status, 0) << s.stem << ": " << render.err;
    const std::string text = run.dir + "/text.txt";
    EXPECT_EQ(Run_Program({"pdftotext", "-layout", run.pdf, text}).status, 0) << s.stem;
    run.text = Read_File(text);
    return done.emplace(key, run).first->second;
}

// The sample as it is, or with intermediate set with the position's print control's switch
// "Zwischenergebnisse" on.
inline const Sample_Run &Run_Sample(const Sample &s, bool intermediate = false)
{
    if (!intermediate) return Run_Sample_Changed(s, "", nullptr);
    return Run_Sample_Changed(s, "zwischenergebnisse", [](TypV_IM_Record *r) { r->print_control.intermediate_results = 1; });
}

// The list of a sample read and laid out on pages as the viewer shows it.
inline OLI_Pages Sample_Pages(const Sample_Run &run, OLI_Document *document = nullptr)
{
    setenv("FONT", PROJECT_DATA_DIR "/exec/FONT", 1);
    OLI_Document read;
    std::string error;
    EXPECT_EQ(Read_OLI_Document(run.list.c_str(), &read, &error), 0) << error;
    OLI_Pages pages;
    Layout_OLI_Pages(read, "", &pages);
    if (document) *document = read;
    return pages;
}
