// The benchmarks' allocation counter, compiled into this test program so that a test can
// check that the schedule's steady frame allocates nothing.
#include "bench/alloc_counter.cpp"
