#pragma once
#include "TForm.h"

class Connection;
class Query;
class QComboBox;
class QLineEdit;
class QTableView;
class TPDJButton;

// "Select Pigeon": the bird picker. The caller clears Cancelled, prepares and opens Query1, shows
// the picker modally and, unless Cancelled, reads prefix, ringyear and number of Query1's current
// row; then closes Query1. Its own buttons list the birds of the register's PickSex.
class Tbirdlist : public TForm {
    Q_OBJECT
public:
    explicit Tbirdlist(Connection& db, QWidget* parent = nullptr);

    Query* Query1;
    QTableView* JvDBUltimGrid1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QComboBox* ComboBox1;
    TPDJButton* PDJButton8; // Apply
    TPDJButton* PDJButton1; // Stock
    TPDJButton* PDJButton2; // Racing
    TPDJButton* PDJButton6; // Continue
    TPDJButton* PDJButton7; // Cancel

    // Set by Cancel; never cleared here: every caller clears it before each show.
    bool Cancelled = false;

    void FormCreate() override;
    void FormShow() override;

    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void PDJButton8Click();
    void PDJButton1Click();
    void PDJButton2Click();
    void PDJButton6Click();
    void PDJButton7Click();

private:
    void buildUi();
    void connectSignals();
    void requery(int statusIndex);
};
