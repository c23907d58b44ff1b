#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
