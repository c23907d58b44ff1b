#pragma once
#include "TForm.h"
#include <memory>

class Connection;
class Query;
class QueryModel;
class QTableView;
class TPDJButton;

// "Select Race": the season's races, one chosen for the entry sheet. Cancel tells the spreadsheet
// (its SelRaceCancelled); Continue and the close box both leave the chosen race standing.
class TSelRace : public TForm {
    Q_OBJECT
public:
    explicit TSelRace(Connection& database1, QWidget* parent = nullptr);
    ~TSelRace() override;

    void FormCreate() override;

    // The races listed; the current row is the race chosen.
    std::unique_ptr<Query> ADOQuery1;
    QTableView* DBGrid1 = nullptr;
    TPDJButton* PDJButton1 = nullptr;  // "Continue"
    TPDJButton* PDJButton21 = nullptr; // "Cancel"

    void PDJButton1Click();
    void PDJButton21Click();

private:
    QueryModel* m_model = nullptr;
};
