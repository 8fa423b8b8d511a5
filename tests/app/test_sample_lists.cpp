// Every sample position of data/sample (whichever are there) computed by the program and its
// list rendered as the engineer reads it: no text line of the PDF starts with a verdict torn
// from its line ("1 ok", "1 nicht ok") or is a lone unit, no word runs past the right margin,
// and the list's pictures are drawn, none shown as missing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "sample_run.h"

namespace {

constexpr double Points_Per_CM = 72.0 / 2.54;
constexpr double Body_Right_CM = 2.5 + 17.0;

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
        const Sample_Run &run = Run_Sample(s);
        const std::string boxes = run.dir + "/boxes.html";
        ASSERT_EQ(Run_Program({"pdftotext", "-bbox", run.pdf, boxes}).status, 0) << s.stem;
        std::istringstream lines(run.text);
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
        const std::string &all = run.text;
        EXPECT_EQ(all.find("schnittgr_"), std::string::npos) << s.stem << ": a picture is missing";
        EXPECT_EQ(all.find("%FONT%"), std::string::npos) << s.stem;
        if (Read_File(run.list).find("schnittgr_") != std::string::npos) {
            EXPECT_NE(all.find("KoS"), std::string::npos) << s.stem << ": sign convention not drawn";
        }
    }
}

} // namespace
