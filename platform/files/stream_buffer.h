// Stream buffers the caller owns: glibc takes a buffer size only together with the buffer (with
// none it keeps its own of one file-system block, 4 KB).
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

// A stream's buffer of `size` bytes, given before the stream's first read or write; the caller owns
// the bytes, and they must outlive the stream. Null when the buffer could not be given (the stream
// then keeps its own).
std::unique_ptr<char[]> Give_Stream_Buffer(FILE* file, size_t size);
