// Stream buffers the caller owns (see stream_buffer.h).
#include "files/stream_buffer.h"

#include <new>

// Allocates without throwing and hands the bytes to setvbuf for full buffering; a refusal frees
// them and gives null.
std::unique_ptr<char[]> Give_Stream_Buffer(FILE* file, size_t size)
{
    if (file == nullptr || size == 0) return nullptr;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (buffer && std::setvbuf(file, buffer.get(), _IOFBF, size) != 0) buffer.reset();
    return buffer;
}
