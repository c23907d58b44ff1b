#pragma once
#include "TForm.h"
#include <array>

class Connection;
class Query;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TPDJButton;

// "Loft/Flyer Details": edits the one row of params. "Continue" is the only way out and always writes.
class TLoftDetailsfrm : public TForm {
    Q_OBJECT
public:
    explicit TLoftDetailsfrm(Connection& database1, QWidget* parent = nullptr);
    ~TLoftDetailsfrm() override;

    QLineEdit* Name = nullptr;
    QLineEdit* Address1 = nullptr;
    QLineEdit* Address2 = nullptr;
    QLineEdit* Loftname = nullptr;
    QLineEdit* club = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* pword = nullptr;
    QLineEdit* phone = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    // RadioButtons[i] is the button of SheetCodes::choices[i] (table order, not number order).
    std::array<QRadioButton*, 31> RadioButtons{};
    QCheckBox* CheckBox1 = nullptr; // prefix, then ring year
    QCheckBox* CheckBox2 = nullptr; // ring number
    TPDJButton* PDJButton1 = nullptr;
    Query* Query1 = nullptr;

    // RadioButtonN as the design numbers them (1..31).
    QRadioButton* RadioButton(int n) const;

    void FormCreate() override;
    void FormShow() override;
    void CloseBtnClick();
    void CheckBox1Click();
    void CheckBox2Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildUi();
    void connectSignals();

    Connection& m_db;
};
