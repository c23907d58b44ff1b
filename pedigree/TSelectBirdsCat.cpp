/*
 * Lists the birds of status 1 or 2 with a tick box each and writes a sale catalogue of the ticked
 * ones. FormCreate prepares the document buffer, FormShow refills the list from the database, and
 * Button1Click gathers the ticks, lets SaleCatalogue write them into the buffer and then publishes
 * it. The rowid stored with each item ties a line of text back to its bird.
 */
#include "TSelectBirdsCat.h"

#include "Guarded.h"
#include "Query.h"
#include "SaleCatalogue.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cmath>

TSelectBirdsCat::TSelectBirdsCat(Connection& db, QWidget* parent) : TForm(parent), m_db(db) {
    Query1 = new Query(db, this);
    buildUi();
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TSelectBirdsCat::Button1Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TSelectBirdsCat::OKButtonClick);
}

void TSelectBirdsCat::buildUi() {
    setCaption(QStringLiteral("Select Birds for Catalogue"));
    // MS Sans Serif 8 point, drawn in the face every window was measured in; scaled for the screen
    // by ScaleAndCentre.
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(400, 420);

    Label1 = new QLabel(QStringLiteral("Tick the birds to be in the catalogue."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    PDJButton7 = new TPDJButton(QStringLiteral("Create"), this);
    PDJButton7->setObjectName(QStringLiteral("PDJButton7"));
    PDJButton1 = new TPDJButton(QStringLiteral("Close"), this);
    PDJButton1->setObjectName(QStringLiteral("PDJButton1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PDJButton7);
    buttons->addWidget(PDJButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(CheckListBox1);
    layout->addLayout(buttons);
}

void TSelectBirdsCat::FormCreate() {
    // Comes before the document is made, because the font size read below must already be the
    // scaled one. That size may be fractional, so it is rounded to a whole point.
    ScaleAndCentre(this);
    // The document takes the dialog's font, enlarged with the window; the word processor finds its
    // own face for the name.
    editor = RtfDocument(QStringLiteral("MS Sans Serif"), int(std::lround(font().pointSizeF())));
}

void TSelectBirdsCat::FormShow() {
    // The list is rebuilt at every show, so ticks from an earlier showing are lost and birds added
    // since then appear.
    CheckListBox1->clear();
    Query1->Close();
    Query1->setSQL(QStringLiteral("SELECT rowid, prefix, ringyear, number, color, sex, strain\n"
                                  "FROM BIRDS\n"
                                  "WHERE STATUS='1' or STATUS='2' ORDER BY rowid;"));
    Query1->Open();
    for (; !Query1->Eof(); Query1->Next()) {
        const auto text = [this](int i) { return Query1->Fields(i).AsString(); };
        // Field 0, the rowid, stays out of the visible text. Prefix GB, ring year 19 and number
        // 123 start the line as GB-19-123, followed by colour, sex and strain. Giving the list as
        // parent appends the item and makes the list its owner, so clear() deletes it.
        auto* item = new QListWidgetItem(text(1) + u'-' + text(2) + u'-' + text(3) + u' ' + text(4) + u' ' +
                                             text(5) + u' ' + text(6),
                                         CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, Query1->Fields(0).AsLargeInt());
    }
}

void TSelectBirdsCat::FormClose() {
    Query1->Close();
}

void TSelectBirdsCat::Button1Click() {
    // Ticked birds are collected from top to bottom, which is rowid order. With nothing ticked the
    // vector is empty and the two catalogue calls below still run.
    std::vector<SaleCatalogue::Ticked> ticked;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() == Qt::Checked)
            ticked.push_back({item->text(), item->data(Qt::UserRole).toLongLong()});
    }
    SaleCatalogue(m_db, editor).writeSelected(ticked);
    SaleCatalogue::publish(editor);
}

void TSelectBirdsCat::OKButtonClick() {
    Query1->Close();
    Close();
}
