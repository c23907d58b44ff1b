/*
 * Builds a small calculator window and runs its one calculation. The constructor creates the
 * controls and wires the two buttons; a click on Calculate hands the four texts unparsed to
 * VelocityCalc, which does the parsing, the limits and the formatting. The code here only turns
 * the outcome into a warning or into text in the result box.
 */
#include "TVelocityfrm.h"
#include "Dialogs.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "RacingWidgets.h"
#include "ScaleAndCentre.h"
#include "TEditAlign.h"
#include "VelocityCalc.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace RacingWidgets;

TVelocityfrm::TVelocityfrm(QWidget* parent) : TForm(parent) {
    buildUi();
    // Has to follow buildUi: the button pointers are null until then.
    connectSignals();
}

TVelocityfrm::~TVelocityfrm() = default;

void TVelocityfrm::buildUi() {
    setCaption("Calculate Velocity");
    resize(298, 274);
    setDesignFont(this);

    Calculate = commandButton(this, "Calculate", "Calculate", QRect(8, 6, 90, 28));
    CloseBtn = commandButton(this, "CloseBtn", "Close", QRect(104, 6, 90, 28));
    Panel1 = colourPanel(this, "Panel1", QRect(8, 42, 282, 224));

    // Makes one input line on Panel1; the unit text is left out when unit is null. With the start
    // texts untouched, Calculate ends in NoTime: distance 1 passes the distance check, but 0
    // hours, 0 minutes and 0 seconds make no flight.
    auto row = [this](const char* name, const char* label, const char* unit, int top, const char* text) {
        caption(Panel1, label, QRect(8, top, 80, 21), Qt::AlignRight | Qt::AlignVCenter);
        TEditAlign* e = numberField(Panel1, name, QRect(92, top, 90, 21));
        e->setExitOnEnterKey(true);
        e->setText(text);
        if (unit)
            caption(Panel1, unit, QRect(188, top, 88, 21));
        return e;
    };
    Distance = row("Distance", " Distance ", "Metres/Yards", 20, "1");
    Hours = row("Hours", " Hours ", nullptr, 60, "0");
    Minutes = row("Minutes", " Minutes ", nullptr, 92, "0");
    Seconds = row("Seconds", " Seconds ", nullptr, 124, "0");

    caption(Panel1, " Velocity ", QRect(8, 172, 80, 21), Qt::AlignRight | Qt::AlignVCenter);
    Velocity = new QLineEdit(Panel1);
    Velocity->setObjectName("Velocity");
    Velocity->setGeometry(92, 172, 90, 21);
    makeReadOnly(Velocity);
    caption(Panel1, "MPM/YPM", QRect(188, 172, 88, 21));

    // Each call puts its second widget straight after its first, so the pairs form a chain and
    // must stay in this order.
    setTabOrder(Distance, Hours);
    setTabOrder(Hours, Minutes);
    setTabOrder(Minutes, Seconds);
    setTabOrder(Seconds, Calculate);
    setTabOrder(Calculate, CloseBtn);
    EnterMovesFocus({Distance, Hours, Minutes, Seconds});
}

void TVelocityfrm::connectSignals() {
    connectHandler(Calculate, &QPushButton::clicked, this, &TVelocityfrm::CalculateClick);
    connectHandler(CloseBtn, &QPushButton::clicked, this, &TVelocityfrm::CloseBtnClick);
}

void TVelocityfrm::FormCreate() {
    ScaleAndCentre(this);
}

void TVelocityfrm::CalculateClick() {
    // A conversion error stops here: result and focus stay as they were.
    const auto r = VelocityCalc::Calculate(Hours->text(), Minutes->text(), Seconds->text(), Distance->text());
    // Only the Velocity outcome writes the result box; after either warning the previous result is
    // still shown.
    switch (r.outcome) {
    case VelocityCalc::Result::Outcome::DistanceTooSmall:
        Dialogs::instance().messageDlg("Distance must not be 0", MsgType::Warning, mbOK);
        break;
    case VelocityCalc::Result::Outcome::NoTime:
        Dialogs::instance().messageDlg("You must enter a time", MsgType::Warning, mbOK);
        break;
    case VelocityCalc::Result::Outcome::Velocity:
        Velocity->setText(r.text);
        break;
    }
    Distance->setFocus();
}

void TVelocityfrm::CloseBtnClick() {
    Close();
}
