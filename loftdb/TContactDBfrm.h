#pragma once
#include "TForm.h"

class Connection;
class Query;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QFrame;
class TPDJButton;

// "Contact Database": the flyer's address book in CONTACTDB, a list of names and the fields of one
// contact to enter, change or delete.
class TContactDBfrm : public TForm {
    Q_OBJECT
public:
    explicit TContactDBfrm(Connection& database1, QWidget* parent = nullptr);
    ~TContactDBfrm() override;

    QFrame* Panel1 = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* Address1 = nullptr;
    QLineEdit* Address2 = nullptr;
    QLineEdit* Phone = nullptr;
    QLineEdit* Mobile = nullptr;
    QLineEdit* Fax = nullptr;
    QLineEdit* Email = nullptr;
    QPlainTextEdit* nOTES = nullptr;
    QListWidget* ListBox1 = nullptr;      // NAME of every row of Query1, in Query1's order
    TPDJButton* outlookButton1 = nullptr; // Save
    TPDJButton* outlookButton2 = nullptr; // New
    TPDJButton* Button33 = nullptr;       // Delete
    TPDJButton* outlookButton7 = nullptr; // Close
    Query* Query1 = nullptr;
    Query* Query2 = nullptr;

    // 1: the fields hold a new contact (Save inserts); 2: they hold the contact chosen in the list.
    int ContactMode = 1;

    void FormCreate() override;
    void FormShow() override;
    void DBLookupListBox1Click();
    void Button1Click();         // New
    void OutlookButton1Click();  // Save
    void Office97Button3Click(); // Delete
    void OKButtonClick();        // Close
    void FormClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void buildUi();
    void connectSignals();
    void clearFields();
    // Reads Query1 from the database again and lists its names; nothing is selected afterwards.
    void refreshList();
    void fillList();

    Connection& m_db;
    int m_loadedRow = 0; // Query1's row (1-based) whose contact the fields hold in mode 2
};
