// Plot files as the plot viewer reads them.
#include "fuzz_support.h"
#include "gui/plot_reader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Plot_Document plot;
    std::string error;
    if (Parse_Plot_File(std::string(reinterpret_cast<const char*>(data), size), &plot, &error) != 0) {
        FUZZ_ASSERT(!error.empty());
        return 0;
    }
    FUZZ_ASSERT(plot.paper_width > 0 && plot.paper_height > 0);
    for (const Plot_Entity& e : plot.entities)
        for (const std::vector<Plot_Vertex>& contour : e.contours) FUZZ_ASSERT(!contour.empty());
    return 0;
}
