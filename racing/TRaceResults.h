#pragma once
#include "RaceCalendar.h"
#include "RaceResultsStore.h"
#include "TForm.h"
#include <optional>
#include <vector>

class Connection;
class Query;
class QueryModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QTableView;
class TEditAlign;
class TPDJButton;

// "Enter Race Results": the results of one race. The flyer picks a season and a race; its entries
// are listed to be ticked home (each tick writes the entries' statuses at once), two clocked birds
// get their placings, points and velocities, and Save carries the outcome into the entries, the
// birds (status, notes, flown/lost note) and both racing spreadsheets.
//
// Everything acts on the race whose entries were loaded, as it was read then; moving the grid's
// cursor or clicking a season afterwards changes nothing until another race is loaded.
class TRaceResults : public TForm {
    Q_OBJECT
public:
    explicit TRaceResults(Connection& database1, QWidget* parent = nullptr);
    ~TRaceResults() override;

    QListWidget* DBLookupListBox1 = nullptr; // seasons
    QTableView* DBGrid1 = nullptr;           // races of the season
    TEditAlign *CSENT = nullptr, *CHOME = nullptr, *CLOST = nullptr;
    TEditAlign *HSENT = nullptr, *HHOME = nullptr, *HLOST = nullptr;
    TEditAlign *TSENT = nullptr, *THOME = nullptr, *TLOST = nullptr;
    QListWidget* CheckListBox1 = nullptr; // the entries; ticked = home
    QComboBox* Clock1 = nullptr;
    QLineEdit* Result1 = nullptr;  // Club
    QLineEdit* Result1S = nullptr; // Section
    QLineEdit* Result1F = nullptr; // Fed
    QLineEdit* Agg1 = nullptr;     // Agg Points
    TEditAlign* vel1 = nullptr;    // Velocity
    QComboBox* Clock2 = nullptr;
    QLineEdit* Result2 = nullptr;
    QLineEdit* Result2S = nullptr;
    QLineEdit* Result2F = nullptr;
    QLineEdit* Agg2 = nullptr;
    TEditAlign* vel2 = nullptr;
    TPDJButton* PDJButton5 = nullptr; // Save
    TPDJButton* PDJButton1 = nullptr; // Close
    Query* ADOQuery1 = nullptr;       // seasons
    Query* ADOQuery2 = nullptr;       // races
    Query* ADOQuery3 = nullptr;       // entries of the loaded race

    // The race whose entries are listed; none before a race is loaded.
    const std::optional<RaceRow>& LoadedRace() const { return m_race; }
    // The entries as listed, position for position.
    const std::vector<RaceResultsStore::Item>& Items() const { return m_items; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void DBLookupListBox1Click();
    void DBGrid1CellClick(const QModelIndex& cell);
    void CheckListBox1Click();
    void Office97Button3Click(); // Save
    void CloseBtnClick();

private:
    void buildUi();
    void connectSignals();
    void levelLabels();
    void clearResults();
    void recount();
    std::vector<bool> ticks() const;
    // The item a clock names: the one whose whole text it shows (the one chosen in its list first);
    // -1 when none.
    int namedItem(const QComboBox* clock) const;
    void onItemChanged(QListWidgetItem* item);

    Connection& m_db;
    RaceResultsStore m_store;
    QueryModel* m_racesModel = nullptr;
    std::optional<RaceRow> m_race;
    std::vector<RaceResultsStore::Item> m_items;
    bool m_loading = false;
    QList<QPair<QLabel*, QWidget*>> m_levelled;   // centred on their fields
    QList<QPair<QLabel*, QLabel*>> m_withSection; // Fed and Agg Points: on Section's top
};
