/*
 * Sets up a loft in a temporary root and fills it with birds, pictures and files for a test. Files
 * are written at the host path that Paths gives for a Windows path, and the Windows path is handed
 * back for use in a column.
 */
#include "PedigreeLoft.h"

#include "CorvaneError.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

PedigreeLoft::PedigreeLoft() {
    db.Open(m_root.upgradedLoft());
}

// Members are destroyed in reverse order, m_root before db, so the connection is closed here while
// the root still exists.
PedigreeLoft::~PedigreeLoft() {
    db.Close();
}

void PedigreeLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                           const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number"};
    QVariantList values{prefix, ringYear, number};
    QStringList marks{"?", "?", "?"};
    // The three lists grow together to keep each value under its column. Keys go into the SQL as
    // they are, while values are bound.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        values << it.value();
        marks << "?";
    }
    db.ExecSQL("insert into BIRDS (" + names.join(", ") + ") values (" + marks.join(", ") + ")", values);
}

QString PedigreeLoft::addPicture(const QString& windowsPath, int width, int height) {
    const QString host = Paths::host(windowsPath);
    QDir().mkpath(QFileInfo(host).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    if (!image.save(host, "PNG"))
        throw CorvaneError("Could not write a test picture", host);
    return windowsPath;
}

QString PedigreeLoft::addFile(const QString& windowsPath, const QByteArray& bytes) {
    const QString host = Paths::host(windowsPath);
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw CorvaneError("Could not write a test file", host);
    return windowsPath;
}
