#pragma once
#include "RaceCalendar.h"
#include "RaceEntries.h"
#include "TForm.h"
#include <optional>

class Connection;
class Query;
class QueryModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class TEditAlign;
class TPDJButton;

// "Race Entry": birds entered into the races of a season. Lists the season's races, the loft's
// racing birds (all or one race group's) and the entries of the race picked, with its counts of
// cocks and hens. A click on a racing bird enters it; a click on an entry opens its pools (the
// "Pool" column) or removes it. Deletes a race with its entries, opens the races window and starts
// the entry-sheet program for a race.
class TAddRace : public TForm {
    Q_OBJECT
public:
    explicit TAddRace(Connection& database1, QWidget* parent = nullptr);
    ~TAddRace() override;

    // The program that prints the entry sheets; this window starts it only from here.
    static const QString EntrySheetProgram;

    QLineEdit* Edit1 = nullptr;          // the list season
    QPushButton* SpeedButton1 = nullptr; // +
    QPushButton* SpeedButton2 = nullptr; // --
    QLineEdit* SEASON = nullptr;
    QLineEdit* RacePoint = nullptr;
    QLineEdit* RaceDate = nullptr;
    QLineEdit* Distance = nullptr;
    TEditAlign* Cocks = nullptr;
    TEditAlign* Hens = nullptr;
    TEditAlign* Total = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;   // race group filter
    QTableView* DBGrid1 = nullptr;    // races of the list season
    QTableView* DBGrid2 = nullptr;    // racing birds
    QTableView* DBGrid3 = nullptr;    // entries of the picked race
    TPDJButton* PDJButton7 = nullptr; // Races
    TPDJButton* PDJButton6 = nullptr; // Delete
    TPDJButton* PDJButton3 = nullptr; // Print
    TPDJButton* PDJButton1 = nullptr; // Exit
    Query* ADOQuery2 = nullptr;       // races
    Query* ADOQuery3 = nullptr;       // racing birds
    Query* Query1 = nullptr;          // entries

    // The key of the race picked (the one the header shows); -1 when none is.
    qint64 SelectedRaceKey = -1;

    // The entries grid's "Pool" column: a click there opens the pools.
    static constexpr int PoolColumn = 5;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ComboBox1Exit();
    void DBGrid1CellClick(const QModelIndex& cell);
    void DBGrid2CellClick(const QModelIndex& cell);
    void DBGrid3CellClick(const QModelIndex& cell);
    void OutlookButton2Click(); // Races
    void Button33Click();       // Delete
    void PrintClick();
    void OKButtonClick(); // Exit

private:
    void buildUi();
    void connectSignals();
    void loadRaces();
    void loadBirds(const std::optional<QString>& group);
    void loadGroups();
    void loadEntries();
    // Reads the race of key into the header and lists its entries; false (header cleared) when the
    // race is gone.
    bool loadRace(qint64 key);
    void clearHeader();
    void countEntries();
    // The race list is empty: offers to create a race.
    void offerNewRace();
    void seasonStep(int step);

    Connection& m_db;
    RaceEntries m_entries;
    std::optional<RaceRow> m_race; // the race the header shows
    QueryModel* m_racesModel = nullptr;
    QueryModel* m_birdsModel = nullptr;
    QueryModel* m_entriesModel = nullptr;
    QList<QPair<QLabel*, QWidget*>> m_labels; // levelled with their fields; [1] is the race's Season
    QList<QLabel*> m_topWithSeason;           // Racepoint and Date: on the race's Season label
};
