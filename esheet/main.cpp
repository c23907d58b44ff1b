#include "Application.h"
#include "LoggingDialogs.h"
#include "ESheetTmainform.h"
#include <QApplication>

// CORVANES: prints one race's entry sheet and ends. Exit code 0 after the sheet has gone to the
// printer, 1 after an error, which has been shown, or after the warning about missing words.
int main(int argc, char** argv) {
    QApplication a(argc, argv);
    LoggingDialogs::installFromEnvironment();
    auto* form = app().CreateForm<ESheet::Tmainform>(QStringLiteral("mainform"), QCoreApplication::arguments().mid(1));
    int exitCode = 0;
    QObject::connect(&a, &QCoreApplication::aboutToQuit, [&] { exitCode = form->ExitCode(); });
    const int loop = app().Run();
    return exitCode != 0 ? exitCode : loop;
}
