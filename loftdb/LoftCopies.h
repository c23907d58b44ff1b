#pragma once
#include "DatabaseCopy.h"
#include "DatabaseHold.h"
#include "OpenMark.h"
#include "Paths.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>
#include <memory>

// The loft files and their copies around a backup or a restore: proving a copy opens, refreshing a
// folder of copies, and the safety copies a restore makes of the live lofts.
namespace LoftCopies {

// "corvan0.mdb" .. "corvan3.mdb".
QString loftName(int n);

// Opens a database file and reads its params, as the loft selection's probe does: a copy that
// passes here opens there too. A file holding a trigger or view passes: opening it there asks the
// flyer to remove that code, as it would the loft it was copied from. Never throws.
bool opens(const QString& path);

// What a copy of a loft is worth before it is put in a loft's place or called good.
struct Proof {
    enum class Verdict {
        Sound,
        DoesNotOpen, // missing, not a database, or params unreadable
        Damaged,     // opens, but the engine's integrity check finds faults
        Differs      // whole, but a table holds other rows than the loft it was taken from
    };
    Verdict verdict = Verdict::Sound;
    QString detail; // the engine's findings, or the table and its rows both ways
    bool sound() const { return verdict == Verdict::Sound; }
};
// Opens each copy as the loft selection does, runs the engine's integrity check (on all copies
// side by side) and, where rows gives the rows taken, compares each table's rows with them. rows is
// empty or has one entry per path (null: nothing to compare); so is checked, the copy each path was
// restored from as it was checked when packed (a path holding its bytes is not checked again).
// Never throws.
std::vector<Proof> prove(const QStringList& paths, const std::vector<const DatabaseCopy::RowCounts*>& rows = {},
                         const std::vector<const DatabaseCopy::Checked*>& checked = {});

// Copies the named files (names only) from one folder to another, both Windows folders ending in
// "\". Each copy is written beside its target and takes its place only when whole and on disk;
// the target folder is synced at the end. False at the first failure; the files copied before it
// stay copied.
bool copyFiles(const QStringList& names, const QString& from, const QString& to);

} // namespace LoftCopies

// The safety copies of a restore over the install folder: corvan0.mdb .. corvan3.mdb are set aside
// as corvan.mdw .. corvan.mdz before the archive's files go in, and come back when it fails. Only
// copies this object made are ever brought back: a copy left by an earlier restore is removed
// before the loft takes its name, and is kept where there is no loft to replace it.
//
// A restore replaces only the lofts its files name; the others are not touched, so another program
// may keep one of those open. Before anything is set aside the replaced lofts' open marks are held
// exclusively (OpenMark) until the run has settled or rolled back: a replaced loft another program
// has open refuses the whole restore, and no program opens one meanwhile. Then each is taken with
// the database's exclusive lock (DatabaseHold): a loft a program that leaves no mark is using
// refuses the restore too, and a writer's journal left by a killed save is played back into the
// old loft. A loft's companion files (-journal, -wal, -shm)
// travel with it, so a new loft never opens beside an old loft's journal.
//
// The run is journalled in the folder (restore.jnl: which lofts it replaces and which of those
// existed, and the size and checksum of each one set aside), written before the first loft is set
// aside and removed once the restore is complete or rolled back. A run that is stopped (killed,
// power cut) leaves the journal, and recover() rolls that run back before any program opens a loft,
// so every loft is wholly old or wholly new; it brings back only copies that match the journal. A
// run that did not finish is rolled back when its object goes.
class SafetyCopies {
public:
    explicit SafetyCopies(const QString& folder = Paths::installFolder());
    ~SafetyCopies();
    SafetyCopies(const SafetyCopies&) = delete;
    SafetyCopies& operator=(const SafetyCopies&) = delete;

    // "corvan.mdw" .. "corvan.mdz" for loft 0 .. 3.
    static QString safetyName(int n);
    // "restore.jnl".
    static QString journalName();

    // The first of the names (of an archive's files) that the restore keeps for its own files: a
    // safety copy, the journal, the backup lock, a partial file, a database's companion file, an
    // open mark; also such a name followed by dots or blanks, which a Windows folder drops. Empty
    // when there is none.
    static QString reservedAmong(const QStringList& names);
    // The refusal of an archive holding that name.
    static QString reservedMessage(const QString& name);

    // The refusal of a restore of the named files while another program has one of the lofts they
    // would replace open; empty when none has. Holds nothing: putIn tests again while it holds the
    // lofts.
    static QString openElsewhere(const QStringList& names, const QString& folder = Paths::installFolder());

    // Called after every step that changes the folder, with its name ("journal", "set aside 0",
    // "copied corvan0.mdb", "put back 1", "settled", "rolled back 2", ...). Tests stop a run there.
    using StepHook = std::function<void(const QString& step)>;
    static void setStepHook(StepHook hook);

    // The whole restore: sets the lofts aside, copies the named files (names only) from the folder
    // from, brings back from its safety copy a loft the names lack, checks that every loft opens,
    // and settles; on any failure rolls back. True when the new files are in place. Names the
    // restore keeps for itself are refused before anything changes.
    bool putIn(const QStringList& names, const QString& from);

    // Sets aside every loft that exists and that the restore replaces (all four unless putIn named
    // them), after rolling back a run a journal shows was stopped.
    // False when one is open in another program, in use or cannot be set aside; the lofts set aside
    // until then are back in place and nothing else has changed. From here until settle or rollBack
    // has finished, no other program opens a loft.
    bool setAside();
    bool madeFor(int n) const { return m_made[n]; }

    // Why the last putIn or setAside refused, in the flyer's words; empty when it failed otherwise.
    QString problem() const { return m_problem; }

    // A loft set aside that the restore did not bring back is copied back from its safety copy
    // (which stays). False when a copy fails.
    bool putBackMissing();

    // The restore is complete: the journal goes, the safety copies stay. False (the run still
    // journalled) when the journal cannot be removed.
    bool settle();

    // Undoes the restore for the lofts it replaces: a loft set aside replaces whatever took its
    // place; a loft that did not exist before is removed again. The journal goes once every loft is back.
    // False when a safety copy could not be renamed back (it then stays under its safety name).
    bool rollBack();

    // Rolls back the run a journal in folder shows was stopped, and removes the journal. True when
    // no journal is left. Done under the restore's own hold on the lofts it replaced: while another
    // program has one of them open nothing is moved and the journal stays. A journal that cannot be
    // read is left; a copy that does not match its journal is left as it is (and a loft that did
    // not exist before is removed only when a copy proved the journal this run's). What was put
    // back, and each of these, is added to reports in the flyer's words. The caller holds the
    // backup lock (InterruptedRuns).
    static bool recover(const QString& folder = Paths::installFolder(), QStringList* reports = nullptr);

private:
    QString loft(int n) const { return m_folder + LoftCopies::loftName(n); }
    QString safety(int n) const { return m_folder + safetyName(n); }
    QString journal() const { return m_folder + journalName(); }
    bool setAsideHeld();
    // Holds the open marks of the four lofts; false (none held, problem() set) when another
    // program has one open.
    bool holdMarks();
    void releaseMarks();
    bool writeJournal();
    bool removeJournal();
    // Takes every loft that exists with the database's lock; false (none held) when one is in use.
    bool holdLofts();
    bool removeWithCompanions(const QString& path);
    bool moveWithCompanions(const QString& from, const QString& to);

    // The lofts the named files replace.
    static std::array<bool, 4> replacedBy(const QStringList& names);

    QString m_folder;
    std::array<bool, 4> m_replaced{true, true, true, true};
    std::array<bool, 4> m_existed{};
    std::array<bool, 4> m_made{};
    std::array<QByteArray, 4> m_fingerprint{};
    std::array<std::unique_ptr<DatabaseHold>, 4> m_holds;
    std::array<std::unique_ptr<OpenMark::Exclusive>, 4> m_marks;
    bool m_armed = false; // setAside ran, and neither rollBack nor settle has finished
    QString m_problem;
    int m_refusedLoft = -1; // the loft another program has open, when holdMarks failed
    bool m_refusedForPrinting = false;
};
