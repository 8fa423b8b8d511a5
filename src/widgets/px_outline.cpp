/*
 * Draws rectangle outlines from pxLine calls in the current colour. The two box functions set the
 * colours themselves, fill first and outline second, so the frame covers the edge of the filled
 * area.
 */
#include "widgets/px_outline.h"
#include "gui/px.h"

#include <algorithm>

void Draw_Rect_Outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

void Draw_Rect_Outline_Once(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    pxLine(left, top, right, top);
    if (bottom != top)
        pxLine(left, bottom, right, bottom);
    // The top and bottom lines already hold the corners, so the sides run strictly between them:
    // rows 10 to 14 leave 11 to 13, while rows 10 to 11 leave nothing.
    if (bottom - top < 2)
        return;
    pxLine(left, top + 1, left, bottom - 1);
    if (right != left)
        pxLine(right, top + 1, right, bottom - 1);
}

void Draw_Dotted_Rect_Outline(int x1, int y1, int x2, int y2)
{
    const int sides[4][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
    for (const auto &s : sides) {
        pxSULn(0xAAAAAAAAu);
        pxLine(s[0], s[1], s[2], s[3]);
    }
    pxSLn(0);
}

void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill, int frame)
{
    pxFgc(fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(frame);
    Draw_Rect_Outline(x1, y1, x2, y2);
}

void Draw_Dotted_Framed_Box(int x1, int y1, int x2, int y2, int fill, int frame)
{
    pxFgc(fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(frame);
    Draw_Dotted_Rect_Outline(x1, y1, x2, y2);
}
