// The position's list, plot file and PDF as the sheet session found them: what is no regular file
// under their names (a named pipe) is left alone at once, and the plot file beside it is put back;
// where another program saved the input meanwhile, nothing of the input as it was comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/session_outputs.h"
#include "base/filenames.h"
#include "frame/start_record.h"
#include "support/files.h"
#include "support/special_files.h"

namespace {

TEST(SessionOutputs, PipeUnderTheListsNameIsLeftAlone)
{
    const std::string dir = Scratch_Path("session_outputs_pipe");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefix = dir + "/TV01";
    Set_Component_Prefix(prefix.c_str());
    TypV_IM_Start.file_id = 1;
    TypV_IM_Start.position_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, prefix.c_str());
    const std::string list = prefix + "_01.OLI", plot = TypV_IM_Start.plot_file_name;
    Make_Named_Pipe(list);
    Write_File(plot, "plot as found\n");
    // Kept, changed by the session, put back: the pipe is neither read nor replaced.
    EXPECT_EQ(Exit_Code_Within(20,
                               [&] {
                                   Keep_Session_Outputs();
                                   Write_File(plot, "plot of the session\n");
                                   return Restore_Session_Outputs();
                               }),
              0);
    EXPECT_EQ(Read_File(plot), "plot as found\n");
    EXPECT_TRUE(std::filesystem::is_fifo(list));
    std::filesystem::remove_all(dir);
}

// A file written as the desktop and the program write it: beside, and renamed over the name.
void Write_Beside(const std::string &path, const std::string &text)
{
    Write_File(path + ".neu", text);
    std::filesystem::rename(path + ".neu", path);
}

// The input "alt" with its list, plot file and PDF when the session starts. Another program saves
// the input "neu" (and, in some cases, writes its list "Liste neu"), and the session writes its own
// list, plot file and PDF of edits not saved, before or after. At the end without saving, what
// belongs to the input as it stands stays or comes back, and nothing else stays: the files found
// beside "alt" and the session's go.
TEST(SessionOutputs, AnotherSaveOfTheInputDecidesWhatComesBack)
{
    const std::string dir = Scratch_Path("session_outputs_other_save");
    const std::string prefix = dir + "/TV01";
    const std::string input = prefix + "_01.INP", list = prefix + "_01.OLI", pdf = prefix + "_01.pdf";
    std::string plot;
    const auto session_writes = [&] {
        Keep_Outputs_Before_Session_Writes();
        Write_Beside(list, "Liste der Sitzung");
        Write_Beside(plot, "Plot der Sitzung");
        Note_Session_List_Written(true);
        Write_Beside(pdf, "PDF der Sitzung");
        Note_Session_PDF_Written();
    };
    const auto other_saves_input = [&] { Write_Beside(input, "neu"); };
    const auto other_refreshes = [&] {
        Write_Beside(input, "neu");
        Write_Beside(list, "Liste neu");
        std::filesystem::remove(pdf);
    };
    const struct {
        const char *what;
        std::vector<std::function<void()>> steps;
        const char *input, *list, *plot, *pdf;  // none: the file is not there
    } cases[] = {
        {"the session's preview alone", {session_writes}, "alt", "Liste alt", "Plot alt", "PDF alt"},
        {"the input saved elsewhere", {other_saves_input}, "neu", nullptr, nullptr, nullptr},
        {"a preview, then the input saved elsewhere", {session_writes, other_saves_input}, "neu", nullptr, nullptr, nullptr},
        {"a preview, then another refresh", {session_writes, other_refreshes}, "neu", "Liste neu", nullptr, nullptr},
        {"another refresh, then a preview", {other_refreshes, session_writes}, "neu", "Liste neu", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Set_Component_Prefix(prefix.c_str());
        TypV_IM_Start.file_id = 1;
        TypV_IM_Start.position_id = 1;
        Make_TypV_IM_File_Names(&TypV_IM_Start, prefix.c_str());
        plot = TypV_IM_Start.plot_file_name;
        Write_File(input, "alt");
        Write_File(list, "Liste alt");
        Write_File(plot, "Plot alt");
        Write_File(pdf, "PDF alt");
        Keep_Session_Outputs();
        for (const auto &step : c.steps) step();
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        const std::pair<std::string, const char *> expected[] = {
            {input, c.input}, {list, c.list}, {plot, c.plot}, {pdf, c.pdf}};
        for (const auto &[name, text] : expected) {
            if (text) EXPECT_EQ(Read_File(name), text) << name;
            else EXPECT_FALSE(std::filesystem::exists(name)) << name;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
