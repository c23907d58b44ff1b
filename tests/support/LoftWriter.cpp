#include "LoftWriter.h"
#include "Connection.h"
#include "Query.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

LoftWriter::LoftWriter(const QString& loftPath) {
    int toChild[2], toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0)
        return;
    std::fflush(nullptr);
    m_child = ::fork();
    if (m_child == 0) {
        ::close(toChild[1]);
        ::close(toParent[0]);
        char result = 'n';
        try {
            Connection c;
            c.Open(loftPath);
            // A small page cache spills the save's pages into the loft before it commits.
            c.ExecSQL(QStringLiteral("pragma cache_size = 10"));
            c.ExecSQL(QStringLiteral("begin"));
            c.ExecSQL(QStringLiteral("update params set NAME = ?"), {savedName()});
            c.ExecSQL(QStringLiteral("create table halfway (b blob)"));
            for (int i = 0; i < 200; ++i)
                c.ExecSQL(QStringLiteral("insert into halfway values (randomblob(3000))"));
            (void)!::write(toParent[1], "y", 1);
            char go = 0;
            if (::read(toChild[0], &go, 1) == 1) {
                c.ExecSQL(QStringLiteral("commit"));
                result = 'c';
            }
        } catch (const std::exception&) {
        }
        _exit(result == 'c' ? 0 : 1);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    m_go = toChild[1];
    char ready = 0;
    m_started = m_child > 0 && ::read(toParent[0], &ready, 1) == 1 && ready == 'y';
    ::close(toParent[0]);
}

LoftWriter::~LoftWriter() {
    kill();
}

void LoftWriter::kill() {
    if (m_child <= 0)
        return;
    ::kill(m_child, SIGKILL);
    ::waitpid(m_child, nullptr, 0);
    m_child = -1;
    ::close(m_go);
}

bool LoftWriter::finish() {
    if (m_child <= 0)
        return false;
    const bool sent = ::write(m_go, "g", 1) == 1;
    ::close(m_go);
    int status = 0;
    ::waitpid(m_child, &status, 0);
    m_child = -1;
    return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString wholeLoftName(const QString& path) {
    Connection c;
    c.Open(path);
    Query q(c);
    q.setSQL(QStringLiteral("pragma integrity_check"));
    q.Open();
    const QString integrity = q.Fields(0).AsString();
    q.Close();
    q.setSQL(QStringLiteral("select NAME from params"));
    q.Open();
    return integrity == QLatin1String("ok") ? q.Fields(0).AsString()
                                            : QStringLiteral("damaged: ") + integrity;
}

NoBusyWait::NoBusyWait() : m_previous(Connection::busyTimeout()) {
    Connection::setBusyTimeout(0);
}

NoBusyWait::~NoBusyWait() {
    Connection::setBusyTimeout(m_previous);
}
