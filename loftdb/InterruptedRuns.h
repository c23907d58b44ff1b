#pragma once
#include "Paths.h"
#include <QString>
#include <QStringList>

// What a killed backup, restore or upgrade leaves behind, and the lock that keeps a second program
// out while either runs. One backup or restore at a time per installation: the window holds the lock
// file backup.lck of the install folder while it writes anything (FileLock; a killed run leaves no
// lock). Whoever holds it settles first what an earlier run left: a restore the journal shows was
// stopped is rolled back (SafetyCopies::recover) and the hidden partial files of killed runs
// (PartialFiles) go from the install folder, backup\ and testbup\, and the partial archives
// (target "backup.*") from the root of every drive.
namespace InterruptedRuns {

// "backup.lck", and the same in the install folder.
QString lockName();
QString lockFile(const QString& installFolder = Paths::installFolder());

// The refusal of a backup or restore while another program runs one.
QString busyMessage();
// The refusal while something other than a plain file stands where the lock file belongs.
QString lockNotAFileMessage(const QString& installFolder = Paths::installFolder());
// The refusal when the lock file cannot be made there (error: the system's error number): a
// read-only folder, a full disk, or the system's reason.
QString lockCannotMakeMessage(const QString& installFolder, int error);

// Settles what killed runs left; the caller holds the lock. Returns what the flyer must be told
// (a journal that cannot be read, copies that do not match it); empty when all went well.
QStringList settleHeld(const QString& installFolder = Paths::installFolder());

// The start of either program, before the loft selection: takes the lock for the time it settles
// what killed runs left, and shows what the flyer must be told (how a stopped restore was
// settled, or why it could not be). A restore another program is running (it holds the lock) is
// not killed: when it has lofts set aside this waits a few seconds for it to end, then says it is
// running. Where the lock file cannot be a file (a folder stands there) no program can run a
// backup or restore: this says so, and settles under a lock on the install folder itself.
// True when no unfinished restore is left, so that a loft may be opened.
bool settle(const QString& installFolder = Paths::installFolder());

// Whether a restore's journal is in the folder: a restore running or stopped, not yet settled.
bool restoreUnfinished(const QString& installFolder = Paths::installFolder());

// Before a loft is opened: true at once when no restore is unfinished; otherwise settle().
bool readyToOpen(const QString& installFolder = Paths::installFolder());

} // namespace InterruptedRuns
