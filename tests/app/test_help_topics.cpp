// The program's help file as shipped in the private data folder: it parses as the help viewer
// reads it (UTF-8), holds a topic for every topic the program's pages and dialogs open (the ones
// they are built with and every literal topic the sources pass to the viewer or to a dialog at
// the time the test runs), and every link in it leads to a topic of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gui/help_view.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "render/text_codec.h"
#include "support/golden.h"

namespace {

const std::string Source_Root = PROJECT_DATA_DIR "/..";

std::string Read_Text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Help_Text() { return Read_Text(PROJECT_DATA_DIR "/private/ZADA_168.HLP"); }

std::set<std::string> Topic_Names(const std::vector<Help_Topic>& topics)
{
    std::set<std::string> names;
    for (const Help_Topic& t : topics) names.insert(t.name);
    return names;
}

// Literal topics the sources hand to the help viewer: Helpview("x"), Add_Help_to_PS(x, y, "x"),
// the help topic of a question box Show_Question_Dialog(kind, w, h, "x", ...) and help_topic
// strings of the wizards.
std::vector<std::pair<std::string, std::string>> Topics_In_Sources()
{
    static const std::regex patterns[] = {
        std::regex(R"(Helpview\s*\(\s*"([^"]+)\")"),
        std::regex(R"(Add_Help_to_PS\s*\([^;"]*"([^"]+)\"\s*\))"),
        std::regex(R"(Show_Question_Dialog\s*\([^,;]*,[^,;]*,[^,;]*,\s*"([^"]+)\")"),
        std::regex(R"(help_topic[^;"\n]*"([^"]+)\")"),
    };
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source_Root + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = Read_Text(entry.path().string());
        for (const std::regex& pattern : patterns)
            for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
                found.emplace_back((*m)[1].str(), entry.path().filename().string());
    }
    return found;
}

}  // namespace

// The file is UTF-8 throughout, as the viewer decodes it (a byte outside a sequence would show as
// a character of the sheet font), and every topic has a title and text.
TEST(HelpFile, IsUtf8WithTitledTopics)
{
    const std::string text = Help_Text();
    ASSERT_FALSE(text.empty());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (int at = 0, n = static_cast<int>(text.size()); at < n;) {
        unsigned code_point = 0;
        const int length = bytes[at] < 0x80 ? 1 : UTF8_Sequence(bytes + at, n - at, &code_point);
        ASSERT_GT(length, 0) << "no UTF-8 at byte " << at;
        at += length;
    }
    const std::vector<Help_Topic> topics = Parse_Help_File(text);
    EXPECT_GE(topics.size(), 30u);
    std::set<std::string> seen;
    for (const Help_Topic& t : topics) {
        EXPECT_TRUE(seen.insert(t.name).second) << "topic twice: " << t.name;
        EXPECT_NE(t.title, t.name) << "topic without title: " << t.name;
        EXPECT_FALSE(t.paragraphs.empty()) << "topic without text: " << t.name;
    }
}

// The register pages' help (connection choice, which page 3 shares, resistances, loads, results),
// the print control, the comment sheet, the national-annex selection and the finish dialog.
TEST(HelpFile, HoldsTheTopicsOfThePagesAndDialogs)
{
    const std::set<std::string> names = Topic_Names(Parse_Help_File(Help_Text()));
    for (const char* topic : {"zo318_register1", "zo318_register2", "zo318_register4", "zo318_register5",
                              "ec301_ausdruck", "USER_COMMENT", "NAD_SELECTION_SHEET", "FINISH_BTN_000"})
        EXPECT_EQ(names.count(topic), 1u) << topic;
}

// Every literal topic in src/ as the sources stand when the test runs, so that a dialog added
// later with a topic the file lacks fails here.
TEST(HelpFile, HoldsEveryTopicTheSourcesPass)
{
    const std::set<std::string> names = Topic_Names(Parse_Help_File(Help_Text()));
    const auto used = Topics_In_Sources();
    std::set<std::string> distinct;
    for (const auto& [topic, file] : used) {
        distinct.insert(topic);
        EXPECT_EQ(names.count(topic), 1u) << "topic \"" << topic << "\" of " << file << " is not in the help file";
    }
    // The scan itself: the print control, the comment sheet and the selection sheet pass theirs.
    for (const char* topic : {"ec301_ausdruck", "USER_COMMENT", "NAD_SELECTION_SHEET"})
        EXPECT_EQ(distinct.count(topic), 1u) << topic << " not found in the sources";
}

// Links lead to topics of the file, and every topic is reachable from the overview.
TEST(HelpFile, LinksLeadToTopics)
{
    const std::vector<Help_Topic> topics = Parse_Help_File(Help_Text());
    const std::set<std::string> names = Topic_Names(topics);
    const std::regex link(R"(\[\[([^|\]]+)(\|[^\]]*)?\]\])");
    std::set<std::string> linked;
    for (const Help_Topic& t : topics)
        for (const std::string& p : t.paragraphs)
            for (std::sregex_iterator m(p.begin(), p.end(), link), end; m != end; ++m) {
                const std::string target = (*m)[1].str();
                EXPECT_EQ(names.count(target), 1u) << t.name << " links to missing " << target;
                linked.insert(target);
            }
    std::set<std::string> reached{"zo318_inhalt"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Help_Topic& t : topics) {
            if (!reached.count(t.name)) continue;
            for (const std::string& p : t.paragraphs)
                for (std::sregex_iterator m(p.begin(), p.end(), link), end; m != end; ++m)
                    grew = reached.insert((*m)[1].str()).second || grew;
        }
    }
    for (const std::string& name : names) EXPECT_EQ(reached.count(name), 1u) << name << " cannot be reached from zo318_inhalt";
}

// The viewer shows the shipped file as the engineer reads it: umlauts, Greek letters, the clause
// numbers and the links of the design model's topic.
class HelpView : public Scripted {
protected:
    void TearDown() override
    {
        Reset_Prop_Sheets();
        Scripted::TearDown();
    }
};

TEST_F(HelpView, DesignModelTopicAsShown)
{
    Init_RFont();
    Reset_Screen(640, 480);
    Reset_Prop_Sheets();
    Init_Helpview(PROJECT_DATA_DIR "/private", "ZADA_168.HLP");
    Use("screenshot help_design_model\nkey Esc\n");
    Helpview("zo318_bemessungsmodell");
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/help_design_model.png", "help_design_model"));
}
