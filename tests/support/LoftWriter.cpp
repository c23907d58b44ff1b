/*
 * Stages a save that stops just before its commit, and reads a loft back to see what such a save
 * left. The job runs in the child process, where the pause holds the transaction open until the
 * test kills the child or lets it finish.
 */
#include "LoftWriter.h"
#include "Connection.h"
#include "Query.h"

namespace {

char halfWaySave(const QString& loftPath, const OtherProgram::Pause& halfWay) {
    // Opened inside the job, so in the child: an SQLite connection must not be carried across a
    // fork.
    Connection c;
    c.Open(loftPath);
    // A small page cache spills the save's pages into the loft before it commits.
    c.ExecSQL(QStringLiteral("pragma cache_size = 10"));
    c.ExecSQL(QStringLiteral("begin"));
    c.ExecSQL(QStringLiteral("update params set NAME = ?"), {LoftWriter::savedName()});
    c.ExecSQL(QStringLiteral("create table halfway (b blob)"));
    // About 600 kB in all, to outgrow the ten-page cache.
    for (int i = 0; i < 200; ++i)
        c.ExecSQL(QStringLiteral("insert into halfway values (randomblob(3000))"));
    halfWay('y');
    c.ExecSQL(QStringLiteral("commit"));
    return 'c';
}

} // namespace

LoftWriter::LoftWriter(const QString& loftPath)
    : m_child([loftPath](const OtherProgram::Pause& halfWay) { return halfWaySave(loftPath, halfWay); }) {}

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

// The old timeout is read before it is set to 0.
NoBusyWait::NoBusyWait() : m_previous(Connection::busyTimeout()) {
    Connection::setBusyTimeout(0);
}

NoBusyWait::~NoBusyWait() {
    Connection::setBusyTimeout(m_previous);
}
