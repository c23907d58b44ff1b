#pragma once
#include "Query.h"
#include "Report.h"

class Connection;
class ReportLabel;

// The list of a race group: every bird whose group it is, whatever its status, in ring order.
// A column header on every page with the group's name (QRLabel7, bold 12 pt) and the column heads
// (bold 10 pt), one line of 10 pt per bird, "Page " and the page number at the foot; printed also
// when the group has no bird. A4 portrait, 12.7 mm margins; positions in millimetres.
// Made for one print and freed after it.
class TRaceteamsPRT {
public:
    explicit TRaceteamsPRT(Connection& database);

    Report QuickRep1;
    Query ADOQuery1;
    ReportLabel* QRLabel7 = nullptr; // the group's name

    // Opens the birds of the group as the report's records and names the group.
    void openGroup(const QString& group);

    // Makes the report for group, asks for the printer and prints it; Cancel prints nothing.
    // Returns whether it was printed.
    static bool PrintGroup(Connection& database, const QString& group);

private:
    void buildLayout();
};
