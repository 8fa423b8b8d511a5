// A list of at most N entries in place (no heap), for what a computation forms case after case.
#pragma once

#include <array>
#include <cstddef>

template <class T, std::size_t N>
struct Bounded_List {
    std::array<T, N> items;
    int count = 0;
    // Adds the entry; false when the list is full (the entry is left out).
    bool Add(const T& item)
    {
        if (count >= int(N)) return false;
        items[std::size_t(count++)] = item;
        return true;
    }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    const T& operator[](int i) const { return items[std::size_t(i)]; }
};
