#pragma once
#include "Application.h"
#include "Connection.h"
#include "FileOps.h"
#include "LoftTemplate.h"
#include "Paths.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TBackupfrm.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include "TempRoot.h"
#include "UiSession.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

// Scripted dialogs that first tell the test which prompt is showing, so it can act as the flyer
// does at that moment (swap a diskette, look at the window).
class PromptHookDialogs : public ScriptedDialogs {
public:
    std::function<void(const QString&)> onPrompt;

    int messageDlg(const QString& text, MsgType type, int buttons) override {
        if (onPrompt)
            onPrompt(text);
        return ScriptedDialogs::messageDlg(text, type, buttons);
    }
    void showMessage(const QString& text) override {
        if (onPrompt)
            onPrompt(text);
        ScriptedDialogs::showMessage(text);
    }
};

// A fresh root with the four template lofts, each with its own NAME, a main window holding
// database1 and the backup window on it (shown, drive C: chosen).
class BackupWindowTest : public ::testing::Test {
public: // the helpers are also used by table rows
    void SetUp() override {
        FileOps::setSyncToDisk(false);
        Dialogs::install(dialogs);
        for (int n = 0; n < 4; ++n) {
            root.templateLoft(loft(n));
            exec(n, "update params set NAME = ?", {QStringLiteral("Flyer %1").arg(n)});
        }
        main = app().CreateForm<TMainFormBase>("mainform");
        form = app().CreateForm<TBackupfrm>("Backupfrm", main->database1);
        form->FormShow();
        chooseDrive("c");
    }
    void TearDown() override {
        dialogs->verifyAllUsed();
        ui.finish();
        FileOps::setSyncToDisk(true);
    }

    static QString loft(int n) { return Paths::loftFile(QString::number(n)); }
    QString hostLoft(int n) const { return root.host(loft(n)); }
    QString host(const QString& windowsPath) const { return root.host(windowsPath); }

    static void exec(int n, const QString& sql, const QVariantList& params = {}) {
        Connection c;
        c.Open(loft(n));
        c.ExecSQL(sql, params);
    }
    // Makes loft n about size bytes larger with data that does not compress.
    static void pad(int n, int size) {
        exec(n, "create table pad (b blob)");
        exec(n, "insert into pad values (randomblob(?))", {size});
    }

    // Leaves loft n opening as ever (params reads) but damaged: a row of a table of its own no
    // longer matches the row's entry in the table's index, as a torn write leaves it.
    void breakIndex(int n) const {
        exec(n, "create table torn (v text)");
        exec(n, "create index torn_v on torn (v)");
        exec(n, "insert into torn values ('needle-in-the-table')");
        qint64 page = 0, root = 0;
        {
            Connection c;
            c.Open(loft(n));
            Query q(c);
            q.setSQL("select (select page_size from pragma_page_size), rootpage from sqlite_schema where name = 'torn'");
            q.Open();
            page = q.Fields(0).AsLargeInt();
            root = q.Fields(1).AsLargeInt();
        }
        QByteArray file = bytes(hostLoft(n));
        const qsizetype at = file.indexOf("needle-in-the-table", (root - 1) * page);
        ASSERT_TRUE(at >= 0 && at < root * page);
        file.replace(at, 6, "NEEDLE");
        write(hostLoft(n), file);
    }

    static QByteArray bytes(const QString& hostPath) {
        QFile f(hostPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& hostPath, const QByteArray& data) {
        QDir().mkpath(QFileInfo(hostPath).absolutePath());
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    // The bytes of the four lofts.
    std::vector<QByteArray> lofts() const {
        std::vector<QByteArray> out;
        for (int n = 0; n < 4; ++n)
            out.push_back(bytes(hostLoft(n)));
        return out;
    }
    std::vector<QByteArray> copiesIn(const QString& windowsFolder) const {
        std::vector<QByteArray> out;
        for (int n = 0; n < 4; ++n)
            out.push_back(bytes(host(windowsFolder + QStringLiteral("corvan%1.mdb").arg(n))));
        return out;
    }

    void chooseDrive(const QString& letter) {
        const int i = form->DriveComboBox1->findText(letter + ':', Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << letter.toStdString();
        form->DriveComboBox1->setCurrentIndex(i);
    }

    // A successful backup to drive C: through the window.
    void backupToC() {
        chooseDrive("c");
        dialogs->expectMessage("Creation of backup sucessful. Now testing backup can be restored", mrOk)
            .expectMessage("Backup sucessful.", mrOk);
        form->PDJButton7->click();
        dialogs->verifyAllUsed();
    }

    TempRoot root;
    UiSession ui;
    std::shared_ptr<PromptHookDialogs> dialogs = std::make_shared<PromptHookDialogs>();
    TMainFormBase* main = nullptr;
    TBackupfrm* form = nullptr;
};
