/*
 * Builds the arrival calculator window, works out the arrival times and hands them to the print
 * layout. buildUi makes the inputs and a grid of read-only fields, one per velocity, and
 * connectSignals ties the three buttons to their handlers. Calculate turns the release and
 * distance texts into values, passes them to ArrivalTimes and writes the returned texts into the
 * grid. It also keeps the inputs as headings, so Print can send fields and headings that belong
 * together. Numbers k run from 1 here, while the arrays and lists behind them start at 0.
 */
#include "TArriveCalc.h"
#include "EnterMovesFocus.h"
#include "FormLookup.h"
#include "Guarded.h"
#include "RacingWidgets.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "TArriveCalcPRT.h"
#include "TEditAlign.h"
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace RacingWidgets;

namespace {

// Result grid on Panel1, client pixels.
constexpr int GridTop = 46, RowStep = 23, ColumnStep = 110, CaptionWidth = 30, FieldWidth = 74;

// The release as the print shows it: hour:minute:marker, no seconds, no blank ("7:00:AM").
QString releaseHeading(const QString& hour, const QString& minute, const QString& marker) {
    return hour + ':' + minute + ':' + marker;
}

} // namespace

TArriveCalc::TArriveCalc(QWidget* parent) : TForm(parent) {
    buildUi();
    connectSignals();
}

TArriveCalc::~TArriveCalc() = default;

void TArriveCalc::buildUi() {
    setCaption("Arrival Time Calculator");
    resize(578, 446);
    setDesignFont(this);

    PDJButton2 = commandButton(this, "PDJButton2", "Calculate", QRect(8, 6, 90, 28));
    PDJButton3 = commandButton(this, "PDJButton3", "Print", QRect(104, 6, 90, 28));
    PDJButton1 = commandButton(this, "PDJButton1", "Exit", QRect(200, 6, 90, 28));
    Panel1 = colourPanel(this, "Panel1", QRect(8, 42, 562, 396));

    caption(Panel1, " Distance ", QRect(6, 12, 60, 21), Qt::AlignRight | Qt::AlignVCenter);
    Distance = numberField(Panel1, "Distance", QRect(70, 12, 70, 21));
    Distance->setText("1");
    caption(Panel1, "Metres/Yards", QRect(146, 12, 80, 21));
    caption(Panel1, "Release Time", QRect(250, 12, 80, 21), Qt::AlignRight | Qt::AlignVCenter);
    EditAlign1 = numberField(Panel1, "EditAlign1", QRect(336, 12, 36, 21));
    EditAlign1->setText("7");
    forceUpperCase(EditAlign1);
    EditAlign2 = numberField(Panel1, "EditAlign2", QRect(376, 12, 36, 21));
    EditAlign2->setText("00");
    for (TEditAlign* e : {Distance, EditAlign1, EditAlign2})
        e->setExitOnEnterKey(true);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(416, 12, 56, 21);
    ComboBox1->setEditable(true);
    // Text typed into the box stays out of the list, which keeps AM and PM as its two choices.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"AM", "PM"});
    ComboBox1->setCurrentText("AM");
    forceUpperCase(ComboBox1->lineEdit());

    const auto& velocities = ArrivalTimes::Velocities();
    for (int k = 1; k <= ArrivalTimes::VelocityCount; ++k) {
        // ColumnOf and RowOf count from 1, hence the - 1. For column 2, row 3 the caption starts
        // at x = 6 + 110 = 116, y = 46 + 2 x 23 = 92; its field starts at 116 + 30 + 4 = 150 and
        // ends at 224, two pixels before the next column at 226.
        const int x = 6 + (ArrivalTimes::ColumnOf(k) - 1) * ColumnStep;
        const int y = GridTop + (ArrivalTimes::RowOf(k) - 1) * RowStep;
        m_captions[k - 1] = caption(Panel1, QString::number(velocities[k - 1]), QRect(x, y, CaptionWidth, 21),
                                    Qt::AlignRight | Qt::AlignVCenter);
        auto* e = new QLineEdit(Panel1);
        e->setObjectName(QStringLiteral("Edit%1").arg(k));
        e->setGeometry(x + CaptionWidth + 4, y, FieldWidth, 21);
        makeReadOnly(e, clBtnFace);
        m_edits[k - 1] = e;
    }

    setTabOrder(Distance, EditAlign1);
    setTabOrder(EditAlign1, EditAlign2);
    setTabOrder(EditAlign2, ComboBox1);
    setTabOrder(ComboBox1, PDJButton2);
    setTabOrder(PDJButton2, PDJButton3);
    setTabOrder(PDJButton3, PDJButton1);
    EnterMovesFocus({Distance, EditAlign1, EditAlign2, ComboBox1});
}

void TArriveCalc::connectSignals() {
    connectHandler(PDJButton2, &QPushButton::clicked, this, &TArriveCalc::PDJButton2Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TArriveCalc::PDJButton3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TArriveCalc::PDJButton1Click);
}

void TArriveCalc::FormCreate() {
    ScaleAndCentre(this);
}

void TArriveCalc::PDJButton2Click() {
    // Everything is read before the first field is written: all 75 change or none.
    const QTime release =
        ArrivalTimes::ReleaseTime(EditAlign1->text(), EditAlign2->text(), ComboBox1->currentText());
    const int distance = Regional::strToInt(Distance->text());
    // The list must hold a text for each k up to VelocityCount, since the loop reads times[k - 1]
    // by position.
    const QStringList times = ArrivalTimes::Arrivals(release, distance);
    for (int k = 1; k <= ArrivalTimes::VelocityCount; ++k)
        Edit(k)->setText(times[k - 1]);
    // Set after the fields are filled, so a conversion that throws leaves both the old times and
    // their old headings in place.
    m_calculated = true;
    // The text is kept, not the number, so the print shows the distance as it was typed. Editing
    // an input afterwards changes neither heading until the next Calculate.
    m_calcDistance = Distance->text();
    m_calcRelease = releaseHeading(EditAlign1->text(), EditAlign2->text(), ComboBox1->currentText());
}

// Prints what the fields hold without calculating again; before the first Calculate they are
// empty, as buildUi gives them no text.
void TArriveCalc::PDJButton3Click() {
    QStringList arrivals;
    for (int k = 1; k <= ArrivalTimes::VelocityCount; ++k)
        arrivals << Edit(k)->text();
    // The headings name what the printed times were worked out for; before any Calculate, the
    // inputs as typed.
    const QString distance = m_calculated ? m_calcDistance : Distance->text();
    const QString release =
        m_calculated ? m_calcRelease
                     : releaseHeading(EditAlign1->text(), EditAlign2->text(), ComboBox1->currentText());
    // One layout serves every print: each variable text is overwritten first.
    auto* layout = formOrCreate<TArriveCalcPRT>("ArriveCalcPRT");
    layout->Fill(arrivals, distance, release);
    layout->Print();
}

void TArriveCalc::PDJButton1Click() {
    Close();
}
