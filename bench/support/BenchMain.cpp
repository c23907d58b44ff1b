/*
 * Runs the growth-reporting benchmarks inside an offscreen Qt application, with optional hooks
 * around them.
 */
#include "BenchMain.h"
#include "Application.h"
#include "LoftSizes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& before,
                        const std::function<void()>& after) {
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Application::useWindowFont();
    benchmark::Initialize(&argc, argv);
    if (before)
        before();
    runBenchmarksWithGrowth();
    if (after)
        after();
    benchmark::Shutdown();
    app().clear();
    return 0;
}
