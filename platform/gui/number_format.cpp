// formatNumber of the GUI library: a number with a chosen count of decimals, trailing zeros
// dropped down to a minimum, right-aligned in a field of blanks.
#include "gui/zeb.h"

#include <cstdio>
#include <cstring>

namespace {
// Shared by calls that pass no buffer: the next such call overwrites the earlier result.
char Static_Number[128];
}

char *formatNumber(double value, int flags, int width, int max_decimals, int min_decimals,
                   char *buffer)
{
    char *out = buffer ? buffer : Static_Number;
    // The caller's buffer must hold width + 40 bytes, or 40 when width is not positive.
    size_t size = buffer ? static_cast<size_t>(width > 0 ? width : 0) + 40 : sizeof Static_Number;
    if (min_decimals < 0)
        min_decimals = 0;
    int decimals = max_decimals > min_decimals ? max_decimals : min_decimals;
    if (decimals > 15)
        decimals = 15;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const char *point = std::strchr(text, '.');
    if (decimals > min_decimals && point != nullptr) {
        int len = static_cast<int>(std::strlen(text));
        int dot = static_cast<int>(point - text);
        // 2.5 with decimals 4 and 2: "2.5000" has dot 1, keep 4, leaving "2.50". With minimum 0, 2
        // shrinks to "2." and then loses its point.
        int keep = dot + (min_decimals > 0 ? min_decimals + 1 : 0);
        while (len > keep && text[len - 1] == '0')
            text[--len] = '\0';
        if (len > 0 && text[len - 1] == '.')
            text[--len] = '\0';
    }
    // A small negative may round to zero: "-0.00" becomes "0.00", while "-0.50" keeps its sign.
    if (std::strcmp(text, "-0") == 0 || std::strncmp(text, "-0.", 3) == 0) {
        bool zero = std::strspn(text + 1, "0.") == std::strlen(text + 1);
        if (zero)
            std::memmove(text, text + 1, std::strlen(text));
    }
    // The width only pads: longer text runs past it, cut only at size - 1 characters.
    int fill = (flags & ZEB_FORMAT_NO_FILL) ? 0 : width;
    if (fill > static_cast<int>(size) - 1)
        fill = static_cast<int>(size) - 1;
    std::snprintf(out, size, "%*s", fill, text);
    return out;
}
