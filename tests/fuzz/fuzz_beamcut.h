// Invariant of the internal-force answers' texts, shared by their fuzz targets.
#pragma once

#include <cstring>

#include "fuzz_support.h"

// An owned answer text: none, or 1 to 255 bytes (an empty text gives none).
inline void Check_Answer_Text(const char* text) {
  if (text == nullptr) return;
  const size_t n = std::strlen(text);
  FUZZ_ASSERT(n >= 1 && n <= 255);
}
