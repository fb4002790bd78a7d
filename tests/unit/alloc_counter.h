#pragma once
// Counts heap allocations made through operator new in this test binary.
#include <cstddef>

namespace testalloc {
std::size_t count();
}
