// The section values of a profile-table record (PROFIL or the profile manager's file) against what
// its sizes give: each value the sizes determine has its tolerance, each value they do not its bound.
#pragma once

#include <string>

#include "text/value_range.h"

// A value of a record (cm units) as a refusal names it, in mm: "Breite b = 150 mm",
// "Fläche A = 5381 mm²"; a value without a name by its index: "Tabellenwert 5 = 42.2". With
// refused, the range that refuses the figure, the figure has the digits that put it outside
// ("Breite b = 5000.0003 mm", never the bound 5000 it exceeds).
std::string Show_Profile_Value(const float* values, int index, const Value_Range* refused = nullptr);
// The values of a record whose sizes fit its shape letter (D, U, T, L, Z, R, K, E, F, O) against the
// record those sizes give (Calc_Profile_Table_Values). slopes: the slopes (%) of the flanges' inner
// faces and of a tee's stem faces when the record carries them (the profile manager's numbers 37
// and 38), null when it does not (PROFIL): an I section is then laid with parallel flanges or those
// of IPN (14 %), a channel with those of UPE or UPN (8 %, 5 %), a tee with parallel faces or those of
// EN 10055 (2 %), and the record is taken when it fits one of them. "" when every value keeps its
// rule; else the first that does not, with the figure the sizes give: "Fläche A = 0 mm² passt nicht
// zu den Abmessungen: sie ergeben 5381.23 mm² (Toleranz ± 3 %)". The rules, by value:
//   0-3, 25, 26  the sizes: checked before, by Find_Impossible_Profile_Value.
//   4            A within 2 % of what the sizes give.
//   6, 7         the centroid's distances from the lower and the left edge within 2 % of h and b.
//   8            tan α: 0 within 0.001 for every shape symmetric about y or z (all but L and Z);
//                L and Z: α within 1° of what the sizes give.
//   9, 10, 13, 18  I_y, I_z, I_ξ, I_η within 3 %.
//   14, 15, 19, 20 the elastic moduli about ξ and η within 3 % in magnitude (the section model
//                takes their magnitudes).
//   16, 17, 21, 22 W_pl,y and W_pl,z (both places of each) within 3 %.
//   23           I_T within 15 %.
//   24           I_w: D, U and Z within 10 %; the shapes whose thin-walled warping constant is 0 or
//                small (T, L, R, K, E, F, O): 0 or below is not given (the section model computes
//                it), above 0 at most 1.5 times their thick-walled value.
//   5, 11, 12, 27-34  carried: no computation or print of the program reads them; a finite number.
// Each share besides 0.005 in the value's cm unit, the rounding of a table that gives two decimals,
// and always on the figure's side of 0: A, W_pl, I_T (and I_w of D, U, Z) of 0 or below are refused.
// Why these tolerances: see the rules in the source.
std::string Find_Profile_Value_Misfit(const float* values, int letter, const float* slopes);
// Whether the letter names a shape whose values can be checked (D, U, T, L, Z, R, K, E, F, O).
bool Is_Profile_Shape_Letter(int letter);
