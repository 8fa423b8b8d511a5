// Every sample position of data/sample (whichever are there) computed by the program and its
// list rendered as the engineer reads it: no text line of the PDF starts with a verdict torn
// from its line ("1 ok", "1 nicht ok") or is a lone unit, no word runs past the right margin,
// and the list's pictures are drawn, none shown as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "gui/run_program.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

constexpr double Points_Per_CM = 72.0 / 2.54;
constexpr double Body_Right_CM = 2.5 + 17.0;

struct Sample {
    std::string id;            // file id, e.g. "1" for TV01_01
    std::string stem;          // "TV01_01"
};

std::vector<Sample> Sample_Positions()
{
    std::vector<Sample> samples;
    const std::regex name(R"(TV01_(\d\d)\.INP)");
    for (const auto &entry : fs::directory_iterator(PROJECT_DATA_DIR "/sample")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) samples.push_back({std::to_string(std::stoi(m[1])), "TV01_" + m[1].str()});
    }
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.stem < b.stem; });
    return samples;
}

// Runs the program in dir for the sample as the desktop's refresh run; the list's PDF path.
std::string Render_Sample_List(const Sample &s, const std::string &dir)
{
    for (const char *extension : {".INP", ".TXT"})
        if (fs::exists(PROJECT_DATA_DIR "/sample/" + s.stem + extension))
            fs::copy_file(PROJECT_DATA_DIR "/sample/" + s.stem + extension, dir + "/" + s.stem + extension);
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    setenv("DATA", PROJECT_DATA_DIR "/data", 1);
    setenv("DRAM", dir.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    const Program_Result run = Run_Program({TYPVERB_IM_PATH, "TV01", "0", s.id, "1", "-refresh"});
    fs::current_path(here);
    EXPECT_EQ(run.status, 1) << s.stem << ": " << run.err;
    const std::string pdf = dir + "/" + s.stem + ".pdf";
    const Program_Result render = Run_Program({OLIRENDER_PATH, "-o", pdf, dir + "/" + s.stem + ".OLI"});
    EXPECT_EQ(render.status, 0) << s.stem << ": " << render.err;
    return pdf;
}

// A line that begins with the tail of a verdict ("< 1 ok", "1 nicht ok !!") or with a unit standing
// alone.
bool Starts_With_Torn_Verdict(const std::string &line)
{
    static const std::regex torn(
        R"(^\s*(([<>=≤≥]\s*)?1\s+(nicht )?ok|(mm|cm|cm²|cm³|cm4|kN|kNm|N/mm²|MNm/rad|kNm/rad|kN/cm)\s*(,.*)?$))");
    return std::regex_search(line, torn);
}

TEST(Sample_Lists, NoVerdictTornFromItsLineAndNothingPastTheMargin)
{
    const std::vector<Sample> samples = Sample_Positions();
    ASSERT_FALSE(samples.empty());
    for (const Sample &s : samples) {
        const std::string dir = Scratch_Path("sample_list_" + s.stem);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string pdf = Render_Sample_List(s, dir);
        const std::string text = dir + "/text.txt", boxes = dir + "/boxes.html";
        ASSERT_EQ(Run_Program({"pdftotext", "-layout", pdf, text}).status, 0) << s.stem;
        ASSERT_EQ(Run_Program({"pdftotext", "-bbox", pdf, boxes}).status, 0) << s.stem;
        std::istringstream lines(Read_File(text));
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            EXPECT_FALSE(Starts_With_Torn_Verdict(line)) << s.stem << ": \"" << line << "\"";
            ++count;
        }
        EXPECT_GT(count, 50) << s.stem;
        const std::string words = Read_File(boxes);
        const std::regex word(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto m = std::sregex_iterator(words.begin(), words.end(), word); m != std::sregex_iterator(); ++m)
            EXPECT_LE(std::stod((*m)[1]), Body_Right_CM * Points_Per_CM + 1.0) << s.stem << ": " << (*m)[2];
        const std::string all = Read_File(text);
        EXPECT_EQ(all.find("schnittgr_"), std::string::npos) << s.stem << ": a picture is missing";
        EXPECT_EQ(all.find("%FONT%"), std::string::npos) << s.stem;
        if (Read_File(dir + "/" + s.stem + ".OLI").find("schnittgr_") != std::string::npos) {
            EXPECT_NE(all.find("KoS"), std::string::npos) << s.stem << ": sign convention not drawn";
        }
        fs::remove_all(dir);
    }
}

} // namespace
