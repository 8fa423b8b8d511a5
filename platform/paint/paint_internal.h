// What the painter module's files share: the table they fill and the cairo helpers of images and
// files.
#pragma once

#include "render/paint_module.h"

#include <cairo.h>

// A cairo surface on the pixels of an image (the image keeps them; destroy the surface after use).
cairo_surface_t* Image_Surface(const Pixel_Image& image);
// cairo's stream writer: closure is the FILE*; an incomplete write is a write error for cairo.
cairo_status_t Write_Cairo_Bytes(void* closure, const unsigned char* data, unsigned int length);

void Add_Canvas_Functions(Paint_Functions* functions);
void Add_Page_Functions(Paint_Functions* functions);
void Add_Font_Functions(Paint_Functions* functions);
