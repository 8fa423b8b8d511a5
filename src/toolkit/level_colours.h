// Level positions and colours of indented lists (one indentation step per level, a colour for
// each of three levels in two tables), and a fixed-size bit set with its initialiser.
#pragma once

constexpr int LEVEL_COUNT = 3;

struct Bit_Set_Record {
    int bits;
    int value;     // the caller's
    int reserved;  // set to 0
    unsigned char *bytes;
};

void Reset_Level_Positions(void);
void Set_Level_Offset(double offset);
void Set_Level_Step(double step);
int Get_Level_X(int level);
void Init_Level_Colours(void);
void Set_Level_Colour_A(int level, int colour);
void Set_Level_Colour_B(int level, int colour);
int Get_Level_Colour_A(int x);
int Get_Level_Colour_B(int x);
// Both colour tables unset again (tests).
void Forget_Level_Colours(void);
int Init_Bit_Set(Bit_Set_Record *record, int bits, int value);
