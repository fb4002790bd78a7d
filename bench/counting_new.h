#pragma once
// Counts the heap allocations of a benchmark program: replacements of the global allocation
// functions. Included by one file of each program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> count{0};
}  // namespace benchalloc

// GCC takes the free() of memory from this operator new for a mismatch; here both sides are ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    benchalloc::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
