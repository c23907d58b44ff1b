#include "InterruptedRuns.h"
#include "FileLock.h"
#include "FileOps.h"
#include "LoftCopies.h"
#include "PartialFiles.h"

namespace InterruptedRuns {

QString lockFile(const QString& installFolder) {
    return installFolder + QStringLiteral("backup.lck");
}

QString busyMessage() {
    return QStringLiteral(
        "A backup or restore is running in another program. Try again when it has finished.");
}

bool settleHeld(const QString& installFolder) {
    const bool recovered = SafetyCopies::recover(installFolder);
    for (const char* sub : {"", "backup\\", "testbup\\"})
        PartialFiles::removeIn(installFolder + QLatin1String(sub));
    for (const QString& letter : FileOps::drives())
        PartialFiles::removeIn(letter + QStringLiteral(":\\"), QStringLiteral("backup."));
    return recovered;
}

void settle(const QString& installFolder) {
    if (!FileOps::directoryExists(installFolder))
        return; // nothing installed yet: nothing to settle, and no lock file is made
    FileLock lock(lockFile(installFolder));
    if (lock.tryLock())
        settleHeld(installFolder);
}

} // namespace InterruptedRuns
