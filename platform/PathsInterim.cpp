// Interim path mapping until the full Paths implementation is merged; remove this file then.
#include "Paths.h"
#include <QDir>
#include <QRegularExpression>

namespace Paths {

// Reads the environment on each call, so a changed variable takes effect at once, and an empty one
// counts as unset; host puts drive paths below the result.
QString root() {
    QString r = qEnvironmentVariable("CORVANE_ROOT");
    if (r.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty())
            data = QDir::homePath() + QStringLiteral("/.local/share");
        r = data + QStringLiteral("/corvane");
    }
    // The length check keeps a root of "/" from becoming empty.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

QString host(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return path;
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(.*)$"));
    const auto m = drive.match(path);
    if (!m.hasMatch())
        return path;
    // A leading separator gives an empty first part, so the join restores it: "\Halvik\a.mdb" ends
    // as "/halvik/a.mdb".
    QStringList parts = m.captured(2).split(QRegularExpression(QStringLiteral("[\\\\/]")));
    for (QString& p : parts) {
        p = p.toLower();
        if (p == QLatin1String("progra~1"))
            p = QStringLiteral("program files");
    }
    QString rest = parts.join(QLatin1Char('/'));
    // "C:a.mdb" has no separator after the colon and would otherwise run into the drive letter as
    // "ca.mdb".
    if (!rest.startsWith(QLatin1Char('/')))
        rest.prepend(QLatin1Char('/'));
    return root() + QLatin1Char('/') + m.captured(1).toLower() + rest;
}

} // namespace Paths
