/*
 * Runs the installer against a temporary root and judges it by what is on disk afterwards. Each
 * test gives LoftInstall::run a program path, then compares the report's created and kept lists
 * with the files, reading the lofts through Connection and Query and the program as raw bytes.
 * Paths in Windows form and in lower-case host form both go through root.host.
 */
#include "CorvaneError.h"
#include "Connection.h"
#include "LoftInstall.h"
#include "Query.h"
#include "QtGtestPrinters.h"
#include "TempRoot.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, because QFile does not create them. The path comes back so that
// the call can stand where the program path is needed.
QString writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(LoftInstall, LaysOutFourLoftsAndTheEntrySheetProgram) {
    TempRoot root;
    const QString exe = writeFile(root.host("build/CORVANES"), "program v1");

    const LoftInstall::Report r = LoftInstall::run(exe);

    EXPECT_EQ(r.created.size(), 4);
    // A loft must hold exactly one params row, not merely exist as a file.
    for (int n = 0; n < 4; ++n) {
        Connection db;
        db.Open(QStringLiteral("C:\\Halvik\\Corvane\\corvan%1.mdb").arg(n));
        Query probe(db);
        probe.setSQL("select * from params");
        probe.Open();
        EXPECT_EQ(probe.RecordCount(), 1);
    }
    EXPECT_EQ(readFile(root.host("c/halvik/corvane/corvanes.exe")), QByteArray("program v1"));
    EXPECT_EQ(readFile(root.host("c/program files/halvik/corvane/corvanes.exe")), QByteArray("program v1"));
    // The short name of the folder reaches the same program.
    EXPECT_TRUE(QFileInfo::exists(root.host("C:\\progra~1\\Halvik\\Corvane\\CORVANES.exe")));
}

TEST(LoftInstall, NeverOverwritesALoft) {
    TempRoot root;
    // An empty program path is accepted and lays the lofts alone, unlike the unreachable path in
    // the last test.
    LoftInstall::run(QString());
    {
        // This scope ends the connection before the installer runs again.
        Connection db;
        db.Open("C:\\Halvik\\Corvane\\corvan2.mdb");
        db.ExecSQL("update params set NAME = 'J Smith'");
    }
    // With corvan3 gone, the second run has one loft to create and three to keep.
    QFile::remove(root.host("C:\\Halvik\\Corvane\\corvan3.mdb"));
    const QString exe = writeFile(root.host("build/CORVANES"), "program v2");

    const LoftInstall::Report r = LoftInstall::run(exe);

    EXPECT_EQ(r.created, QStringList({"C:\\Halvik\\Corvane\\corvan3.mdb"}));
    EXPECT_EQ(r.kept.size(), 3);
    Connection db;
    db.Open("C:\\Halvik\\Corvane\\corvan2.mdb");
    Query q(db);
    q.setSQL("select NAME from params");
    q.Open();
    EXPECT_EQ(q.FieldByName("NAME").AsString(), QStringLiteral("J Smith"));
    EXPECT_EQ(readFile(root.host("c/halvik/corvane/corvanes.exe")), QByteArray("program v2")); // program updated
}

TEST(LoftInstall, MissingProgramFailsAfterTheLofts) {
    TempRoot root;
    // The exception must come after the lofts are laid, so corvan0 exists although the program was
    // never copied.
    EXPECT_THROW(LoftInstall::run(root.host("nowhere/CORVANES")), CorvaneError);
    EXPECT_TRUE(QFileInfo::exists(root.host("C:\\Halvik\\Corvane\\corvan0.mdb")));
    EXPECT_FALSE(QFileInfo::exists(root.host("c/halvik/corvane/corvanes.exe")));
}
