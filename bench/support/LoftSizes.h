#pragma once
#include <benchmark/benchmark.h>

// The benchmarks of scale run at three loft sizes, so that growth is measured, not guessed: the size
// in birds is the benchmark's argument ("/birds:20000"), read with state.range(0).
void loftSizes(benchmark::internal::Benchmark* b);

// Runs the benchmarks chosen on the command line and reports them as the console does, followed by
// the growth of each benchmark run at several sizes: its time at one size over its time at the size
// before, beside the growth of the loft.
void runBenchmarksWithGrowth();

// A whole benchmark program of that kind.
int benchmarkMainWithGrowth(int argc, char** argv);
