#include "TempRoot.h"
#include "LoftTemplate.h"
#include "Paths.h"
#include <QDir>
#include <QFileInfo>

TempRoot::TempRoot() {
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
