#pragma once
#include "Connection.h"
#include "TempRoot.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Loft 0 at the current layout for the racing tests: the template brought up by the schema upgrade
// (once per test program, then copied), in a fresh data root that CORVANE_ROOT points at while the
// object lives; the connection is open.
class RacingLoft {
public:
    RacingLoft();
    ~RacingLoft();
    RacingLoft(const RacingLoft&) = delete;
    RacingLoft& operator=(const RacingLoft&) = delete;

    Connection db;

    // A bird; columns not given stay NULL, except the ring's parts and the status "1". Returns its rowid.
    qint64 addBird(const QString& prefix, const QString& ringYear, const QString& number,
                   const QMap<QString, QVariant>& columns = {});
    // A race of a season with its spreadsheet column; returns its key.
    qint64 addRace(const QString& season, const QString& racepoint, const QVariant& ssno,
                   const QString& isoDate = {}, const QVariant& distance = {});
    // One row of a spreadsheet table (racessheet or rssheet2) with a few cells.
    void addSheetRow(const QString& table, const QString& bird, const QString& season,
                     const QMap<QString, QVariant>& columns = {});

    // The first column of the first row of a statement, as text ("<null>", "<no row>").
    QString value(const QString& sql, const QVariantList& params = {});
    int count(const QString& sql, const QVariantList& params = {});
    // The rows of a statement, each as its columns joined by "|" (NULL as "<null>").
    QStringList rows(const QString& sql, const QVariantList& params = {});
    // Every row of every table, as text, for before/after comparisons.
    QString dump();

    QString rootPath() const { return m_root.path(); }

private:
    TempRoot m_root;
};
