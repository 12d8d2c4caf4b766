// The test program counts heap allocations with the benchmarks' replaced operator new, so the
// steady-frame test can tell whether the interface allocates.
#include "bench/alloc_counter.cpp"
