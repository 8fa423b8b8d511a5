// Level positions and colours of indented lists, and the bit-set initialiser.
#include "toolkit/level_colours.h"

#include "base/basic_tools.h"
#include "gui/px.h"

#include <algorithm>

namespace {
// Turns list levels into x positions and x positions back into level colours, from two tables.
// Both directions use the same offset and step, so a change moves positions and colour limits
// together. The tables start at -1 and get their default colours on first use. Apart from this, a
// bit set can be initialised.
const double Start_Offset = 10.0, Start_Step = 20.0;
double Level_Offset = Start_Offset, Level_Step = Start_Step;
int Colours_A[LEVEL_COUNT] = {-1, -1, -1};
int Colours_B[LEVEL_COUNT] = {-1, -1, -1};

// Levels are 0 to 2: one above takes level 2's place, a negative one level 0's.
int Clamped_Level(int level) { return std::clamp(level, 0, LEVEL_COUNT - 1); }

// Entry 0 speaks for its whole table, and the filling sets both tables.
void Fill_If_Unset(const int *table)
{
    if (table[0] == -1)
        Init_Level_Colours();
}

int Colour_At(const int *table, int x)
{
    Fill_If_Unset(table);
    // With the start values level 1 begins at x = 30 and level 2 at x = 50.
    if (x >= Level_Offset + 2.0 * Level_Step)
        return table[2];
    if (x >= Level_Offset + Level_Step)
        return table[1];
    return table[0];
}
} // namespace

void Reset_Level_Positions(void)
{
    Level_Offset = Start_Offset;
    Level_Step = Start_Step;
}
void Set_Level_Offset(double offset) { Level_Offset = offset; }
void Set_Level_Step(double step) { Level_Step = step; }
int Get_Level_X(int level) { return static_cast<int>(level * Level_Step + Level_Offset); }

void Init_Level_Colours(void)
{
    Colours_A[0] = BLACK_CI;
    Colours_A[1] = Nearest_Color_Index(132, 97, 66);
    Colours_A[2] = Nearest_Color_Index(64, 128, 192);
    Colours_B[0] = BLACK_CI;
    Colours_B[1] = Nearest_Color_Index(100, 72, 49);
    Colours_B[2] = Nearest_Color_Index(0, 0, 150);
}

void Set_Level_Colour_A(int level, int colour)
{
    // Without filling first, a later read could overwrite the new colour with the default.
    Fill_If_Unset(Colours_A);
    Colours_A[Clamped_Level(level)] = colour;
}

void Set_Level_Colour_B(int level, int colour)
{
    Fill_If_Unset(Colours_B);
    Colours_B[Clamped_Level(level)] = colour;
}

int Get_Level_Colour_A(int x) { return Colour_At(Colours_A, x); }
int Get_Level_Colour_B(int x) { return Colour_At(Colours_B, x); }

void Forget_Level_Colours(void)
{
    std::fill(Colours_A, Colours_A + LEVEL_COUNT, -1);
    std::fill(Colours_B, Colours_B + LEVEL_COUNT, -1);
}

int Init_Bit_Set(Bit_Set_Record *record, int bits, int value)
{
    record->bits = std::max(bits, 0);  // a negative count holds nothing
    record->value = value;
    record->reserved = 0;
    // Rounded up to whole bytes: 9 bits take 2.
    const int bytes = bits > 0 ? (bits + 7) / 8 : 0;
    record->bytes = static_cast<unsigned char *>(Realloc_Counted_Mem(nullptr, static_cast<size_t>(bytes), 1));
    return 0;
}
