// Test support for the verdict on a utilisation as a list shows it: the list's marks as bytes (the
// blue bold "ok", followed by the tolerance where the tolerance alone carries U, and the red bold
// "nicht ok !!") and the lines of a list that print a given utilisation.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

inline const std::string Listed_Ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
inline const std::string Listed_Not_Ok = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";

// The mark a line with U must end in: not carried, carried, or carried above 1 by the tolerance
// (per cent, as the list names it: "1" for 1 %).
inline std::string Listed_Mark(bool carried, bool by_tolerance, const std::string& percent = "1")
{
    if (!carried) return Listed_Not_Ok;
    return by_tolerance ? Listed_Ok + "  (" + percent + "% Toleranz)" : Listed_Ok;
}

// Every line of text that holds key, from key to the line's end (without the line feed).
inline std::vector<std::string> Lines_From(const std::string& text, const std::string& key)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find(key);
        if (at != std::string::npos) lines.push_back(line.substr(at));
    }
    return lines;
}

// Every line of text that holds key says mark and no other verdict; there is at least one.
inline testing::AssertionResult Every_Line_Says(const std::string& text, const std::string& key, const std::string& mark)
{
    const std::vector<std::string> lines = Lines_From(text, key);
    if (lines.empty()) return testing::AssertionFailure() << "no line with \"" << key << "\"";
    const std::string other = mark == Listed_Not_Ok ? Listed_Ok : Listed_Not_Ok;
    for (const std::string& line : lines)
        if (line.find(mark) == std::string::npos || line.find(other) != std::string::npos)
            return testing::AssertionFailure() << "\"" << line << "\" is not \"" << mark << "\"";
    return testing::AssertionSuccess();
}

// The cases of a check under a lent tolerance: U = 1.006 carried by 1 % and named, U = 1.02 beyond
// it, and 1.006 without a tolerance.
struct Tolerance_Case {
    double U, tolerance;
    bool carried;
};
inline const Tolerance_Case Tolerance_Cases[] = {{1.006, 1, true}, {1.02, 1, false}, {1.006, 0, false}};

// The mark of the case's verdict.
inline std::string Listed_Mark(const Tolerance_Case& c) { return Listed_Mark(c.carried, c.tolerance > 0); }

// What a list line prints of U: " = 1.006  " (then the relation sign, 1 and the mark).
inline std::string Utilisation_Key(double U)
{
    char key[32];
    std::snprintf(key, sizeof key, " = %.3lf  ", U);
    return key;
}

// Every line of text that prints the case's U says the case's verdict.
inline testing::AssertionResult Every_Line_Judges(const std::string& text, const Tolerance_Case& c)
{
    return Every_Line_Says(text, Utilisation_Key(c.U), Listed_Mark(c));
}
