// Test helpers of the sketch tests: counting a byte sequence in a written list or stream and
// reading a pinned fixture.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

inline std::string Fixture(const char* name)
{
    std::ifstream in(std::string(TEST_DATA_DIR "/") + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
