/*
 * Builds a frameless white window by hand: a tiled background, a panel with the product texts, a
 * contact panel, two progress bars and a hidden Close button. The constructor creates every
 * widget, so the public pointers are usable as soon as the object exists. Callers then move the
 * bars or show the button, while FormCreate only scales and centres the finished layout.
 */
#include "TAboutBox.h"
#include "Artwork.h"
#include "Guarded.h"
#include "ScaleAndCentre.h"
#include "TJvBackground.h"
#include "TOffice97Button.h"
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

TAboutBox::TAboutBox(QWidget* parent) : TForm(parent) {
    // Without a frame there is no title bar to close the window by, hence its own button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    buildUi();
}

void TAboutBox::FormCreate() {
    ScaleAndCentre(this);
}

void TAboutBox::buildUi() {
    resize(479, 345);
    // The white palette is painted only with auto-fill on; the panels inherit the colour and fill
    // themselves with it, which keeps the tile from showing behind their text.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Created before its siblings, so the panels, bars and button are stacked above it.
    JvBackground1 = new TJvBackground(this);
    JvBackground1->setObjectName("JvBackground1");
    JvBackground1->setPictureSource(&Artwork::backgroundTile);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(16, 16, 447, 180);
    Panel1->setAutoFillBackground(true);

    // Needs Panel1 to exist already, as the labels become its children. A width of 431 at x 8
    // leaves 8 pixels on either side of the 447 wide panel.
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
    ProductName = label("ProductName", QStringLiteral("Corvane Loft"), title, 28, 56);
    Version = label("Version", QStringLiteral("Version 4.05"), plain, 98, 24);
    Publisher = label("Publisher", QStringLiteral("Skyvane"), plain, 130, 24);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setGeometry(16, 204, 447, 58);
    Panel2->setAutoFillBackground(true);
    auto* contact =
        new QLabel(QStringLiteral("Halvik Solutions\nLoft records software for the pigeon fancier"), Panel2);
    contact->setObjectName("Label1");
    contact->setFont(plain);
    contact->setAlignment(Qt::AlignCenter);
    contact->setGeometry(8, 4, 431, 50);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(16, 276, 447, 20);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setRange(0, 300);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setGeometry(16, 308, 447, 20);

    Office97Button1 = new TOffice97Button(this);
    Office97Button1->setObjectName("Office97Button1");
    Office97Button1->setCaption(QStringLiteral("Close"));
    // Centred in the 479 wide window, and overlapping both bars: it spans 290 to 326 down the
    // window, they span 276 to 296 and 308 to 328.
    Office97Button1->setGeometry(195, 290, 89, 36);
    Office97Button1->setColor(clWhite);
    // An explicit hide keeps the button hidden when the window itself is shown.
    Office97Button1->hide();
    connectHandler(Office97Button1, &TOffice97Button::clicked, this, &TAboutBox::Office97Button1Click);
}

void TAboutBox::Office97Button1Click() {
    Close();
}
