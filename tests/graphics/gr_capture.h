// Test support of the drawing layer: a graphic stream (and optionally a plot file) in temporary
// files, the drawing state put back to its program-start values, and line helpers.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/plot_file.h"
#include "support/files.h"

struct GR_Capture {
    FILE* stream = std::tmpfile();
    FILE* plot = nullptr;

    GR_Capture()
    {
        Set_GR_Colour_Mode(0);
        Set_GR_Fill_Enabled(1);
        Set_GR_Dimension_Flags(0);
        Set_GR_Viewer_Level(GR_VIEWER_LEVEL);
        Plot_File = nullptr;
    }
    GR_Capture(const GR_Capture&) = delete;
    GR_Capture& operator=(const GR_Capture&) = delete;
    ~GR_Capture()
    {
        // A plot file the test closed itself is gone already.
        if (Plot_File != nullptr && Plot_File == plot)
            Close_Plot_File();
        GR_Stream = nullptr;
        std::fclose(stream);
    }

    // A window with scales 1 and no rotation, without its header in the captured bytes.
    void Window(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1, double rotation = 0)
    {
        Open_GR_Window(stream, x1, y1, x2, y2, sx, sy, rotation, nullptr);
        Skip();
    }
    // Opens a plot file over the extent without its header in the captured bytes.
    void Plot(double x1, double y1, double x2, double y2, double scale = 1)
    {
        plot = std::tmpfile();
        Open_Plot_File(plot, x1, y1, x2, y2, scale, 0.0, "%s", "Test");
        Plot_Skip();
    }
    // Forgets what was written so far.
    void Skip() { skipped = File_Bytes(stream).size(); }
    void Plot_Skip() { plot_skipped = File_Bytes(plot).size(); }
    std::string Bytes() const { return File_Bytes(stream).substr(skipped); }
    std::string Plot_Bytes() const { return plot == nullptr ? "" : File_Bytes(plot).substr(plot_skipped); }

    size_t skipped = 0;
    size_t plot_skipped = 0;
};

inline std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

inline int Count_Lines_Starting(const std::string& text, const std::string& prefix)
{
    int n = 0;
    for (const std::string& line : Lines_Of(text))
        if (line.rfind(prefix, 0) == 0)
            n++;
    return n;
}
