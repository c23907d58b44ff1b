#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty data root for one test: a temporary folder that CORVANE_ROOT points at while the
// object lives (the previous value comes back afterwards). Windows paths such as
// "C:\Halvik\Corvane\corvan0.mdb" then map below it.
//
//     TempRoot root;
//     QString loft = root.templateLoft();           // C:\Halvik\Corvane\corvan0.mdb, from the template
//     Connection db; db.Open(loft);
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    // The root folder (host path, no trailing "/").
    QString path() const { return m_dir.path(); }
    // Host path of a Windows or root-relative path ("C:\Halvik\x" or "c/halvik/x").
    QString host(const QString& path) const;

    // Makes a template loft at the Windows path given (folders created; default: loft 0) and
    // returns that Windows path.
    QString
    templateLoft(const QString& windowsPath = QStringLiteral("C:\\Halvik\\Corvane\\corvan0.mdb")) const;
    // The same, but at the current layout: the template is taken through the schema upgrade once per
    // test program and copied from there.
    QString
    upgradedLoft(const QString& windowsPath = QStringLiteral("C:\\Halvik\\Corvane\\corvan0.mdb")) const;

private:
    QTemporaryDir m_dir;
    bool m_hadRoot = false;
    QByteArray m_oldRoot;
};
