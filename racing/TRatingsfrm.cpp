/*
 * Shows the four rating weights of the params table in edit boxes and writes them back on Save.
 * FormShow reads the row through Query1 and leaves that query open; OutlookButton1Click then edits
 * and posts the same row. Label, box and column are matched by index alone, so the lists of four
 * must all keep one order.
 */
#include "TRatingsfrm.h"
#include "Connection.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "RaceFormParts.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include <QLabel>
#include <QLineEdit>

namespace {

// Index 2 is rbrclock and must stay level with RBRClock in FormShow and OutlookButton1Click, or a
// weight would land in another one's column.
const char* const Columns[] = {"rbrdist", "rbrraces", "rbrclock", "rbragg"};

} // namespace

TRatingsfrm::TRatingsfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TRatingsfrm::~TRatingsfrm() = default;

void TRatingsfrm::buildUi() {
    setCaption("Rating Weights");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(340, 216);

    auto* heading = new QLabel("Weights for race bird ratings", this);
    heading->setGeometry(16, 12, 300, 18);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    const char* labels[] = {"Points per 1000 KM's flown", "Points per race flown", "Points per times clocked",
                            "Points for each aggregate point gained"};
    const char* names[] = {"RBRdist", "RBRRaces", "RBRClock", "RBRAgg"};
    QLineEdit** edits[] = {&RBRdist, &RBRRaces, &RBRClock, &RBRAgg};
    int y = 42;
    // The rows start at 42, 72, 102 and 132, so the last box ends at 153, above the buttons at
    // 172.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QLatin1String(labels[i]), this);
        l->setGeometry(16, y + 3, 220, 15);
        auto* e = new QLineEdit(this);
        e->setObjectName(names[i]);
        e->setGeometry(248, y, 64, 21);
        e->setAlignment(Qt::AlignRight);
        e->setText("0");
        *edits[i] = e;
        y += 30;
    }
    OutlookButton1 = RaceFormParts::makeButton(this, "OutlookButton1", "Save");
    OutlookButton1->setGeometry(146, 172, 80, 30);
    CloseBtn = RaceFormParts::makeButton(this, "CloseBtn", "Close");
    CloseBtn->setGeometry(232, 172, 80, 30);

    Query1 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    // Has to follow the loop, which is what fills the four pointers.
    EnterMovesFocus({RBRdist, RBRRaces, RBRClock, RBRAgg});
}

void TRatingsfrm::connectSignals() {
    connectHandler(OutlookButton1, &QPushButton::clicked, this, &TRatingsfrm::OutlookButton1Click);
    connectHandler(CloseBtn, &QPushButton::clicked, this, &TRatingsfrm::CloseBtnClick);
}

void TRatingsfrm::FormCreate() {
    ScaleAndCentre(this);
}

void TRatingsfrm::FormShow() {
    const QList<QLineEdit*> edits{RBRdist, RBRRaces, RBRClock, RBRAgg};
    // The zeros replace texts left from an earlier showing, and they stand when params has no row.
    for (QLineEdit* e : edits)
        e->setText("0");
    Query1->Close();
    Query1->setSQL(QStringLiteral("select * from params;"));
    Query1->Open();
    if (Query1->IsEmpty())
        return;
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(Query1->FieldByName(QLatin1String(Columns[i])).AsString());
}

void TRatingsfrm::FormClose() {
    Query1->Close();
}

void TRatingsfrm::OutlookButton1Click() {
    const QString texts[] = {RBRdist->text(), RBRRaces->text(), RBRClock->text(), RBRAgg->text()};
    // Every weight is checked before the row is touched: a text that is no whole number is refused
    // with the conversion message and nothing is written.
    QVariant values[4];
    // A blank box skips the conversion and keeps an invalid QVariant, so leaving one empty is no
    // error.
    for (int i = 0; i < 4; ++i)
        if (!texts[i].trimmed().isEmpty())
            values[i] = Regional::strToInt(texts[i]);
    // Reopens with the SQL that FormShow set.
    if (!Query1->Active())
        Query1->Open();
    Query1->Edit();
    // If a field or the post throws, the edit is cancelled before the error is passed on, so the
    // query does not stay in edit mode.
    try {
        for (int i = 0; i < 4; ++i)
            Query1->FieldByName(QLatin1String(Columns[i])).setAsVariant(values[i]);
        Query1->Post();
    } catch (...) {
        Query1->Cancel();
        throw;
    }
}

void TRatingsfrm::CloseBtnClick() {
    Query1->Close();
    Close();
}
