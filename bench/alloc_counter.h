#pragma once
#include <cstdint>

// Heap allocations made by this program so far, counted by the replaced global operator new.
namespace bench {
std::uint64_t allocationCount();
}
