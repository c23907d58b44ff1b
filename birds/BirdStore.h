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
// duplicate scan compares rings.
bool ringHeldByAnother(Connection& db, const QString& prefix, const QString& ringYear, const QString& number,
                       std::optional<qint64> exceptRowId);

// The ring a save matches spreadsheet rows by: the record's, or, for an edit whose style keeps the
// stored ring, the ring of the loaded row.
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
