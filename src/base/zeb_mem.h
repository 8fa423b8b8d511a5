// Memory wrappers of the libraries: thin calls of the run-time allocator that carry the caller's
// source module, line and a name. They keep no records and report nothing: callers check.
#pragma once

#include <cstddef>

void *Malloc_ZEB_Mem(const char *source, int line, const char *name, size_t size);
void *Calloc_ZEB_Mem(const char *source, int line, const char *name, size_t count, size_t size);
void *Realloc_ZEB_Mem(const char *source, int line, const char *name, void *block, size_t size);
char *Strdup_ZEB_Mem(const char *source, int line, const char *name, const char *text);
void Free_ZEB_Mem(const char *source, int line, const char *name, void *block);

// Keeps the heap's freed top for the process instead of giving it back to the system after every
// computation step: a computation frees and allocates the same large work areas case after case,
// and trimming them each time (with the page table flushes it costs) took most of a long run.
void Keep_ZEB_Heap();
