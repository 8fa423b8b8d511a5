// Rendering of laid-out list pages with cairo: a PDF document (all pages, selectable text, the
// bookmarks as its outline) or one PNG image per page; and the whole road from a list file.
#pragma once

#include "gui/oli_pages.h"

#include <cairo.h>
#include <string>
#include <vector>

// Draws the items of one page; the context's user unit must be one cm.
void Draw_Page_Items(cairo_t* cr, const Page& page);
// Fills the current path with a fill pattern of the list (0 white, 64 solid, 49 to 63 solid,
// others hatched over a light tint of the colour). Lengths in the context's units (cm).
void Fill_With_Pattern(cairo_t* cr, int pattern, const Page_Colour& colour);

// A PDF or SVG surface (pdf false) of width and height points that writes into a new temporary
// beside path (Create_File_Beside): *file and *temporary get it. The surface is in an error state
// when the temporary cannot be created (*file none then).
cairo_surface_t* Create_Surface_Beside(bool pdf, const std::string& path, double width, double height, FILE** file,
                                       std::string* temporary);
// Draws the pages (one cm of a page is 72/2.54 units) on a surface of Create_Surface_Beside,
// finishes it and renames the temporary over path, so that a failed write leaves the last good
// file. Takes the surface and the file. 0 on success, 1 with "<what> kann nicht geschrieben werden".
int Write_Pages_Surface(cairo_surface_t* surface, const std::vector<Page>& pages, FILE* file,
                        const std::string& temporary, const std::string& path, const char* what, std::string* error);

// 0 on success, 1 with the German reason in error.
int Render_OLI_Pages_PDF(const OLI_Pages& pages, const std::string& path, std::string* error);
// Writes prefix + "-001.png" ... at dpi dots per inch; the names written go to files.
int Render_OLI_Pages_PNG(const OLI_Pages& pages, const std::string& prefix, double dpi,
                         std::vector<std::string>* files, std::string* error);

struct OLI_Render_Result {
    int pages = 0;
    int markers = 0;               // damaged or unknown parts shown as markers
};

// Reads the list, lays it out and writes the PDF. head_title (UTF-8) names the position in the
// page head; empty: the list's contents line. 0 on success; 1 when the list cannot be read or
// the PDF cannot be written, with the German reason in error.
int Render_OLI_List_PDF(const std::string& list, const std::string& pdf, const std::string& head_title,
                        OLI_Render_Result* result, std::string* error);

// The name of a file beside the input: its extension (from the last '.' of the last part)
// replaced by extension, e.g. "TV01_01.OLI" -> "TV01_01.pdf".
std::string Replace_File_Extension(const std::string& path, const char* extension);
