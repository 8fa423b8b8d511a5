// Pieces that several register pages of the typed IM connection sheet share: their fonts and
// colours, the light-yellow button panel and the block of the largest utilisation.
#pragma once

#include <string>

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
// (small, 12 lower), "U" with its index "max" and "=" (bold, 30 lower) and, at x + 45 or right of
// the "=", the value with its verdict: green "ok" when the final result counts it as carried (with
// the tolerance of the final result named when it is above 1), else red "nicht ok !!". A value
// above 999.9, or below 0.01 when low_is_unknown, shows "XXXXXX" in grey.
void Add_TypV_IM_Max_Utilisation(int area, int x, int y, const char* heading, double u, double tolerance,
                                 int low_is_unknown);
// When the last computation of the position built no joint, why nothing is computed, in place of
// its results:
// "Die Position kann so nicht berechnet werden:" (bold, red) at (x, y) and the reason 16 px below,
// in lines of 16 px that end 20 px before the area's right edge (broken at blanks; a word longer
// than a line, a file's path, after a '/'); true then, and *bottom (may be null) is the baseline of
// the reason's last line; false (nothing added) when it computed.
struct TypV_IM_Record;
bool Add_TypV_IM_Not_Computed(const TypV_IM_Record& record, int area, int x, int y, int* bottom = nullptr);

// Indices are set as the list sets them: right after their symbol, in the small font, this many
// pixels below its baseline (0.22 of the normal font's 12 px).
constexpr int TYPV_INDEX_DROP = 3;
// A symbol in font with its index after it; the x where the index (or the symbol) ends.
int Add_TypV_IM_Indexed(int area, int x, int y, const char* symbol, const char* index, int font, int colour);
// A symbol in the normal font with its index (column headings of the tables).
void Add_TypV_IM_Symbol(int area, int x, int y, const char* symbol, const char* index, int colour);

// Result slots of a combination that both result pages read: its utilisation and stiffness.
constexpr int TYPV_IM_RESULT_U = 22, TYPV_IM_RESULT_S_J = 23;
// A combination without loads (all zero, as a cleared table leaves one) has neither a utilisation
// nor a stiffness; both pages show it as TYPV_IM_NO_COMBINATION.
bool Is_TypV_IM_Empty_Combination(const double* v);
extern const char* const TYPV_IM_NO_COMBINATION;
