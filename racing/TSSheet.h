#pragma once
#include "SSheetFields.h"
#include "TForm.h"
#include <QDate>
#include <QString>

class QLineEdit;
class QTabWidget;

// Stand-in for the racing spreadsheet (form variable SSheet) until the spreadsheet itself is built:
// only what the diary and calculator windows read of it, and the entries that open them.
//
// Read by the training and medication windows: Edit1 (the season), PageControl1 (its active page,
// 0 being "Year Planner") and PlannerDate (the planner day, "5/10/2007"). The spreadsheet's own
// window replaces this class and keeps these members and handlers.
class TSSheet : public TForm, public SSheetFields {
    Q_OBJECT
public:
    explicit TSSheet(QWidget* parent = nullptr);
    ~TSSheet() override;

    QLineEdit* Edit1 = nullptr;         // the season
    QTabWidget* PageControl1 = nullptr; // "Year Planner", "Race Entries/Race Planner", "Loft Arrival Order"
    QString PlannerDate;                // day "/" month "/" year, no leading zeros

    // The planner day the menu entries work on (the day last under the pointer on the planner).
    QDate PlannerDay;

    // Planner menu: "Add/Change Training Toss", "Add/Change Medication".
    void rainingToss1Click();
    void Medication1Click();
    // "Training Details", "Medication Details".
    void PDJButton5Click();
    void PDJButton7Click();
    // Calculators menu: "Arrival Time Calculator", "Velocity Calculator".
    void ArrivalTimeCalculator1Click();
    void VelocityCalculator1Click();

    // What the races window reads (SSheetFields).
    QString Edit1Text() const override;
    int PageControl1Index() const override;
    QString PlannerDateText() const override { return PlannerDate; }

    // "5/10/2007" for 5 October 2007.
    static QString plannerDateText(const QDate& day);

private:
    // Sets the diary window's flags (and PlannerDate for the planner) and shows it.
    template <class W> void showDiary(const char* formVariable, bool fromPlanner);
};
