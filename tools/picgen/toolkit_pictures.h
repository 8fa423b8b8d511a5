// The pictures of the dialog toolkit that picgen writes into EXEC: the text-button backgrounds,
// the import-button strip with its V6 badge, the desktop-button strip with the file explorer
// and the button that switches the program hints on again; and the widget kit's busy animation
// and sand clock.
#pragma once

#include "render/bmp_reader.h"
#include "render/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

struct Named_Picture {
    std::string file;
    Bitmap picture;
};

std::vector<Named_Picture> Toolkit_Pictures(void);
// A raised (or pressed) face in a cell.
void Face_In(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t face, bool pressed);

// The four looks of a picture button in a strip, as the widget kit reads them: cell k from
// x = k · w, rows y … y + h − 1: inactive (grey ink), normal, hovered, pressed (shifted by 1).
template <typename Pictogram>
void Button_Cells(Canvas& c, int y, int w, int h, Pictogram draw)
{
    constexpr std::uint32_t Face = 0xECE9E2, Hover_Face = 0xFFF1CC, Ink = 0x000000, Grey_Ink = 0x8C8C8C;
    for (int look = 0; look < 4; ++look) {
        const int x1 = look * w, x2 = x1 + w - 1, y2 = y + h - 1;
        Face_In(c, x1 + 1, y + 1, x2 - 1, y2 - 1, look == 2 ? Hover_Face : Face, look == 3);
        const int shift = look == 3 ? 1 : 0;
        draw(x1 + shift, y + shift, look == 0 ? Grey_Ink : Ink);
    }
}

// The canvas's pixels as a picture.
Bitmap To_Bitmap(const Canvas& c);
// "Anima2.bmp": the busy animation's twelve frames.
Bitmap Busy_Animation_Picture(void);
// "animsandclock.bmp": the sand clock's twelve frames.
Bitmap Sand_Clock_Picture(void);
