// Counts heap allocations so benchmarks can report allocations per operation. Replaces the
// global operator new: include it in one file of an executable (each benchmark is one file).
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

void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
