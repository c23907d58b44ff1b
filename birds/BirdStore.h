#pragma once
#include "BirdRecord.h"
#include "SaveStyle.h"
#include <QList>
#include <QString>
#include <optional>

class Connection;

// A bird's save with its spreadsheet rows (the register's and the pedigree dialog's, told apart
// by a SaveStyle), and its delete. Each runs in one transaction: on any failure nothing is written
// and the error is thrown on.
namespace BirdStore {

// True when a row other than exceptRowId holds the ring exactly (with case), as the upgrade's
// duplicate scan compares rings, or holds it as a one-line field would store it now (an older
// loft's ring with pasted direction controls, or decomposed, still with case).
bool ringHeldByAnother(Connection& db, const QString& prefix, const QString& ringYear, const QString& number,
                       std::optional<qint64> exceptRowId);

// The row (other than exceptRowId) whose ring, as a one-line field would store it now, is the ring
// given (also as stored now): an older loft's ring kept with pasted direction controls or invisible
// characters, or decomposed, is found as the flyer types it. Reads every ring: for lookups that the
// ring index has not answered. None when no row holds it.
std::optional<qint64> storedRingRow(Connection& db, const QString& prefix, const QString& ringYear,
                                    const QString& number, std::optional<qint64> exceptRowId,
                                    Qt::CaseSensitivity cs);

// The stored ring of the loaded row, for an edit that writes no ring: its style keeps the stored
// ring, or the flyer left the ring as it was (also one an older loft stored with pasted controls or
// decomposed, which keeps that form). None for a new bird or an edit that writes the record's ring.
std::optional<QString> keptRing(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
                                const SaveStyle& style);

// The ring a save matches spreadsheet rows by: keptRing, else the record's.
QString sheetRing(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
                  const SaveStyle& style);

// True when a save of this bird would append a spreadsheet row and so needs a season: the status
// is RACING and racessheet or rssheet2 holds no row for the ring (with a style that checks
// rssheet2 only after racessheet: racessheet holds none).
bool needsSeason(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId = std::nullopt,
                 const SaveStyle& style = SaveStyle::registerSave());

// Saves the bird: over the row loadedRowId when given (an edit), else as a new row. season is the
// answer for the spreadsheet rows that needsSeason asked for (ignored when no row is added).
// Returns the rowid of the bird's row.
qint64 save(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId, const QString& season,
            const SaveStyle& style = SaveStyle::registerSave());

// Deletes the birds of the ring (compared exactly) and the ring's rows of both spreadsheets.
// Returns the rowids of the birds deleted.
QList<qint64> remove(Connection& db, const QString& prefix, const QString& ringYear, const QString& number);

} // namespace BirdStore
