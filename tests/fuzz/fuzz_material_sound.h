// What a material block read as good holds, shared by the fuzz targets of the blocks that read one.
#pragma once

#include <cmath>
#include <initializer_list>

#include "material/material.h"

// Sizes read as good are finite and never negative.
inline bool Sizes(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v) || v < 0.0) return false;
    return true;
}

// The strengths, E and beta_w of a material read as good are finite and never negative, as its sizes.
inline bool Material_Read_Sound(const Material_Record& m)
{
    return Sizes({m.Fy_40, m.Fu_40, m.Fy_80, m.Fu_80, m.Fy_Over_80, m.Fu_Over_80, m.Fy, m.Fu, m.E, m.Beta_W});
}
