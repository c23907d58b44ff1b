#pragma once
#include "TForm.h"

class Connection;
class Query;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// "Login": asks for the open loft's password. Only the right password (OK) or Cancel, which ends the
// program, leaves it.
class TLogin : public TForm {
    Q_OBJECT
public:
    explicit TLogin(Connection& database1, QWidget* parent = nullptr);
    ~TLogin() override;

    QLabel* Label1 = nullptr;
    QLineEdit* pw = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel
    Query* Query1 = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void Button1Click();
    void Button2Click();
    // True when the key was Enter: it is taken as OK and swallowed.
    bool pwKeyPress(QKeyEvent* e);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Connection& m_db;
};
