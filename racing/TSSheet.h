#pragma once
#include "SSheetFields.h"
#include "SheetColumns.h"
#include "TColor.h"
#include "TForm.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class Connection;
class Query;
class QueryModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class TOffice97Button;
class TYearPlanner;

// "Racing Spreadsheet" (form variable SSheet): one season on three pages, the year planner with the
// season's races, tosses and medications, the race entries sheet (racessheet) and the loft arrival
// order (rssheet2). Adds and removes the season's birds, takes arrival numbers, opens the other
// racing windows and prints the sheets and the planner.
//
// Read by the races, training and medication windows: Edit1 (the season), PageControl1 (its active
// page, 0 being "Year Planner") and PlannerDate (the planner day, "5/10/2007").
class TSSheet : public TForm, public SSheetFields {
    Q_OBJECT
public:
    explicit TSSheet(Connection& database1, QWidget* parent = nullptr);
    ~TSSheet() override;

    // The entry-sheet program as installed; the launch tests for it here.
    static const QString EntrySheetProgram;

    TOffice97Button* pdjButton21 = nullptr; // Add Bird
    TOffice97Button* pdjButton3 = nullptr;  // Remove Bird
    TOffice97Button* pdjButton2 = nullptr;  // Print (PopupMenu2)
    TOffice97Button* pdjButton4 = nullptr;  // Calculators (PopupMenu3)
    TOffice97Button* pdjButton5 = nullptr;  // Training Details
    TOffice97Button* pdjButton6 = nullptr;  // Race Details
    TOffice97Button* pdjButton7 = nullptr;  // Medication Details
    TOffice97Button* pdjButton1 = nullptr;  // Close
    QLabel* Label1 = nullptr;               // Season
    QLineEdit* Edit1 = nullptr;             // the season
    QPushButton* SpeedButton1 = nullptr;    // +
    QPushButton* SpeedButton2 = nullptr;    // -
    QLabel* Label2 = nullptr;               // Group
    QComboBox* ComboBox1 = nullptr;         // the group filter, "ALL" for every bird
    QCheckBox* CheckBox1 = nullptr;         // Include Lost Pigeons
    QTabWidget* PageControl1 = nullptr;   // "Year Planner", "Race Entries/Race Planner", "Loft Arrival Order"
    TYearPlanner* YearPlanner1 = nullptr; // on page 0
    QTableView* DBGrid1 = nullptr;        // racessheet rows, page 1
    QTableView* DBGrid2 = nullptr;        // rssheet2 rows, page 2
    QMenu* PopupMenu1 = nullptr;          // the planner day's menu
    QMenu* PopupMenu2 = nullptr;          // Print
    QMenu* PopupMenu3 = nullptr;          // Calculators
    QAction* Race1 = nullptr;
    QAction* rainingToss1 = nullptr;
    QAction* Medication1 = nullptr;
    QAction* Clear1 = nullptr;
    QAction* ShowEventDetails1 = nullptr;
    QAction* Spreadsheet1 = nullptr;
    QAction* PrintRaceEntrySheet1 = nullptr;
    QAction* PrintYearPlanner1 = nullptr;
    QAction* ArrivalTimeCalculator1 = nullptr;
    QAction* VelocityCalculator1 = nullptr;
    QAction* YearResults1 = nullptr;
    QAction* RateRaceBirds1 = nullptr;

    Query* ADOQuery1 = nullptr; // racessheet rows of the last reload
    Query* ADOQuery4 = nullptr; // rssheet2 rows of the last reload
    Query* ADOQuery2 = nullptr; // the season's races, by racedate, ssno

    QString PlannerDate; // day "/" month "/" year, no leading zeros
    // Set by the race dialog's Cancel; cleared before the dialog is shown.
    bool SelRaceCancelled = false;
    // The planner day the menu entries work on (the day under the pointer at the planner click).
    QDate PlannerDay;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // Reads the season again: planner colours, race columns, both lists.
    void loadssheet();
    // The race columns of the grids (2 to 61) as the last reload bound them.
    const std::vector<SheetColumns::Column>& raceColumns() const { return m_columns; }
    // The statements of the last reload's lists.
    const SheetColumns::Statement& entriesStatement() const { return m_entries; }
    const SheetColumns::Statement& arrivalsStatement() const { return m_arrivals; }

    void SpeedButton1Click();
    void SpeedButton2Click();
    void pdjButton21Click();                        // Add Bird
    void PDJButton3Click();                         // Remove Bird
    void DBGrid2CellClick(const QModelIndex& cell); // arrival number
    void YearPlanner1Click();
    void pdjButton2MouseEnter();
    void pdjButton4MouseEnter();
    void PDJButton1Click(); // Close

    // Planner menu.
    void Race1Click();
    void rainingToss1Click();
    void Medication1Click();
    void Clear1Click();
    void ShowEventDetails1Click();
    // "Race Details", "Training Details", "Medication Details".
    void PDJButton6Click();
    void PDJButton5Click();
    void PDJButton7Click();
    // Calculators menu.
    void ArrivalTimeCalculator1Click();
    void VelocityCalculator1Click();
    void YearResults1Click();
    void RateRaceBirds1Click();

    // What the races window reads (SSheetFields).
    QString Edit1Text() const override;
    int PageControl1Index() const override;
    QString PlannerDateText() const override { return PlannerDate; }

    // Print menu: "Print Spreadsheet", "Print Race Entry Sheet", "Print Year Planner".
    void Spreadsheet1Click();
    void PrintRaceEntrySheet1Click();
    void PrintYearPlanner1Click();

    // The entry-sheet program's four arguments for race raceKey: sheet code, race key, sheet order,
    // loft number; an empty value stays an empty argument.
    QStringList entrySheetArguments(const QString& raceKey);

    // "5/10/2007" for 5 October 2007.
    static QString plannerDateText(const QDate& day);

private:
    void buildUi();
    void buildMenus();
    void connectSignals();
    void layoutSeasonRow();
    void bindColumns(QueryModel* model);
    void paintDays(const QString& sql, TColor colour);
    // Requeries a list with its last statement, then puts it on row (1-based; past the end: the last).
    static void requery(Query& list, int row);
    // Sets the diary window's flags (and PlannerDate for the planner) and shows it.
    template <class W> void showDiary(const char* formVariable, bool fromPlanner);
    // Pops a menu up under the middle of its button.
    void popUnder(QMenu* menu, QWidget* button);
    // A menu that closes with the pointer still on its button hands the pointer back to the button,
    // which reports it as entering: that must not pop the menu again, or it could not be dismissed
    // by a click on its own button.
    QWidget* m_menuClosedOver = nullptr;
    // The events of the planner day in a season; the first of each kind.
    struct DayEvents;
    DayEvents dayEvents();

    Connection& m_db;
    QueryModel* m_model1 = nullptr;
    QueryModel* m_model4 = nullptr;
    std::vector<SheetColumns::Column> m_columns;
    SheetColumns::Statement m_entries, m_arrivals;
};
