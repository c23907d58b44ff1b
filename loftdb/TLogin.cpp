/*
 * Compares a typed password with the one in the params row of the loft open on m_db. The OK button
 * and the Enter key, caught by an event filter on the field, both end in Button1Click, which
 * either sets mrOk or clears the field for another try. TSelectLoft::openLoft shows the dialog
 * only when the stored password is not empty, and opens the loft only on mrOk.
 */
#include "TLogin.h"
#include "Application.h"
#include "Connection.h"
#include "Guarded.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLogin::TLogin(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    setCaption("Login");
    setNoBorderIcons();
    resize(260, 118);

    Label1 = new QLabel("Enter Your Password", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 12, 228, 17);
    pw = new QLineEdit(this);
    pw->setObjectName("pw");
    pw->setGeometry(16, 36, 228, 21);
    pw->setEchoMode(QLineEdit::Password);
    pw->setStyleSheet("lineedit-password-character: 42"); // each character shown as "*"
    // Lets eventFilter see the field's keys before the field does.
    pw->installEventFilter(this);
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(48, 76, 75, 25);
    Button1->setAutoDefault(false);
    Button2 = new QPushButton("Cancel", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(136, 76, 75, 25);
    Button2->setAutoDefault(false);
    Query1 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    Query1->setSQL("select * from params;");

    connectHandler(Button1, &QPushButton::clicked, this, &TLogin::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TLogin::Button2Click);
}

TLogin::~TLogin() = default;

void TLogin::FormCreate() {
    ScaleAndCentre(this);
}

void TLogin::FormShow() {
    // A password typed for an earlier loft must not stay in the field.
    pw->clear();
    pw->setFocus();
}

void TLogin::Button1Click() {
    // Reopened for each try, so the comparison uses the row as it is now. The query is closed
    // again before the result is acted on.
    Query1->Close();
    Query1->Open();
    const bool right = Query1->FieldByName("pw").AsString() == pw->text(); // exact, case counts
    Query1->Close();
    if (right) {
        setModalResult(mrOk);
        return;
    }
    pw->clear();
    pw->setFocus();
}

// openLoft answers mrCancel by closing the database and cancelling the loft selection as well.
void TLogin::Button2Click() {
    app().Terminate();
    setModalResult(mrCancel);
}

void TLogin::closeEvent(QCloseEvent* e) {
    e->ignore();
} // no way out but OK or Cancel

bool TLogin::pwKeyPress(QKeyEvent* e) {
    // Enter in the field is OK, and the field never sees the key.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // This call comes from an event filter, not from a connected signal, so it needs its own
    // guard: Qt does not support exceptions passing through its event dispatch.
    guarded([this] { Button1Click(); });
    return true;
}

bool TLogin::eventFilter(QObject* watched, QEvent* e) {
    // The type test has to come before the cast, which is valid only for key events.
    if (watched == pw && e->type() == QEvent::KeyPress && pwKeyPress(static_cast<QKeyEvent*>(e)))
        return true;
    return TForm::eventFilter(watched, e);
}
