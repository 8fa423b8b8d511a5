// The program's table of run-time file functions, handed to the desktop library at start-up
// so that both work on the same open files. Its fprintf entry writes every text in cp850.
#pragma once

#include "gui/zeb_stdio.h"

#include <cstdarg>
#include <cstdio>
#include <string>

// The program's own table. Its fprintf formats like fprintf, then turns well-formed
// UTF-8 sequences into cp850 bytes (text/cp850.h); every other byte passes unchanged.
// Returns the number of bytes written, negative on a write error.
extern ZEB_Stdio_Functions ZEB_Stdio_Table;

// Formats into text, which grows to the text's length: no text is cut. false, text unchanged,
// when the format cannot be formatted. For writers that format before the table's fprintf.
bool Format_Vargs(std::string& text, const char* format, va_list args);

// Hands ZEB_Stdio_Table to the desktop library (ZEBSetStdioFctPtr).
void Set_ZEB_Stdio_Table();

// The table the desktop library publishes (ZEB_STDIO_FCT), or the program's own before the
// hand-over, so that writers work the same in tests and tools that never start the desktop.
ZEB_Stdio_Functions* Get_ZEB_Stdio();
