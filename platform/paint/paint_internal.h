// What the painter module's files share: the table they fill and the cairo helpers of images and
// files.
#pragma once

#include "render/paint_module.h"

#include <cairo.h>

#include <cstdio>

// A cairo surface on the pixels of an image (the image keeps them; destroy the surface after use).
cairo_surface_t* Image_Surface(const Pixel_Image& image);
// Where cairo's stream writer puts the bytes: the file, and whether a write to it failed.
struct Cairo_Sink {
    FILE* file;
    bool failed;
};
// cairo's stream writer: closure is a Cairo_Sink. A write that fails is kept in the sink and told
// to cairo as written, and the bytes after it are dropped: cairo 1.16 goes on writing after a
// stream error and ends the program in an assertion when the PDF surface is finished (a full
// disk). The caller looks at the sink after each page and calls the document not written.
cairo_status_t Write_Cairo_Bytes(void* closure, const unsigned char* data, unsigned int length);

void Add_Canvas_Functions(Paint_Functions* functions);
void Add_Page_Functions(Paint_Functions* functions);
void Add_Font_Functions(Paint_Functions* functions);
