#include "Application.h"
#include "BenchLoft.h"
#include "LoftSizes.h"
#include "Paths.h"
#include "Startup.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Process start to the loft selection on the screen, with every window that exists created, beside a
// bare Qt Widgets window started and ended the same way: both are this program started again
// ("--child corvane" / "--child bare"), ending itself at the first paint of the window it waits for.
// The run reports both wall times and peak memories and their ratios. The four lofts hold 2,000,
// 20,000 or 100,000 birds at the current layout (the benchmark's argument).

extern char** environ;

namespace {

// Ends the process at the first paint of a window of the given name (the loft selection) or of any
// window when the name is empty (the bare window).
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QString name) : m_name(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() &&
            (m_name.isEmpty() || watched->objectName() == m_name))
            _exit(0);
        return false;
    }

private:
    QString m_name;
};

int childMain(int argc, char** argv, const char* what) {
    const auto made = Application::makeQApplication(argc, argv);
    QApplication& application = *made;
    if (std::strcmp(what, "bare") == 0) {
        FirstPaintExit exitAtPaint({});
        application.installEventFilter(&exitAtPaint);
        QWidget w;
        w.resize(640, 480);
        w.show();
        return application.exec();
    }
    FirstPaintExit exitAtPaint(QStringLiteral("SelectLoft"));
    application.installEventFilter(&exitAtPaint);
    return Startup::run();
}

struct ChildRun {
    double seconds = 0;
    double peakMB = 0;
};

// Runs this program again with args; its wall time and peak memory.
ChildRun runSelf(std::vector<std::string> args) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    self[n] = 0;
    std::vector<char*> argv{self};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0};
}

ChildRun runChild(const char* what) {
    return runSelf({"--child", what});
}

// "--loft <birds> <file>": a loft of the current layout with birds of full pedigrees, made by a
// process of its own so that this one stays as small as the children it measures.
int makeLoft(int birds, const QString& file) {
    BenchLoft loft;
    loft.addBirdsOfFullPedigrees(birds);
    loft.db.Close();
    return QFile::copy(loft.dir.path() + "/c/halvik/corvane/corvan0.mdb", file) ? 0 : 1;
}

// The loft of each size, made once.
QString loftOf(int birds) {
    static QTemporaryDir made;
    const QString file = made.path() + QStringLiteral("/loft-%1.mdb").arg(birds);
    if (!QFile::exists(file))
        runSelf({"--loft", std::to_string(birds), file.toStdString()});
    return file;
}

void BM_StartToLoftSelection(benchmark::State& state) {
    const QString loft = loftOf(int(state.range(0)));
    QTemporaryDir root;
    qputenv("CORVANE_ROOT", QFile::encodeName(root.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(Paths::host(Paths::installFolder()));
    for (int i = 0; i < 4; ++i)
        QFile::copy(loft, Paths::host(Paths::loftFile(QString::number(i))));

    double bare = 0, corvane = 0, bareMB = 0, corvaneMB = 0;
    for (auto _ : state) {
        const ChildRun b = runChild("bare");
        const ChildRun c = runChild("corvane");
        state.SetIterationTime(c.seconds);
        bare += b.seconds;
        corvane += c.seconds;
        bareMB = std::max(bareMB, b.peakMB);
        corvaneMB = std::max(corvaneMB, c.peakMB);
    }
    const double runs = double(state.iterations());
    state.counters["bare_ms"] = bare / runs * 1000;
    state.counters["corvane_ms"] = corvane / runs * 1000;
    state.counters["time_ratio"] = corvane / bare;
    state.counters["bare_peak_MB"] = bareMB;
    state.counters["corvane_peak_MB"] = corvaneMB;
    state.counters["memory_ratio"] = corvaneMB / bareMB;
}
BENCHMARK(BM_StartToLoftSelection)
    ->Apply(loftSizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argc, argv, argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--loft") == 0)
        return makeLoft(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    return benchmarkMainWithGrowth(argc, argv);
}
