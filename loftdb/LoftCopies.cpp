#include "LoftCopies.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "FileOps.h"
#include "Query.h"
#include "ReplacingFile.h"
#include <QFile>

namespace LoftCopies {

QString loftName(int n) {
    return QStringLiteral("corvan%1.mdb").arg(n);
}

bool opens(const QString& path) {
    if (!FileOps::exists(path))
        return false;
    try {
        Connection c;
        c.Open(path);
        Query q(c);
        q.setSQL(QStringLiteral("select * from params"));
        q.Open();
        q.Close();
        c.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool copyFiles(const QStringList& names, const QString& from, const QString& to) {
    for (const QString& name : names)
        if (!FileOps::copyFile(from + name, to + name, false))
            return false;
    return FileOps::syncFolder(to);
}

} // namespace LoftCopies

namespace {

SafetyCopies::StepHook& stepHook() {
    static SafetyCopies::StepHook hook;
    return hook;
}

void step(const QString& name) {
    if (stepHook())
        stepHook()(name);
}

constexpr char kJournalHead[] = "corvane restore";

} // namespace

SafetyCopies::SafetyCopies(const QString& folder) : m_folder(folder) {}

SafetyCopies::~SafetyCopies() {
    if (m_armed)
        rollBack();
}

QString SafetyCopies::safetyName(int n) {
    static const char* const ext[] = {"mdw", "mdx", "mdy", "mdz"};
    return QStringLiteral("corvan.") + QLatin1String(ext[n]);
}

QString SafetyCopies::journalName() {
    return QStringLiteral("restore.jnl");
}

void SafetyCopies::setStepHook(StepHook hook) {
    stepHook() = std::move(hook);
}

bool SafetyCopies::putIn(const QStringList& names, const QString& from) {
    bool ok = setAside();
    for (const QString& name : names) {
        ok = ok && FileOps::copyFile(from + name, m_folder + name, false);
        if (ok)
            step(QStringLiteral("copied ") + name);
    }
    ok = ok && FileOps::syncFolder(m_folder);
    ok = ok && putBackMissing();
    for (int n = 0; ok && n < 4; ++n)
        ok = !FileOps::exists(loft(n)) || LoftCopies::opens(loft(n));
    ok = ok && settle();
    if (!ok)
        rollBack();
    return ok;
}

bool SafetyCopies::writeJournal() {
    QString text = QLatin1String(kJournalHead) + QStringLiteral("\nexisted");
    for (int n = 0; n < 4; ++n)
        text += m_existed[n] ? QStringLiteral(" 1") : QStringLiteral(" 0");
    text += u'\n';
    ReplacingFile f(journal());
    const QByteArray bytes = text.toLatin1();
    return f.open() && f.file().write(bytes) == bytes.size() && f.commit() && FileOps::syncFolder(m_folder);
}

bool SafetyCopies::removeJournal() {
    if (FileOps::exists(journal()) && !FileOps::deleteFile(journal()))
        return false;
    return FileOps::syncFolder(m_folder);
}

bool SafetyCopies::setAside() {
    // A run that was stopped is undone first: its lofts are the ones to set aside.
    if (!recover(m_folder))
        return false;
    for (int n = 0; n < 4; ++n) {
        m_existed[n] = FileOps::exists(loft(n));
        m_made[n] = false;
    }
    // A copy from an earlier restore is out of date once this loft replaces it. It goes before the
    // journal is written, so that a safety copy of a journalled loft is always this run's own.
    for (int n = 0; n < 4; ++n)
        if (m_existed[n] && FileOps::exists(safety(n)) && !FileOps::deleteFile(safety(n)))
            return false;
    if (!FileOps::syncFolder(m_folder) || !writeJournal())
        return false;
    m_armed = true;
    step(QStringLiteral("journal"));
    for (int n = 0; n < 4; ++n) {
        if (!m_existed[n])
            continue;
        if (!FileOps::renameFile(loft(n), safety(n))) {
            rollBack();
            return false;
        }
        m_made[n] = true;
        step(QStringLiteral("set aside %1").arg(n));
    }
    return FileOps::syncFolder(m_folder) || (rollBack(), false);
}

bool SafetyCopies::putBackMissing() {
    bool ok = true;
    for (int n = 0; n < 4; ++n)
        if (m_made[n] && !FileOps::exists(loft(n))) {
            ok = FileOps::copyFile(safety(n), loft(n), true) && ok;
            step(QStringLiteral("put back %1").arg(n));
        }
    return FileOps::syncFolder(m_folder) && ok;
}

bool SafetyCopies::settle() {
    if (!m_armed)
        return true;
    if (!removeJournal())
        return false;
    m_armed = false;
    step(QStringLiteral("settled"));
    return true;
}

bool SafetyCopies::rollBack() {
    if (!m_armed)
        return true;
    bool ok = true;
    for (int n = 0; n < 4; ++n) {
        if (m_made[n]) {
            if (FileOps::exists(loft(n)))
                FileOps::deleteFile(loft(n));
            if (FileOps::renameFile(safety(n), loft(n)))
                m_made[n] = false;
            else
                ok = false;
        } else if (!m_existed[n] && FileOps::exists(loft(n))) {
            FileOps::deleteFile(loft(n));
        } else {
            continue;
        }
        step(QStringLiteral("rolled back %1").arg(n));
    }
    ok = FileOps::syncFolder(m_folder) && ok;
    // Until every loft is back the journal stays, so that the next start finishes the roll-back.
    if (ok && removeJournal()) {
        m_armed = false;
        step(QStringLiteral("journal removed"));
    }
    return ok;
}

bool SafetyCopies::recover(const QString& folder) {
    SafetyCopies s(folder);
    if (!FileOps::exists(s.journal()))
        return true;
    QFile f(Paths::host(s.journal()));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    const QList<QByteArray> words = lines.size() > 1 ? lines[1].split(' ') : QList<QByteArray>();
    if (lines[0] != kJournalHead || words.size() != 5 || words[0] != "existed")
        return false; // not ours to undo: left as it is
    for (int n = 0; n < 4; ++n) {
        s.m_existed[n] = words[n + 1] == "1";
        // Stale copies of these lofts were removed before the journal was written: a safety copy
        // of a loft that existed is this run's.
        s.m_made[n] = s.m_existed[n] && FileOps::exists(s.safety(n));
    }
    s.m_armed = true;
    return s.rollBack();
}
