/*
 * Runs benchmarks at several loft sizes and shows how their time grows with the loft. The reporter
 * prints the usual console rows while noting each time by function name and size, and once the
 * runs are over compares neighbouring sizes.
 */
#include "LoftSizes.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

void loftSizes(benchmark::internal::Benchmark* b) {
    b->ArgName("birds")->Arg(2000)->Arg(20000)->Arg(100000);
}

namespace {

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as means are passed over, as are failed runs and benchmarks without
            // an argument, which have no size to compare.
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.run_name.args.empty())
                continue;
            // "birds:20000" (or the plain number without an argument name).
            const std::string& args = run.run_name.args;
            const auto colon = args.rfind(':');
            const long long size = std::atoll(args.c_str() + (colon == std::string::npos ? 0 : colon + 1));
            // Text that is no number gives 0 from atoll and is left out. A repeated run overwrites
            // the time of the one before.
            if (size > 0)
                m_times[run.run_name.function_name][size] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool heading = false;
        for (const auto& [name, bySize] : m_times) {
            if (bySize.size() < 2)
                continue;
            if (!heading) {
                std::printf("\nGrowth from one loft size to the next (time ratio / size ratio):\n");
                heading = true;
            }
            auto previous = bySize.begin();
            // The map keeps sizes ascending, whatever order they ran in. Times of 40 at 2,000
            // birds and 440 at 20,000 print as x11.00 for x10.0.
            for (auto it = std::next(previous); it != bySize.end(); previous = it, ++it)
                std::printf("  %-40s %7lld -> %7lld birds: x%.2f for x%.1f\n", name.c_str(), previous->first,
                            it->first, it->second / previous->second,
                            double(it->first) / double(previous->first));
        }
        std::fflush(stdout);
    }

private:
    // Benchmark function name, then loft size in birds, to time per iteration.
    std::map<std::string, std::map<long long, double>> m_times;
};

} // namespace

void runBenchmarksWithGrowth() {
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

int benchmarkMainWithGrowth(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    runBenchmarksWithGrowth();
    benchmark::Shutdown();
    return 0;
}
