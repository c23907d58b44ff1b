/*
 * Stacks four buttons in a small dialog; three of them start a report in another window and the
 * fourth closes the dialog. Each report handler fetches the windows it needs at the click, so
 * season and pair are those the progeny form gives at that moment. The dialog keeps no copy of
 * either.
 */
#include "TProgenyPRT.h"

#include "Application.h"
#include "Guarded.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "TEnterMatings.h"
#include "TEnterProgeny.h"
#include "TMatingsPrt.h"
#include "TPDJButton.h"
#include "TProgenyPrint.h"

#include <QLineEdit>

TProgenyPRT::TProgenyPRT(QWidget* parent) : TForm(parent) {
    setCaption("Select Report to Print");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(220, 176);
    PDJButton5 = RaceFormParts::makeButton(this, "PDJButton5", "Matings");
    PDJButton4 = RaceFormParts::makeButton(this, "PDJButton4", "Progeny");
    PDJButton6 = RaceFormParts::makeButton(this, "PDJButton6", "Pedigree");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Cancel");
    // The list order is the order on screen. y runs through 12, 50, 88 and 126, so 8 pixels
    // separate the 30 pixel buttons and the last ends at 156 of 176.
    int y = 12;
    for (TPDJButton* b : {PDJButton5, PDJButton4, PDJButton6, PDJButton3}) {
        b->setGeometry(30, y, 160, 30);
        y += 38;
    }
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TProgenyPRT::PDJButton5Click);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TProgenyPRT::PDJButton4Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TProgenyPRT::PDJButton6Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TProgenyPRT::PDJButton3Click);
}

void TProgenyPRT::FormCreate() {
    ScaleAndCentre(this);
}

void TProgenyPRT::PDJButton5Click() {
    app().form<TMatingsPrt>()->PrintSeason(app().form<TEnterProgeny>()->season->text());
}

void TProgenyPRT::PDJButton4Click() {
    const auto& pair = app().form<TEnterProgeny>()->PairShown();
    if (pair)
        app().form<TProgenyPrint>()->PrintPair(*pair);
}

void TProgenyPRT::PDJButton6Click() {
    const auto& pair = app().form<TEnterProgeny>()->PairShown();
    if (!pair)
        return;
    auto* matings = app().form<TEnterMatings>();
    // EnterProgenyClick takes no argument: the pair is handed over through the two edits, so both
    // must be filled before the call.
    matings->Edit1->setText(pair->cock);
    matings->Edit2->setText(pair->hen);
    matings->EnterProgenyClick();
}

void TProgenyPRT::PDJButton3Click() {
    Close();
}
