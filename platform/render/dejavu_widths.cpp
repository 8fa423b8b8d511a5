// Advance widths of DejaVu Sans for each list byte, taken from the committed metrics table, so
// that the list layout, the list viewer and the screen measure with one table.
#include "render/dejavu_widths.h"

#include "render/font_metrics.h"
#include "render/text_codec.h"

namespace {
std::array<short, 256> List_Advances()
{
    std::array<short, 256> a{};
    for (int b = 0x20; b < 0x100; ++b)
        a[b] = static_cast<short>(Face_Advance_Units(Metric_Sans, List_Measure_Code_Point(static_cast<unsigned char>(b))));
    return a;
}
} // namespace

const std::array<short, 256> DejaVu_Advance = List_Advances();
