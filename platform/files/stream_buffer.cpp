// Stream buffers the caller owns (see stream_buffer.h).
#include "files/stream_buffer.h"

#include <new>
#include <sys/stat.h>

std::unique_ptr<char[]> Give_Stream_Buffer(FILE* file, size_t size)
{
    if (file == nullptr || size == 0) return nullptr;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (buffer && std::setvbuf(file, buffer.get(), _IOFBF, size) != 0) buffer.reset();
    return buffer;
}

std::unique_ptr<char[]> Buffer_Whole_File(FILE* file)
{
    struct stat status;
    if (file == nullptr || ::fstat(::fileno(file), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return nullptr;
    // One byte more than the file: the whole of it comes with the first read.
    return Give_Stream_Buffer(file, static_cast<size_t>(status.st_size) + 1);
}
