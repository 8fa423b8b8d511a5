// Pressure on the thermal separation layer of component 15 (effective compressed length h_m, mean
// pressure, shape factor S, permissible pressure (S² + S + 1)/0.7 <= 30 N/mm²) and the proof of the
// bolts through the layer as pins in single shear and bending.
#pragma once
#include <cstdio>
#include "component/gk15_thermal_layer.h"

// N, M or the bolt preload press the layer (each at least 0.001 N or N mm).
bool Has_GK15_Layer_Pressure(const GK15_Thermal_Layer_Record *rec);
// The layer is loaded: pressed, or its bolts in shear under V_Ed.
bool Has_GK15_Layer_Load(const GK15_Thermal_Layer_Record *rec);

// Sets Sigma_m_zul, Eta and U_Max of the record: the layer's utilisation and its bolts' are its
// verdicts, above 1 where they fail. Returns h_m >= 0 (0: the layer carries no compression), or -1
// when it cannot be computed: no compressed length, or a bolt proof that could not be made. The
// bolts are proved whenever V_Ed acts, also on a layer without pressure or an overloaded one.
double Calc_GK15_Layer_Bolts(GK15_Thermal_Layer_Record *rec, FILE *out, int level);
