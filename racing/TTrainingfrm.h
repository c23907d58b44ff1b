#pragma once
#include "TForm.h"

class Connection;
class DiaryGridModel;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Query;
class TEditAlign;

// "Enter Training" (form variable Trainingfrm): the season's training tosses (table TRAINING), a
// list with its totals, an entry panel, the printed list and the summary by distance.
//
// Opened by the racing spreadsheet, which sets FromPlanner (a planner day; PlannerDate) or FromSheet
// ("Training Details") first; the window reads the spreadsheet's season and active page. Opened
// from the planner it closes after a saved toss. No query runs before the window is shown.
class TTrainingfrm : public TForm {
    Q_OBJECT
public:
    explicit TTrainingfrm(Connection& database1, QWidget* parent = nullptr);
    ~TTrainingfrm() override;

    bool FromPlanner = false;
    bool FromSheet = false;
    // 1: the fields hold a new toss (Save inserts); 2: they hold the toss clicked in the list.
    int TrainingMode = 1;

    QFrame* Panel1 = nullptr;            // list
    QFrame* Panel2 = nullptr;            // entry
    QLineEdit* edit3 = nullptr;          // season of the list and the reports
    QPushButton* SpeedButton1 = nullptr; // +
    QPushButton* SpeedButton2 = nullptr; // --
    QTableView* DBGrid1 = nullptr;
    TEditAlign* EditAlign1 = nullptr; // Tosses
    TEditAlign* EditAlign3 = nullptr; // Distance
    TEditAlign* EditAlign2 = nullptr; // Lost
    QLineEdit* SEASON = nullptr;
    QLineEdit* TRAINDATE = nullptr;
    QLineEdit* POINT = nullptr;
    TEditAlign* Distance = nullptr;
    TEditAlign* number = nullptr;
    TEditAlign* lost = nullptr;
    QPlainTextEdit* NOTES = nullptr;
    QPushButton* OutlookButton2 = nullptr;  // New
    QPushButton* Office97Button3 = nullptr; // Delete
    QPushButton* OutlookButton1 = nullptr;  // Save
    QPushButton* View = nullptr;            // Print
    QPushButton* PDJButton1 = nullptr;      // Summary
    QPushButton* OutlookButton7 = nullptr;  // Close

    Query* ADOQuery1 = nullptr; // the season's tosses, shown in DBGrid1
    Query* ADOQuery2 = nullptr; // writes and totals
    DiaryGridModel* Grid = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void OutlookButton2Click();  // New
    void Office97Button3Click(); // Delete
    void OutlookButton1Click();  // Save
    void ViewClick();            // Print
    void PDJButton1Click();      // Summary
    void OutlookButton7Click();  // Close
    void SpeedButton1Click();    // +
    void SpeedButton2Click();    // --
    void DBGrid1CellClick();     // load the current row for editing
    void traindateEnter();       // an empty date becomes today's
    void SeasonExit();           // season range check, on clicking into SEASON

    // The ID of the toss the fields were loaded from (editing mode); 0 when none.
    qint64 LoadedId() const { return m_loadedId; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    // The list of edit3's season and the three totals.
    void loadList();
    void loadTotals();
    void emptyEntry();
    // Writes the entry fields into a new row or into the loaded one; every text is converted
    // before anything is written, and a failure writes nothing.
    void writeEntry();

    Connection& m_db;
    qint64 m_loadedId = 0;
};
