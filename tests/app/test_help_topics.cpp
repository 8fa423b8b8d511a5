// The program's help file as shipped in the private data folder: it parses as the help viewer
// reads it (UTF-8), holds a topic for every topic the program's pages and dialogs open (the ones
// they are built with and every literal topic the sources pass to the viewer or to a dialog at
// the time the test runs), and every link in it leads to a topic of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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

std::vector<std::pair<std::string, std::string>> Source_Files(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source_Root + "/" + folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            files.emplace_back(entry.path().filename().string(), Read_Text(entry.path().string()));
    }
    return files;
}

// The arguments of the call or declaration whose "(" stands at open, split at the commas of its
// own level (strings, characters and nested brackets kept whole); empty when it does not close
// within 2000 characters (a bracket in a comment).
std::vector<std::string> Arguments_At(const std::string& text, std::size_t open)
{
    std::vector<std::string> args(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size() && i < open + 2000; ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            args.back() += text.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) return args;
            --depth;
        }
        if (c == ',' && depth == 0)
            args.emplace_back();
        else
            args.back() += c;
    }
    return {};
}

// Functions that take a help topic: every declaration in src/ and platform/ with a parameter
// "const char* topic" or "const char* help_topic", by name, with the parameter's position.
std::map<std::string, std::size_t> Functions_Taking_Topics()
{
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\()");
    static const std::regex topic_parameter(R"(^\s*const\s+char\s*\*\s*(help_topic|topic)\s*$)");
    std::map<std::string, std::size_t> functions;
    for (const char* folder : {"src", "platform"})
        for (const auto& [name, text] : Source_Files(folder))
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
                const std::vector<std::string> args = Arguments_At(text, static_cast<std::size_t>(m->position(0) + m->length(0) - 1));
                for (std::size_t k = 0; k < args.size(); ++k)
                    if (std::regex_match(args[k], topic_parameter)) functions[(*m)[1].str()] = k;
            }
    return functions;
}

// Literal topics the sources in src/ pass to those functions (Helpview("x"), Add_Help_to_PS(x, y,
// "x"), a question box's or a sheet's help topic, ...), with the file they stand in.
std::vector<std::pair<std::string, std::string>> Topics_In_Sources()
{
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\()");
    static const std::regex literal(R"re(^\s*"([^"]+)"\s*$)re");
    const std::map<std::string, std::size_t> functions = Functions_Taking_Topics();
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [name, text] : Source_Files("src"))
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            const auto f = functions.find((*m)[1].str());
            if (f == functions.end()) continue;
            const std::vector<std::string> args = Arguments_At(text, static_cast<std::size_t>(m->position(0) + m->length(0) - 1));
            std::smatch topic;
            if (f->second < args.size() && std::regex_match(args[f->second], topic, literal)) found.emplace_back(topic[1].str(), name);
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
    // The scan itself: the print control, the comment sheet, the selection sheet and the finish
    // dialog pass theirs (through Add_Help_to_PS, Helpview and the sheet of the question boxes).
    for (const char* topic : {"ec301_ausdruck", "USER_COMMENT", "NAD_SELECTION_SHEET", "FINISH_BTN_000"})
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

// The help names the register tabs as they read on the sheet (Buttons.bmp): "Lasten", "Anschluss",
// "Tragfähigkeit", "Ergebnisse"; the title of each register's topic and every link to it say the
// tab's word, and no text sends the engineer to a register by another name ("Register
// Anschlusswahl", "Register Belastung").
TEST(HelpFile, NamesTheRegistersAsTheirTabsRead)
{
    const std::map<std::string, std::string> tabs = {{"zo318_register4", "Lasten"},
                                                     {"zo318_register1", "Anschluss"},
                                                     {"zo318_register2", "Tragfähigkeit"},
                                                     {"zo318_register5", "Ergebnisse"}};
    const std::vector<Help_Topic> topics = Parse_Help_File(Help_Text());
    const std::regex link(R"(\[\[(zo318_register\d)\|([^\]]*)\]\])");
    int links = 0;
    for (const Help_Topic& t : topics) {
        if (tabs.count(t.name)) {
            EXPECT_EQ(t.title, tabs.at(t.name)) << t.name;
        }
        for (const std::string& p : t.paragraphs) {
            for (std::sregex_iterator m(p.begin(), p.end(), link), end; m != end; ++m, ++links)
                EXPECT_EQ((*m)[2].str(), tabs.at((*m)[1].str())) << t.name << ": " << p;
            for (const char* other : {"Anschlusswahl", "Register Belastung", "Registers Belastung"})
                EXPECT_EQ(p.find(other), std::string::npos) << t.name << ": " << p;
        }
    }
    EXPECT_GE(links, 10);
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
