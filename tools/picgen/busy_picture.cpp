// The busy animation's picture "Anima2.bmp": twelve frames of 84 × 84 pixels side by side at
// x = 1 + 85k, y = 1, a grey line between them; in each a ring of twelve dots whose dark head
// moves on by one dot a frame, its tail fading through the program's blues.
#include "toolkit_pictures.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int Frames = 12, Size = 84, Pitch = 85;
constexpr std::uint32_t Key = 0xFFFF00, Grid = 0xC0C0C0;  // the animation draws 255, 255, 0 as transparent
// From the head back: the blues of the progress bars, darkest first; the rest of the ring lightest.
constexpr std::uint32_t Tail[] = {0x204080, 0x2060C0, 0x007FCF, 0x71AFE5, 0xA6CAF0};
constexpr int Tail_Length = sizeof Tail / sizeof Tail[0];
constexpr double Ring = 30.0, Head_Dot = 7.0, Dot = 5.0;

// A filled dot, whole pixels only: no blend with the transparent colour at its edge.
void Dot_At(Canvas& c, double cx, double cy, double r, std::uint32_t colour)
{
    c.set_colour(colour);
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) c.set_pixel(x, y);
}

// Frame k: dot i sits at i · 30° clockwise from the top; the head is dot k.
void Busy_Frame(Canvas& c, int k)
{
    const double cx = 1 + Pitch * k + (Size - 1) / 2.0, cy = 1 + (Size - 1) / 2.0;
    const double step = 2.0 * std::acos(-1.0) / Frames;
    for (int i = 0; i < Frames; ++i) {
        const int behind = (k - i + Frames) % Frames;
        const std::uint32_t colour = behind < Tail_Length ? Tail[behind] : Tail[Tail_Length - 1];
        Dot_At(c, cx + Ring * std::sin(i * step), cy - Ring * std::cos(i * step), behind == 0 ? Head_Dot : Dot, colour);
    }
}

} // namespace

Bitmap Busy_Animation_Picture(void)
{
    Canvas c(1 + Pitch * Frames, Size + 2);
    c.clear(Grid);
    for (int k = 0; k < Frames; ++k) {
        c.set_colour(Key);
        c.fill_rect(1 + Pitch * k, 1, Pitch * k + Size, Size);
        Busy_Frame(c, k);
    }
    return To_Bitmap(c);
}
