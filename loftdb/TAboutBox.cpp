#include "TAboutBox.h"
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName("AboutBox");
    buildUi();
}

void TAboutBox::buildUi() {
    setFixedSize(479, 345);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* name = new QLabel("Corvane Loft", panel);
    QFont big("Times New Roman", 28, QFont::Bold);
    big.setItalic(true);
    name->setFont(big);
    auto* version = new QLabel("Version 4.05", panel);
    auto* publisher = new QLabel("Skyvane", panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(name, 0, Qt::AlignCenter);
    panelLayout->addWidget(version, 0, Qt::AlignCenter);
    panelLayout->addWidget(publisher, 0, Qt::AlignCenter);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setRange(0, 300);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(panel, 1);
    layout->addSpacing(12);
    layout->addWidget(ProgressBar1);
    layout->addWidget(ProgressBar2);
}
