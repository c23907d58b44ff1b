#pragma once
#include "TForm.h"
#include <array>

class Connection;
class Query;
class QueryModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class TOffice97Button;
class TPDJButton;

// "Enter Stock Matings": a new pair of the breeding season. The flyer picks a cock and a hen in
// the two grids and sees three generations of each beside them; Continue adds the pair to PAIRS
// under the progeny form's season. Print (EnterProgenyClick, also called by the report selector
// after it set Edit1 and Edit2) shows the pedigree a youngster of the two would have.
class TEnterMatings : public TForm {
    Q_OBJECT
public:
    explicit TEnterMatings(Connection& database1, QWidget* parent = nullptr);
    ~TEnterMatings() override;

    QTableView* DbGrid2 = nullptr;      // the cocks
    QTableView* DBGrid3 = nullptr;      // the hens
    TOffice97Button* bUTTON3 = nullptr; // All
    TOffice97Button* Button2 = nullptr; // Stock
    TOffice97Button* Button1 = nullptr; // Racing
    QLabel* Label4 = nullptr;           // "Show"
    QLabel* Label1 = nullptr;           // "Box No"
    QLabel* Label5 = nullptr;           // "Notes "
    QLineEdit* boxno = nullptr;
    QLineEdit* notes = nullptr;
    // The cock (Edit1), the hen (Edit2) and their ancestors, as rings.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20;
    QLineEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30;
    TPDJButton* PDJButton5 = nullptr; // Continue
    TPDJButton* PDJButton3 = nullptr; // Print
    TPDJButton* PDJButton1 = nullptr; // Cancel

    Query* Query1 = nullptr;    // the cocks
    Query* ADOQuery3 = nullptr; // the hens
    Query* ADOQuery4 = nullptr; // the ancestor lookups

    // The edit of a heap position (1 the bird, 2k and 2k + 1 the parents of k, up to 15) on the
    // cock's side (Edit1, Edit3 to Edit16) or the hen's (Edit2, Edit17 to Edit30).
    QLineEdit* edit(bool cockSide, int position) const;
    // The status the grids list: "" every bird of the sex, "1" racing, "2" stock.
    QString StatusShown() const { return m_status; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void bUTTON3Click(); // All
    void Button2Click(); // Stock
    void Button1Click(); // Racing
    void DbGrid2CellClick(const QModelIndex& cell);
    void DBGrid3CellClick(const QModelIndex& cell);
    void OutlookButton1Click(); // Continue
    void OKButtonClick();       // Cancel
    // The planned youngster's pedigree of the rings in Edit1 and Edit2, in the pedigree window.
    void EnterProgenyClick();

private:
    void buildUi();
    void connectSignals();
    void openGrids();
    void filter(const QString& status, TOffice97Button* pressed);
    // Fills one side from the current row of the grid's query.
    void chosen(bool cockSide, Query& grid);

    Connection& m_db;
    QueryModel* m_cocks = nullptr;
    QueryModel* m_hens = nullptr;
    std::array<QLineEdit*, 30> m_edits{};
    QString m_status = QStringLiteral("2");
};
