#include "InterruptedRuns.h"
#include "Dialogs.h"
#include "FileLock.h"
#include "FileOps.h"
#include "LoftCopies.h"
#include "PartialFiles.h"

namespace InterruptedRuns {

QString lockName() {
    return QStringLiteral("backup.lck");
}

QString lockFile(const QString& installFolder) {
    return installFolder + lockName();
}

QString busyMessage() {
    return QStringLiteral(
        "A backup or restore is running in another program. Try again when it has finished.");
}

QString lockNotAFileMessage(const QString& installFolder) {
    return QStringLiteral(
               "%1 is not a file, so no backup or restore can run. Move it out of %2 or delete it, "
               "then try again.")
        .arg(lockFile(installFolder), installFolder);
}

QStringList settleHeld(const QString& installFolder) {
    QStringList reports;
    SafetyCopies::recover(installFolder, &reports);
    for (const char* sub : {"", "backup\\", "testbup\\"})
        PartialFiles::removeIn(installFolder + QLatin1String(sub));
    for (const QString& letter : FileOps::drives())
        PartialFiles::removeIn(letter + QStringLiteral(":\\"), QStringLiteral("backup."));
    return reports;
}

void settle(const QString& installFolder) {
    if (!FileOps::directoryExists(installFolder))
        return; // nothing installed yet: nothing to settle, and no lock file is made
    QStringList reports;
    FileLock lock(lockFile(installFolder));
    if (lock.tryLock()) {
        reports = settleHeld(installFolder);
    } else if (lock.failure() == FileLock::Failure::NotAFile) {
        // No backup or restore can hold the lock, so none is running; two starts still settle one
        // at a time.
        reports << lockNotAFileMessage(installFolder);
        FileLock folder(installFolder, FileLock::OnFolder);
        if (folder.tryLock())
            reports << settleHeld(installFolder);
    }
    for (const QString& text : reports)
        Dialogs::instance().messageDlg(text, MsgType::Warning, mbOK);
}

} // namespace InterruptedRuns
