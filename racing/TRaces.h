#pragma once
#include "RaceCalendar.h"
#include "TForm.h"

class Connection;
class Query;
class QueryModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TEditAlign;
class TPDJButton;

// "Races": the race calendar of a season. Lists the races of the list season (edit3), adds, edits
// and deletes them; keeps each race's spreadsheet column and its entries' copies of its values.
// Shown modally from the main window, the race entry window and the racing spreadsheet, which sets
// FromPlanner or FromSheet first (the window then reads the spreadsheet through SSheetFields).
class TRaces : public TForm {
    Q_OBJECT
public:
    explicit TRaces(Connection& database1, QWidget* parent = nullptr);
    ~TRaces() override;

    // 1: the fields hold a new race (Save inserts); 2: they hold the race picked in the list.
    int RaceMode = 1;
    // Set by the racing spreadsheet before it shows the window; both cleared when it closes.
    bool FromPlanner = false;
    bool FromSheet = false;

    QLineEdit* edit3 = nullptr;          // the list season
    QPushButton* SpeedButton1 = nullptr; // +
    QPushButton* SpeedButton2 = nullptr; // --
    QTableView* DBGrid1 = nullptr;
    QLineEdit* SEASON = nullptr;
    QLineEdit* RacePoint = nullptr;
    QLineEdit* RaceDate = nullptr;
    TEditAlign* Distance = nullptr;
    TEditAlign* EditAlign1 = nullptr; // Birds in Race
    QLineEdit* Edit1 = nullptr;       // Race won By
    TEditAlign* EditAlign2 = nullptr; // Winning Velocity
    QLineEdit* Edit2 = nullptr;       // Conditions
    QPlainTextEdit* notes = nullptr;
    TPDJButton* PDJButton7 = nullptr; // New
    TPDJButton* PDJButton6 = nullptr; // Delete
    TPDJButton* PDJButton3 = nullptr; // Save
    TPDJButton* PDJButton1 = nullptr; // Exit
    Query* ADOQuery2 = nullptr;       // the race list

    // The key of the race the fields hold in mode 2; -1 otherwise.
    qint64 LoadedKey() const { return m_loadedKey; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void PDJButton7Click(); // New
    void PDJButton6Click(); // Delete
    void PDJButton3Click(); // Save
    void PDJButton1Click(); // Exit
    void SpeedButton1Click();
    void SpeedButton2Click();
    void DBGrid1CellClick(const QModelIndex& cell);
    void SEASONExit();
    void RaceDateEnter();
    void DistanceExit();

private:
    void buildUi();
    void connectSignals();
    void levelLabels();
    void resetFields();
    void loadList();
    RaceCalendar::Fields typedFields() const;
    // The current year as the Save's reset reads it out of today's date text.
    static QString yearOfToday();

    Connection& m_db;
    RaceCalendar m_calendar;
    QueryModel* m_listModel = nullptr;
    qint64 m_loadedKey = -1;
    QList<QPair<QLabel*, QWidget*>> m_labels; // each label levelled with its field on show
};
