#pragma once
#include "RaceGroups.h"
#include "TForm.h"

class Connection;
class Query;
class QueryModel;
class QLabel;
class QListWidget;
class QModelIndex;
class QTableView;
class TEditAlign;
class TPDJButton;
class TRadioGroup;

// "Race Groups": the loft's race groups (teams). Creates and deletes groups, puts racing birds into
// the group whose members are shown and takes them out, and prints a group's list.
class TRaceTeams : public TForm {
    Q_OBJECT
public:
    explicit TRaceTeams(Connection& database1, QWidget* parent = nullptr);
    ~TRaceTeams() override;

    TPDJButton* PDJButton7 = nullptr;        // New
    TPDJButton* PDJButton6 = nullptr;        // Delete
    TPDJButton* PDJButton3 = nullptr;        // Print
    TPDJButton* PDJButton1 = nullptr;        // Close
    TRadioGroup* RadioGroup1 = nullptr;      // Status: Current, Past
    TRadioGroup* RadioGroup2 = nullptr;      // Sex: All, Cocks, Hens
    QListWidget* DBLookupListBox1 = nullptr; // the group names of the Status view
    TEditAlign* Cocks = nullptr;
    TEditAlign* Hens = nullptr;
    TEditAlign* Total = nullptr;
    QTableView* DBGrid2 = nullptr; // Birds Available for Team
    QTableView* DBGrid3 = nullptr; // the racing members of the group shown
    Query* ADOQuery1 = nullptr;    // groups
    Query* ADOQuery2 = nullptr;    // available birds
    Query* ADOQuery3 = nullptr;    // members

    // The group whose members are listed; empty while none is.
    QString ShownGroup() const { return m_shownGroup; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void DBLookupListBox1Click();
    void PDJButton7Click(); // New
    void PDJButton6Click(); // Delete
    void DBGrid2CellClick(const QModelIndex& cell);
    void DBGrid3CellClick(const QModelIndex& cell);
    void PDJButton3Click(); // Print
    void PDJButton1Click(); // Close

private:
    void buildUi();
    void connectSignals();
    // The group selected in the list; empty when none is.
    QString chosenGroup() const;
    void loadMembers(const QString& group);
    void closeMembers();
    void countMembers();
    void warnNoGroup();

    Connection& m_db;
    RaceGroups m_groups;
    QueryModel* m_availableModel = nullptr;
    QueryModel* m_membersModel = nullptr;
    QString m_shownGroup;
    bool m_membersShown = false;
};
