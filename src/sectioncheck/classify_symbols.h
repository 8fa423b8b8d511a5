// Symbol bytes of the output-list font used by the classification and weld-group texts, and
// the list's inline escapes; hex escapes, so that they pass the cp850 conversion unchanged.
#pragma once

#define CS_ESC "\xCE"
#define CS_SUB CS_ESC "\\"
#define CS_SUP CS_ESC "/"
#define CS_RST CS_ESC "r"
#define CS_BOLD CS_ESC "H"
#define CS_SMALL CS_ESC "S"
#define CS_TAB CS_ESC "t"
#define CS_UNDERLINE CS_ESC "_"
#define CS_EPS "\xBE"
#define CS_PSI "\xD2"
#define CS_SIGMA "\xCC"
#define CS_TAU "\xD6"
#define CS_ALPHA "\xBA"
#define CS_ETA "\xC1"
#define CS_SUM "\xB2"
#define CS_DELTA "\xA3"
#define CS_LE "\xF3"
#define CS_ARROW "\x88"
#define CS_CM3 "\xFA"
