#pragma once
#include "TForm.h"

class Connection;
class Query;
class QComboBox;
class QLabel;
class TPDJButton;

// "Filter": the register's More filter. Cleared and filled from the register's lists at every
// show; the register reads Cancelled and then the five lists.
class Tfilter : public TForm {
    Q_OBJECT
public:
    explicit Tfilter(Connection& db, QWidget* parent = nullptr);

    Query* ADOQuery1;
    QComboBox* ComboBox1;   // status
    QComboBox* ComboBox2;   // sex, never visible
    QComboBox* ComboBox3;   // colour
    QComboBox* ComboBox4;   // breeder
    QComboBox* ComboBox5;   // strain
    QLabel* Label2;         // "Sex", hidden with its list
    TPDJButton* PDJButton1; // Continue
    TPDJButton* PDJButton2; // Cancel

    bool Cancelled = false;

    void FormCreate() override;
    void FormShow() override;
    void PDJButton1Click();
    void PDJButton2Click();

private:
    void buildUi();
};
