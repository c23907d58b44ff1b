#pragma once
#include "TForm.h"

class Connection;
class Query;
class QueryModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;
class TPDJButton;

// "Rate Race Birds": a click on a bird of the list computes its figures, weighted terms and rating
// over its career or one season (see RaceRating). Opens the bird's pedigree, the bird register on
// the bird and the weights window. Nothing computed is stored; the range and season stay as the
// flyer left them between showings.
class TRateRacefrm : public TForm {
    Q_OBJECT
public:
    explicit TRateRacefrm(Connection& database1, QWidget* parent = nullptr);
    ~TRateRacefrm() override;

    QTableView* DBGrid1 = nullptr;        // the birds
    QPushButton* Button1 = nullptr;       // All
    QPushButton* Button2 = nullptr;       // Remaining
    QRadioButton* RadioButton2 = nullptr; // Career
    QRadioButton* RadioButton1 = nullptr; // Season
    QLineEdit* year = nullptr;
    QLineEdit* distance = nullptr; // Distance Flown
    QLineEdit* races = nullptr;    // Races Flown
    QLineEdit* clk = nullptr;      // Clocked
    QLineEdit* Agg = nullptr;      // Agg Points
    QLineEdit* RBRDIST = nullptr;
    QLineEdit* RBRRACES = nullptr;
    QLineEdit* RBRCLOCK = nullptr;
    QLineEdit* RBRAGG = nullptr;
    QLineEdit* Rating = nullptr;
    TPDJButton* OutlookButton2 = nullptr; // Perform
    TPDJButton* OutlookButton6 = nullptr; // Pedigree
    TPDJButton* PDJButton5 = nullptr;     // Weights
    TPDJButton* CloseBtn = nullptr;
    Query* ADOQuery1 = nullptr; // the birds
    Query* ADOQuery2 = nullptr; // the clicked bird's entries

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void Button1Click(); // All
    void Button2Click(); // Remaining
    void yearExit();
    void DBGrid1CellClick(const QModelIndex& cell);
    void OutlookButton6Click(); // Pedigree
    void OutlookButton2Click(); // Perform
    void PDJButton5Click();     // Weights
    void CloseBtnClick();

private:
    void buildUi();
    void connectSignals();
    void loadBirds(bool racingOnly);
    bool hasBird() const;

    Connection& m_db;
    QueryModel* m_birdsModel = nullptr;
};
