// Memory wrappers with source position: the position arguments only tag the call; the run-time
// allocator does the work and a none result is the caller's to handle.
#include "base/zeb_mem.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

void *Malloc_ZEB_Mem(const char *, int, const char *, size_t size) { return std::malloc(size); }

void *Calloc_ZEB_Mem(const char *, int, const char *, size_t count, size_t size)
{
    return std::calloc(count, size);
}

// On failure realloc leaves the old block valid; the caller still owns it.
void *Realloc_ZEB_Mem(const char *, int, const char *, void *block, size_t size)
{
    return std::realloc(block, size);
}

char *Strdup_ZEB_Mem(const char *, int, const char *, const char *text)
{
    if (text == nullptr)
        return nullptr;
    size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(n));
    if (copy != nullptr)
        std::memcpy(copy, text, n);
    return copy;
}

void Free_ZEB_Mem(const char *, int, const char *, void *block) { std::free(block); }

// Blocks up to 4 MB (the work areas of a load case, the section tables, the results of a search's
// few cases) come from the heap and stay there when freed; 16 MB are added to each growth so that
// the next steps find room. The larger arrays of a long run are mapped fresh: pages of them that
// the run never touches (the whole records a scratch run leaves unused) take no memory.
void Keep_ZEB_Heap()
{
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
}
