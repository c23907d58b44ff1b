/*
 * Edits the race calendar one season at a time. The list query is driven by the season in edit3,
 * and a click on a row copies that race into the entry fields. RaceMode and m_loadedKey tell Save
 * whether to insert a new race or update the loaded one, so they have to change together with the
 * fields. RaceCalendar does the writing; afterwards the list is read again and the fields go back
 * to a new race. FormShow has to run before the list can be used, because it sets the season and
 * opens the query.
 */
#include "TRaces.h"
#include "Connection.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "OneLine.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "SeasonStep.h"
#include "SheetOpening.h"
#include "TEditAlign.h"
#include "TPDJButton.h"
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Turns an empty field into a null value, so that a field left blank is passed on as having no
// value instead of an empty text. A text of blanks is not empty and stays as it is.
QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// "20" + the last two characters of today's short date text: the season the lists open on.
QString listSeasonOfToday() {
    // Works for date texts that end in the year: 05/03/2024 gives "24" and so "2024", and a
    // two-digit year such as 05/03/24 gives the same season.
    return QStringLiteral("20") + Regional::dateToStr(Clock::today()).right(2);
}

} // namespace

TRaces::TRaces(Connection& database1, QWidget* parent)
    : TForm(parent), m_db(database1), m_calendar(database1) {
    // The widgets have to exist before connectSignals, which uses their pointers.
    buildUi();
    connectSignals();
}

TRaces::~TRaces() = default;

void TRaces::buildUi() {
    setCaption("Races");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(600, 404);

    auto label = [this](QWidget* parent, const char* text, int x, int y) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(x, y, 100, 15);
        return l;
    };
    auto edit = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        return e;
    };
    // Numeric fields are right-justified and leave on Enter. The texts are still free, so
    // typedFields has to convert the ones it needs as numbers.
    auto number = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* e = new TEditAlign(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        e->setAlignment(taRightJustify);
        e->setExitOnEnterKey(true);
        return e;
    };

    QLabel* listSeasonLabel = label(this, "Season", 10, 14);
    edit3 = edit(this, "edit3", 58, 10, 56);
    // The list season is changed through the + and -- buttons and by FormShow, not by typing.
    // Click focus keeps it out of the Tab order while its text can still be selected.
    edit3->setReadOnly(true);
    edit3->setFocusPolicy(Qt::ClickFocus);
    SpeedButton1 = SeasonStepButton(this, "SpeedButton1", "+", QRect(116, 10, 24, 21));
    SpeedButton2 = SeasonStepButton(this, "SpeedButton2", "--", QRect(140, 10, 24, 21));

    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    DBGrid1 = RaceFormParts::makeGrid(this, "DBGrid1");
    DBGrid1->setGeometry(8, 40, 252, 310);
    m_listModel = new QueryModel(*ADOQuery2, DBGrid1);
    // The widths add up to 238 of the grid's 252 pixels, which leaves 14 for the frame and scroll
    // bar. Columns 1 and 2, centred below, are counted from 0: date and distance.
    m_listModel->setColumns(
        {{"racepoint", "Racepoint", 116}, {"racedate", "Date", 78}, {"distance", "Dist", 44}});
    m_listModel->attachView(DBGrid1);
    RaceFormParts::setColumnLook(DBGrid1, 1, Qt::AlignHCenter);
    RaceFormParts::setColumnLook(DBGrid1, 2, Qt::AlignHCenter);
    DBGrid1->setAlternatingRowColors(true);
    QPalette gridColours = DBGrid1->palette();
    gridColours.setColor(QPalette::AlternateBase, clMoneyGreen.toQColor());
    DBGrid1->setPalette(gridColours);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(270, 8, 322, 342);
    const int lx = 10, fx = 118;
    QLabel* seasonLabel = label(panel, "Season", lx, 14);
    SEASON = edit(panel, "SEASON", fx, 10, 56);
    QLabel* pointLabel = label(panel, "Racepoint", lx, 42);
    RacePoint = edit(panel, "RacePoint", fx, 38, 192);
    QLabel* dateLabel = label(panel, "Date", lx, 70);
    RaceDate = edit(panel, "RaceDate", fx, 66, 84);
    QLabel* distanceLabel = label(panel, "Distance", lx, 98);
    Distance = number(panel, "Distance", fx, 94, 56);
    QLabel* birdsLabel = label(panel, "Birds in Race", lx, 126);
    EditAlign1 = number(panel, "EditAlign1", fx, 122, 56);
    QLabel* winnerLabel = label(panel, "Race won By", lx, 154);
    Edit1 = edit(panel, "Edit1", fx, 150, 192);
    QLabel* velocityLabel = label(panel, "Winning Velocity", lx, 182);
    EditAlign2 = number(panel, "EditAlign2", fx, 178, 84);
    QLabel* conditionsLabel = label(panel, "Conditions", lx, 210);
    Edit2 = edit(panel, "Edit2", fx, 206, 192);
    label(panel, "Notes", lx, 238);
    notes = new QPlainTextEdit(panel);
    notes->setObjectName("notes");
    notes->setGeometry(fx, 234, 192, 96);
    // Tab would otherwise be typed into the notes and the keyboard could not leave them.
    notes->setTabChangesFocus(true);
    Distance->setText("0");
    EditAlign1->setText("0");
    EditAlign2->setText("0.000");

    // Pairs used by levelLabels. The Notes label is left out, since its field is several lines
    // high and the label belongs at its top.
    m_labels = {{listSeasonLabel, edit3}, {seasonLabel, SEASON},       {dateLabel, RaceDate},
                {pointLabel, RacePoint},  {distanceLabel, Distance},   {birdsLabel, EditAlign1},
                {winnerLabel, Edit1},     {velocityLabel, EditAlign2}, {conditionsLabel, Edit2}};

    PDJButton7 = RaceFormParts::makeButton(this, "PDJButton7", "New");
    PDJButton6 = RaceFormParts::makeButton(this, "PDJButton6", "Delete");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Save");
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Exit");
    int x = 250;
    // Each button starts 86 pixels after the one before: 250, 336, 422 and 508. The last ends at
    // 588, inside the window width of 600.
    for (TPDJButton* b : {PDJButton7, PDJButton6, PDJButton3, PDJButton1}) {
        b->setGeometry(x, 362, 80, 30);
        x += 86;
    }

    // The notes are not in this chain, because Enter starts a new line there.
    EnterMovesFocus({SEASON, RacePoint, RaceDate, Distance, EditAlign1, Edit1, EditAlign2, Edit2});
}

void TRaces::connectSignals() {
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TRaces::PDJButton7Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TRaces::PDJButton6Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TRaces::PDJButton3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TRaces::PDJButton1Click);
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TRaces::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TRaces::SpeedButton2Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, &TRaces::DBGrid1CellClick);
    RaceFormParts::onExit(SEASON, [this] { SEASONExit(); });
    RaceFormParts::onEnter(RaceDate, [this] { RaceDateEnter(); });
    RaceFormParts::onExit(Distance, [this] { DistanceExit(); });
}

void TRaces::FormCreate() {
    ScaleAndCentre(this);
}

// Reads the heights the fields have at the time of the call, so it belongs after any scaling of
// the window; FormShow calls it on each showing.
void TRaces::levelLabels() {
    for (QPushButton* b : {SpeedButton1, SpeedButton2})
        b->setFixedHeight(edit3->height());
    for (const auto& [label, field] : std::as_const(m_labels))
        RaceFormParts::levelLabel(label, field);
}

// Puts the window into the state for a new race. Mode and key are reset along with the texts,
// otherwise the next Save would overwrite the race that was loaded before. SEASON is left alone;
// the callers set it, each to its own value.
void TRaces::resetFields() {
    RacePoint->clear();
    RaceDate->clear();
    Distance->setText("0");
    EditAlign1->setText("0");
    EditAlign2->setText("0");
    Edit1->clear();
    Edit2->clear();
    notes->clear();
    RaceMode = 1;
    m_loadedKey = -1;
}

void TRaces::FormShow() {
    edit3->setText(listSeasonOfToday());
    levelLabels();
    RaceFormParts::fitRows(DBGrid1);
    resetFields();
    SEASON->setFocus();
    // Comes after resetFields, which would wipe the date and racepoint filled in here. It may also
    // change edit3, so the copy to SEASON and loadList, which both read edit3, have to follow it.
    SheetOpening::read(FromPlanner, FromSheet).fill(edit3, RaceDate, RacePoint);
    SEASON->setText(edit3->text());
    loadList();
}

void TRaces::loadList() {
    // The query is closed before its text and parameter are replaced, then opened for the season
    // now in edit3. Races on the same date are listed by racepoint.
    ADOQuery2->Close();
    ADOQuery2->setSQL(QStringLiteral("SELECT * FROM races\nWHERE season=? order by racedate, racepoint"));
    ADOQuery2->setParams({edit3->text()});
    ADOQuery2->Open();
}

void TRaces::FormClose() {
    // Both flags hold for one showing. A caller has to set them again before the next one, or the
    // window opens as an ordinary calendar.
    FromPlanner = false;
    FromSheet = false;
    ADOQuery2->Close();
}

void TRaces::PDJButton7Click() {
    // Has to come first, as it clears the date that is set to today below. It also drops the
    // loaded race, so what is typed next will be inserted.
    resetFields();
    SEASON->setText(edit3->text());
    RaceDate->setText(Regional::dateToStr(Clock::today()));
    SEASON->setFocus();
}

void TRaces::DBGrid1CellClick(const QModelIndex& cell) {
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty())
        return;
    // The values below come from the query's current record, so the clicked row has to become
    // current before they are read.
    if (cell.isValid())
        m_listModel->setCurrentRow(cell.row());
    Query& q = *ADOQuery2;
    // Mode 2 and the key are set as a pair: Save updates the race with this key even if its date,
    // racepoint or season is then changed in the fields.
    RaceMode = 2;
    m_loadedKey = q.FieldByName("xkey").AsLargeInt();
    RacePoint->setText(q.FieldByName("racepoint").AsString());
    RaceDate->setText(q.FieldByName("racedate").AsString());
    SEASON->setText(q.FieldByName("season").AsString());
    Distance->setText(q.FieldByName("distance").AsString());
    EditAlign1->setText(q.FieldByName("birds").AsString());
    Edit1->setText(q.FieldByName("winner").AsString());
    EditAlign2->setText(q.FieldByName("winvelocity").AsString());
    Edit2->setText(q.FieldByName("conditions").AsString());
    notes->setPlainText(q.FieldByName("notes").AsString());
    SEASON->setFocus();
}

// Collects the fields for insert or update without changing anything. The date is rewritten from
// the regional form to ISO, so 5 March 2024 becomes 2024-03-05. An empty date or distance is
// skipped and keeps the initial value of Fields; the other fields, apart from the season, go
// through textOrNull.
RaceCalendar::Fields TRaces::typedFields() const {
    RaceCalendar::Fields f;
    f.season = SEASON->text();
    f.racepoint = textOrNull(RacePoint->text());
    // Converted before anything is written: a date or distance that does not convert stops the
    // Save with the conversion's message.
    if (!RaceDate->text().isEmpty())
        f.racedate = Regional::strToDate(RaceDate->text()).toString(Qt::ISODate);
    if (!Distance->text().isEmpty())
        f.distance = Regional::strToInt(Distance->text());
    f.birds = textOrNull(EditAlign1->text());
    f.winner = textOrNull(Edit1->text());
    f.winvelocity = textOrNull(EditAlign2->text());
    f.conditions = textOrNull(Edit2->text());
    f.notes = textOrNull(notes->toPlainText());
    return f;
}

QString TRaces::yearOfToday() {
    const QString today = Regional::dateToStr(Clock::today());
    // A text of ten characters such as 05/03/2024 has its year at position 6, counted from 0. With
    // one digit less before it, as in 5/03/2024, the year starts at position 5.
    return today.length() == 10 ? today.mid(6, 4) : today.mid(5, 4);
}

void TRaces::PDJButton3Click() {
    if (SEASON->text().isEmpty()) {
        Dialogs::instance().messageDlg(QStringLiteral("You must enter a season between 1000 and 9999!"),
                                       MsgType::Warning, mbOK);
        SEASON->setFocus();
    } else {
        const RaceCalendar::Fields fields = typedFields();
        // The mode picks the statement: 2 updates the race under m_loadedKey, otherwise a new race
        // is inserted. Both report back through the same Outcome.
        const RaceCalendar::Outcome outcome =
            RaceMode == 2 ? m_calendar.update(m_loadedKey, fields) : m_calendar.insert(fields);
        // Nothing is cleared in this case, so the flyer can change the season and save again
        // without retyping the race.
        if (outcome == RaceCalendar::Outcome::NoColumn) {
            Dialogs::instance().messageDlg(
                QStringLiteral("The racing spreadsheet has no column left for another race in the season ") +
                    fields.season + QStringLiteral(": a season holds at most 60 races."),
                MsgType::Warning, mbOK);
        } else {
            // A race that is gone gets its message and then takes the same path as a successful
            // save: the list is read again, which drops the missing race, and the fields are
            // emptied.
            if (outcome == RaceCalendar::Outcome::Gone)
                Dialogs::instance().messageDlg(
                    QStringLiteral("This race has been deleted meanwhile; the changes were not saved."),
                    MsgType::Warning, mbOK);
            if (ADOQuery2->Active())
                ADOQuery2->Requery();
            else
                loadList();
            resetFields();
            // Save goes back to the current year, while New and the season buttons use the season
            // of the list.
            SEASON->setText(yearOfToday());
            SEASON->setFocus();
        }
    }
    if (FromPlanner)
        Close();
}

void TRaces::PDJButton6Click() {
    // An empty list has no race to delete.
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty())
        return;
    // Delete works on the list's current record, not on m_loadedKey. Key and description are taken
    // before the question is asked, so the race removed is the one named in it.
    const qint64 key = ADOQuery2->FieldByName("xkey").AsLargeInt();
    const QString what =
        OneLine::shown(ADOQuery2->FieldByName("racepoint").AsString()) + "-" +
        ADOQuery2->FieldByName("racedate").AsString();
    if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to delete ") + what,
                                       MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    m_calendar.remove(key);
    ADOQuery2->Requery();
    // Returns the fields to a new race, so that the key of the deleted race is not kept for a
    // later Save.
    PDJButton7Click();
}

void TRaces::PDJButton1Click() {
    FromPlanner = false;
    FromSheet = false;
    Close();
}

void TRaces::SpeedButton1Click() {
    // The callback reads the season back from edit3 through loadList, then empties the fields, so
    // a race typed but not saved is lost on a season step.
    SeasonStep(edit3, 1, [this] {
        loadList();
        PDJButton7Click();
    });
}

void TRaces::SpeedButton2Click() {
    SeasonStep(edit3, -1, [this] {
        loadList();
        PDJButton7Click();
    });
}

void TRaces::SEASONExit() {
    // A season left blank takes the list's season. Save checks for an empty one all the same, as
    // this runs on leaving the field.
    if (SEASON->text().isEmpty())
        SEASON->setText(edit3->text());
}

void TRaces::RaceDateEnter() {
    // Offers today for an empty date; the date of a loaded race is kept.
    if (RaceDate->text().isEmpty())
        RaceDate->setText(Regional::dateToStr(Clock::today()));
}

void TRaces::DistanceExit() {
    int value = 0;
    if (!Regional::tryStrToInt(Distance->text(), value) || value > 9999) {
        Dialogs::instance().messageDlg(QStringLiteral("You must enter a distance between 0 and 9999!"),
                                       MsgType::Warning, mbOK);
        Distance->setFocus();
    }
}
