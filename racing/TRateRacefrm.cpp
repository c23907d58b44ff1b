/*
 * Rates one bird at a time from its race entries. A click on the list reads the bird's ring, loads
 * its entries for the career or for one season, reads the weights and hands both to RaceRating,
 * whose results fill the figures on the right. ADOQuery1 stays open as the bird list, and its
 * current record also tells the Pedigree and Perform buttons which bird is meant. ADOQuery2 is
 * open just while the entries are copied.
 */
#include "TRateRacefrm.h"
#include "Application.h"
#include "Connection.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "RaceRating.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// A weight that is null or blank counts as 0, so that an unfilled setting does not reach the
// number conversion.
qint64 weight(Query& params, const char* column) {
    const Field f = params.FieldByName(QLatin1String(column));
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
        return 0;
    return f.AsLargeInt();
}

} // namespace

TRateRacefrm::TRateRacefrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TRateRacefrm::~TRateRacefrm() = default;

void TRateRacefrm::buildUi() {
    setCaption("Rate Race Birds");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(568, 404);

    auto label = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, w, 15);
        return l;
    };
    // Builds a result field: read-only and outside the Tab order, but a click still allows its
    // text to be copied. It starts at 0, the value FormShow also puts back.
    auto figure = [this](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setAlignment(Qt::AlignRight);
        e->setText("0");
        return e;
    };

    label("Select bird to rate:", 8, 8, 200);
    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    DBGrid1 = RaceFormParts::makeGrid(this, "DBGrid1");
    DBGrid1->setGeometry(8, 26, 308, 330); // 8 wider than designed: a 20-character colour reads whole at 640 x 480
    m_birdsModel = new QueryModel(*ADOQuery1, DBGrid1);
    m_birdsModel->setColumns({{"Prefix", "Prefix", 60},
                              {"RingYear", "Year", 44},
                              {"Number", "Number", 68},
                              {"Color", "Color", 84},
                              {"Sex", "Sex", 34}});
    m_birdsModel->attachView(DBGrid1);
    // Column 3, the colour, is left out and keeps its default alignment.
    for (int c : {0, 1, 2, 4})
        RaceFormParts::setColumnLook(DBGrid1, c, Qt::AlignHCenter);

    label("Show", 322, 30, 36);
    Button1 = new QPushButton("All", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(362, 26, 76, 24);
    Button2 = new QPushButton("Remaining", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(444, 26, 96, 24);

    RadioButton2 = new QRadioButton("Career", this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setGeometry(322, 62, 70, 21);
    // Both radio buttons have the form as parent, so Qt keeps them exclusive. Only this one needs
    // to be tested to know the range.
    RadioButton2->setChecked(true);
    RadioButton1 = new QRadioButton("Season", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setGeometry(400, 62, 66, 21);
    year = new QLineEdit(this);
    year->setObjectName("year");
    year->setGeometry(470, 62, 50, 21);
    year->setText("2006");

    const int labelX = 322, figureX = 424, termX = 484;
    int y = 104;
    // The rows hold the addresses of the member pointers, so the loop below can create the fields
    // and store them in the members. Each row has the plain figure first and its weighted term
    // second.
    const std::pair<const char*, std::pair<QLineEdit**, QLineEdit**>> rows[] = {
        {"Distance Flown", {&distance, &RBRDIST}},
        {"Races Flown", {&races, &RBRRACES}},
        {"Clocked", {&clk, &RBRCLOCK}},
        {"Agg Points", {&Agg, &RBRAGG}},
    };
    // These names are matched to the rows by position. A row added or moved above needs the same
    // change in both name lists.
    const char* termNames[] = {"RBRDIST", "RBRRACES", "RBRCLOCK", "RBRAGG"};
    const char* figureNames[] = {"distance", "races", "clk", "Agg"};
    int i = 0;
    for (const auto& [text, fields] : rows) {
        label(QLatin1String(text), labelX, y + 3, 98);
        *fields.first = figure(figureNames[i], figureX, y, 54);
        *fields.second = figure(termNames[i], termX, y, 76);
        // The rows stand at 104, 132, 160 and 188, and y ends at 216. The line and the rating
        // below are placed from that, so they move down by themselves if a row is added.
        y += 28;
        ++i;
    }
    auto* rule = new QFrame(this);
    rule->setObjectName("Bevel1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(termX, y + 2, 76, 4);
    label("Rating", labelX, y + 15, 60);
    Rating = figure("Rating", termX, y + 12, 76);
    QFont bold = Rating->font();
    bold.setBold(true);
    Rating->setFont(bold);

    OutlookButton2 = RaceFormParts::makeButton(this, "OutlookButton2", "Perform");
    OutlookButton6 = RaceFormParts::makeButton(this, "OutlookButton6", "Pedigree");
    PDJButton5 = RaceFormParts::makeButton(this, "PDJButton5", "Weights");
    CloseBtn = RaceFormParts::makeButton(this, "CloseBtn", "Close");
    int x = 8;
    for (TPDJButton* b : {OutlookButton2, OutlookButton6, PDJButton5, CloseBtn}) {
        b->setGeometry(x, 366, 80, 30);
        x += 86;
    }
}

void TRateRacefrm::connectSignals() {
    connectHandler(Button1, &QPushButton::clicked, this, &TRateRacefrm::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TRateRacefrm::Button2Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, &TRateRacefrm::DBGrid1CellClick);
    connectHandler(OutlookButton2, &QPushButton::clicked, this, &TRateRacefrm::OutlookButton2Click);
    connectHandler(OutlookButton6, &QPushButton::clicked, this, &TRateRacefrm::OutlookButton6Click);
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TRateRacefrm::PDJButton5Click);
    connectHandler(CloseBtn, &QPushButton::clicked, this, &TRateRacefrm::CloseBtnClick);
    RaceFormParts::onExit(year, [this] { yearExit(); });
}

void TRateRacefrm::FormCreate() {
    ScaleAndCentre(this);
}

// Refills the list with the birds whose status is '1', or with all birds. The query is closed
// first because its text is replaced.
void TRateRacefrm::loadBirds(bool racingOnly) {
    ADOQuery1->Close();
    ADOQuery1->setSQL(
        racingOnly
            ? QStringLiteral("SELECT * FROM BIRDS\nWHERE STATUS='1'\norder by ringyear, prefix, number")
            : QStringLiteral("SELECT * FROM BIRDS\norder by ringyear, prefix, number"));
    ADOQuery1->Open();
}

void TRateRacefrm::FormShow() {
    RaceFormParts::fitRows(DBGrid1);
    // No bird has been clicked yet in this showing, so figures from an earlier one are cleared.
    // The range and the season are not touched.
    for (QLineEdit* e : {distance, clk, Agg, RBRDIST, RBRRACES, RBRCLOCK, RBRAGG, races, Rating})
        e->setText("0");
    loadBirds(true);
}

void TRateRacefrm::FormClose() {
    ADOQuery1->Close();
    ADOQuery2->Close();
}

void TRateRacefrm::Button1Click() {
    loadBirds(false);
}

void TRateRacefrm::Button2Click() {
    loadBirds(true);
}

void TRateRacefrm::yearExit() {
    const QString text = year->text();
    // The test for an empty text comes first and ends the condition, so an empty season gets the
    // message below and never reaches the conversion. The limits 1900 and 2100 are themselves
    // accepted.
    if (text.isEmpty() || [&] {
            const int season = Regional::strToInt(text); // not a whole number: the conversion error
            return season < 1900 || season > 2100;
        }()) {
        Dialogs::instance().messageDlg(QStringLiteral("Season must be between 1900 and 2100"),
                                       MsgType::Warning, mbOK);
        year->setFocus();
    }
}

// Guards the handlers that read the current bird: with a closed query or an empty list there is no
// record to take the ring from.
bool TRateRacefrm::hasBird() const {
    return ADOQuery1->Active() && !ADOQuery1->IsEmpty();
}

void TRateRacefrm::DBGrid1CellClick(const QModelIndex& cell) {
    if (!hasBird())
        return;
    // Moves the query to the clicked row before the ring is read from it.
    if (cell.isValid())
        m_birdsModel->setCurrentRow(cell.row());
    const QString p = ADOQuery1->FieldByName("prefix").AsString();
    const QString y = ADOQuery1->FieldByName("ringyear").AsString();
    const QString n = ADOQuery1->FieldByName("number").AsString();

    Query& q = *ADOQuery2;
    q.Close();
    // Career takes all entries of the ring; otherwise the season typed in year is added as a
    // condition. The parameters are matched by position, so season comes first in both the text
    // and the list.
    if (RadioButton2->isChecked()) {
        q.setSQL(QStringLiteral("SELECT * FROM RACEENTRY\nWHERE prefix=? and ringyear=? and ringno=?;"));
        q.setParams({p, y, n});
    } else {
        q.setSQL(QStringLiteral(
            "SELECT * FROM RACEENTRY\nWHERE season=? and prefix=? and ringyear=? and ringno=?;"));
        q.setParams({year->text(), p, y, n});
    }
    q.Open();
    std::vector<RaceRating::Entry> entries;
    entries.reserve(size_t(q.RecordCount()));
    // The fields are looked up once, before the loop, and then read for each record as the query
    // moves on.
    const Field fDistance = q.FieldByName("distance"), fResult = q.FieldByName("result"),
                fPoints = q.FieldByName("points");
    // The values are copied as text, so the query can be closed before the rating starts. A bird
    // without entries gives an empty list, which is rated like any other.
    for (q.First(); !q.Eof(); q.Next())
        entries.push_back({fDistance.AsString(), fResult.AsString(), fPoints.AsString()});
    q.Close();

    // The weights are read again on each click, so a change made in the weights window counts from
    // the next bird clicked.
    Query params(m_db);
    params.setSQL(QStringLiteral("SELECT * FROM PARAMS"));
    params.Open();
    RaceRating::Weights w;
    // Without a record in PARAMS the weights keep the initial values of the Weights type.
    if (!params.IsEmpty())
        w = {weight(params, "rbrdist"), weight(params, "rbrraces"), weight(params, "rbrclock"),
             weight(params, "rbragg")};

    // All nine from one bird, set together.
    const RaceRating::Figures f = RaceRating::rate(entries, w);
    distance->setText(f.distance);
    races->setText(f.races);
    clk->setText(f.clk);
    Agg->setText(f.Agg);
    RBRDIST->setText(f.RBRDIST);
    RBRRACES->setText(f.RBRRACES);
    RBRCLOCK->setText(f.RBRCLOCK);
    RBRAGG->setText(f.RBRAGG);
    Rating->setText(f.Rating);
}

void TRateRacefrm::OutlookButton6Click() {
    if (!hasBird())
        return;
    auto* reg = app().form<TEditPigeon>();
    // The ring is handed over through the register form, joined as prefix-year-number, and has to
    // be set before the pedigree opens, since ShowModal does not return until that window is
    // closed.
    reg->CurrentRing = ADOQuery1->FieldByName("prefix").AsString() + '-' +
                       ADOQuery1->FieldByName("ringyear").AsString() + '-' +
                       ADOQuery1->FieldByName("number").AsString();
    app().form(QStringLiteral("Pedigree"))->ShowModal();
}

void TRateRacefrm::OutlookButton2Click() {
    if (!hasBird())
        return;
    auto* reg = app().form<TEditPigeon>();
    // The three parts of the ring are set before ShowModal for the same reason: afterwards the
    // register would already have been shown and closed.
    reg->GotoNumber = ADOQuery1->FieldByName("number").AsString();
    reg->GotoRingYear = ADOQuery1->FieldByName("ringyear").AsString();
    reg->GotoPrefix = ADOQuery1->FieldByName("prefix").AsString();
    reg->ShowModal();
}

void TRateRacefrm::PDJButton5Click() {
    // Nothing is recalculated on return. The figures on show keep the old weights until a bird is
    // clicked again.
    app().form(QStringLiteral("Ratingsfrm"))->ShowModal();
}

void TRateRacefrm::CloseBtnClick() {
    ADOQuery1->Close();
    Close();
}
