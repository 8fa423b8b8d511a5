// Inline format escapes of the output list and the symbol bytes of its font, defined once for every
// printer. Written as hex escapes so that they pass the stdio table's cp850 conversion unchanged.
#pragma once

// Escape byte (╬ in cp850) and the escapes it starts.
#define OLI_ESC "\xCE"
#define OLI_SUB OLI_ESC "\\"
#define OLI_SUP OLI_ESC "/"
#define OLI_RST OLI_ESC "r"
#define OLI_HEAD OLI_ESC "H"
#define OLI_BOLD OLI_ESC "b"
#define OLI_SMALL OLI_ESC "S"
#define OLI_TAB OLI_ESC "t"
#define OLI_UNDERLINE OLI_ESC "_"

// Greek letters of the list font.
#define SYM_ALPHA "\xBA"
#define SYM_BETA "\xBB"
#define SYM_CHI "\xBC"
#define SYM_EPS "\xBE"
#define SYM_GAMMA "\xC0"
#define SYM_LAMBDA "\xC5"
#define SYM_MU "\xC6"
#define SYM_NU "\xC7"
#define SYM_PI "\xC9"
#define SYM_RHO "\xCB"
#define SYM_SIGMA "\xCC"
#define SYM_OMEGA "\xD0"
#define SYM_PSI "\xD2"
#define SYM_TAU "\xD6"
#define SYM_DELTA "\xA3"
#define SYM_SUM "\xB2"

// 0xC1 and 0xD3 are the font's ξ and η, the principal axes of the section values; the proofs use
// them as the marks of the y and z axes.
#define SYM_XI "\xC1"
#define SYM_ETA "\xD3"
// The proofs' texts write two more quantities with the ξ byte: the factor η of EN 1993-1-5 (the
// shear-buckling limit 72ε/η) and the yield-strength reduction factor of the stress proof.
#define SYM_ETA_PROOF "\xC1"
#define SYM_RHO_YIELD "\xC1"

// 0xDA is φ (rotation, the buckling value Φ); the weld texts print the weld angle θ with it.
#define SYM_PHI "\xDA"
#define SYM_THETA_WELD "\xDA"
// θ of the annex list (the byte of the twist derivative in the thin-walled texts).
#define SYM_THETA "\xCA"

// Signs.
#define SYM_ARROW "\x88"
// The raised dot of a product, as OLI_Times_Sign, for texts joined at compile time.
#define SYM_TIMES OLI_SUP "." OLI_RST
// Half the plastic shear resistance of the beam web, the limit the typed connections set on V_Ed.
#define SYM_HALF_V_PL "0.5" SYM_TIMES "V" OLI_SUB "pl,Rd" OLI_RST
// A bolt row's tension resistance F_tr,Rd* of a side in pure tension (EN 1993-1-8 6.2.7.2(6) and
// (8), without the reduction by the compression side of 6.2.7.2(7)), and a load case's sum of them:
// the component method's value of that case, named apart from the joint's tension resistance (which
// the final result names).
#define SYM_F_TR_RD_STAR "F" OLI_SUB "tr,Rd" OLI_SUP "*" OLI_RST
#define SYM_F_TR_RD_SUM SYM_SUM SYM_F_TR_RD_STAR
// A flange's compression resistance F_c,Rd* and the sum of both flanges, a side in pure compression.
#define SYM_F_C_RD_STAR "F" OLI_SUB "c,Rd" OLI_SUP "*" OLI_RST
#define SYM_F_C_RD_SUM SYM_SUM SYM_F_C_RD_STAR
#define SYM_LE "\xF3"
#define SYM_GE "\xF2"
#define SYM_CUBED "\xFA"
