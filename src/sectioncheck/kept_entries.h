// The few entries a computation keeps of what it worked out last (tables of plastic neutral axes),
// taken in turn: the oldest gives way to the next.
#pragma once

#include <algorithm>

template <typename T, int N> struct Kept_Entries {
  T entries[N];
  int count = 0, next = 0;
  // The entry to fill anew.
  T& Take()
  {
    T& e = entries[next];
    next = (next + 1) % N;
    count = std::max(count, next == 0 ? N : next);
    return e;
  }
};
