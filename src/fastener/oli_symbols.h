// Symbol bytes of the output-list font used in the fastener and weld formulas, and the list's
// inline format escape. Written as hex escapes so that they pass the cp850 conversion unchanged.
#pragma once

#define OLI_ESC "\xCE"
#define SYM_GAMMA "\xC0"
#define SYM_ALPHA "\xBA"
#define SYM_BETA "\xBB"
#define SYM_SIGMA "\xCC"
#define SYM_TAU "\xD6"
#define SYM_PI "\xC9"
#define SYM_SUM "\xB2"
#define SYM_DELTA "\xA3"
#define SYM_MU "\xC6"
#define SYM_ARROW "\x88"
#define SYM_LE "\xF3"
#define SYM_GE "\xF2"
#define SYM_THETA "\xDA"

// Frequent fragments: subscript start, reset, bold, and the partial factors.
#define SUB OLI_ESC "\\"
#define RST OLI_ESC "r"
#define BOLD OLI_ESC "H"
#define G_M0 SYM_GAMMA SUB "M0" RST
#define G_M2 SYM_GAMMA SUB "M2" RST
#define G_M3 SYM_GAMMA SUB "M3" RST
#define G_M7 SYM_GAMMA SUB "M7" RST
#define SQRT_3 "3" OLI_ESC "/1/2" RST
