#pragma once
#include "Paths.h"
#include <QString>

// What a killed backup, restore or upgrade leaves behind, and the lock that keeps a second program
// out while either runs. One backup or restore at a time per installation: the window holds the lock
// file backup.lck of the install folder while it writes anything (FileLock; a killed run leaves no
// lock). Whoever holds it settles first what an earlier run left: a restore the journal shows was
// stopped is rolled back (SafetyCopies::recover) and the hidden partial files of killed runs
// (PartialFiles) go from the install folder, backup\ and testbup\, and the partial archives
// (".backup.") from the root of every drive.
namespace InterruptedRuns {

// "backup.lck" in the install folder.
QString lockFile(const QString& installFolder = Paths::installFolder());

// The refusal of a backup or restore while another program runs one.
QString busyMessage();

// Settles what killed runs left; the caller holds the lock. True when no stopped restore is left.
bool settleHeld(const QString& installFolder = Paths::installFolder());

// The start of either program, before the loft selection: takes the lock for the time it settles
// what killed runs left. Does nothing while another program holds the lock (its run is not killed).
void settle(const QString& installFolder = Paths::installFolder());

} // namespace InterruptedRuns
