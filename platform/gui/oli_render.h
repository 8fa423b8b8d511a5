// Rendering of laid-out list pages by the painter: a PDF document (all pages, selectable text,
// the bookmarks as its outline) or one PNG image per page; and the whole road from a list file.
#pragma once

#include "gui/oli_pages.h"
#include "render/paint_module.h"

#include <string>
#include <vector>

// Writes a document of pages (Page_Document) into a new temporary beside path and renames it over
// path, so that a failed write leaves the last good file. 0 on success, 1 with "<what> kann nicht
// geschrieben werden" (or why nothing can be painted) in error.
int Write_Page_Document(const Page_Document& document, const std::string& path, const char* what, std::string* error);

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
