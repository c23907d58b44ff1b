#pragma once
#include "TForm.h"

class QFrame;
class QLineEdit;
class QPushButton;
class TEditAlign;

// "Calculate Velocity" (form variable Velocityfrm): distance units per minute from a distance and a
// flight time. Inputs and result live only in the controls and stay between showings.
class TVelocityfrm : public TForm {
    Q_OBJECT
public:
    explicit TVelocityfrm(QWidget* parent = nullptr);
    ~TVelocityfrm() override;

    QPushButton* Calculate = nullptr;
    QPushButton* CloseBtn = nullptr;
    QFrame* Panel1 = nullptr;
    TEditAlign* Distance = nullptr;
    TEditAlign* Hours = nullptr;
    TEditAlign* Minutes = nullptr;
    TEditAlign* Seconds = nullptr;
    QLineEdit* Velocity = nullptr;

    void FormCreate() override;
    void CalculateClick();
    void CloseBtnClick();

private:
    void buildUi();
    void connectSignals();
};
