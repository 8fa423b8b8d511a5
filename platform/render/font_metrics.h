// The committed metrics table: advance widths in font units (2048 a em) of every character the
// sheet font (cp1252 with its symbols), the list font (cp850 with its symbols) and UTF-8 texts of
// the program can show, for DejaVu Sans, Sans Bold, Sans Mono, Sans Mono Bold, Sans Oblique and
// Sans Bold Oblique (the list viewer sets bold and italic runs in those faces). It is generated
// from the font files once and committed, so that measuring needs neither a screen nor a font file
// and every machine measures the same: list bytes never depend on the installed fonts.
#pragma once

#include <string>
#include <vector>

constexpr int Metric_Units_Per_Em = 2048;
enum Metric_Face {
    Metric_Sans = 0,
    Metric_Sans_Bold,
    Metric_Mono,
    Metric_Mono_Bold,
    Metric_Sans_Oblique,
    Metric_Sans_Bold_Oblique,
    Metric_Face_Count
};

// Advance of a character in font units; a character the table does not hold measures as the
// face's replacement glyph (the one a font file draws for a missing character).
int Face_Advance_Units(int face, unsigned code_point);
// Advance of characters in em.
double Face_Text_Em(int face, const std::vector<unsigned>& code_points);
// The characters the table holds, ascending.
std::vector<unsigned> Metric_Code_Points(void);
// The text of font_metrics.inc, measured from the DejaVu files in font_dir; empty with the reason
// in error when a file cannot be read.
std::string Generate_Font_Metrics(const std::string& font_dir, std::string* error);
