#pragma once
#include "EntrySheetFill.h"
#include "EntrySheetLayout.h"
#include "EntrySheetMembers.h"

class Connection;
class Query;

namespace EntrySheetPrinting {

// Prints the member's sheet on its layout: the header once, then max(1, ceil(N / R)) pages of the row
// source's N entries (N read once), taken forward in its order, each page its own print job. A page
// that cannot be printed stops the run with its error: no later page is printed.
void run(const EntrySheetMember& member, const EntrySheetLayout& layout, Query& rowSource,
         const SheetHeaderValues& header);

// The race's entries in each of the member's counted pools (DAZ), from RACEENTRY whatever the sheet
// order, in one statement; stake -> count.
std::map<QString, int> poolCounts(Connection& connection, int raceKey, const EntrySheetMember& member);

} // namespace EntrySheetPrinting
