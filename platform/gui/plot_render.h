// Rendering of a plot file with cairo into SVG or PDF: the drawing on its paper with a margin,
// lines in their pens and line types, areas in their fillings, texts in their fonts.
#pragma once

#include "gui/plot_reader.h"

#include <string>

// Writes the plot as SVG (a path ending in ".svg") or PDF (any other). 0 on success; 1 when the
// plot file cannot be read or the output not written, with the German reason in error.
int Render_Plot_File(const std::string& plot_path, const std::string& output, std::string* error);
int Render_Plot_Document(const Plot_Document& plot, const std::string& output, std::string* error);
