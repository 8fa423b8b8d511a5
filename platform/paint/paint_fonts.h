// DejaVu faces for drawing screen, list and plot texts with cairo, loaded through FreeType from
// the fonts-dejavu-core files of the folder the program names when it loads the painter.
#pragma once

#include <cairo.h>
#include <string>

void Set_DejaVu_Folder(const std::string& folder);
// The face of a Paint_Face number; nullptr when it cannot be loaded, with the reason in error.
// A missing slanted or bold file is replaced by the upright face slanted or emboldened by cairo.
cairo_font_face_t* Get_DejaVu_Face(int face, std::string* error);
