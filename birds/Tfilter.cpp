/*
 * Offers lists of status, colour, breeder and strain and leaves the choices in the combo boxes for
 * the register to read. Each show builds these lists anew, three from the register form and the
 * breeders from the birds table, so they follow changes made since the last show. The buttons only
 * end the dialog, and Cancel also sets Cancelled; no filtering happens here.
 */
#include "Tfilter.h"

#include "Application.h"
#include "BirdWidgets.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfilter::Tfilter(Connection& db, QWidget* parent) : TForm(parent) {
    ADOQuery1 = new Query(db, this);
    buildUi();
    connectHandler(PDJButton1, &QPushButton::clicked, this, &Tfilter::PDJButton1Click);
    connectHandler(PDJButton2, &QPushButton::clicked, this, &Tfilter::PDJButton2Click);
}

void Tfilter::buildUi() {
    setCaption("Filter");
    QFont designFont = font(); // scaled for the screen by ScaleAndCentre
    designFont.setPointSize(8);
    setFont(designFont);
    // No close box: the flyer leaves by Continue or Cancel.
    setNoBorderIcons();
    resize(300, 230);

    auto makeCombo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        BirdWidgets::makeEditable(c);
        return c;
    };
    ComboBox1 = makeCombo("ComboBox1");
    ComboBox2 = makeCombo("ComboBox2");
    // Filled once, as these entries are fixed; FormShow therefore leaves this box out when it
    // clears the others.
    ComboBox2->addItems({"ALL", "COCK", "HEN", "UNKNOWN"});
    ComboBox3 = makeCombo("ComboBox3");
    ComboBox4 = makeCombo("ComboBox4");
    ComboBox5 = makeCombo("ComboBox5");
    Label2 = new QLabel("Sex", this);
    // Hidden and in no layout, yet still filled and set to its first entry at each show, so
    // whoever reads it gets ALL.
    ComboBox2->hide();
    Label2->hide();

    PDJButton1 = new TPDJButton("Continue", this);
    PDJButton1->setObjectName("PDJButton1");
    PDJButton2 = new TPDJButton("Cancel", this);
    PDJButton2->setObjectName("PDJButton2");

    auto* form = new QFormLayout;
    form->addRow("Status", ComboBox1);
    form->addRow("Colour ", ComboBox3);
    form->addRow("Breeder ", ComboBox4);
    form->addRow("Strain", ComboBox5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PDJButton1);
    buttons->addWidget(PDJButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addStretch();
    main->addLayout(buttons);

    EnterMovesFocus({ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5});
}

void Tfilter::FormCreate() {
    ScaleAndCentre(this);
}

void Tfilter::FormShow() {
    // Otherwise a Cancel from an earlier show would still count after Continue.
    Cancelled = false;
    // The register's own combo boxes are the source of three lists, so they must be filled before
    // this form is shown.
    const auto* reg = app().form<TEditPigeon>();
    // Without clearing, each show would append the entries once more.
    for (auto* c : {ComboBox1, ComboBox3, ComboBox4, ComboBox5})
        c->clear();
    ComboBox1->addItems(BirdWidgets::items(reg->ComboBox1));
    ComboBox3->addItems(BirdWidgets::items(reg->ComboBox3));
    // Strain and breeder get an ALL entry of their own; status and colour are taken over exactly
    // as the register has them.
    ComboBox5->addItem("ALL");
    ComboBox5->addItems(BirdWidgets::items(reg->Strain));

    // Added ahead of the query's rows, so ALL stays at index 0 however the names sort.
    ComboBox4->addItem("ALL");
    ADOQuery1->Close();
    ADOQuery1->setSQL("select distinct breeder from birds order by breeder");
    ADOQuery1->Open();
    for (; !ADOQuery1->Eof(); ADOQuery1->Next())
        ComboBox4->addItem(ADOQuery1->FieldByName("breeder").AsString());
    ADOQuery1->Close();

    // Comes after the filling, so that index 0 exists. This also drops the choices of the last
    // show; a list without entries stays without a selection.
    for (auto* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        c->setCurrentIndex(0);
}

void Tfilter::PDJButton1Click() {
    // The combo boxes keep their choices after the dialog ends, so nothing has to be copied out.
    setModalResult(mrOk);
}

void Tfilter::PDJButton2Click() {
    Cancelled = true;
    setModalResult(mrCancel);
}
