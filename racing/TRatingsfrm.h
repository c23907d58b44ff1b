#pragma once
#include "TForm.h"

class Connection;
class Query;
class QLineEdit;
class TPDJButton;

// "Rating Weights": the loft's four rating weights (params rbrdist, rbrraces, rbrclock, rbragg),
// shown and saved. Each weight is a whole number or empty (counted as 0).
class TRatingsfrm : public TForm {
    Q_OBJECT
public:
    explicit TRatingsfrm(Connection& database1, QWidget* parent = nullptr);
    ~TRatingsfrm() override;

    QLineEdit* RBRdist = nullptr;
    QLineEdit* RBRRaces = nullptr;
    QLineEdit* RBRClock = nullptr;
    QLineEdit* RBRAgg = nullptr;
    TPDJButton* OutlookButton1 = nullptr; // Save
    TPDJButton* CloseBtn = nullptr;
    Query* Query1 = nullptr; // the params row

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void OutlookButton1Click(); // Save
    void CloseBtnClick();

private:
    void buildUi();
    void connectSignals();

    Connection& m_db;
};
