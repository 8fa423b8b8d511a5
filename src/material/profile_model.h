// A profile in the section model: the section-selection record of a profile built in the
// thin-walled engine, the steel-grade id of a material (user values as the user grade "frei"),
// and the extreme stresses of a profile under its internal forces.
#pragma once

#include "material/material.h"
#include "material/profile.h"
#include "material/section_sel.h"

constexpr int PROFILE_MODEL_NATIONAL_USER_GRADE = 100;   // user grade of kind-1 materials
constexpr int PROFILE_MODEL_EN_USER_GRADE = 101;         // user grade of EN-table materials
constexpr int PROFILE_MODEL_STAINLESS_INDEX = 26;        // EN grade 1.4301: user values only

// Grade id of a material for the steel-grade tables, or -1.
int Get_Material_Steel_Grade_Id(const Material_Record* material);
// The profile's section built in the engine (flat bars: variant 2 or 3 as a closed box, else 0);
// the static selection record, or null when the section cannot be built.
const Section_Sel_Record* Build_Profile_DWQB_Section(const Profile_Record* profile, int variant);
// Extreme stresses (N/mm²) of the profile under N, M_y, M_z, V_y, V_z, T, T_w, B (kN, kNm, kNm²):
// σ_max, σ_min, τ_max and the principal-axis angle; 0 on success, 1 when the section fails.
int Calc_Profile_DWQB_Stresses(const Profile_Record* profile, double P1, double P2, double P3, double P4,
                               double P5, double P6, double P7, double P8, double* out1, double* out2,
                               double* out3, double* out4);
