#pragma once
#include <QByteArray>
#include <QString>

// The hidden files a run writes beside their targets before they take their names:
// ".~corvane-new.name.XXXXXX" (ReplacingFile, FileOps::copyFile; the writer holds a FileLock on it
// while it writes) and ".~corvane-old.name.XXXXXX" (an old content kept by FileJournal or KeptFile
// until the run is settled). A run that is killed leaves them behind; nothing else ever reads them.
// The prefix is the program's own, so that no file of the flyer's is ever taken for one.
namespace PartialFiles {

// The mkstemp template (ending in "XXXXXX", in the file system's encoding) of a new file written
// beside the file at hostPath, and of an old content kept beside it.
QByteArray writingTemplate(const QString& hostPath);
QByteArray keptTemplate(const QString& hostPath);

// Whether a file name (no folder) is exactly one of the two forms: the prefix, at least one
// character of the target's name, "." and six letters or digits.
bool isPartialName(const QString& fileName);

// Removes the partial files (regular files only) in folder whose target's name begins with
// targetPrefix (every one when it is empty), except a file a live writer holds. Kept old contents
// are removed too, so the caller makes sure that no run that could still take them back is going
// on. Returns how many were removed.
int removeIn(const QString& folder, const QString& targetPrefix = {});

} // namespace PartialFiles
