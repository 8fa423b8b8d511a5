// Test helper for looking at a drawing: renders the line and text records of a plot file into
// a PNG (white paper, black lines, texts at their anchors). Not a plot viewer: areas are left out.
#pragma once

#include <string>

// Returns the number of lines drawn; 0 when the plot file could not be read or the PNG written.
int Render_Plot_File_PNG(const std::string& plot_path, const std::string& png_path, double pixels_per_mm);
