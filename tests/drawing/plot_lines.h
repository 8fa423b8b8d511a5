// The line records of a plot file ("-line" with its "-point"), in mm of the joint as the file
// holds them (y mirrored), with the layer, pen and line type they are drawn with, and a search
// for one segment either way round.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct Plot_Line {
    double x1, y1, x2, y2;
    int layer = -1;   // the plot layer selected before it (-1: none)
    int pen = -1, linetype = -1;
    double Length() const { return std::hypot(x2 - x1, y2 - y1); }
    bool Vertical() const { return std::fabs(x2 - x1) < 1e-6; }
    bool Horizontal() const { return std::fabs(y2 - y1) < 1e-6; }
};

inline std::vector<Plot_Line> Plot_Lines(const std::string& bytes)
{
    std::vector<Plot_Line> out;
    std::istringstream in(bytes);
    int layer = -1;
    for (std::string line, point; std::getline(in, line);) {
        Plot_Line l{};
        l.layer = layer;
        int a, b, q;
        if (std::sscanf(line.c_str(), "-setlayer %d", &a) == 1) layer = a;
        if (std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d", &a, &b, &l.x1, &l.y1, &q, &l.pen,
                        &l.linetype) < 5)
            continue;
        if (!std::getline(in, point) || std::sscanf(point.c_str(), "-point @%d %lf %lf", &a, &l.x2, &l.y2) != 3)
            continue;
        out.push_back(l);
    }
    return out;
}

inline bool Has_Plot_Line(const std::vector<Plot_Line>& lines, double x1, double y1, double x2, double y2,
                          double tol = 1e-3)
{
    auto near = [tol](double a, double b) { return std::fabs(a - b) < tol; };
    for (const Plot_Line& s : lines)
        if ((near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
            (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)))
            return true;
    return false;
}

// The plot y of the highest horizontal line from x1 to x2 (the plot file mirrors y: the
// highest on the paper has the largest y), -1e9 when there is none.
inline double Plot_Y_Of_Horizontal(const std::vector<Plot_Line>& lines, double x1, double x2)
{
    double y = -1e9;
    for (const Plot_Line& s : lines)
        if (std::fabs(s.y1 - s.y2) < 1e-9 && ((std::fabs(s.x1 - x1) < 1e-6 && std::fabs(s.x2 - x2) < 1e-6) ||
                                              (std::fabs(s.x1 - x2) < 1e-6 && std::fabs(s.x2 - x1) < 1e-6)))
            y = std::max(y, s.y1);
    return y;
}
