#pragma once
#include "TableRebuild.h"

// The columns that the steps of the upgrade add to the tables a loft of the oldest layout gets made
// at once, each list in the order its step adds it. The steps add them from here, and the tables
// made at once are made from here, so that both ways end with the same columns in the same order.
namespace UpgradeColumns {

using Columns = TableRebuild::Columns;

// BIRDS
Columns raceGroup();     // 3.00/1: team
Columns picturePaths();  // 3.00/9: picture1, eyepicture3, eyepicture4
Columns breeder();       // 3.00/23 (and 3.00012 on the entries and the entry-sheet work table)
Columns morePictures();  // 3.00/26: picture4, picture5
Columns statusNotes();   // 3.00/28: lostfrom, ringnoNum
Columns namesAndNotes(); // 3.00/29: birdname, notesPed
Columns shortNotes();    // 3.00011: shortpednotes

// RACEENTRY: the layout of the unpacked entries (3.00/4 and 3.00/13), then what is added to it.
QString entryLayout();
Columns raceKey();  // 3.00/5: raceno
Columns placings(); // 3.00/14: sect, fed
// 3.00/15: the pools in groups, each added when the loft lacks its first column.
QList<Columns> poolGroups();
Columns velocity();     // 3.00/18
Columns pool11();       // 3.00/22
Columns entryBreeder(); // 3.00012

// raceorder
QString workTableLayout(); // 3.00/2
Columns workTablePools();  // 3.00/17: POOL, POOL1 to POOL10

// racessheet, and rssheet2 as its copy (3.00/20)
QString sheetLayout();       // 3.00/5: bird, season, race1 to race50, Lost
Columns sheetTeam();         // 3.00/21
Columns sheetColourAndSex(); // 3.00/24 (racessheet), 3.00013 (rssheet2)
Columns sheetParents();      // 3.00013
Columns sheetRaces51To60();  // 3.00027

// PAIRS
Columns pairDates(); // 3.00013: layed, hatched

// A layout ("name type, ...") followed by the columns of each list.
QString withColumns(const QString& layout, const QList<Columns>& added);

} // namespace UpgradeColumns
