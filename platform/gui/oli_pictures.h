// Pictures of the output list named by a picture line as "%FONT%\name.ocm": the desktop's font
// folder where the viewer finds them, and their format, a graphic block of the list's own
// graphic stream ("#SHOWGRAFIC", window and opcode lines, as tools/ocmgen writes them).
#pragma once

#include "gui/oli_reader.h"

#include <string>

// Largest picture file the viewer reads.
constexpr long OLI_PICTURE_FILE_MAX = 1024L * 1024;

// The folder "%FONT%" stands for: FONT of the desktop's environment, else the folder FONT in the
// program folder (EXEC). Empty when neither is set.
std::string List_Picture_Folder(void);
// The name a picture line shows for its path: the file name without "%FONT%\" and without
// ".ocm" ("%FONT%\schnittgr_ec3.ocm" -> "schnittgr_ec3").
std::string List_Picture_Label(const std::string& path);
// Reads the picture of a path "%FONT%\name.ocm" (a plain file name in the font folder; any other
// place is not opened). 0 with its graphic block; 1 when it is missing, too large or no picture,
// with the German reason in error.
int Read_List_Picture(const std::string& path, OLI_Grafic_Record* picture, std::string* error);

struct Bitmap;
// The picture of a path painted on white into a w x h bitmap as the list shows it, its window
// fitted in whole and centred (the loads pages show the list's sign pictures so). 0 done; 1 with
// the German reason in error when it cannot be read or painted.
int Draw_List_Picture(const std::string& path, int w, int h, Bitmap* bitmap, std::string* error);
