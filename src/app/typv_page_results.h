// The results register page of the typed IM connection sheet and its utilisation bar.
#pragma once

// A bar 100 px wide in the rows bottom_y - 9 to bottom_y: green to 100 u px for 0 <= u <= 1,
// red with "xxxxxxxxxxxx" outside that range (no value, or over the limit).
void Draw_Utilisation_Bar(int area, int x, int bottom_y, double u);
// The utilisation of a combination from its result row: the largest of the beam, column and
// unhaunched beam sections, the joint and the end-plate splice when all five are known, else -1.
double Get_TypV_IM_Combination_Utilisation(const double* v);
