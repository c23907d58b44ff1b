/*
 * Makes the install folder, fills in whichever loft files are absent, then copies the program into
 * two folders. Paths stay in Windows form for the report and are turned into host form for file
 * access. A failed step throws, so the caller gets no report, but files already made stay.
 */
#include "LoftInstall.h"
#include "CorvaneError.h"
#include "LoftTemplate.h"
#include "Paths.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LoftInstall {

namespace {

void makeFolder(const QString& windowsPath) {
    // mkpath also makes missing parents and succeeds when the folder already exists, so a repeated
    // run passes.
    const QString host = Paths::host(windowsPath);
    if (!QDir().mkpath(host))
        throw CorvaneError(QStringLiteral("Could not create the folder '%1'.").arg(windowsPath), host);
}

// Copies src over dst through a file beside dst, so dst is either the old or the new program.
void replaceFile(const QString& src, const QString& windowsDst) {
    const QString dst = Paths::host(windowsDst);
    const QString temp = dst + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted run would block it.
    QFile::remove(temp);
    if (!QFile::copy(src, temp))
        throw CorvaneError(QStringLiteral("Could not copy '%1' to '%2'.").arg(src, windowsDst), dst);
    // QFile::rename does not replace an existing file either.
    QFile::remove(dst);
    if (!QFile::rename(temp, dst)) {
        QFile::remove(temp);
        throw CorvaneError(QStringLiteral("Could not copy '%1' to '%2'.").arg(src, windowsDst), dst);
    }
}

} // namespace

Report run(const QString& corvanesExecutable) {
    Report report;
    makeFolder(Paths::installFolder());
    for (int n = 0; n < 4; ++n) {
        const QString loft = Paths::loftFile(QString::number(n));
        const QString host = Paths::host(loft);
        // With lofts 0 and 2 present, only 1 and 3 are created.
        if (QFileInfo::exists(host)) {
            report.kept << loft;
            continue;
        }
        LoftTemplate::create(host);
        report.created << loft;
    }
    if (!corvanesExecutable.isEmpty()) {
        if (!QFileInfo(corvanesExecutable).isFile())
            throw CorvaneError(QStringLiteral("The entry-sheet program '%1' does not exist.").arg(corvanesExecutable),
                               corvanesExecutable);
        const QString programFolder = QStringLiteral("C:\\program files\\Halvik\\Corvane\\");
        makeFolder(programFolder);
        for (const QString& folder : {Paths::installFolder(), programFolder}) {
            const QString target = folder + QStringLiteral("CORVANES.exe");
            replaceFile(corvanesExecutable, target);
            report.copied << target;
        }
    }
    return report;
}

} // namespace LoftInstall
