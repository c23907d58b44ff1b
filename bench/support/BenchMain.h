#pragma once
#include <functional>

// The main of a benchmark of windows: a headless QApplication, the benchmarks run between before
// and after (both optional), and the windows ended before the application.
int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& before = {},
                        const std::function<void()>& after = {});
