/*
 * Shows birds in a grid, lets the user jump to one by its ring or list them anew by status, and
 * ends with mrOk or mrCancel. The result is Query1's current record, so the grid's model, the ring
 * searches and the caller all work on the same query. The three edits search more narrowly one
 * after the other as each is left. Apply, Stock and Racing go through requery, which swaps the
 * statement in Query1.
 */
#include "Tbirdlist.h"

#include "Application.h"
#include "BirdRules.h"
#include "BirdWidgets.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "ScaleAndCentre.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

Tbirdlist::Tbirdlist(Connection& db, QWidget* parent) : TForm(parent) {
    // Must exist before buildUi, which hands it to the grid's model by reference.
    Query1 = new Query(db, this);
    buildUi();
    connectSignals();
}

void Tbirdlist::buildUi() {
    setCaption("Select Pigeon");
    QFont designFont = font(); // scaled for the screen by ScaleAndCentre
    designFont.setPointSize(8);
    setFont(designFont);
    resize(560, 400);

    JvDBUltimGrid1 = new QTableView(this);
    JvDBUltimGrid1->setObjectName("JvDBUltimGrid1");
    auto* model = new QueryModel(*Query1, JvDBUltimGrid1);
    model->setColumns({{"prefix", "Prefix", 60},
                       {"ringyear", "Year", 45},
                       {"number", "Number", 70},
                       {"color", "Color", 60},
                       {"sex", "Sex", 35},
                       {"birdname", "Name", 110},
                       {"strain", "Strain", 110}});
    model->setFillsGrid(true);
    model->attachView(JvDBUltimGrid1);
    // A choice is one whole record, so the grid selects single rows and not cells.
    JvDBUltimGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    JvDBUltimGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    JvDBUltimGrid1->verticalHeader()->hide();
    JvDBUltimGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto makeEdit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        BirdWidgets::setUpperCase(e);
        return e;
    };
    Edit2 = makeEdit("Edit2");
    Edit3 = makeEdit("Edit3");
    Edit4 = makeEdit("Edit4");

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    BirdWidgets::makeEditable(ComboBox1);
    BirdWidgets::setUpperCase(ComboBox1);
    // The order of these names matters: the position picked goes to requery as the status index.
    // One entry stands ahead of the statuses, which is why the Stock and Racing buttons add 1.
    ComboBox1->addItems(BirdRules::filterStatusNames());

    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new TPDJButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    PDJButton8 = makeButton("PDJButton8", "Apply");
    PDJButton1 = makeButton("PDJButton1", "Stock");
    PDJButton2 = makeButton("PDJButton2", "Racing");
    PDJButton6 = makeButton("PDJButton6", "Continue");
    PDJButton7 = makeButton("PDJButton7", "Cancel");

    auto* find = new QGridLayout;
    find->addWidget(new QLabel("Find", this), 0, 0);
    find->addWidget(Edit2, 0, 1);
    find->addWidget(Edit3, 0, 2);
    find->addWidget(Edit4, 0, 3);
    find->addWidget(new QLabel("Other Status", this), 0, 4);
    find->addWidget(ComboBox1, 0, 5);
    find->addWidget(PDJButton8, 0, 6);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJButton1);
    buttons->addWidget(PDJButton2);
    buttons->addStretch();
    buttons->addWidget(PDJButton6);
    buttons->addWidget(PDJButton7);

    auto* main = new QVBoxLayout(this);
    main->addLayout(find);
    main->addWidget(JvDBUltimGrid1, 1);
    main->addLayout(buttons);

    // Same order as the searches build on each other: prefix, year, number.
    EnterMovesFocus({Edit2, Edit3, Edit4});
}

void Tbirdlist::connectSignals() {
    // The search starts when a field is left, not while it is typed in, so a half-typed ring does
    // not move the current record.
    BirdWidgets::onExit(Edit2, [this] { Edit2Exit(); });
    BirdWidgets::onExit(Edit3, [this] { Edit3Exit(); });
    BirdWidgets::onExit(Edit4, [this] { Edit4Exit(); });
    connectHandler(PDJButton8, &QPushButton::clicked, this, &Tbirdlist::PDJButton8Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &Tbirdlist::PDJButton1Click);
    connectHandler(PDJButton2, &QPushButton::clicked, this, &Tbirdlist::PDJButton2Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &Tbirdlist::PDJButton6Click);
    connectHandler(PDJButton7, &QPushButton::clicked, this, &Tbirdlist::PDJButton7Click);
}

void Tbirdlist::FormCreate() {
    ScaleAndCentre(this);
}

void Tbirdlist::FormShow() {
    // Only the inputs are reset. Query1 stays untouched because the caller has already opened it,
    // and closing it here would lose that list.
    ComboBox1->setCurrentIndex(0);
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
}

void Tbirdlist::Edit2Exit() {
    // The edits can also be left while no list is open; there is nothing to search then.
    if (Query1->Active())
        Query1->Locate("prefix", {Edit2->text()});
}

void Tbirdlist::Edit3Exit() {
    // Repeats the prefix, since the year alone would match birds of other prefixes.
    if (Query1->Active())
        Query1->Locate("prefix;ringyear", {Edit2->text(), Edit3->text()});
}

void Tbirdlist::Edit4Exit() {
    // Takes all three parts of the ring. For GB, 2019 and 12345 the first exit looks for a GB
    // bird, the second for one of 2019 and this one for the ring itself.
    if (Query1->Active())
        Query1->Locate("prefix;ringyear;number", {Edit2->text(), Edit3->text(), Edit4->text()});
}

void Tbirdlist::requery(int statusIndex) {
    // PickSex is read from the register form at each call, so a change there counts from the next
    // listing on. The statement and its values come as a pair and must be replaced together, or
    // the parameters would no longer fit the text.
    const auto s = BirdRules::pickerStatement(statusIndex, app().form<TEditPigeon>()->PickSex);
    Query1->Close();
    Query1->setSQL(s.text);
    Query1->setParams(s.values);
    Query1->Open();
}

void Tbirdlist::PDJButton8Click() {
    requery(BirdWidgets::itemIndex(ComboBox1));
}

void Tbirdlist::PDJButton1Click() {
    // Shifts the status past the leading entry of the filter list: a status of 2 would be index 3.
    // The combo box is not changed, so it may show another status than the one listed.
    requery(1 + BirdRules::stStock);
}

void Tbirdlist::PDJButton2Click() {
    requery(1 + BirdRules::stRacing);
}

void Tbirdlist::PDJButton6Click() {
    // Passes no bird along: the current record of Query1 is the choice.
    setModalResult(mrOk);
}

void Tbirdlist::PDJButton7Click() {
    // Set besides the modal result because callers test this flag.
    Cancelled = true;
    setModalResult(mrCancel);
}
