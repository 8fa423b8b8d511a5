// The palette: fixed table, appended exact colours, desktop scheme.
#include "render/palette.h"

#include <vector>

namespace {

// The fixed table takes 256 of these slots, which leaves 3840 for exact colours appended by
// Palette_Index.
constexpr int Palette_Capacity = 4096;

const std::uint32_t Classic[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xC0C0C0, 0x808080, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The desktop scheme, by -n (a classic light scheme).
const std::uint32_t Desktop_Scheme[32] = {
    0x000000, 0x3A6EA5, 0xFFFFFF, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080,
    0x000000, 0x000000, 0xFFFFFF, 0xF0F0F0, 0xE0E0E0, 0x000000, 0xFFFFE1, 0x000000, 0x0000FF,
    0xA6CAF0, 0xC0C0C0, 0x316AC5, 0xECE9D8, 0x000000};

std::vector<std::uint32_t> Fixed_Table()
{
    // The order of the pushes fixes the slot numbers. A cube colour sits at 16 + 36 r + 6 g + b of
    // its level numbers, so levels 1, 2, 3 land in slot 67 as 0x336699.
    std::vector<std::uint32_t> t(Classic, Classic + 16);
    const int level[6] = {0, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                t.push_back(static_cast<std::uint32_t>(level[r] << 16 | level[g] << 8 | level[b]));
    // Greys step by 10 from 8 to 238; black and white are already among the classic colours.
    for (int i = 0; i < 24; ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(8 + i * 10);
        t.push_back(v << 16 | v << 8 | v);
    }
    return t;
}

// One table shared by look-up, appending and reset. Being a local static it is built on first use,
// so a caller running during static initialisation finds it filled too.
std::vector<std::uint32_t>& Slots()
{
    static std::vector<std::uint32_t> slots = Fixed_Table();
    return slots;
}

} // namespace

std::uint32_t Palette_RGB(int colour)
{
    // The sign is dropped to index the scheme: -13 reads entry 13, 0x0A246A. Numbers from -32 down
    // give black.
    if (colour < 0) return -colour < 32 ? Desktop_Scheme[-colour] : 0;
    const std::vector<std::uint32_t>& slots = Slots();
    return colour < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(colour)] : 0;
}

int Palette_Index(int r, int g, int b)
{
    // Components are clamped first, because a value outside 0..255 would spill into its
    // neighbour's bits when packed.
    r = r < 0 ? 0 : r > 255 ? 255 : r;
    g = g < 0 ? 0 : g > 255 ? 255 : g;
    b = b < 0 ? 0 : b > 255 ? 255 : b;
    const std::uint32_t want = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    std::vector<std::uint32_t>& slots = Slots();
    // The first match wins, so a colour the fixed table holds twice gets its lower number: white
    // is slot 15, not 231.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == want) return static_cast<int>(i);
    if (slots.size() < Palette_Capacity) {
        slots.push_back(want);
        return static_cast<int>(slots.size() - 1);
    }
    // Full palette: the smallest squared distance over the three components decides. -1 marks that
    // nothing is measured yet, and the strict comparison keeps the lowest slot on a tie.
    long best = -1;
    int index = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const long dr = static_cast<long>(slots[i] >> 16 & 0xFF) - r;
        const long dg = static_cast<long>(slots[i] >> 8 & 0xFF) - g;
        const long db = static_cast<long>(slots[i] & 0xFF) - b;
        const long d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

// Numbers from 256 up handed out before the reset no longer hold their colours: they read as black
// until new colours are appended there.
void Reset_Palette(void) { Slots() = Fixed_Table(); }
