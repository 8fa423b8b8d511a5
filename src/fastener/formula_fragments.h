// Formula fragments that the fastener and weld proofs print again and again: the partial factors
// γ_M0 … γ_M7 and the root of 3, built from the list's escapes and symbols.
#pragma once
#include "base/oli_symbols.h"

#define G_M0 SYM_GAMMA OLI_SUB "M0" OLI_RST
#define G_M2 SYM_GAMMA OLI_SUB "M2" OLI_RST
#define G_M3 SYM_GAMMA OLI_SUB "M3" OLI_RST
#define G_M7 SYM_GAMMA OLI_SUB "M7" OLI_RST
#define SQRT_3 "3" OLI_SUP "1/2" OLI_RST
