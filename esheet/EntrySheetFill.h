#pragma once
#include "EntrySheetLayout.h"
#include "EntrySheetMembers.h"
#include <QString>
#include <map>
#include <vector>

// What a sheet prints, worked out without any widget or report: cell name -> text.

// The values of the header cells, read once per run.
struct SheetHeaderValues {
    QString club, name, loftName, address1, address2, racePoint, raceDate;
    int cocks = 0, hens = 0;
    std::map<QString, int> poolCounts; // stake -> the race's entries in that pool (DAZ)
};

// One entry of the row source: column name in lower case -> its text. A NULL or absent column reads as
// the empty text.
using EntryRow = std::map<QString, QString>;

namespace EntrySheetFill {

// The header cells the member writes (its title only when it has one).
std::map<QString, QString> header(const EntrySheetMember& member, const EntrySheetCells& cells,
                                  const SheetHeaderValues& values);
// One page: every row cell of the layout and its cleared cells emptied, the pool counts, then rows 1.. of
// the page's entries (at most R; later rows stay empty).
std::map<QString, QString> page(const EntrySheetMember& member, const EntrySheetCells& cells,
                                const SheetHeaderValues& values, const std::vector<EntryRow>& entries);
// The text a member writes into one row cell for an entry.
QString cellText(const RowCellFill& cell, const EntryRow& entry);
// The columns a member reads of each entry, in lower case.
QStringList columnsRead(const EntrySheetMember& member);

} // namespace EntrySheetFill
