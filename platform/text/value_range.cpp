// Ranges of typed and read values and the words that name them (see value_range.h).
#include "text/value_range.h"

#include <cmath>
#include <cstdio>

bool Is_In_Value_Range(const Value_Range &range, double value)
{
    const bool above_low = range.low_open ? value > range.low : value >= range.low;
    return above_low && value <= range.high && (!range.whole || value == std::floor(value));
}

std::string Value_Range_Number(double value)
{
    char text[40];
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Value_Range_Text(const Value_Range &range)
{
    const std::string unit = range.unit && *range.unit ? std::string(" ") + range.unit : "";
    const std::string low = Value_Range_Number(range.low);
    const std::string whole = range.whole ? "ganze Zahlen " : "";
    if (std::isinf(range.high)) return whole + (range.low_open ? "über " : "ab ") + low + unit;
    return whole + (range.low_open ? "über " : range.whole ? "von " : "") + low + " bis " +
           Value_Range_Number(range.high) + unit;
}
