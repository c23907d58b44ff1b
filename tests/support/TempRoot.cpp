/*
 * Gives a test its own data root by pointing CORVANE_ROOT at a temporary folder, and fills it with
 * lofts on request. The costly schema upgrade runs on one shared file, which later requests copy.
 * Roots whose lifetimes overlap must end in reverse order, since each puts back the value it
 * found.
 */
#include "TempRoot.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Paths.h"
#include "UpgradeProgress.h"
#include <QDir>
#include <QFileInfo>

namespace {

// The template loft upgraded once per test program; every test starts from a copy of it.
QString upgradedTemplate() {
    static QTemporaryDir dir;
    // Initialised on the first call and then reused. If the upgrade throws, the static stays unset
    // and the next call runs it again.
    static const QString file = [] {
        const QString f = dir.path() + "/upgraded.mdb";
        LoftTemplate::create(f);
        Connection db;
        db.Open(f);
        SilentProgress progress;
        const auto outcome = LoftUpgrade(db, progress).run();
        if (!outcome.finished)
            throw CorvaneError("The test loft did not reach the current layout: " + outcome.error,
                               outcome.statement);
        return f;
    }();
    return file;
}

} // namespace

TempRoot::TempRoot() {
    // Kept apart from the value, so that a variable that was unset is removed again and not left
    // set but empty.
    m_hadRoot = qEnvironmentVariableIsSet("CORVANE_ROOT");
    m_oldRoot = qgetenv("CORVANE_ROOT");
    qputenv("CORVANE_ROOT", QFile::encodeName(m_dir.path()));
}

TempRoot::~TempRoot() {
    if (m_hadRoot)
        qputenv("CORVANE_ROOT", m_oldRoot);
    else
        qunsetenv("CORVANE_ROOT");
}

QString TempRoot::host(const QString& path) const {
    // "C:\Halvik\x" goes through Paths; "c/halvik/x" is joined to the root as it stands.
    if (path.size() > 1 && path[1] == QLatin1Char(':'))
        return Paths::host(path);
    return m_dir.path() + QLatin1Char('/') + path;
}

QString TempRoot::templateLoft(const QString& windowsPath) const {
    const QString h = Paths::host(windowsPath);
    QDir().mkpath(QFileInfo(h).absolutePath());
    LoftTemplate::create(h);
    return windowsPath;
}

QString TempRoot::upgradedLoft(const QString& windowsPath) const {
    const QString h = Paths::host(windowsPath);
    QDir().mkpath(QFileInfo(h).absolutePath());
    // QFile::copy does not overwrite, so a second loft at the same path throws.
    if (!QFile::copy(upgradedTemplate(), h))
        throw CorvaneError("Could not copy the test loft", h);
    QFile::setPermissions(h, QFile::ReadOwner | QFile::WriteOwner);
    return windowsPath;
}
