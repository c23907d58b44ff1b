#pragma once
#include "BirdRecord.h"
#include "Breeding.h"
#include "TForm.h"
#include <optional>
#include <vector>

class Connection;
class Query;
class QueryModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class TPDJButton;

// "Enter Progeny": the pairs of one season, the youngsters of the pair shown, and up to two new
// youngsters of that pair at a time. Opened from the main window's Breeding button; shows the
// matings form (Add New Mating) and the report selector (Print).
//
// A pair counts as shown once a click, a season step or a delete showed it (PairShown); Save,
// Delete Mating and the reports act on that pair as it was loaded, wherever the grid's cursor has
// moved since.
class TEnterProgeny : public TForm {
    Q_OBJECT
public:
    explicit TEnterProgeny(Connection& database1, QWidget* parent = nullptr);
    ~TEnterProgeny() override;

    QLineEdit* season = nullptr;         // the season listed; read by the matings form and report
    QPushButton* SpeedButton1 = nullptr; // +
    QPushButton* SpeedButton2 = nullptr; // --
    QTableView* DBGrid1 = nullptr;       // the pairs
    QLineEdit* Edit1 = nullptr;          // the pair display
    QLineEdit* boxno = nullptr;
    QLineEdit* Layed = nullptr; // "Laid"
    QLineEdit* Hatched = nullptr;
    QTableView* DBGrid2 = nullptr; // the youngsters of the pair shown
    QLineEdit *Prefix1 = nullptr, *RingYear1 = nullptr, *Number1 = nullptr;
    QComboBox *Color1 = nullptr, *Sex1 = nullptr, *Status1 = nullptr;
    QLineEdit *Prefix2 = nullptr, *ringyear2 = nullptr, *number2 = nullptr;
    QComboBox *color2 = nullptr, *sex2 = nullptr, *status2 = nullptr;
    QComboBox* Strain = nullptr;
    QLineEdit* Notes = nullptr;
    QLabel* Label8 = nullptr;         // "Color": a double click opens the colour table
    TPDJButton* PDJButton5 = nullptr; // Save
    TPDJButton* PDJButton4 = nullptr; // Add New Mating
    TPDJButton* PDJButton6 = nullptr; // Delete Mating
    TPDJButton* PDJButton3 = nullptr; // Print
    TPDJButton* PDJButton1 = nullptr; // Close

    Query* Query1 = nullptr;    // params
    Query* ADOQuery2 = nullptr; // the season's pairs
    Query* ADOQuery3 = nullptr; // the colour and strain lists
    Query* ADOQuery5 = nullptr; // the youngsters of the pair shown

    // Set false before the matings form is shown; its Cancel sets it true.
    bool MatingCancelled = false;

    // The pair shown, as loaded; none until one is shown, and none once the listed season has no
    // pair (a season step or a delete left the display showing a pair that is not listed).
    const std::optional<Breeding::Pair>& PairShown() const { return m_shown; }

    // The BirdStatus codes of the status lists, by item.
    static const std::vector<int>& StatusCodes();

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void SaveClick();           // Save
    void OutlookButton6Click(); // Add New Mating
    void PDJButton6Click();     // Delete Mating
    void PDJButton3Click();     // Print
    void OKButtonClick();       // Close
    void SpeedButton1Click();   // +
    void SpeedButton2Click();   // --
    void DBGrid1CellClick(const QModelIndex& cell);
    void ColorDblClick();
    void RingYear1Exit();
    void HatchedEnter();

private:
    void buildUi();
    void connectSignals();
    void fillLists();
    void resetYoungsters();
    void openPairs();
    void seasonStep(int step);
    // Shows the current pair of the pairs query; orderByRing: the order after a click.
    void showCurrentPair(bool afterClick);
    void openProgeny(const QString& order);
    // The grid's cursor back on the pair shown (when it is listed).
    void returnToPairShown();
    BirdRecord youngster(QLineEdit* prefix, QLineEdit* ringYear, QLineEdit* number, QComboBox* colour,
                         QComboBox* sex, QComboBox* status, const QString& breeder) const;
    QString flyerName();

    Connection& m_db;
    QueryModel* m_pairsModel = nullptr;
    QueryModel* m_progenyModel = nullptr;
    std::optional<Breeding::Pair> m_shown;
    QString m_progenyOrder;
};
