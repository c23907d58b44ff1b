/*
 * Gives each test its own loft database at the current layout, inside a temporary folder that
 * CORVANE_ROOT names for as long as the object lives. Creating and upgrading the template happens
 * once per program, and every loft after that is a file copy, so tests can write without seeing
 * each other's rows. The destructor puts the environment back as it was.
 */
#include "PedigreeLoft.h"

#include "CorvaneError.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Paths.h"
#include "UpgradeProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// The template upgraded once per test program; every test starts from a copy.
QString upgradedTemplate() {
    static QTemporaryDir dir;
    // The initialiser runs on the first call and later calls reuse the path. If it throws, the
    // static stays uninitialised and the next call tries again.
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

PedigreeLoft::PedigreeLoft() {
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
    // decides whether the destructor restores or unsets it.
    m_hadRoot = qEnvironmentVariableIsSet("CORVANE_ROOT");
    m_oldRoot = qgetenv("CORVANE_ROOT");
    qputenv("CORVANE_ROOT", m_dir.path().toUtf8());
    QDir().mkpath(m_dir.path() + "/c/halvik/corvane");
    const QString file = m_dir.path() + "/c/halvik/corvane/corvan0.mdb";
    if (!QFile::copy(upgradedTemplate(), file))
        throw CorvaneError("Could not copy the test loft", file);
    // QFile::copy carries the source's permissions over, so write access is set explicitly before
    // the copy is opened.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    db.Open(file);
}

PedigreeLoft::~PedigreeLoft() {
    // Close while the folder holding the file still exists, as members are destroyed only after
    // this body.
    db.Close();
    if (m_hadRoot)
        qputenv("CORVANE_ROOT", m_oldRoot);
    else
        qunsetenv("CORVANE_ROOT");
}

void PedigreeLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                           const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number"};
    QVariantList values{prefix, ringYear, number};
    QStringList marks{"?", "?", "?"};
    // The three lists grow in step, so each mark binds its own column's value. One extra column,
    // status, gives "(prefix, ringyear, number, status) values (?, ?, ?, ?)". Column names enter
    // the SQL as written.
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
    // The format is named, so the file holds PNG data whatever extension the path has.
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
