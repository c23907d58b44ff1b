// Positioned forms as data: a one-page form of 350 items built from its table, filled by name and laid
// out; the same form to PDF; a full-page art item to PDF with its file size and the memory it leaves.
#include "Report.h"
#include "ReportFiles.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// 31 blocks of labels (168 in all), a grid of 25 rows of 5 cells, 30 rules, 27 fixed texts.
ReportForm bigForm() {
    ReportForm f("TBenchForm");
    f.band("detail", ReportBandType::Detail, 1000);
    for (int b = 0; b < 31; ++b) {
        FormRows rows{.band = "detail", .count = b < 15 ? 6 : 5, .first = double(20 + 30 * (b % 31)), .pitch = 16};
        FormRowCell c{.item = FormItem{}};
        c.item.left = 16 + 170 * (b / 8);
        c.item.size(9);
        // The base grows by 6 even for blocks of five rows, so block 15 starts at 92, block 16 at
        // 98, and no two blocks share a number. The last starts at 182, inside the 2 to 187 that
        // fill() goes through.
        c.base = 2 + b * 6;
        c.step = 1;
        f.rows(rows, {c});
    }
    FormRows grid{.band = "detail", .count = 25, .first = 200, .pitch = 23};
    std::vector<FormRowCell> cells;
    for (int i = 0; i < 5; ++i) {
        FormRowCell c{.item = FormItem{}};
        c.item.left = 400 + 60 * i;
        c.base = 500 + i;
        // With five columns and a step of 5 the numbers neither repeat nor leave gaps: column 0
        // takes 500, 505 and so on, column 4 ends at 504 + 24 * 5 = 624. They lie above fill()'s
        // range, so it leaves these cells alone.
        c.step = 5;
        cells.push_back(c);
    }
    f.rows(grid, cells);
    f.ruleSeries("detail", 400, 200, 700, 200, 23, 26);
    for (int i = 0; i < 27 + 4; ++i)
        f.text("detail", 10, 900 + i * 3, QStringLiteral("Fixed text %1").arg(i));
    return f;
}

// The drawing callback captures nothing, so it stays valid after this function returns. The sky
// follows the size passed in, while the clouds keep to fixed 2100 by 2970 coordinates.
ReportArtPtr fullPageArt() {
    return std::make_shared<ReportArt>("sky", QSizeF(2100, 2970), [](QPainter& p, const QSizeF& s) {
        QLinearGradient sky(0, 0, 0, s.height());
        sky.setColorAt(0, QColor(215, 232, 248));
        sky.setColorAt(1, QColor(245, 248, 252));
        p.fillRect(QRectF(QPointF(0, 0), s), sky);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            QPainterPath cloud;
            // Remainders instead of random numbers give the same picture on every run, which keeps
            // the PDF sizes comparable: cloud 6 lies at x = 2382 % 2100 = 282, y = 3786 % 2970 =
            // 816.
            const double x = (i * 397) % 2100, y = (i * 631) % 2970;
            for (int j = 0; j < 5; ++j)
                cloud.addEllipse(QPointF(x + j * 40, y + (j % 2) * 20), 60, 40);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawPath(cloud);
        }
    });
}

// Values of ordinary length, which fit their room, or long ones, which the fit narrows.
void fill(Report& r, bool longValues = false) {
    for (int i = 2; i < 2 + 31 * 6; ++i)
        if (auto* l = dynamic_cast<ReportLabel*>(r.find(QStringLiteral("QRLabel%1").arg(i))))
            l->caption = longValues ? QStringLiteral("NSW-2024-%1 BLACK WHITE FLIGHTS COCK OF THE LOFT").arg(i)
                                    : QStringLiteral("GB-24-%1 BLUE BAR COCK").arg(i);
}

// Argument: 1 with the fitting rule, 0 without (the form as it printed before the rule).
void buildFillLayout(benchmark::State& state, bool longValues) {
    ReportForm f = bigForm();
    if (state.range(0) == 1)
        f.fitted = ReportForm::fittingKinds();
    for (auto _ : state) {
        // A new report for each pass, so that fill() and the layout never work on one already
        // filled; the form itself is built once, outside the timing.
        auto r = ReportFormBuilder::build(f);
        fill(*r, longValues);
        benchmark::DoNotOptimize(ReportLayout::run(*r));
    }
    state.counters["items"] = double(f.items.size());
}
void BM_FormBuildFillLayout(benchmark::State& state) { buildFillLayout(state, false); }
BENCHMARK(BM_FormBuildFillLayout)->Unit(benchmark::kMillisecond)->ArgName("fit")->Arg(0)->Arg(1);
void BM_FormBuildFillLayoutLongValues(benchmark::State& state) { buildFillLayout(state, true); }
BENCHMARK(BM_FormBuildFillLayoutLongValues)->Unit(benchmark::kMillisecond)->ArgName("fit")->Arg(0)->Arg(1);

// Build, fill and layout are done once before the loop, so only the writing is timed. The passes
// overwrite one file, whose size must be read before dir removes it.
void BM_FormToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const ReportForm f = bigForm();
    auto r = ReportFormBuilder::build(f);
    fill(*r);
    const ReportDocument doc = ReportLayout::run(*r);
    const QString path = dir.filePath("form.pdf");
    for (auto _ : state)
        ReportFiles::writePdf({&doc}, path);
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_FormToPdf)->Unit(benchmark::kMillisecond);

// Finds the line that begins with "VmRSS:" (rfind at position 0 tests only the start). stol skips
// the blanks after the colon and stops before the unit. The result is 0 if the file or the line is
// absent.
long residentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The art is made anew in each pass, so its drawing cannot be carried over in a shared object. The
// memory growth covers all passes of one call together, not a single pass.
void BM_FullPageArtToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("art.pdf");
    const long before = residentKb();
    for (auto _ : state) {
        ReportForm f("TBenchArt");
        f.band("detail", ReportBandType::Detail, 1051).mayOverflow();
        f.art("QRImage1", "detail", 0, 0, 721, 1049, fullPageArt());
        auto r = ReportFormBuilder::build(f);
        const ReportDocument doc = ReportLayout::run(*r);
        ReportFiles::writePdf({&doc}, path);
    }
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["rss_growth_kb"] = double(residentKb() - before);
}
BENCHMARK(BM_FullPageArtToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
