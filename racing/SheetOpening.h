#pragma once
#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

// What the races, training and medication windows take from the racing spreadsheet when it opened
// them: its season (from the planner or a details button) and, opened from the planner while the
// planner page shows, the planner day as the spreadsheet wrote it. Nothing when another window
// opened them or there is no spreadsheet.
struct SheetOpening {
    std::optional<QString> season;
    std::optional<QString> plannerDay;

    static SheetOpening read(bool fromPlanner, bool fromSheet);

    // Puts what was read into a window's list season and date field; the focus goes to next after
    // a planner day.
    void fill(QLineEdit* listSeason, QLineEdit* date, QWidget* next) const;
};
