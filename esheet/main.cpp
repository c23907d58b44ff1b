#include "Application.h"
#include "LoggingDialogs.h"
#include "ESheetTmainform.h"
#include "InterruptedRuns.h"
#include <QApplication>

// CORVANES: prints one race's entry sheet and ends. Exit code 0 after the sheet has gone to the
// printer, 1 after an error, which has been shown, or after the warning about missing words.
int main(int argc, char** argv) {
    // The four words are read before the toolkit sees the command line, and the toolkit gets none of
    // them: a word such as "-reverse" or "-style" is a word here, never a toolkit option.
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    int toolkitArgc = 1;
    const auto application = Application::makeQApplication(toolkitArgc, argv);
    QApplication& a = *application;
    LoggingDialogs::installFromEnvironment();
    // A restore the other program was killed in is settled before the loft is opened; one that
    // cannot be settled (the reason has been shown) leaves the loft unopened and nothing printed.
    if (!InterruptedRuns::settle())
        return 1;
    auto* form = app().CreateForm<ESheet::Tmainform>(QStringLiteral("mainform"), words);
    int exitCode = 0;
    QObject::connect(&a, &QCoreApplication::aboutToQuit, [&] { exitCode = form->ExitCode(); });
    const int loop = app().Run();
    return exitCode != 0 ? exitCode : loop;
}
