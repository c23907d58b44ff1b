#pragma once
#include "BirdLoft.h"

#include <QMap>
#include <QVariant>

// Race entries and races for the record pages' tests.
namespace PagesLoft {

// A RACEENTRY row of the bird (prefix, ringyear, ringno) with the columns given.
inline void addEntry(BirdLoft& loft, const QString& prefix, const QString& ringYear, const QString& ringNo,
                     const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "ringno"};
    QVariantList values{prefix, ringYear, ringNo};
    QStringList marks{"?", "?", "?"};
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        values << it.value();
        marks << "?";
    }
    loft.db.ExecSQL("insert into RACEENTRY (" + names.join(", ") + ") values (" + marks.join(", ") + ")", values);
}

// A race of a season; ssno may be null.
inline void addRace(BirdLoft& loft, const QString& season, const QString& racepoint, const QString& date,
                    const QVariant& ssno) {
    loft.db.ExecSQL("insert into races (season, racepoint, racedate, ssno) values (?, ?, ?, ?)",
                    {season, racepoint, date, ssno});
}

// A spreadsheet row of a child with its parents and cells (column -> code).
inline void addSheet(BirdLoft& loft, const QString& sheet, const QString& bird, const QString& season,
                     const QString& sire, const QString& dam, const QMap<QString, QVariant>& cells = {}) {
    QStringList names{"bird", "season", "sire", "dam"};
    QVariantList values{bird, season, sire, dam};
    QStringList marks{"?", "?", "?", "?"};
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        names << it.key();
        values << it.value();
        marks << "?";
    }
    loft.db.ExecSQL("insert into " + sheet + " (" + names.join(", ") + ") values (" + marks.join(", ") + ")",
                    values);
}

} // namespace PagesLoft
