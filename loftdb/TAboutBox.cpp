#include "TAboutBox.h"
#include "ScaleAndCentre.h"
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

TAboutBox::TAboutBox(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    buildUi();
}

void TAboutBox::FormCreate() {
    ScaleAndCentre(this);
}

void TAboutBox::buildUi() {
    resize(479, 345);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(16, 16, 447, 209);

    auto label = [this](const char* name, const QString& text, const QFont& font, int top, int height) {
        auto* l = new QLabel(text, Panel1);
        l->setObjectName(name);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(8, top, 431, height);
        return l;
    };
    QFont title(QStringLiteral("Times New Roman"), 28, QFont::Bold);
    title.setItalic(true);
    QFont plain(QStringLiteral("Arial"), 10);
    ProductName = label("ProductName", QStringLiteral("Corvane Loft"), title, 40, 56);
    Version = label("Version", QStringLiteral("Version 4.05"), plain, 112, 24);
    Publisher = label("Publisher", QStringLiteral("Skyvane"), plain, 144, 24);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(16, 257, 447, 20);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setRange(0, 300);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setGeometry(16, 293, 447, 20);
}
