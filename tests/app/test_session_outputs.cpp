// The position's list and plot file as the sheet session found them: what is no regular file under
// their names (a named pipe) is left alone at once, and the plot file beside it is put back.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
