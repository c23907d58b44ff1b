/*
 * Keeps the rows of the COLOR table: adds, renames and deletes them. Query1 holds the open, sorted
 * table and the list shows its first column row by row, so list row n stands for record n + 1.
 * ColorMode carries the choice between insert and rename from the last click to Save. Inserts and
 * deletes run in Query2, after which Query1 is requeried and the list refilled so that the two
 * line up again. FormShow opens Query1 and FormClose closes it, so the handlers do their work
 * between the two.
 */
#include "TNewColor.h"

#include "Dialogs.h"
#include "Guarded.h"
#include "OneLine.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

TNewColor::TNewColor(Connection& db, QWidget* parent) : TForm(parent) {
    Query1 = new Query(db, this);
    Query1->setSQL("SELECT *\nFROM COLOR\norder by color;");
    Query2 = new Query(db, this);
    // Must come before the connections, which take the list and the buttons it creates as senders.
    buildUi();
    connectHandler(ListBox1, &QListWidget::itemClicked, this, &TNewColor::ListBox1Click);
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TNewColor::PDJButton7Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TNewColor::PDJButton6Click);
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TNewColor::PDJButton5Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TNewColor::PDJButton1Click);
}

void TNewColor::buildUi() {
    setCaption("Enter New Color");
    QFont designFont = font(); // scaled for the screen by ScaleAndCentre
    designFont.setPointSize(8);
    setFont(designFont);
    resize(300, 300);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    Color = new QLineEdit(this);
    Color->setObjectName("Color");
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new TPDJButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    PDJButton7 = makeButton("PDJButton7", "New");
    PDJButton6 = makeButton("PDJButton6", "Delete");
    PDJButton5 = makeButton("PDJButton5", "Save");
    PDJButton1 = makeButton("PDJButton1", "Close");

    auto* grid = new QGridLayout(this);
    // The label keeps its own width and the edit takes the rest above the list.
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel("Color", this));
    entry->addWidget(Color, 1);
    // The entry row and the list span columns 0 and 1, which leaves column 2 to New, Delete and
    // Close; Save sits below the list.
    grid->addLayout(entry, 0, 0, 1, 2);
    grid->addWidget(ListBox1, 1, 0, 1, 2);
    grid->addWidget(PDJButton7, 0, 2);
    grid->addWidget(PDJButton6, 1, 2, Qt::AlignTop);
    grid->addWidget(PDJButton5, 2, 0);
    grid->addWidget(PDJButton1, 2, 2);
}

void TNewColor::FormCreate() {
    ScaleAndCentre(this);
}

void TNewColor::fillList() {
    ListBox1->clear();
    // The list has been cleared by now, so a closed query leaves it empty.
    if (!Query1->Active())
        return;
    for (int row = 0; row < Query1->RecordCount(); ++row)
        ListBox1->addItem(Query1->displayTextAt(row, 0));
}

void TNewColor::FormShow() {
    ColorMode = 1;
    Query1->Open();
    fillList();
    Color->clear();
}

void TNewColor::FormClose() {
    Query1->Close();
    Query2->Close();
    ListBox1->clear();
}

void TNewColor::ListBox1Click() {
    const int row = ListBox1->currentRow();
    if (row < 0 || !Query1->Active())
        return;
    // Records count from 1 and list rows from 0: a click on row 2 makes record 3 current. Save's
    // rename edits whatever record is current, so it depends on this move.
    Query1->setRecNo(row + 1);
    ColorMode = 2;
    Color->setText(Query1->FieldByName("color").AsString());
}

void TNewColor::PDJButton7Click() {
    // The row stays highlighted in the list; it is the mode that makes the next Save insert.
    ColorMode = 1;
    Color->clear();
}

void TNewColor::PDJButton5Click() {
    // Ends before the question is asked, so neither branch below writes an empty colour.
    if (Color->text().isEmpty())
        return;
    if (Dialogs::instance().messageDlg("\r\nSave this entry? ", MsgType::Information, mbYesNo) != mrYes)
        return;
    if (ColorMode == 1) {
        Query2->Close();
        Query2->setSQL("insert into color (color) values (?)");
        Query2->setParams({Color->text()});
        Query2->ExecSQL();
        // Brings the new row into Query1 at its sorted place; refilling from it restores the match
        // between rows and records.
        Query1->Requery();
        fillList();
    } else {
        // The picked colour is the list's current row: only a click in the list moves it.
        const int row = Query1->RecNo() - 1;
        // The rename goes through the open record, without a requery. The list item is changed in
        // place, so the renamed colour keeps its old position in the list until the next refill.
        Query1->Edit();
        Query1->FieldByName("color").setAsString(Color->text());
        Query1->Post();
        if (auto* item = ListBox1->item(row))
            item->setText(Color->text());
    }
    Color->clear();
    // Without this a second Save would rename the same record again instead of adding a colour.
    ColorMode = 1;
}

void TNewColor::PDJButton6Click() {
    // The highlighted row decides what is deleted, not the text in the edit.
    const QString colour = ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString();
    const int answer = Dialogs::instance().messageDlg("Are you sure you want to delete the color " + OneLine::shown(colour),
                                                      MsgType::Information, mbYesNo);
    // Set before the answer is tested, so a No also ends a pending rename.
    ColorMode = 1;
    if (answer != mrYes)
        return;
    Query2->Close();
    // Matches by value rather than by record, so every row holding this text goes.
    Query2->setSQL("DELETE FROM color\nWHERE color=?;");
    Query2->setParams({colour});
    Query2->ExecSQL();
    Query1->Requery();
    fillList();
    Color->clear();
}

void TNewColor::PDJButton1Click() {
    Close();
}
