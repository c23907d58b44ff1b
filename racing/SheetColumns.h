#pragma once
#include <QString>
#include <QVariantList>
#include <vector>

// What the racing spreadsheet's grids and its print show, worked out from the season's races.
namespace SheetColumns {

// One race of the season as the reload reads it, in the order of racedate, ssno.
struct Race {
    QVariant ssno; // NULL when the race has no column yet
    QString racepoint;
    QString dateText; // the race date as shown (short date format), empty when it has none
};

// One race column of the grids: the sheet field it shows ("race2") and its title ("SYD"); an empty
// field shows nothing.
struct Column {
    QString field;
    QString title;
    QString legend; // the print's legend text: date text + " " + racepoint (no date: the racepoint)
};

inline constexpr int RaceCells = 60; // as RaceColumns::Count

// The 60 race columns: the k-th race that has a cell (ssno 1..60) in the k-th column, titled with the
// first three letters of its racepoint in capitals; the columns after the last race show nothing.
std::vector<Column> raceColumns(const std::vector<Race>& races);

// A sheet's rows for a season, group ("ALL" for every group) and lost filter, with the user's
// values bound.
struct Statement {
    QString sql;
    QVariantList params;
};
Statement sheetRows(const QString& table, const QString& season, const QString& group, bool includeLost);

} // namespace SheetColumns
