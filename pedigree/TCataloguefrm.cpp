/*
 * Offers three kinds of catalogue in a small dialog and runs the chosen one. Button1Click drives
 * SaleCatalogue directly, opens Query1 for LoadCat, or hands over to the selection dialog. The two
 * catalogues made here are written into that dialog's editor and replace what it held. Query1
 * stays open after LoadCat until the next race run or until the window closes.
 */
#include "TCataloguefrm.h"

#include "Application.h"
#include "Guarded.h"
#include "Query.h"
#include "Regional.h"
#include "SaleCatalogue.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"
#include "TSelectBirdsCat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TCataloguefrm::TCataloguefrm(Connection& db, QWidget* parent) : TForm(parent), m_db(db) {
    Query1 = new Query(db, this);
    buildUi();
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TCataloguefrm::Button1Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TCataloguefrm::CloseBtnClick);
}

void TCataloguefrm::buildUi() {
    setCaption(QStringLiteral("Generate Catalogue"));
    QFont designFont = font(); // scaled for the screen by ScaleAndCentre
    designFont.setPointSize(8);
    setFont(designFont);
    resize(330, 190);

    RadioGroup1 = new TRadioGroup(QStringLiteral("Which birds should be in your catalogue?"),
                                  {QStringLiteral("All Birds In Loft"), QStringLiteral("All Race Birds"),
                                   QStringLiteral("Select Birds")},
                                  this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    PDJButton7 = new TPDJButton(QStringLiteral("Create"), this);
    PDJButton7->setObjectName(QStringLiteral("PDJButton7"));
    PDJButton1 = new TPDJButton(QStringLiteral("Close"), this);
    PDJButton1->setObjectName(QStringLiteral("PDJButton1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PDJButton7);
    buttons->addWidget(PDJButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttons);
}

void TCataloguefrm::FormCreate() {
    ScaleAndCentre(this);
}

void TCataloguefrm::FormShow() {
    // Each showing starts on the first choice, so Create has one to act on.
    RadioGroup1->setItemIndex(0);
}

void TCataloguefrm::FormClose() {
    Query1->Close();
}

void TCataloguefrm::Button1Click() {
    switch (RadioGroup1->ItemIndex()) {
    case 0: {
        RtfDocument& doc = app().form<TSelectBirdsCat>()->editor;
        SaleCatalogue catalogue(m_db, doc);
        // Must come before writeAllBirds, which reads cat. It commits on its own, so a stop at the
        // year leaves a fresh cat and the old text in the editor.
        catalogue.rebuildWorkTable();
        // A short date of another length stops the run here, after the rebuild.
        const QString year = SaleCatalogue::yearOfShortDate(Regional::dateToStr(Clock::today()));
        // The year serves as the season: only pairs whose SEASON equals it are printed.
        catalogue.writeAllBirds(year);
        SaleCatalogue::publish(doc);
        break;
    }
    case 1:
        // An earlier run leaves the query open, so it is closed before its SQL is set.
        Query1->Close();
        Query1->setSQL(QStringLiteral("SELECT * FROM BIRDS WHERE STATUS='1' ORDER BY rowid"));
        Query1->Open();
        LoadCat();
        break;
    case 2:
        app().form<TSelectBirdsCat>()->ShowModal();
        break;
    default:
        break;
    }
}

void TCataloguefrm::LoadCat() {
    RtfDocument& doc = app().form<TSelectBirdsCat>()->editor;
    SaleCatalogue(m_db, doc).writeRaceBirds(*Query1);
    SaleCatalogue::publish(doc);
}

void TCataloguefrm::CloseBtnClick() {
    Close();
}
