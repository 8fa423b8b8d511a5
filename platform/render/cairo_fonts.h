// DejaVu faces for drawing screen, list and plot texts with cairo, loaded through FreeType from
// the fonts-dejavu-core files (ZEB_FONT_DIR names another folder that holds them).
#pragma once

#include <cairo.h>
#include <string>

// Folder of the DejaVu files: ZEB_FONT_DIR when set and not empty, else the Debian folder.
std::string DejaVu_Font_Dir(void);
// The face for Face_Regular, Face_Bold, Face_Italic or Face_Bold_Italic (page face numbers);
// nullptr when the upright face cannot be loaded, with the reason in error. A missing slanted
// file is replaced by the upright face slanted by cairo.
cairo_font_face_t* Get_DejaVu_Face(int face, std::string* error);
// DejaVu Sans Mono, upright or bold (the screen's fixed font); nullptr when it cannot be loaded.
cairo_font_face_t* Get_DejaVu_Mono_Face(bool bold, std::string* error);
