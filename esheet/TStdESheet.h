#pragma once
#include "Query.h"
#include "Report.h"

class Connection;
class ReportLabel;
class ReportMemo;

// The plain list of a race's entries, printed for the empty sheet code: title band with the flyer's
// and the race's details and the counts, one framed line per entry in entry order, and the
// declaration with "Signed" after the last; the title and declaration print also without entries.
// A4 portrait, 10 mm margins, Arial 10 pt; positions in millimetres from each band's top-left corner.
class TStdESheet {
public:
    explicit TStdESheet(Connection& database);

    Report QuickRep1;
    Query ADOQuery1;

    // The eight data labels of the title band, set before printing.
    ReportLabel* QRLabel6;  // NAME + " " + LOFTNAME
    ReportLabel* QRLabel7;  // CLUB
    ReportLabel* QRLabel9;  // ADDRESS1 + " " + ADDRESS2
    ReportLabel* QRLabel10; // race point
    ReportLabel* QRLabel18; // race date
    ReportLabel* QRLabel15; // cocks
    ReportLabel* QRLabel16; // hens
    ReportLabel* QRLabel17; // total
    ReportLabel* QRExpr1;   // the entry line
    ReportMemo* QRMemo1;    // the declaration

    // Opens the race's entries, in entry order, as the list's records.
    void openEntries(int raceKey);

private:
    void buildLayout();
};
