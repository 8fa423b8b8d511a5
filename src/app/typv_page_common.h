// Pieces that several register pages of the typed IM connection sheet share: their fonts and
// colours, the light-yellow button panel and the block of the largest utilisation.
#pragma once

constexpr int TYPV_FONT_NORMAL = 0x1000;
constexpr int TYPV_FONT_SMALL = 0x1002;
constexpr int TYPV_FONT_BOLD = 0x11000;
// Space above and below the column's profile block in the pages' column block.
constexpr int COLUMN_BLOCK_TOP = 22;
constexpr int COLUMN_BLOCK_BOTTOM = 18;

// Screen colour of an RGB triple.
int TypV_Colour(int r, int g, int b);
int TypV_Black();
int TypV_Grey();   // 130, 130, 130
int TypV_Red();
int TypV_Green();  // 0, 128, 0

// A light-yellow panel (255, 255, 196) behind buttons.
void Add_TypV_IM_Panel(int area, int x1, int y1, int x2, int y2);

// The largest utilisation from (x, y): the heading (bold), "aus allen Lastkombinationen"
// (small, 12 lower), "U     =" (bold, 30 lower) with the index "max" (small, 10 right and
// 2 lower) and at x + 45 the value with its verdict. A value above 999.9, or below 0.01 when
// low_is_unknown, shows "XXXXXX" in grey.
void Add_TypV_IM_Max_Utilisation(int area, int x, int y, const char* heading, double u, int low_is_unknown);

// A symbol with its small index 7 px right and 3 px lower (column headings of the tables).
void Add_TypV_IM_Symbol(int area, int x, int y, const char* symbol, const char* index, int colour);
