// The benchmarks' allocation counter, compiled into this test program so that a test can
// check that a per-frame path allocates nothing.
#include "bench/alloc_counter.cpp"
