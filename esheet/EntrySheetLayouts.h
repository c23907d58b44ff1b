#pragma once
#include "EntrySheetLayout.h"
#include <QString>
#include <QStringList>
#include <vector>

// The directory of the sheet layouts: every layout class with the codes printed on it and its rows per
// page, and the maker of its table once that table is part of the program.
namespace EntrySheetLayouts {

using Maker = EntrySheetLayout (*)();

struct Entry {
    QString layoutClass;
    QString formVariable;
    QStringList codes;
    int rows = 0;      // R
    bool twoHalves = false;
    Maker make = nullptr; // none while its table is not in the program
};

// All 25, in the directory's order.
const std::vector<Entry>& all();
// The maker of that layout's table, or nullptr (unknown class, or a table not yet in the program).
Maker find(const QString& layoutClass);
// The directory entry of that class, or nullptr.
const Entry* entry(const QString& layoutClass);

} // namespace EntrySheetLayouts
