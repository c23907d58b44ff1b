#pragma once
#include "Connection.h"
#include "EntrySheetLoft.h"
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// CORVANES started as a process on one sheet code, race and order of loft 0 under root (headless):
// every page it prints lands as a PDF in out, every prompt is logged to out + ".log" and answered.
inline QProcess* startCorvanes(const QString& root, const QString& code, int race, const QString& out,
                               const QString& order = QStringLiteral("0")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_DIALOGS_LOG", out + ".log");
    env.insert("CORVANE_PRINT_TO", out);
    auto* p = new QProcess;
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), {code, QString::number(race), order, "0"});
    return p;
}

// A suite's own root with loft 0 where the main program installs it, made once for the suite, and
// CORVANES started on it.
class CorvanesLoftSuite : public ::testing::Test {
protected:
    // Loft 0 made new with the flyer's details, and opened on c.
    static void makeLoft(Connection& c, const QString& name, const QString& loft, const QString& address1,
                         const QString& address2, const QString& club) {
        root = new QTemporaryDir;
        ASSERT_TRUE(QDir().mkpath(installFolder()));
        const QString file = installFolder() + "/corvan0.mdb";
        EntrySheetLoft::create(file);
        c.Open(file);
        EntrySheetLoft::setFlyer(c, name, loft, address1, address2, club);
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    static QString installFolder() { return root->filePath("c/halvik/corvane"); }

    static QProcess* start(const QString& code, int race, const QString& out,
                           const QString& order = QStringLiteral("0")) {
        return startCorvanes(root->path(), code, race, out, order);
    }

    static inline QTemporaryDir* root = nullptr;
};
