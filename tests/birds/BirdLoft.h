#pragma once
#include "Connection.h"
#include "TempRoot.h"

#include <QMap>
#include <QString>
#include <QVariant>

// A loft at the current layout for the register's tests (the template upgraded through the schema
// upgrade) as loft 0 of a fresh data root, with the connection open.
class BirdLoft {
public:
    BirdLoft();
    ~BirdLoft();

    Connection db;

    // Adds a bird; columns not given stay NULL, except the ring's parts. Returns its rowid.
    qint64 addBird(const QString& prefix, const QString& ringYear, const QString& number,
                   const QMap<QString, QVariant>& columns = {});
    void addSheetRow(const QString& table, const QString& bird, const QString& season,
                     const QVariant& lost = {});
    // One value of a bird's row, found by rowid.
    QVariant birdValue(qint64 rowId, const QString& column);
    // Every row of every table, as text, for before/after comparisons.
    QString dump();
    // The rows of a spreadsheet table for a ring, "season|Lost|color|sex" each, by season.
    QStringList sheetRows(const QString& table, const QString& bird);
    int count(const QString& sql, const QVariantList& params = {});

    QString rootPath() const { return m_root.path(); }

private:
    TempRoot m_root;
};
