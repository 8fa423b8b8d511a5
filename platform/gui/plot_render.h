// Rendering of a plot file with cairo into SVG or PDF: the drawing on its paper with a margin,
// lines in their pens and line types, areas in their fillings, texts in their fonts.
#pragma once

#include "gui/oli_pages.h"
#include "gui/plot_reader.h"

#include <string>

// The plot's lines, areas and texts as items of one page (cm from the paper's top left corner
// with its margin), as they are drawn.
void Layout_Plot_Page(const Plot_Document& plot, Page* page);
// Writes the plot as SVG (a path ending in ".svg") or PDF (any other). 0 on success; 1 when the
// plot file cannot be read or the output not written, with the German reason in error.
int Render_Plot_File(const std::string& plot_path, const std::string& output, std::string* error);
int Render_Plot_Document(const Plot_Document& plot, const std::string& output, std::string* error);
