// Test helpers of the sketch tests: counting a byte sequence in a written list or stream,
// reading a pinned fixture and a parametrised profile.
#pragma once

#include "material/profile.h"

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

// A parametrised profile (kind 0) with equal flanges.
inline Profile_Record Make_Profile(int type, double h, double t_w, double b, double t_f, int rolled, double r)
{
    Profile_Record p{};
    p.Kind = 0;
    p.Shape_Type = type;
    p.H = h;
    p.T_W = t_w;
    p.B_FO = p.B_FU = b;
    p.T_FO = p.T_FU = t_f;
    p.Rolled = rolled;
    p.R = r;
    return p;
}
