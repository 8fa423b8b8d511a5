// List-font bytes of the plate and shear buckling texts that the shared symbol header does not
// hold: their texts write psi, Phi, chi_c and xi with these bytes.
#pragma once

#include "base/oli_symbols.h"

#define SYM_PSI_BUCKLING "\xB8"     // ψ of the stress ratio
#define SYM_PHI_BUCKLING "\xA5"     // Φ of the buckling curve
#define SYM_CHI_COLUMN "\xA2"       // χ_c of column-like buckling
#define SYM_XI_BUCKLING "\xD1"      // ξ of the interpolation between plate and column
#define SYM_NU_POISSON SYM_MU       // Poisson's ratio, printed with the μ byte
