#include "LoftCopies.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "FileOps.h"
#include "InterruptedRuns.h"
#include "PartialFiles.h"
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
    } catch (const CorvaneError& e) {
        // Code from elsewhere leaves the copy as whole as its loft: the loft selection refuses it
        // and removes it only if the flyer agrees, so a backup and a restore keep the loft as it is.
        return e.cause() == CorvaneError::Cause::ForeignCode;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<Proof> prove(const QStringList& paths, const std::vector<const DatabaseCopy::RowCounts*>& rows,
                         const std::vector<const DatabaseCopy::Checked*>& checked) {
    using Verdict = Proof::Verdict;
    std::vector<Proof> proofs(size_t(paths.size()));
    QStringList opened;
    std::vector<const DatabaseCopy::Checked*> known;
    for (qsizetype i = 0; i < paths.size(); ++i)
        if (opens(paths[i])) {
            opened << paths[i];
            known.push_back(size_t(i) < checked.size() ? checked[size_t(i)] : nullptr);
        } else {
            proofs[size_t(i)].verdict = Verdict::DoesNotOpen;
        }
    const std::vector<DatabaseCopy::Check> checks = DatabaseCopy::checkAll(opened, known);
    for (qsizetype i = 0, c = 0; i < paths.size(); ++i) {
        Proof& proof = proofs[size_t(i)];
        if (!proof.sound())
            continue;
        const DatabaseCopy::Check& check = checks[size_t(c++)];
        if (!check.whole()) {
            proof = {Verdict::Damaged, check.problem};
            continue;
        }
        const DatabaseCopy::RowCounts* taken = size_t(i) < rows.size() ? rows[size_t(i)] : nullptr;
        if (!taken)
            continue;
        QStringList tables = taken->keys() + check.rows.keys();
        tables.removeDuplicates();
        for (const QString& table : std::as_const(tables))
            if (taken->value(table, -1) != check.rows.value(table, -1)) {
                proof = {Verdict::Differs, QStringLiteral("%1: %2 rows where the loft held %3")
                                               .arg(table)
                                               .arg(qMax<qint64>(check.rows.value(table, -1), 0))
                                               .arg(qMax<qint64>(taken->value(table, -1), 0))};
                break;
            }
    }
    return proofs;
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

// The files the database engine keeps beside a database while it is written.
const QStringList& companionSuffixes() {
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};
    return suffixes;
}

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

QString SafetyCopies::reservedAmong(const QStringList& names) {
    QStringList reserved{journalName(), InterruptedRuns::lockName()};
    for (int n = 0; n < 4; ++n)
        reserved << safetyName(n);
    for (const QString& name : names) {
        // Restored where trailing dots and blanks are dropped, "restore.jnl." is the journal.
        QString bare = name;
        while (bare.endsWith(u'.') || bare.endsWith(u' '))
            bare.chop(1);
        const QString lower = bare.toLower();
        if (reserved.contains(lower) || PartialFiles::isPartialName(bare) || PartialFiles::isPartialName(lower) ||
            OpenMark::isSideName(bare) || OpenMark::isSideName(lower))
            return name;
        for (const QString& suffix : companionSuffixes())
            if (lower.endsWith(suffix))
                return name;
    }
    return {};
}

QString SafetyCopies::reservedMessage(const QString& name) {
    return QStringLiteral(
               "Restore refused: the backup holds a file named %1, a name kept for the restore's own "
               "files. Nothing has been restored; try a different backup.")
        .arg(name);
}

std::array<bool, 4> SafetyCopies::replacedBy(const QStringList& names) {
    std::array<bool, 4> replaced{};
    for (int n = 0; n < 4; ++n)
        replaced[n] = names.contains(LoftCopies::loftName(n), Qt::CaseInsensitive);
    return replaced;
}

QString SafetyCopies::openElsewhere(const QStringList& names, const QString& folder) {
    SafetyCopies s(folder);
    s.m_replaced = replacedBy(names);
    if (!s.holdMarks())
        return s.m_problem;
    s.releaseMarks();
    return {};
}

bool SafetyCopies::holdMarks() {
    using Outcome = OpenMark::Exclusive::Outcome;
    for (int n = 0; n < 4; ++n) {
        if (!m_replaced[n])
            continue;
        m_marks[n] = std::make_unique<OpenMark::Exclusive>(loft(n));
        const Outcome outcome = m_marks[n]->take();
        if (outcome == Outcome::Held || outcome == Outcome::Unmarkable)
            continue;
        m_refusedLoft = n;
        m_refusedForPrinting = outcome == Outcome::OpenForPrinting;
        m_problem =
            outcome == Outcome::OpenForPrinting
                ? QStringLiteral("Restore refused: the loft %1 is open in CORVANES, which is printing an entry "
                                 "sheet from it. Restore again once it has finished printing.")
                      .arg(loft(n))
                : QStringLiteral("Restore refused: the loft %1 is open in another Corvane window. Choose "
                                 "Change Lofts or Exit there, then restore again.")
                      .arg(loft(n));
        releaseMarks();
        return false;
    }
    return true;
}

void SafetyCopies::releaseMarks() {
    for (auto& m : m_marks)
        m.reset();
}

void SafetyCopies::setStepHook(StepHook hook) {
    stepHook() = std::move(hook);
}

bool SafetyCopies::putIn(const QStringList& names, const QString& from) {
    m_problem.clear();
    const QString reserved = reservedAmong(names);
    if (!reserved.isEmpty()) {
        m_problem = reservedMessage(reserved);
        return false;
    }
    m_replaced = replacedBy(names);
    bool ok = setAside();
    for (const QString& name : names) {
        ok = ok && FileOps::copyFile(from + name, m_folder + name, false);
        if (ok)
            step(QStringLiteral("copied ") + name);
    }
    ok = ok && FileOps::syncFolder(m_folder);
    ok = ok && putBackMissing();
    for (int n = 0; ok && n < 4; ++n)
        ok = !m_replaced[n] || !FileOps::exists(loft(n)) || LoftCopies::opens(loft(n));
    ok = ok && settle();
    if (!ok)
        rollBack();
    return ok;
}

bool SafetyCopies::writeJournal() {
    // Per loft: 1 existed, 0 did not, - not replaced by this restore.
    QByteArray text = QByteArray(kJournalHead) + "\nexisted";
    for (int n = 0; n < 4; ++n)
        text += !m_replaced[n] ? " -" : m_existed[n] ? " 1" : " 0";
    text += '\n';
    for (int n = 0; n < 4; ++n)
        if (m_existed[n])
            // A loft that could not be read is recorded so that no copy ever matches it.
            text += "copy " + QByteArray::number(n) + ' ' +
                    (m_fingerprint[n].isEmpty() ? "- -" : m_fingerprint[n]) + '\n';
    ReplacingFile f(journal());
    return f.open() && f.file().write(text) == text.size() && f.commit() && FileOps::syncFolder(m_folder);
}

bool SafetyCopies::removeJournal() {
    if (FileOps::exists(journal()) && !FileOps::deleteFile(journal()))
        return false;
    return FileOps::syncFolder(m_folder);
}

bool SafetyCopies::removeWithCompanions(const QString& path) {
    bool ok = true;
    for (const QString& suffix : companionSuffixes())
        if (FileOps::exists(path + suffix))
            ok = FileOps::deleteFile(path + suffix) && ok;
    if (FileOps::exists(path))
        ok = FileOps::deleteFile(path) && ok;
    return ok;
}

bool SafetyCopies::moveWithCompanions(const QString& from, const QString& to) {
    // The companions first: a file that has come back is never without its journal.
    bool ok = true;
    for (const QString& suffix : companionSuffixes())
        if (FileOps::exists(from + suffix))
            ok = FileOps::renameFile(from + suffix, to + suffix) && ok;
    return ok && FileOps::renameFile(from, to);
}

bool SafetyCopies::holdLofts() {
    for (int n = 0; n < 4; ++n) {
        if (!m_existed[n])
            continue;
        m_holds[n] = std::make_unique<DatabaseHold>(loft(n));
        if (m_holds[n]->take() == DatabaseHold::Outcome::InUse) {
            for (auto& h : m_holds)
                h.reset();
            m_problem =
                QStringLiteral("Restore refused: the loft %1 is in use by another program. Nothing has "
                               "been restored; try again when the other program has finished.")
                    .arg(loft(n));
            return false;
        }
        // A loft that is not a database (damaged) cannot be in use: it is set aside as it is.
        m_fingerprint[n] = m_holds[n]->fingerprint();
    }
    return true;
}

bool SafetyCopies::setAside() {
    m_problem.clear();
    if (!holdMarks())
        return false;
    const bool ok = setAsideHeld();
    if (!m_armed)
        releaseMarks();
    return ok;
}

bool SafetyCopies::setAsideHeld() {
    // A run that was stopped is undone first: its lofts are the ones to set aside.
    QStringList reports;
    if (!recover(m_folder, &reports)) {
        m_problem = reports.join(u'\n');
        return false;
    }
    for (int n = 0; n < 4; ++n) {
        m_existed[n] = m_replaced[n] && FileOps::exists(loft(n));
        m_made[n] = false;
    }
    if (!holdLofts())
        return false;
    struct Release {
        SafetyCopies& s;
        ~Release() {
            for (auto& h : s.m_holds)
                h.reset();
        }
    } release{*this};
    // A copy from an earlier restore is out of date once this loft replaces it. It goes before the
    // journal is written, so that a safety copy of a journalled loft is always this run's own. The
    // companions of a loft that is not there belong to no database: they go too.
    for (int n = 0; n < 4; ++n) {
        if (!m_replaced[n])
            continue;
        const bool ok = m_existed[n] ? removeWithCompanions(safety(n))
                                     : removeWithCompanions(loft(n)) || !FileOps::exists(loft(n));
        if (!ok)
            return false;
    }
    if (!FileOps::syncFolder(m_folder) || !writeJournal())
        return false;
    m_armed = true;
    step(QStringLiteral("journal"));
    for (int n = 0; n < 4; ++n) {
        if (!m_existed[n])
            continue;
        if (!moveWithCompanions(loft(n), safety(n))) {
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
    releaseMarks();
    step(QStringLiteral("settled"));
    return true;
}

bool SafetyCopies::rollBack() {
    if (!m_armed)
        return true;
    bool ok = true;
    // New lofts where there were none go first: while one is left, the copies that prove the
    // journal this run's are still there for the next start.
    for (int n = 0; n < 4; ++n)
        if (m_replaced[n] && !m_existed[n] && FileOps::exists(loft(n))) {
            FileOps::deleteFile(loft(n));
            step(QStringLiteral("rolled back %1").arg(n));
        }
    for (int n = 0; n < 4; ++n) {
        if (!m_made[n])
            continue;
        // A new loft was only read, so it has no companions: those beside it are the old loft's,
        // when a roll-back that was stopped had brought them back already.
        if (FileOps::exists(loft(n)))
            FileOps::deleteFile(loft(n));
        if (moveWithCompanions(safety(n), loft(n)))
            m_made[n] = false;
        else
            ok = false;
        step(QStringLiteral("rolled back %1").arg(n));
    }
    ok = FileOps::syncFolder(m_folder) && ok;
    // Until every loft is back the journal stays, so that the next start finishes the roll-back.
    if (ok && removeJournal()) {
        m_armed = false;
        releaseMarks();
        step(QStringLiteral("journal removed"));
    }
    return ok;
}

bool SafetyCopies::recover(const QString& folder, QStringList* reports) {
    SafetyCopies s(folder);
    if (!FileOps::exists(s.journal()) && !FileOps::directoryExists(s.journal()))
        return true;
    const auto report = [&](const QString& text) {
        if (reports)
            reports->append(text);
    };
    // The journal as this program writes it; anything else cannot tell what to undo.
    QFile f(Paths::host(s.journal()));
    const bool read = FileOps::exists(s.journal()) && f.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = read ? f.readAll().split('\n') : QList<QByteArray>();
    f.close();
    const QList<QByteArray> words = lines.size() > 1 ? lines[1].split(' ') : QList<QByteArray>();
    bool readable =
        !lines.isEmpty() && lines[0] == kJournalHead && words.size() == 5 && words[0] == "existed";
    std::array<QByteArray, 4> recorded{};
    for (int n = 0; readable && n < 4; ++n) {
        readable = words[n + 1] == "1" || words[n + 1] == "0" || words[n + 1] == "-";
        s.m_replaced[n] = words[n + 1] != "-";
        s.m_existed[n] = words[n + 1] == "1";
    }
    for (qsizetype i = 2; readable && i < lines.size(); ++i) {
        const QList<QByteArray> copy = lines[i].split(' ');
        if (lines[i].isEmpty())
            continue;
        const int n = copy.size() == 4 && copy[0] == "copy" && copy[1].size() == 1 ? copy[1][0] - '0' : -1;
        readable = n >= 0 && n < 4 && s.m_existed[n];
        if (readable)
            recorded[n] = copy[2] + ' ' + copy[3];
    }
    if (!readable) {
        report(QStringLiteral(
                   "The restore journal %1 cannot be read, so a restore that was stopped could not be "
                   "undone; the lofts and the safety copies corvan.mdw to corvan.mdz were left as they "
                   "are. Check that each loft opens with its own data, then delete %1: no restore can "
                   "run while it is there.")
                   .arg(s.journal()));
        return false;
    }
    // Settled under the restore's own hold: a loft another program has open is not moved under it.
    if (!s.holdMarks()) {
        report(QStringLiteral("A restore was stopped before it had finished, and it cannot be undone while "
                              "the loft %1 is open in %2. No loft has been opened; %3, then start Corvane "
                              "again.")
                   .arg(s.loft(s.m_refusedLoft),
                        s.m_refusedForPrinting ? QStringLiteral("CORVANES") : QStringLiteral("another Corvane window"),
                        s.m_refusedForPrinting ? QStringLiteral("wait until it has finished printing")
                                               : QStringLiteral("choose Change Lofts or Exit there")));
        return false;
    }
    QStringList replaced;
    for (int n = 0; n < 4; ++n)
        if (s.m_replaced[n])
            replaced << LoftCopies::loftName(n);
    // Only a copy this run set aside comes back: one whose size and checksum the journal holds.
    QStringList left;
    bool proven = false;
    for (int n = 0; n < 4; ++n) {
        if (!s.m_existed[n] || !FileOps::exists(s.safety(n)))
            continue;
        s.m_made[n] = !recorded[n].isEmpty() && DatabaseHold::fingerprintOf(s.safety(n)) == recorded[n];
        proven = proven || s.m_made[n];
        if (!s.m_made[n]) {
            s.m_existed[n] = true; // left as it is: neither put back nor its loft removed
            left << safetyName(n);
            replaced.removeAll(LoftCopies::loftName(n));
        }
    }
    // A loft the journal says did not exist is removed only when the journal proved itself this
    // run's by a copy; else it may be the flyer's loft, set up after another run's journal.
    for (int n = 0; !proven && n < 4; ++n)
        if (s.m_replaced[n] && !s.m_existed[n] && FileOps::exists(s.loft(n))) {
            s.m_existed[n] = true;
            left << LoftCopies::loftName(n);
            replaced.removeAll(LoftCopies::loftName(n));
        }
    s.m_armed = true;
    const bool ok = s.rollBack();
    if (!ok)
        report(QStringLiteral("A restore was stopped before it had finished, and undoing it failed: %1 could "
                              "not all be put back as before the restore. No loft has been opened; check that "
                              "%2 can be written, then start Corvane again.")
                   .arg(replaced.join(QStringLiteral(", ")), folder));
    else if (left.isEmpty() && !replaced.isEmpty())
        report(QStringLiteral("A restore was stopped before it had finished, so it has been undone: %1 %2 as "
                              "before the restore.")
                   .arg(replaced.join(QStringLiteral(", ")),
                        replaced.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    if (!left.isEmpty())
        report(
            QStringLiteral("The restore journal %1 does not match the files beside it, so %2 %3 left as %4 "
                           "%5; check that each loft opens with its own data.")
                .arg(s.journal(), left.join(QStringLiteral(", ")),
                     left.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                     left.size() == 1 ? QStringLiteral("it") : QStringLiteral("they"),
                     left.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    return ok;
}
