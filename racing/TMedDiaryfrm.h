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

// "Medication Diary" (form variable MedDiaryfrm): the season's scheduled medications (table
// medication), a list, an entry panel and the printed list.
//
// Opened by the racing spreadsheet, which sets FromPlanner (a planner day; PlannerDate) or FromSheet
// ("Medication Details") first. Opened from the planner it closes after Save, whether the entry was
// saved or No was answered; a Save refused by a check leaves it open. The entry fields keep their
// text between showings. No query runs before the window is shown.
class TMedDiaryfrm : public TForm {
    Q_OBJECT
public:
    explicit TMedDiaryfrm(Connection& database1, QWidget* parent = nullptr);
    ~TMedDiaryfrm() override;

    bool FromPlanner = false;
    bool FromSheet = false;
    // 1: the fields hold a new entry (Save inserts); 2: they hold the entry clicked in the list.
    int MedicationMode = 1;

    QFrame* Panel1 = nullptr;            // list
    QFrame* Panel2 = nullptr;            // entry
    QLineEdit* season = nullptr;         // season of the list and the report
    QPushButton* SpeedButton1 = nullptr; // +
    QPushButton* SpeedButton2 = nullptr; // --
    QTableView* DBGrid1 = nullptr;
    QLineEdit* Selectseason = nullptr;
    QLineEdit* MEDdate = nullptr;
    QLineEdit* Medication = nullptr;
    QPlainTextEdit* notes = nullptr;
    QPushButton* Button5 = nullptr;        // New
    QPushButton* Button4 = nullptr;        // Delete
    QPushButton* OutlookButton1 = nullptr; // Save
    QPushButton* PDJButton3 = nullptr;     // Print
    QPushButton* CloseBtn = nullptr;       // Close

    Query* ADOQuery1 = nullptr; // the season's medications, shown in DBGrid1
    DiaryGridModel* Grid = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void Button5Click();        // New
    void Button4Click();        // Delete
    void OutlookButton1Click(); // Save
    void PDJButton3Click();     // Print
    void CloseBtnClick();       // Close
    void SpeedButton1Click();   // +
    void SpeedButton2Click();   // --
    void DBGrid1CellClick();    // load the current row for editing
    void MEDdateEnter();        // an empty date becomes today's

    // The xkey of the entry the fields were loaded from (editing mode); 0 when none.
    qint64 LoadedKey() const { return m_loadedKey; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void loadList();
    void clearEntry();
    void writeEntry();

    Connection& m_db;
    qint64 m_loadedKey = 0;
};
