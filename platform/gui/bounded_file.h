// Whole-file reads with an upper bound for the viewers: a file larger than the bound is refused
// before it fills memory.
#pragma once

#include <string>

// Reads the file into bytes. 0 on success; 1 when it cannot be opened or read, is no regular file
// (a pipe or a device is refused at once, without waiting on it) or is larger than max_bytes, with
// the German reason (naming what of) in error.
int Read_Bounded_File(const char* path, long max_bytes, const char* what, std::string* bytes, std::string* error);
