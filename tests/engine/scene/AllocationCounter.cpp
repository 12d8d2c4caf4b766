// The test program counts heap allocations with the benchmarks' replaced operator new, so the
// steady-frame test can tell whether drawing a frame allocates.
#include "bench/alloc_counter.cpp"
