/*
 * Keeps a contact list on the left and the fields of one contact on the right, reading and writing
 * the table CONTACTDB. Query1 holds the sorted rows behind the list and takes edits to an existing
 * row, while Query2 runs the insert and delete statements. ContactMode decides what Save does: 1
 * adds a new row, 2 rewrites the row numbered m_loadedRow, which a click on the list sets. After a
 * save or delete the list is read again and the mode returns to 1, because row numbers hold only
 * for the result they were taken from.
 */
#include "TContactDBfrm.h"
#include "Connection.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include "TextLimits.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Save relies on this order: its texts, the labels below and the column list of its INSERT must
// all match it position by position. Index 4, for instance, is MOBILE here, "Mobile" in the labels
// and the text of the Mobile field.
const QStringList columns{"NAME", "ADDRESS1", "ADDRESS2", "PHONE", "MOBILE", "FAX", "EMAIL", "NOTES"};
const char* const labels[] = {"Name",   "Address", "Address",       "Phone",
                              "Mobile", "Fax",     "Email Address", "Notes"};

} // namespace

// The widgets must exist before their signals are connected, so buildUi runs first.
TContactDBfrm::TContactDBfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TContactDBfrm::~TContactDBfrm() = default;

void TContactDBfrm::buildUi() {
    setCaption("Contact Database");
    resize(580, 392);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(12, 12, 190, 316);
    // Clicking a contact therefore leaves the keyboard focus where it was.
    ListBox1->setFocusPolicy(Qt::NoFocus); // no tab stop

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(214, 12, 354, 316);

    // The text sits 3 pixels below the y of its edit field, so both calls for a row take the same
    // number: Phone at 92 puts its label at 95.
    auto label = [this](const char* text, int y) {
        auto* l = new QLabel(text, Panel1);
        l->setGeometry(10, y + 3, 86, 17);
    };
    auto edit = [this](const char* name, int y) {
        auto* e = new QLineEdit(Panel1);
        e->setObjectName(name);
        e->setGeometry(100, y, 242, 21);
        return e;
    };
    label("Name", 10);
    Name = edit("Name", 10);
    label("Address", 38);
    Address1 = edit("Address1", 38);
    Address2 = edit("Address2", 64);
    label("Phone", 92);
    Phone = edit("Phone", 92);
    label("Mobile", 120);
    Mobile = edit("Mobile", 120);
    label("Fax", 148);
    Fax = edit("Fax", 148);
    label("Email Address", 176);
    Email = edit("Email", 176);
    label("Notes", 204);
    nOTES = new QPlainTextEdit(Panel1);
    nOTES->setObjectName("nOTES");
    nOTES->setGeometry(100, 204, 242, 100);
    // Tab moves on to the next control instead of typing a tab character into the notes.
    nOTES->setTabChangesFocus(true);
    nOTES->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new TPDJButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(x, 340, 82, 40);
        return b;
    };
    outlookButton1 = button("outlookButton1", "Save", 214);
    outlookButton2 = button("outlookButton2", "New", 304);
    Button33 = button("Button33", "Delete", 394);
    outlookButton7 = button("outlookButton7", "Close", 486);

    Query1 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    // The list shows the rows in exactly this order, and a click turns the list position back into
    // a record number.
    Query1->setSQL("SELECT * FROM CONTACTDB\norder by name;");
    Query2 = new Query(m_db, this);
    Query2->setObjectName("Query2");

    EnterMovesFocus({Name, Address1, Address2, Phone, Mobile, Fax, Email, nOTES});
}

void TContactDBfrm::connectSignals() {
    connectHandler(ListBox1, &QListWidget::itemClicked, this, &TContactDBfrm::DBLookupListBox1Click);
    connectHandler(outlookButton1, &QPushButton::clicked, this, &TContactDBfrm::OutlookButton1Click);
    connectHandler(outlookButton2, &QPushButton::clicked, this, &TContactDBfrm::Button1Click);
    connectHandler(Button33, &QPushButton::clicked, this, &TContactDBfrm::Office97Button3Click);
    connectHandler(outlookButton7, &QPushButton::clicked, this, &TContactDBfrm::OKButtonClick);
}

void TContactDBfrm::FormCreate() {
    ScaleAndCentre(this);
}

// A query that is still open keeps its rows and its list; only a closed one is opened and listed
// again.
void TContactDBfrm::FormShow() {
    ContactMode = 1;
    if (!Query1->Active()) {
        Query1->Open();
        fillList();
    }
}

// Adds one entry per record in record order, so list row n stands for record n + 1. Sorting or
// filtering the list on its own would break that. With the query closed the list stays empty.
void TContactDBfrm::fillList() {
    ListBox1->clear();
    if (!Query1->Active())
        return;
    const int col = Query1->FieldByName("NAME").index();
    for (int row = 0; row < Query1->RecordCount(); ++row)
        ListBox1->addItem(Query1->displayTextAt(row, col));
    // Leaves no row current, so Delete has nothing to act on until a contact is clicked.
    ListBox1->setCurrentRow(-1);
}

void TContactDBfrm::refreshList() {
    Query1->Requery();
    fillList();
}

// Leaves ContactMode alone; callers set it themselves.
void TContactDBfrm::clearFields() {
    for (QLineEdit* e : {Name, Address1, Address2, Phone, Mobile, Fax, Email})
        e->clear();
    nOTES->clear();
}

void TContactDBfrm::DBLookupListBox1Click() {
    const int row = ListBox1->currentRow();
    if (row < 0 || !Query1->Active())
        return;
    // List rows count from 0 and records from 1: the third entry is row 2 and record 3.
    Query1->setRecNo(row + 1);
    // Save goes back to this number, as the query's current record may have moved by then.
    m_loadedRow = row + 1;
    ContactMode = 2;
    Name->setText(Query1->FieldByName("NAME").AsString());
    Address1->setText(Query1->FieldByName("ADDRESS1").AsString());
    Address2->setText(Query1->FieldByName("ADDRESS2").AsString());
    Phone->setText(Query1->FieldByName("PHONE").AsString());
    Mobile->setText(Query1->FieldByName("MOBILE").AsString());
    Fax->setText(Query1->FieldByName("FAX").AsString());
    Email->setText(Query1->FieldByName("EMAIL").AsString());
    nOTES->setPlainText(Query1->FieldByName("NOTES").AsString());
}

// m_loadedRow keeps its old value here, which does no harm because Save reads it only when the
// mode is not 1.
void TContactDBfrm::Button1Click() {
    ContactMode = 1;
    clearFields();
    Name->setFocus();
}

// Does nothing without a name or without a Yes. Otherwise it checks the lengths, writes the row by
// insert or by edit, and empties the form for the next new contact.
void TContactDBfrm::OutlookButton1Click() {
    if (Name->text().isEmpty())
        return;
    if (Dialogs::instance().messageDlg("\r\nSave this entry? ", MsgType::Information, mbYesNo) != mrYes)
        return;
    const QStringList texts{Name->text(),   Address1->text(), Address2->text(), Phone->text(),
                            Mobile->text(), Fax->text(),      Email->text(),    nOTES->toPlainText()};
    // Runs before either kind of write, so a text over its limit changes nothing in the table and
    // the fields keep what was typed. A negative index means that every text fits.
    if (const auto tooLong = TextLimits::firstTooLong(m_db, "CONTACTDB", columns, texts);
        tooLong.index >= 0) {
        Dialogs::instance().messageDlg(QStringLiteral("%1 can hold at most %2 characters.")
                                           .arg(labels[tooLong.index])
                                           .arg(tooLong.limit),
                                       MsgType::Warning, mbOK);
        return;
    }

    if (ContactMode == 1) {
        Query2->Close();
        // The values are bound by position, so the eight placeholders take the texts in the order
        // of the column list.
        Query2->setSQL("INSERT INTO CONTACTDB (NAME, ADDRESS1, ADDRESS2, PHONE, MOBILE, FAX, EMAIL, NOTES) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        QVariantList values;
        for (const QString& t : texts)
            values << t;
        Query2->setParams(values);
        Query2->ExecSQL();
    } else {
        // The row whose contact was loaded, whatever the list shows now.
        Query1->setRecNo(m_loadedRow);
        // The edit applies to the record chosen just above, so setRecNo has to come first.
        Query1->Edit();
        for (int i = 0; i < columns.size(); ++i)
            Query1->FieldByName(columns[i]).setAsString(texts[i]);
        Query1->Post();
    }

    clearFields();
    Name->setFocus();
    // Without this the next Save would overwrite a row by its old number. A changed name can move
    // the row in the sorted result: the first contact renamed from Adams to Young may end up last.
    ContactMode = 1;
    // A click on the bare window closes Query1. A new contact can still be saved then, and it
    // appears once the window is shown again.
    if (Query1->Active())
        refreshList();
}

// Takes the name from the selected list entry, not from the edit fields, which may hold other text
// by now.
void TContactDBfrm::Office97Button3Click() {
    QListWidgetItem* selected = ListBox1->currentItem();
    if (!selected || !selected->isSelected())
        return; // nothing chosen: nothing to delete
    const QString name = selected->text();
    ContactMode = 2;
    if (Dialogs::instance().messageDlg("Are you sure you want to delete " + name, MsgType::Information,
                                       mbYesNo) == mrYes) {
        Query2->Close();
        Query2->setSQL("DELETE FROM CONTACTDB WHERE NAME = ?");
        // Bound as a parameter, so an apostrophe in a name such as O'Neill does not end the SQL
        // text.
        Query2->setParams({name});
        Query2->ExecSQL();
    }
    refreshList();
    ContactMode = 1;
}

void TContactDBfrm::OKButtonClick() {
    Close();
}

// Runs on a press on the window's bare surface. Both queries stay closed and the list empty until
// FormShow opens Query1 again; the edit fields keep their text.
void TContactDBfrm::FormClick() {
    Query1->Close();
    Query2->Close();
    ListBox1->clear();
}

void TContactDBfrm::mousePressEvent(QMouseEvent* e) {
    TForm::mousePressEvent(e);
    // Presses the controls leave unhandled reach the window too; only its bare surface counts.
    if (!childAt(e->position().toPoint()))
        guarded([this] { FormClick(); });
}
