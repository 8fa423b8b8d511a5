// The busy animation's picture "Anima2.bmp": twelve frames of 84 × 84 pixels side by side at
// x = 1 + 85k, y = 1, a grey line between them; in each a ring of twelve dots whose dark head
// moves on by one dot a frame, its tail fading through the program's blues. And the sand clock's
// "animsandclock.bmp": twelve frames of 31 × 61 at x = 31k, the sand running from the upper bulb
// into the lower one.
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

// The sand clock: the caller draws 192, 192, 192 as transparent.
constexpr int Sand_Frames = 12, Sand_Width = 31, Sand_Height = 61;
constexpr std::uint32_t Sand_Key = 0xC0C0C0, Wood = 0x7A4A1E, Glass = 0x404040, Sand = 0xD9A441;

// The bulb's half width at row y (0 at the waist, row 30; 11 at the caps' inner edges).
int Bulb_Half_Width(int y)
{
    const int from_waist = y < 30 ? 30 - y : y - 30;
    return 1 + from_waist * 10 / 26;
}

// Frame k: the upper bulb holds sand from its waist up to a level that falls by two rows a frame,
// the lower bulb a pile that grows from its bottom as much; a thin stream joins them while sand is left.
void Sand_Frame(Canvas& c, int k)
{
    const int x0 = Sand_Width * k, mid = x0 + 15;
    const int upper_top = 8 + 2 * k, lower_top = 54 - 2 * k;
    c.set_colour(Sand);
    for (int y = upper_top; y < 30; ++y) c.fill_rect(mid - Bulb_Half_Width(y) + 1, y, mid + Bulb_Half_Width(y) - 1, y);
    for (int y = lower_top; y <= 56; ++y) c.fill_rect(mid - Bulb_Half_Width(y) + 1, y, mid + Bulb_Half_Width(y) - 1, y);
    if (upper_top < 30) c.fill_rect(mid, 30, mid, lower_top);
    c.set_colour(Glass);
    for (int y = 4; y <= 56; ++y) {
        c.set_pixel(mid - Bulb_Half_Width(y), y);
        c.set_pixel(mid + Bulb_Half_Width(y), y);
    }
    c.set_colour(Wood);
    c.fill_rect(x0 + 1, 0, x0 + 29, 3);
    c.fill_rect(x0 + 1, 57, x0 + 29, 60);
    c.fill_rect(x0 + 2, 4, x0 + 3, 56);
    c.fill_rect(x0 + 27, 4, x0 + 28, 56);
}

} // namespace

Bitmap Sand_Clock_Picture(void)
{
    Canvas c(Sand_Width * Sand_Frames, Sand_Height);
    c.clear(Sand_Key);
    for (int k = 0; k < Sand_Frames; ++k) Sand_Frame(c, k);
    return To_Bitmap(c);
}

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
