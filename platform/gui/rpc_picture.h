// Picture files of the ".RPC" kind. Their format is known to no part of this system, so such a
// file is never drawn: the call reports that it could not draw it and leaves the screen as it is.
#pragma once

constexpr int RPC_FILE_MISSING = 1;      // the file cannot be opened
constexpr int RPC_FILE_NOT_DRAWN = 2;    // the file is there, its contents cannot be drawn

// Draws the picture file with the two parameters its caller passes; 0 when it was drawn, else one
// of the codes above. Nothing is drawn here, whatever the file holds.
int Draw_RPC_File(const char *file, int first, int second);
