// The results register page of the typed IM connection sheet and its utilisation bar.
#pragma once

#include <string>

// A bar 100 px wide in the rows bottom_y - 9 to bottom_y, by the figure of u that the list prints
// (Get_Utilisation_Figure): green to 100 figure px up to 1; above 1 but within the tolerance of the
// final result (per cent), all green with the text TYPV_IM_BAR_TOLERANCE_TEXT; red with
// "xxxxxxxxxxxx" otherwise (no value, or over the limit).
void Draw_Utilisation_Bar(int area, int x, int bottom_y, double u, double tolerance = 0.0);
inline constexpr const char* TYPV_IM_BAR_TOLERANCE_TEXT = "Toleranz";
// A utilisation as the page writes it beside its bar: the list's figure in per cent, whole up to
// 100 ("85%"), above it with the figure's last decimal ("100.4%" for 1.004, "101%" for 1.010).
std::string Get_TypV_IM_Percent_Text(double u);
// The utilisation of a combination from its result row: the largest of the beam, column and
// unhaunched beam sections, the joint and the end-plate splice when all five are known, else -1.
double Get_TypV_IM_Combination_Utilisation(const double* v);
