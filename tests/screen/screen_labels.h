// Whether the labels of a drawn screen stand clear: each traced text call is drawn once more,
// alone on a cleared patch, to find its own ink; then no pixel of it may have a neighbour that
// belongs to another label's ink, or one that is a dark pixel of the drawing (a line, an
// outline, a tick or a stop) and no label's ink.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "gui/px.h"
#include "gui/zeb.h"
#include "support/screen_pixels.h"

struct Traced_Text {
    std::string call, text;
    int x1, y1, x2, y2, n, code, font, colour;
};

// The text calls of a px trace with the colour and font each was drawn in.
inline std::vector<Traced_Text> Read_Traced_Texts(const std::vector<std::string>& trace)
{
    std::vector<Traced_Text> texts;
    int colour = 0;
    for (const std::string& line : trace) {
        if (std::sscanf(line.c_str(), "pxFgc %d", &colour) == 1) continue;
        const bool text = line.compare(0, 7, "pxText ") == 0, box = line.compare(0, 7, "pxBTxt ") == 0;
        if (!text && !box) continue;
        Traced_Text t{};
        t.call = line.substr(0, 6);
        t.colour = colour;
        const size_t a = line.find('"'), b = line.rfind('"');
        if (a == std::string::npos || b <= a) continue;
        t.text = line.substr(a + 1, b - a - 1);
        if (std::sscanf(line.c_str() + 7, "%d,%d %d,%d", &t.x1, &t.y1, &t.x2, &t.y2) != 4) continue;
        if (std::sscanf(line.c_str() + b + 1, "%d %d f%d", &t.n, &t.code, &t.font) != 3) continue;
        if (!t.text.empty()) texts.push_back(t);
    }
    return texts;
}

// A pixel that reads as a line: black to dark grey, or the pure blue and red of system lines and
// markers (a label's own colours are told apart by ownership, not by colour).
inline bool Is_Line_Pixel(std::uint32_t rgb)
{
    const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    if (r < 100 && g < 100 && b < 100) return true;
    return (b > 200 && r < 60 && g < 60) || (r > 200 && g < 60 && b < 60);
}

// Checks the screen as drawn with the given trace (the screen is overwritten by the replays).
// width × height is the screen; background the colour of untouched pixels around the labels.
inline ::testing::AssertionResult Labels_Stand_Clear(const std::vector<std::string>& trace, int width, int height)
{
    const Pixel_Block drawn = Screen_Canvas().save(0, 0, width - 1, height - 1);
    const std::vector<Traced_Text> texts = Read_Traced_Texts(trace);
    const int cleared = Nearest_RGB_Color(255, 0, 255);
    const std::uint32_t cleared_rgb = Rgb_Of(cleared);
    std::vector<std::vector<int>> ink(texts.size());
    std::vector<int> owner(static_cast<size_t>(width) * height, -1);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Traced_Text& t = texts[i];
        const int wx1 = std::max(0, std::min(t.x1, t.x2) - 300), wx2 = std::min(width - 1, std::max(t.x1, t.x2) + 300);
        const int wy1 = std::max(0, std::min(t.y1, t.y2) - 300), wy2 = std::min(height - 1, std::max(t.y1, t.y2) + 300);
        pxFgc(cleared);
        pxRect(wx1, wy1, wx2, wy2);
        pxFgc(t.colour);
        Pop_RFont(t.font);
        if (t.call == "pxText") pxText(t.x1, t.y1, t.text.c_str(), t.n);
        else pxBTxt(t.x1, t.y1, t.x2, t.y2, t.text.c_str(), t.n, t.code);
        Push_RFont();
        const Pixel_Block patch = Screen_Canvas().save(wx1, wy1, wx2, wy2);
        size_t p = 0;
        for (int y = wy1; y <= wy2; ++y)
            for (int x = wx1; x <= wx2; ++x, ++p)
                if ((patch.pixels[p] & 0xFFFFFFu) != cleared_rgb) {
                    const int at = y * width + x;
                    ink[i].push_back(at);
                    owner[at] = owner[at] < 0 ? static_cast<int>(i) : owner[at];
                }
    }
    std::ostringstream faults;
    int count = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        int touched = -2;   // the first label or line (-1) found beside label i
        int tx = 0, ty = 0;
        for (int at : ink[i]) {
            const int x = at % width, y = at / width;
            for (int dy = -1; dy <= 1 && touched == -2; ++dy)
                for (int dx = -1; dx <= 1 && touched == -2; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= width || qy >= height) continue;
                    const int q = qy * width + qx;
                    const int o = owner[q];
                    if (o >= 0 && o != static_cast<int>(i)) touched = o;
                    else if (o < 0 && Is_Line_Pixel(drawn.pixels[q])) touched = -1;
                    if (touched != -2) tx = qx, ty = qy;
                }
            if (touched != -2) break;
        }
        if (touched == -2) continue;
        ++count;
        faults << "\n  \"" << texts[i].text << "\" at " << texts[i].x1 << "," << texts[i].y1 << " touches "
               << (touched >= 0 ? "\"" + texts[touched].text + "\"" : std::string("a line")) << " at " << tx << ","
               << ty;
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " labels not clear:" << faults.str();
}
