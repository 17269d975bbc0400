// Counts heap allocations so benchmarks can report allocations per operation.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

inline std::size_t g_allocations = 0;

inline void* CountedAlloc(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
