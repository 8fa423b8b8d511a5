// The range a value may take where the engineer types it or a file gives it, and the words that
// name it in messages ("über 0 bis 200 mm"): one record for the input check and the fields.
#pragma once

#include <string>

struct Value_Range {
    double low, high;  // high may be infinite: no upper bound
    int low_open;      // 1: low itself is outside (a size above 0)
    const char *unit;  // follows the numbers in messages ("mm", "kN", "%"), may be empty
    int whole = 0;     // 1: only whole numbers (a combination's number)
    int high_open = 0; // 1: high itself is outside (Poisson's ratio below 0.5)
};

// NaN is never in a range; a number with a fraction is not in a range of whole numbers.
bool Is_In_Value_Range(const Value_Range &range, double value);
// "über 0 bis 200 mm", "0 bis 10 %", "-1000000 bis 1000000 kN", "ab 1", "über 0 mm", "0 bis unter
// 0.5"; of whole numbers "ganze Zahlen ab 1", "ganze Zahlen von 1 bis 6".
std::string Value_Range_Text(const Value_Range &range);
// A bound or value as messages show it, in plain decimals as an engineer writes it: "-2000000",
// "0.35", "1234.57" (six significant digits, but every digit before the point). Only magnitudes no
// input reaches, 1e15 and above or below 1e-9, keep the exponent ("1e+20").
std::string Value_Range_Number(double value);
// A value the range refuses, as its refusal names it: as Value_Range_Number, with as many more
// digits as it takes to read outside the range (1000000.4 kN is "1000000.4", never the bound
// "1000000" it exceeds).
std::string Value_Range_Refused_Number(const Value_Range &range, double value);
