// Writer of the plastic methods' printed accounts: formats into a list stream through the
// stdio table (one cp850 conversion), with the caller's line prefix.
#pragma once

#include <cstdio>

#include "base/stdio_table.h"

struct Plastic_Printer {
  FILE* f;
  const char* p;
  template <typename... Args>
  void operator()(const char* format, Args... args) const {
    Get_ZEB_Stdio()->fprintf(f, format, args...);
  }
};
