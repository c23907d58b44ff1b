// corvane-install [CORVANES-executable]: lays out the loft folder under the data root
// ($CORVANE_ROOT, else $XDG_DATA_HOME/corvane): the four loft files from the template where absent,
// and the entry-sheet program where both programs look for it.
#include "CorvaneError.h"
#include "LoftInstall.h"
#include "Paths.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2) {
        std::fprintf(stderr, "usage: corvane-install [CORVANES-executable]\n");
        return 2;
    }
    try {
        const LoftInstall::Report r = LoftInstall::run(args.size() == 2 ? args[1] : QString());
        std::printf("Install folder: %s\n", qPrintable(Paths::host(Paths::installFolder())));
        for (const QString& f : r.created)
            std::printf("created %s\n", qPrintable(f));
        for (const QString& f : r.kept)
            std::printf("kept    %s\n", qPrintable(f));
        for (const QString& f : r.copied)
            std::printf("copied  %s\n", qPrintable(f));
    } catch (const CorvaneError& e) {
        std::fprintf(stderr, "corvane-install: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
