/*
 * Builds a small picture window from one picture area and two buttons, all placed at fixed design
 * coordinates. The picture is put into Image1 from outside; nothing here loads or empties it.
 */
#include "TPicViewer.h"

#include "BirdPicture.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"

TPicViewer::TPicViewer(QWidget* parent) : TForm(parent) {
    buildUi();
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TPicViewer::PDJButton1Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TPicViewer::PDJButton3Click);
}

void TPicViewer::buildUi() {
    setCaption(QStringLiteral("PicViewer"));
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(520, 420);

    Image1 = new BirdPicture(BirdPicture::Fit::ShrinkToFit, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture area leaves 8 pixels on the left, top and right of the 520 wide window (8 + 504
    // = 512) and ends at 372, which is 12 above the buttons.
    Image1->setGeometry(8, 8, 504, 364);

    PDJButton1 = new TPDJButton(QStringLiteral("Close"), this);
    PDJButton1->setObjectName(QStringLiteral("PDJButton1"));
    PDJButton1->setGeometry(336, 384, 84, 26);
    PDJButton3 = new TPDJButton(QStringLiteral("Print"), this);
    PDJButton3->setObjectName(QStringLiteral("PDJButton3"));
    PDJButton3->setGeometry(428, 384, 84, 26);
}

void TPicViewer::FormCreate() {
    ScaleAndCentre(this);
}

void TPicViewer::PDJButton1Click() {
    Close();
}

void TPicViewer::PDJButton3Click() {
    Dialogs::instance().messageDlg(QStringLiteral("This function has not yet been implemented"),
                                   MsgType::Warning, mbOK);
}
