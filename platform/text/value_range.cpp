// Ranges of typed and read values and the words that name them (see value_range.h).
#include "text/value_range.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Six significant digits, as many as a message needs; a refusal may ask for more (up to 17, where
// every double reads back as itself).
constexpr int SHOWN_DIGITS = 6, EXACT_DIGITS = 17;

// value with the significant digits asked, in plain decimals (every digit before the point kept),
// without trailing zeros after the point.
std::string Plain_Number(double value, int digits)
{
    char text[64];
    const double size = std::fabs(value);
    if (!std::isfinite(value) || size >= 1e15 || (size > 0.0 && size < 1e-9)) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        return text;
    }
    const int magnitude = size > 0.0 ? static_cast<int>(std::floor(std::log10(size))) : 0;
    const int decimals = std::max(0, digits - 1 - magnitude);
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') shown.pop_back();
    }
    // A negative value that rounds to zero (or -0 itself) is 0.
    if (shown == "-0") shown = "0";
    return shown;
}

} // namespace

bool Is_In_Value_Range(const Value_Range &range, double value)
{
    const bool above_low = range.low_open ? value > range.low : value >= range.low;
    const bool below_high = range.high_open ? value < range.high : value <= range.high;
    return above_low && below_high && (!range.whole || value == std::floor(value));
}

std::string Value_Range_Number(double value) { return Plain_Number(value, SHOWN_DIGITS); }

std::string Value_Range_Refused_Number(const Value_Range &range, double value)
{
    for (int digits = SHOWN_DIGITS; digits < EXACT_DIGITS; ++digits) {
        const std::string shown = Plain_Number(value, digits);
        if (!Is_In_Value_Range(range, std::strtod(shown.c_str(), nullptr))) return shown;
    }
    return Plain_Number(value, EXACT_DIGITS);
}

std::string Value_Range_Text(const Value_Range &range)
{
    const std::string unit = range.unit && *range.unit ? std::string(" ") + range.unit : "";
    const std::string low = Value_Range_Number(range.low);
    const std::string whole = range.whole ? "ganze Zahlen " : "";
    if (std::isinf(range.high)) return whole + (range.low_open ? "über " : "ab ") + low + unit;
    return whole + (range.low_open ? "über " : range.whole ? "von " : "") + low + " bis " +
           (range.high_open ? "unter " : "") + Value_Range_Number(range.high) + unit;
}
