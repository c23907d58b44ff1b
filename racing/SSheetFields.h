#pragma once
#include <QString>

// What the races, training and medication windows read of the racing spreadsheet (form variable
// SSheet) when it opened them: its season field Edit1, the active page of PageControl1 (0 is the
// year planner) and PlannerDate, the planner day as day/month/year without leading zeros
// ("5/10/2007" is 5 October). TSSheet implements it.
class SSheetFields {
public:
    virtual ~SSheetFields() = default;
    virtual QString Edit1Text() const = 0;
    virtual int PageControl1Index() const = 0;
    virtual QString PlannerDateText() const = 0;

    // The spreadsheet window's fields; nullptr while there is no such window.
    static SSheetFields* find();
};
