/*
 * Copies the old database files in one pass, comparing each finished copy byte for byte, and
 * renames the proven originals in a second pass; the copied array carries the result from one to
 * the other.
 */
#include "FirstRunMigration.h"
#include "FileOps.h"
#include "Paths.h"
#include <QDir>
#include <QFile>

namespace FirstRunMigration {
namespace {

const QString oldFolder = QStringLiteral("c:\\progra~1\\Halvik\\Corvane\\");
const QString newFolder = QStringLiteral("c:\\Halvik\\Corvane\\");

// True when both files exist and hold the same bytes.
bool sameContent(const QString& a, const QString& b) {
    QFile fa(Paths::host(a)), fb(Paths::host(b));
    // Equal sizes are required first, so the loop needs to watch only fa for the end.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 16);
        // An empty read before the end is a read error and counts as a difference.
        if (x.isEmpty() || x != fb.read(x.size()))
            return false;
    }
    return true;
}

} // namespace

bool run() {
    // The folder itself is the marker: while it exists, a later start leaves here.
    if (FileOps::directoryExists(QStringLiteral("c:\\Halvik\\Corvane")))
        return false;
    FileOps::forceDirectories(QStringLiteral("c:\\Halvik"));
    QDir::setCurrent(Paths::host(QStringLiteral("c:\\Halvik")));
    FileOps::forceDirectories(QStringLiteral("c:\\Halvik\\Corvane"));

    bool copied[std::size(files)] = {};
    for (size_t i = 0; i < std::size(files); ++i) {
        const QString name = QString::fromLatin1(files[i]) + ".mdb";
        copied[i] = FileOps::copyFile(oldFolder + name, newFolder + name, false) &&
                    sameContent(oldFolder + name, newFolder + name);
    }
    // An old file whose copy is not whole stays under its name, so nothing is lost.
    for (size_t i = 0; i < std::size(files); ++i)
        if (copied[i])
            FileOps::renameFile(oldFolder + files[i] + ".mdb", oldFolder + files[i] + ".old");
    return true;
}

} // namespace FirstRunMigration
