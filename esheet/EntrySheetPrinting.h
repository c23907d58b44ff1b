#pragma once
#include "EntrySheetFill.h"
#include "EntrySheetLayout.h"
#include "EntrySheetMembers.h"

class Connection;
class Query;

namespace EntrySheetPrinting {

// Prints the member's sheet on its layout: the header once, then max(1, ceil(N / R)) pages of the row
// source's N entries (N read once), taken forward in its order, each page its own print job named after
// the sheet (jobName: the member's title, else "Entry Sheet" and its code). A page that cannot be
// printed stops the run with its error: no later page is printed.
void run(const EntrySheetMember& member, const EntrySheetLayout& layout, Query& rowSource,
         const SheetHeaderValues& header);

// A sheet's print job named so that it reads as itself in a shared queue: the sheet, then the race's
// point and date where they are known ("Entry Sheet STD - Penrith 05/03/2007").
QString jobName(const QString& sheet, const QString& racePoint, const QString& raceDate);

// The race's entries in each of the member's counted pools (DAZ), from RACEENTRY whatever the sheet
// order, in one statement; stake -> count.
std::map<QString, int> poolCounts(Connection& connection, int raceKey, const EntrySheetMember& member);

} // namespace EntrySheetPrinting
