// Cairo's stream surfaces and PNG writer writing into an open file: the temporary that
// Create_File_Beside made beside the target, so that cairo never opens a file by name.
#pragma once

#include <cairo.h>

// closure is the FILE*; an incomplete write is a write error for cairo.
cairo_status_t Write_Cairo_Bytes(void* closure, const unsigned char* data, unsigned int length);
