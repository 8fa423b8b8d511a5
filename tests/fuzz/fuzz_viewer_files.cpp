// Fuzz target of the file layers of the viewers: the input is written to a file, which the list
// viewer, the plot viewer and the help viewer's bounded read open by name, or which the help viewer
// loads as its help file, found without regard to case (the first byte chooses). Each refuses with
// a reason or gives what its parser makes of the bytes.
#include <string>
#include <vector>

#include "base/filenames.h"
#include "fuzz_support.h"
#include "gui/bounded_file.h"
#include "gui/help_view.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"
#include "gui/prop_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const std::string path = Join_Path(Fuzz_Scratch_Dir(), "VIEW_01.OLI");
    Fuzz_Write_File(path, data + 1, size - 1);
    std::string error;
    switch (data[0] % 4) {
    case 0: {
        OLI_Document document;
        if (Read_OLI_Document(path.c_str(), &document, &error) != 0)
            FUZZ_ASSERT(!error.empty());
        break;
    }
    case 1: {
        Plot_Document plot;
        if (Read_Plot_File(path.c_str(), &plot, &error) != 0)
            FUZZ_ASSERT(!error.empty());
        break;
    }
    case 3: {
        // The help file as the program names it, written in small letters.
        const std::string help = Join_Path(Fuzz_Scratch_Dir(), "zada_168.hlp");
        Fuzz_Write_File(help, data + 1, size - 1);
        Init_Helpview(Fuzz_Scratch_Dir().c_str(), "ZADA_168.HLP");
        const std::vector<Help_Topic> topics = Load_Help();
        const std::vector<Help_Topic> parsed = Parse_Help_File(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        FUZZ_ASSERT(topics.size() == parsed.size());
        for (std::size_t i = 0; i < topics.size(); ++i)
            FUZZ_ASSERT(topics[i].name == parsed[i].name && topics[i].paragraphs == parsed[i].paragraphs);
        break;
    }
    default: {
        // A small bound, so that the refusal of a file too large is reached as well.
        std::string bytes;
        if (Read_Bounded_File(path.c_str(), 4096, "Hilfedatei", &bytes, &error) != 0) {
            FUZZ_ASSERT(!error.empty() && size - 1 > 4096);
            break;
        }
        FUZZ_ASSERT(bytes.size() == size - 1);
        Parse_Help_File(bytes);
        break;
    }
    }
    return 0;
}
