/*
 * Clears up after stopped backups and restores before a loft is opened, and words the refusals
 * shown when the lock cannot be had. settle tries for the lock, lets settleHeld do the work under
 * it and then shows the collected reports. Whether a loft may be opened is read from the disk, by
 * the journal being there or not, rather than from who won the lock.
 */
#include "InterruptedRuns.h"
#include "Dialogs.h"
#include "FileLock.h"
#include "FileOps.h"
#include "LoftCopies.h"
#include "OpenMark.h"
#include "PartialFiles.h"
#include <cerrno>
#include <cstring>

namespace InterruptedRuns {

QString lockName() {
    return QStringLiteral("backup.lck");
}

// The name is joined on without a separator, so installFolder must end in one.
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

QString lockCannotMakeMessage(const QString& installFolder, int error) {
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("Corvane may not write in the folder %1: it is read-only, so no backup or restore "
                              "can run. Allow changes to that folder (or ask whoever looks after this computer), "
                              "then try again.")
            .arg(installFolder);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk holding %1 is full, so no backup or restore can run. Make room on that "
                              "disk by removing files you no longer need, then try again.")
            .arg(installFolder);
    // An error of 0 is worded as EIO, so the message does not give "success" as the reason.
    default:
        return QStringLiteral("Corvane cannot make the file %1 (%2), so no backup or restore can run. Check that "
                              "the disk is connected and working, then try again.")
            .arg(lockFile(installFolder), QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO)));
    }
}

QStringList settleHeld(const QString& installFolder) {
    QStringList reports;
    // The result can be dropped here: a roll-back that fails leaves its journal, and settle looks
    // for that again before it answers.
    SafetyCopies::recover(installFolder, &reports);
    for (const char* sub : {"", "backup\\", "testbup\\"})
        PartialFiles::removeIn(installFolder + QLatin1String(sub));
    // Drive roots hold files of other programs too, so the removal there is narrowed to partial
    // files of "backup." targets.
    for (const QString& letter : FileOps::drives())
        PartialFiles::removeIn(letter + QStringLiteral(":\\"), QStringLiteral("backup."));
    return reports;
}

bool settle(const QString& installFolder) {
    if (!FileOps::directoryExists(installFolder))
        return true; // nothing installed yet: nothing to settle, and no lock file is made
    QStringList reports;
    FileLock lock(lockFile(installFolder));
    // A restore running with lofts set aside is waited for; without, it is no business of a start.
    const auto taken = [&] { return lock.tryLock() || lock.failure() != FileLock::Failure::Busy; };
    // The wait also ends on a failure that waiting cannot cure, so lock.held() tells a lock won
    // from a lock given up.
    const bool held = restoreUnfinished(installFolder) ? OpenMark::waitForRestore(taken) && lock.held()
                                                       : lock.tryLock();
    if (held) {
        reports = settleHeld(installFolder);
    } else if (lock.failure() == FileLock::Failure::NotAFile) {
        // No backup or restore can hold the lock, so none is running; two starts still settle one
        // at a time.
        reports << lockNotAFileMessage(installFolder);
        FileLock folder(installFolder, FileLock::OnFolder);
        if (folder.tryLock())
            reports << settleHeld(installFolder);
    } else if (restoreUnfinished(installFolder)) {
        reports << OpenMark::restoreRunningMessage();
    }
    for (const QString& text : reports)
        Dialogs::instance().messageDlg(text, MsgType::Warning, mbOK);
    // With the lock busy but no journal there, as during another program's backup, nothing is
    // settled or reported and this still returns true.
    return !restoreUnfinished(installFolder);
}

// A folder bearing the journal's name counts as well: recover cannot read it and leaves it, so
// lofts stay closed until it is gone.
bool restoreUnfinished(const QString& installFolder) {
    const QString journal = installFolder + SafetyCopies::journalName();
    return FileOps::exists(journal) || FileOps::directoryExists(journal);
}

bool readyToOpen(const QString& installFolder) {
    return !restoreUnfinished(installFolder) || settle(installFolder);
}

} // namespace InterruptedRuns
