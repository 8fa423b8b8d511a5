// Fuzz target of the file layers of the viewers: the input is written to a file, which the list
// viewer, the plot viewer and the help viewer's bounded read open by name (the first byte chooses).
// Each refuses with a reason or gives what its parser makes of the bytes.
#include <string>

#include "base/filenames.h"
#include "fuzz_support.h"
#include "gui/bounded_file.h"
#include "gui/help_view.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const std::string path = Join_Path(Fuzz_Scratch_Dir(), "VIEW_01.OLI");
    Fuzz_Write_File(path, data + 1, size - 1);
    std::string error;
    switch (data[0] % 3) {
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
