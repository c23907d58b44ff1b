#pragma once
#include "EntrySheetLayout.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The 31 sheet codes as data: every difference between the sheets the family prints.

// How a member fills one row cell from the entry's columns.
struct RowCellFill {
    enum class How {
        Column,          // the column's text
        Join,            // the columns' texts joined by the separator
        BlueChequerPied, // VHA's colour: "BCP" for exactly "BLUE CHEQUER PIED", else the text
        SexWord,         // ZOD's sex: "Cock" for exactly "C", else "Hen"
    };
    SheetRowCell cell = SheetRowCell::Colour;
    How how = How::Column;
    QStringList columns;
    QString separator;
};

// A pool column: "X" when the entry's field holds exactly the stake text (cents: "50", "150").
struct PoolMark {
    QString field;
    QString stake;
};

struct EntrySheetMember {
    QString code;
    QString layout; // layout class (EntrySheetLayouts)
    int rows = 0;   // R
    std::optional<QString> title;
    std::vector<SheetHeader> header; // header cells it writes besides the title
    std::vector<RowCellFill> rowCells; // in filling order
    std::vector<PoolMark> pools;       // in filling order
    std::vector<PoolMark> poolCounts;  // count cells: the race's entries with field = stake (DAZ)
};

namespace EntrySheetMembers {
// All 31, in the order the run tests the codes.
const std::vector<EntrySheetMember>& all();
// The member of exactly that code (letter case counting), or nullptr.
const EntrySheetMember* find(const QString& code);
} // namespace EntrySheetMembers
