#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <deque>
#include <memory>
#include <vector>

#include "Dialogs.h"
#include "FileOps.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A test with its own empty CORVANE_ROOT, so Windows paths ("c:\...") land in a fresh folder
// that disappears afterwards. The root's c/ folder exists, as drive C: always does.
class FreshRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldRoot = qgetenv("CORVANE_ROOT");
        m_hadRoot = qEnvironmentVariableIsSet("CORVANE_ROOT");
        qputenv("CORVANE_ROOT", m_dir.path().toLocal8Bit());
        QDir().mkpath(m_dir.path() + "/c");
        FileOps::setSyncToDisk(false); // nothing here needs to survive a power cut
    }
    void TearDown() override {
        if (m_hadRoot)
            qputenv("CORVANE_ROOT", m_oldRoot);
        else
            qunsetenv("CORVANE_ROOT");
    }

    // The host path below the root ("c/halvik/x.mdb" -> <root>/c/halvik/x.mdb).
    QString rooted(const QString& rel) const { return m_dir.path() + "/" + rel; }

    // Writes a host file, creating its folder.
    static void writeFile(const QString& hostPath, const QByteArray& data) {
        QDir().mkpath(QFileInfo(hostPath).path());
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << hostPath.toStdString();
        ASSERT_EQ(f.write(data), data.size());
    }
    static QByteArray readFile(const QString& hostPath) {
        QFile f(hostPath);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    QTemporaryDir m_dir;

private:
    QByteArray m_oldRoot;
    bool m_hadRoot = false;
};

// Message boxes are recorded and answered from a queue (OK when it is empty); any other dialog
// is unexpected in the archive tests and fails the test.
class RecordingDialogs : public Dialogs {
public:
    struct Prompt {
        QString text;
        MsgType type;
        int buttons;
    };
    std::vector<Prompt> prompts;
    std::deque<int> answers;

    int messageDlg(const QString& text, MsgType type, int buttons) override {
        prompts.push_back({text, type, buttons});
        if (answers.empty())
            return mrOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void showMessage(const QString& text) override { prompts.push_back({text, MsgType::Custom, mbOK}); }
    bool inputQuery(const QString& caption, const QString&, QString&) override { return unexpected(caption); }
    bool openFileName(const QString& caption, const QString&, const QString&, QString&) override {
        return unexpected(caption);
    }
    bool saveFileName(const QString& caption, const QString&, const QString&, QString&) override {
        return unexpected(caption);
    }
    bool chooseColor(TColor&) override { return unexpected("colour dialog"); }
    bool printerSetup(const QString&) override { return unexpected("printer set-up"); }
    QSize screenSize() override { return {1024, 768}; }

    QStringList texts() const {
        QStringList out;
        for (const auto& p : prompts)
            out << p.text;
        return out;
    }

private:
    static bool unexpected(const QString& what) {
        ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
        return false;
    }
};

// A fresh root with RecordingDialogs installed for the test.
class FreshRootWithDialogsTest : public FreshRootTest {
protected:
    void SetUp() override {
        FreshRootTest::SetUp();
        m_previous = Dialogs::install(dialogs);
    }
    void TearDown() override {
        Dialogs::install(m_previous);
        FreshRootTest::TearDown();
    }
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();

private:
    std::shared_ptr<Dialogs> m_previous;
};
