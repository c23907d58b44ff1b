#pragma once
#include <QString>

// The hidden files a run writes beside their targets before they take their names: ".name.XXXXXX"
// (ReplacingFile, FileOps::copyFile; the writer holds a FileLock on it while it writes) and
// ".name.old-XXXXXX" (an old content kept by FileJournal or KeptFile until the run is settled).
// A run that is killed leaves them behind; nothing else ever reads them.
namespace PartialFiles {

// Whether a file name (no folder) has one of the two forms; XXXXXX is six letters or digits.
bool isPartialName(const QString& fileName);

// Removes the partial files (regular files only) in folder whose names begin with "." + prefix
// (every one when prefix is empty), except a file a live writer holds. Kept old contents are
// removed too, so the caller makes sure that no run that could still take them back is going on.
// Returns how many were removed.
int removeIn(const QString& folder, const QString& prefix = {});

} // namespace PartialFiles
