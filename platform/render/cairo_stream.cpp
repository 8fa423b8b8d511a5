// Cairo's stream writer into an open file.
#include "render/cairo_stream.h"

#include <cstdio>

cairo_status_t Write_Cairo_Bytes(void* closure, const unsigned char* data, unsigned int length)
{
    FILE* file = static_cast<FILE*>(closure);
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
