#pragma once
#include "Paths.h"
#include <QString>
#include <QStringList>
#include <array>

// The loft files and their copies around a backup or a restore: proving a copy opens, refreshing a
// folder of copies, and the safety copies a restore makes of the live lofts.
namespace LoftCopies {

// "corvan0.mdb" .. "corvan3.mdb".
QString loftName(int n);

// Opens a database file and reads its params, as the loft selection's probe does: a copy that
// passes here opens there too. Never throws.
bool opens(const QString& path);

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
class SafetyCopies {
public:
    explicit SafetyCopies(const QString& folder = Paths::installFolder());

    // "corvan.mdw" .. "corvan.mdz" for loft 0 .. 3.
    static QString safetyName(int n);

    // Sets aside every loft that exists. False when one cannot be set aside; the lofts set aside
    // until then are back in place and nothing else has changed.
    bool setAside();
    bool madeFor(int n) const { return m_made[n]; }

    // A loft set aside that the restore did not bring back is copied back from its safety copy
    // (which stays). False when a copy fails.
    bool putBackMissing();

    // Undoes the restore for the four lofts: a loft set aside replaces whatever took its place; a
    // loft that did not exist before is removed again. False when a safety copy could not be
    // renamed back (it then stays under its safety name).
    bool rollBack();

private:
    QString loft(int n) const { return m_folder + LoftCopies::loftName(n); }
    QString safety(int n) const { return m_folder + safetyName(n); }

    QString m_folder;
    std::array<bool, 4> m_existed{};
    std::array<bool, 4> m_made{};
    bool m_armed = false; // setAside ran, and rollBack has not finished
};
