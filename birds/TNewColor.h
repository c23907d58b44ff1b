#pragma once
#include "TForm.h"

class Connection;
class Query;
class QLineEdit;
class QListWidget;
class TPDJButton;

// "Enter New Color": keeps the table COLOR whose values every colour list offers.
class TNewColor : public TForm {
    Q_OBJECT
public:
    explicit TNewColor(Connection& db, QWidget* parent = nullptr);

    Query* Query1; // the whole table in name order
    Query* Query2; // inserts and deletes
    QListWidget* ListBox1;
    QLineEdit* Color;
    TPDJButton* PDJButton7; // New
    TPDJButton* PDJButton6; // Delete
    TPDJButton* PDJButton5; // Save
    TPDJButton* PDJButton1; // Close

    // 1: the edit holds a new colour (Save inserts); 2: the colour picked in the list (Save renames it).
    int ColorMode = 1;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void ListBox1Click();
    void PDJButton7Click();
    void PDJButton6Click();
    void PDJButton5Click();
    void PDJButton1Click();

private:
    void buildUi();
    void fillList();
};
