// Input check of a position before its joint is built: the catalogue row, the bolt, the plate,
// weld and column sizes, the column's own grade and the loads. A position that fails it is not
// computed.
#pragma once

#include <string>

#include "app/typv_input.h"

// Bounds of sizes that a typed end-plate connection can have (mm): beyond them a value is a
// damaged or mistyped input, not a joint.
constexpr double TYPV_IM_MAX_LENGTH = 5000.0;    // plate sides, distances, profile heights and widths
constexpr double TYPV_IM_MAX_THICKNESS = 200.0;  // plate and profile thicknesses, root radii
constexpr double TYPV_IM_MAX_THROAT = 100.0;     // fillet weld throats
// A length of the input file's row that differs from its catalogue row by more than this is
// another row's (mm).
constexpr double TYPV_IM_ROW_TOLERANCE = 0.001;
// Bounds of the engineer's own grade of a column: f_y and f_u, E (N/mm²) and beta_w.
constexpr double TYPV_IM_MAX_STRENGTH = 2000.0;
constexpr double TYPV_IM_MAX_MODULUS = 1e6;
constexpr double TYPV_IM_MAX_BETA_W = 2.0;
// Loads at the joint: forces in N, moments in N mm (1,000,000 kN and 1,000,000 kNm).
constexpr double TYPV_IM_MAX_FORCE = 1e9;
constexpr double TYPV_IM_MAX_MOMENT = 1e12;

// 0 when the position can be computed; else 1 and problem names the first wrong field and its value.
int Check_TypV_IM_Input(const TypV_IM_Record *record, std::string *problem);
