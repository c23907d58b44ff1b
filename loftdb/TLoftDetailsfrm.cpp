/*
 * Loads the loft's params row into a form and writes it back when the flyer leaves. The
 * constructor builds the widgets and then connects them; FormShow fills them from the row, and
 * CloseBtnClick checks the text lengths, updates the row and ends the dialog. The entry sheet code
 * passes through SheetCodes::choices, whose index is also the index into RadioButtons. Three lists
 * share one order and have to change together: editColumns, the texts gathered on saving and the
 * placeholders of the UPDATE.
 */
#include "TLoftDetailsfrm.h"
#include "Connection.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "SheetCodes.h"
#include "TPDJButton.h"
#include "TextLimits.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The params columns the eight edits write, with the names the flyer knows them by.
struct EditColumn {
    const char* column;
    const char* label;
};
// An entry is found by position: when the length check reports index 2, the message names "Phone".
// Both address lines carry the same label, so the message reads alike for either.
constexpr EditColumn editColumns[] = {{"NAME", "Name"},        {"ADDRESS1", "Address"},   {"phone", "Phone"},
                                      {"ADDRESS2", "Address"}, {"LOFTNAME", "Loft Name"}, {"email", "Email"},
                                      {"CLUB", "Club/Fed"},    {"pw", "Password"}};

} // namespace

TLoftDetailsfrm::TLoftDetailsfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TLoftDetailsfrm::~TLoftDetailsfrm() = default;

// Searches the table because a button's number is not its index. A number that no choice carries
// gives nullptr, which the caller has to expect.
QRadioButton* TLoftDetailsfrm::RadioButton(int n) const {
    for (int i = 0; i < SheetCodes::count; ++i)
        if (SheetCodes::choices[i].radioButton == n)
            return RadioButtons[i];
    return nullptr;
}

void TLoftDetailsfrm::buildUi() {
    setCaption("Loft/Flyer Details");
    // A dialog without a close box: Continue is the way out.
    setNoBorderIcons();
    resize(600, 400);

    auto edit = [this](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        return e;
    };
    auto label = [this](const char* text, int x, int y) {
        auto* l = new QLabel(text, this);
        // Three pixels down centres the 17-pixel label on its 21-pixel edit. The width of 76 ends
        // where the edit begins: 12 + 76 = 88 on the left, 304 + 76 = 380 on the right.
        l->setGeometry(x, y + 3, 76, 17);
        return l;
    };
    label("Name", 12, 12);
    Name = edit("Name", 88, 12, 200);
    label("Address", 12, 40);
    Address1 = edit("Address1", 88, 40, 200);
    Address2 = edit("Address2", 88, 68, 200);
    label("Loft Name", 12, 96);
    Loftname = edit("Loftname", 88, 96, 200);
    label("Club/Fed", 304, 12);
    club = edit("club", 380, 12, 208);
    label("Email", 304, 40);
    email = edit("email", 380, 40, 208);
    label("Phone", 304, 68);
    phone = edit("phone", 380, 68, 208);
    label("Password", 304, 96);
    pword = edit("pword", 380, 96, 208);
    pword->setEchoMode(QLineEdit::Password);
    pword->setStyleSheet("lineedit-password-character: 42"); // each character shown as "*"

    GroupBox1 = new QGroupBox("Entry Sheet Style", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(12, 130, 576, 196);
    // One exclusive group: the buttons share the group box as parent.
    for (int i = 0; i < SheetCodes::count; ++i) {
        const SheetCodes::Choice& c = SheetCodes::choices[i];
        auto* r = new QRadioButton(c.caption, GroupBox1);
        r->setObjectName(QString("RadioButton%1").arg(c.radioButton));
        // Fills columns of eight from top to bottom: i = 17 lands in column 2, row 1, at x = 8 +
        // 284 = 292 and y = 22 + 21 = 43.
        r->setGeometry(8 + (i / 8) * 142, 22 + (i % 8) * 21, 141, 19); // up to the next column: room for the longest name at every scale
        RadioButtons[i] = r;
    }
    RadioButtons[0]->setChecked(true); // "Standard" in the design

    CheckBox1 = new QCheckBox("Order race entry sheet by Prefix then Year", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(12, 338, 330, 19);
    // Set before connectSignals runs, so no handler fires here; CheckBox2 starts unchecked, which
    // already makes the two opposites.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Order race entry sheet by Ring Number", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(12, 362, 330, 19);

    PDJButton1 = new TPDJButton("Continue", this);
    PDJButton1->setObjectName("PDJButton1");
    PDJButton1->setGeometry(476, 340, 112, 40);

    Query1 = new Query(m_db, this);
    Query1->setObjectName("Query1");

    EnterMovesFocus({Name, Address1, Address2, Loftname, club, email, pword, phone});
}

void TLoftDetailsfrm::connectSignals() {
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TLoftDetailsfrm::CloseBtnClick);
    // toggled, not clicked: a change made by the program keeps the pair in step too.
    connectHandler(CheckBox1, &QCheckBox::toggled, this, &TLoftDetailsfrm::CheckBox1Click);
    connectHandler(CheckBox2, &QCheckBox::toggled, this, &TLoftDetailsfrm::CheckBox2Click);
}

void TLoftDetailsfrm::FormCreate() {
    ScaleAndCentre(this);
}

void TLoftDetailsfrm::closeEvent(QCloseEvent* e) {
    e->ignore();
}

// Runs on showing and replaces whatever the fields held with the stored values. Query1 stays open
// afterwards, until CloseBtnClick closes it.
void TLoftDetailsfrm::FormShow() {
    Query1->Close();
    Query1->setSQL("SELECT * FROM PARAMS");
    Query1->Open();
    Name->setText(Query1->FieldByName("NAME").AsString());
    Address1->setText(Query1->FieldByName("ADDRESS1").AsString());
    Address2->setText(Query1->FieldByName("ADDRESS2").AsString());
    Loftname->setText(Query1->FieldByName("LOFTNAME").AsString());
    phone->setText(Query1->FieldByName("phone").AsString());
    club->setText(Query1->FieldByName("CLUB").AsString());
    email->setText(Query1->FieldByName("email").AsString());
    // The stored password is loaded too, since saving writes every field back. If the flyer
    // empties it, TSelectLoft::openLoft finds no password and skips the login.
    pword->setText(Query1->FieldByName("pw").AsString());

    const QString code = Query1->FieldByName("esheet").AsString();
    // A negative index means the code is not in the table; only an empty code then falls back to
    // the first button.
    const int i = SheetCodes::indexOfCode(code);
    if (i >= 0)
        RadioButtons[i]->setChecked(true);
    else if (code.isEmpty())
        RadioButtons[0]->setChecked(true);
    // Any other code leaves the button of the last showing checked.

    const bool prefixOrder = Query1->FieldByName("esheetorder").AsString() == "0";
    // Only "0" means prefix order; any other value, an empty one included, selects ring number. If
    // this call changes CheckBox1, its handler has already set CheckBox2 and the next line changes
    // nothing.
    CheckBox1->setChecked(prefixOrder);
    CheckBox2->setChecked(!prefixOrder);
}

// Each box sets the other to its opposite. The two handlers do not call each other endlessly,
// because toggled is emitted only when the state really changes: the call coming back finds its
// box already right.
void TLoftDetailsfrm::CheckBox1Click() {
    CheckBox2->setChecked(!CheckBox1->isChecked());
}

void TLoftDetailsfrm::CheckBox2Click() {
    CheckBox1->setChecked(!CheckBox2->isChecked());
}

void TLoftDetailsfrm::CloseBtnClick() {
    // Stays empty if no button is checked, and FormShow reads an empty code as the first choice.
    QString code;
    for (int i = 0; i < SheetCodes::count; ++i)
        if (RadioButtons[i]->isChecked()) {
            code = SheetCodes::choices[i].code;
            break;
        }
    const QString order = CheckBox1->isChecked() ? "0" : "1";
    const QStringList texts{Name->text(),     Address1->text(), phone->text(), Address2->text(),
                            Loftname->text(), email->text(),    club->text(),  pword->text()};

    QStringList columns;
    for (const EditColumn& c : editColumns)
        columns << c.column;
    // Checked before Query1 is touched, so a text that is too long leaves the row unchanged and
    // the dialog open with everything typed still in place. The sheet code and the order are not
    // part of this check.
    if (const auto tooLong = TextLimits::firstTooLong(m_db, "params", columns, texts); tooLong.index >= 0) {
        Dialogs::instance().messageDlg(QStringLiteral("%1 can hold at most %2 characters.")
                                           .arg(editColumns[tooLong.index].label)
                                           .arg(tooLong.limit),
                                       MsgType::Warning, mbOK);
        return;
    }

    Query1->Close();
    // There is no WHERE: the statement relies on params having a single row and would overwrite
    // every row if there were more.
    Query1->setSQL("UPDATE params SET NAME = ?, ADDRESS1 = ?, phone = ?, ADDRESS2 = ?, LOFTNAME = ?, "
                   "email = ?, CLUB = ?, pw = ?, esheet = ?, esheetorder = ?");
    QVariantList values;
    for (const QString& t : texts)
        values << t;
    // These fill the last two of the ten placeholders, after the eight texts.
    values << code << order;
    Query1->setParams(values);
    Query1->ExecSQL();
    Query1->Close();
    // Reached only after the update has run; an exception from ExecSQL would skip it and leave the
    // dialog without a result.
    setModalResult(mrOk);
}
