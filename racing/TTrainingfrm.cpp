/*
 * Keeps the training diary of one season: a list with totals on the left, the entry fields for one
 * toss on the right. edit3 holds the list's season and is the parameter of the list, totals, print
 * and summary queries, while SEASON belongs to the entry and may differ from it. TrainingMode and
 * m_loadedId carry the state between handlers: clicking a row sets mode 2 and its ID, New goes
 * back to mode 1 and 0, and writeEntry chooses between changing and adding by them. After a save
 * or a delete the list is queried again and the totals follow from it.
 */
#include "TTrainingfrm.h"
#include "Application.h"
#include "Connection.h"
#include "Dialogs.h"
#include "DiaryGridModel.h"
#include "DiaryRules.h"
#include "EnterMovesFocus.h"
#include "EntryText.h"
#include "FormLookup.h"
#include "Guarded.h"
#include "Query.h"
#include "RacingWidgets.h"
#include "Regional.h"
#include "ReportLabel.h"
#include "ScaleAndCentre.h"
#include "SeasonStep.h"
#include "SheetOpening.h"
#include "TEditAlign.h"
#include "TTRAININGREPORT.h"
#include "TTSummary.h"
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace RacingWidgets;

namespace {

// The window coming back to the front, or a closed popup, is no entry into a field.
bool isEntry(const QFocusEvent* e) {
    // Without this test, coming back to the window would put today's date into a date field the
    // user had just emptied.
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

const QString SeasonWarning = QStringLiteral("Season must be between 1900 and 2100");

// The handlers rely on SELECT * for more than the grid shows: ID for editing and deleting, SEASON,
// POINT and NOTES for filling the entry fields.
const char ListSql[] = "SELECT * FROM TRAINING\nWHERE SEASON=?\nORDER BY TRAINDATE, distance;";

} // namespace

TTrainingfrm::TTrainingfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TTrainingfrm::~TTrainingfrm() = default;

void TTrainingfrm::buildUi() {
    setCaption("Enter Training");
    resize(632, 430);
    setDesignFont(this);

    Panel1 = colourPanel(this, "Panel1", QRect(8, 8, 302, 372));
    caption(Panel1, "Season", QRect(8, 10, 48, 21));
    edit3 = new QLineEdit(Panel1);
    edit3->setObjectName("edit3");
    edit3->setGeometry(58, 10, 56, 21);
    // Read-only because its text feeds the queries: typing here would leave it out of step with
    // the list shown. The season moves by the + and -- buttons, which reload the list.
    edit3->setReadOnly(true);
    edit3->setFocusPolicy(Qt::ClickFocus);
    SpeedButton1 = SeasonStepButton(Panel1, "SpeedButton1", "+", QRect(116, 10, 24, 21));
    SpeedButton2 = SeasonStepButton(Panel1, "SpeedButton2", "--", QRect(142, 10, 24, 21));

    DBGrid1 = new QTableView(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(8, 38, 286, 286);

    caption(Panel1, "Tosses", QRect(8, 336, 40, 21));
    EditAlign1 = numberField(Panel1, "EditAlign1", QRect(50, 336, 44, 21));
    caption(Panel1, "Distance", QRect(100, 336, 50, 21));
    EditAlign3 = numberField(Panel1, "EditAlign3", QRect(150, 336, 64, 21));
    caption(Panel1, "Lost", QRect(218, 336, 28, 21));
    EditAlign2 = numberField(Panel1, "EditAlign2", QRect(248, 336, 46, 21));
    // These three show totals of the list and are not typed into. Their numbers do not follow the
    // layout: 1 is the tosses, 3 the distance, 2 the lost birds.
    for (TEditAlign* e : {EditAlign1, EditAlign3, EditAlign2})
        makeReadOnly(e, clBtnFace);

    Panel2 = colourPanel(this, "Panel2", QRect(318, 8, 306, 372));
    auto field = [this](const char* label, int top) { caption(Panel2, label, QRect(8, top, 98, 21)); };
    field("Season", 12);
    SEASON = new QLineEdit(Panel2);
    SEASON->setObjectName("SEASON");
    SEASON->setGeometry(110, 12, 60, 21);
    field("Date", 40);
    TRAINDATE = new QLineEdit(Panel2);
    TRAINDATE->setObjectName("TRAINDATE");
    TRAINDATE->setGeometry(110, 40, 90, 21);
    field("Training Point", 68);
    POINT = new QLineEdit(Panel2);
    POINT->setObjectName("POINT");
    POINT->setGeometry(110, 68, 188, 21);
    field("Distance", 96);
    Distance = numberField(Panel2, "Distance", QRect(110, 96, 70, 21));
    field("Number Trained", 124);
    number = numberField(Panel2, "number", QRect(110, 124, 70, 21));
    field("Lost", 152);
    lost = numberField(Panel2, "lost", QRect(110, 152, 70, 21));
    for (TEditAlign* e : {Distance, number, lost}) {
        e->setExitOnEnterKey(true);
        e->setText("0");
    }
    field("Notes", 180);
    NOTES = new QPlainTextEdit(Panel2);
    NOTES->setObjectName("NOTES");
    NOTES->setGeometry(110, 180, 188, 180);
    // Tab leaves the notes instead of being typed into them, so the tab order set below goes on
    // past this field.
    NOTES->setTabChangesFocus(true);

    const char* names[] = {"OutlookButton2", "Office97Button3", "OutlookButton1",
                           "View",           "PDJButton1",      "OutlookButton7"};
    const char* captions[] = {"New", "Delete", "Save", "Print", "Summary", "Close"};
    QPushButton* buttons[6];
    // Names, captions and the assignments below are matched by index, so a new button must be put
    // at the same place in each. The last one starts at 8 + 5 * 104 = 528 and ends at 624, level
    // with the right edge of Panel2 (318 + 306).
    for (int i = 0; i < 6; ++i)
        buttons[i] = commandButton(this, names[i], captions[i], QRect(8 + i * 104, 390, 96, 32));
    OutlookButton2 = buttons[0];
    Office97Button3 = buttons[1];
    OutlookButton1 = buttons[2];
    View = buttons[3];
    PDJButton1 = buttons[4];
    OutlookButton7 = buttons[5];

    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    Grid = new DiaryGridModel(*ADOQuery1, this);
    Grid->setColumns({{"TRAINDATE", "Date", 80},
                      {"DISTANCE", "Distance", 70},
                      {"NUMBER", "Birds", 60},
                      {"LOST", "Lost", 60}});
    Grid->setAlignments({Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter});
    Grid->attachGrid(DBGrid1);

    setTabOrder(SEASON, TRAINDATE);
    setTabOrder(TRAINDATE, POINT);
    setTabOrder(POINT, Distance);
    setTabOrder(Distance, number);
    setTabOrder(number, lost);
    setTabOrder(lost, NOTES);
    // NOTES is left out so that Enter can still start a new line there.
    EnterMovesFocus({SEASON, TRAINDATE, POINT, Distance, number, lost});
    SEASON->installEventFilter(this);
    TRAINDATE->installEventFilter(this);
}

void TTrainingfrm::connectSignals() {
    connectHandler(OutlookButton2, &QPushButton::clicked, this, &TTrainingfrm::OutlookButton2Click);
    connectHandler(Office97Button3, &QPushButton::clicked, this, &TTrainingfrm::Office97Button3Click);
    connectHandler(OutlookButton1, &QPushButton::clicked, this, &TTrainingfrm::OutlookButton1Click);
    connectHandler(View, &QPushButton::clicked, this, &TTrainingfrm::ViewClick);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TTrainingfrm::PDJButton1Click);
    connectHandler(OutlookButton7, &QPushButton::clicked, this, &TTrainingfrm::OutlookButton7Click);
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TTrainingfrm::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TTrainingfrm::SpeedButton2Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Must come first: DBGrid1CellClick takes no row and reads the fields of whichever row
        // ADOQuery1 stands on.
        Grid->setCurrentRow(index.row());
        DBGrid1CellClick();
    });
}

// Acts on two events and then passes them on, so the click and the focus change still have their
// usual effect. SeasonExit runs on a mouse press in SEASON, whatever its name says, and
// traindateEnter on a real entry into the date field.
bool TTrainingfrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SEASON && event->type() == QEvent::MouseButtonPress)
        guarded([this] { SeasonExit(); });
    else if (watched == TRAINDATE && event->type() == QEvent::FocusIn &&
             isEntry(static_cast<QFocusEvent*>(event)))
        guarded([this] { traindateEnter(); });
    return TForm::eventFilter(watched, event);
}

void TTrainingfrm::FormCreate() {
    ScaleAndCentre(this);
}

// The order matters. The entry is emptied before fill is handed TRAINDATE and POINT, or their new
// texts would be wiped; edit3 gets the current season first, as the default that fill can replace.
// SEASON then copies the result, and the list is loaded last because it reads edit3.
void TTrainingfrm::FormShow() {
    TrainingMode = 1;
    m_loadedId = 0;
    SEASON->setFocus();
    emptyEntry();
    edit3->setText(DiaryRules::CurrentSeason());
    SheetOpening::read(FromPlanner, FromSheet).fill(edit3, TRAINDATE, POINT);
    SEASON->setText(edit3->text());
    loadList();
}

void TTrainingfrm::FormClose() {
    // Both flags describe one opening only; left set, they would make the next showing look as if
    // it too came from the planner or the sheet.
    FromPlanner = false;
    FromSheet = false;
    ADOQuery1->Close();
    ADOQuery2->Close();
}

// Leaves SEASON alone, which the save relies on to keep the season for the next new toss. The
// casts give the braced list a single element type, as the loop needs.
void TTrainingfrm::emptyEntry() {
    for (QLineEdit* e : {static_cast<QLineEdit*>(TRAINDATE), POINT, static_cast<QLineEdit*>(Distance),
                         static_cast<QLineEdit*>(number), static_cast<QLineEdit*>(lost)})
        e->clear();
    NOTES->clear();
}

void TTrainingfrm::loadList() {
    ADOQuery1->Close();
    ADOQuery1->setSQL(QString::fromLatin1(ListSql));
    ADOQuery1->setParams({edit3->text()});
    ADOQuery1->Open();
    loadTotals();
}

// Works for the season in edit3 and counts on ADOQuery1 holding that same season's rows. Two
// tosses of distance 30 and 45 with 1 and 0 lost show 2, 75 and 1.
void TTrainingfrm::loadTotals() {
    // Stops here for an empty season because SQL's sum over no rows is NULL, not 0.
    if (ADOQuery1->IsEmpty()) {
        for (TEditAlign* e : {EditAlign1, EditAlign3, EditAlign2})
            e->setText("0");
        return;
    }
    EditAlign1->setText(QString::number(ADOQuery1->RecordCount()));
    // A column name cannot be a bound parameter, so it is put into the text; it comes only from
    // the two literals below, while the season is bound. The total is copied out before the query
    // closes, as ADOQuery2 is used again for the next sum.
    auto sum = [this](const char* column) {
        ADOQuery2->Close();
        ADOQuery2->setSQL(QStringLiteral("SELECT sum(%1) as dist FROM TRAINING\nWHERE SEASON=?").arg(column));
        ADOQuery2->setParams({edit3->text()});
        ADOQuery2->Open();
        const QString total = ADOQuery2->FieldByName("dist").AsString();
        ADOQuery2->Close();
        return total;
    };
    EditAlign3->setText(sum("distance"));
    EditAlign2->setText(sum("lost"));
}

void TTrainingfrm::SpeedButton1Click() {
    // After a step the entry is reset as by New, so a toss loaded from the former season is no
    // longer the one a save would change, and SEASON follows edit3.
    SeasonStep(edit3, +1, [this] {
        loadList();
        OutlookButton2Click();
    });
}

void TTrainingfrm::SpeedButton2Click() {
    SeasonStep(edit3, -1, [this] {
        loadList();
        OutlookButton2Click();
    });
}

// Also the common reset after a season step and at the end of Delete. It drops whatever was typed
// without asking. Unlike FormShow, which empties the date, it puts in today's.
void TTrainingfrm::OutlookButton2Click() {
    TrainingMode = 1;
    m_loadedId = 0;
    SEASON->setText(edit3->text());
    TRAINDATE->setText(Regional::dateToStr(Clock::today()));
    POINT->clear();
    Distance->setText("0");
    number->clear();
    lost->clear();
    NOTES->clear();
    SEASON->setFocus();
}

void TTrainingfrm::DBGrid1CellClick() {
    if (!ADOQuery1->Active() || ADOQuery1->IsEmpty())
        return;
    TrainingMode = 2;
    // The ID is kept apart from the query's position, so the save still finds this toss if the
    // list moves to another row.
    m_loadedId = ADOQuery1->FieldByName("ID").AsLargeInt();
    SEASON->setText(ADOQuery1->FieldByName("SEASON").AsString());
    TRAINDATE->setText(ADOQuery1->FieldByName("TRAINDATE").AsString());
    POINT->setText(ADOQuery1->FieldByName("POINT").AsString());
    Distance->setText(ADOQuery1->FieldByName("DISTANCE").AsString());
    number->setText(ADOQuery1->FieldByName("NUMBER").AsString());
    lost->setText(ADOQuery1->FieldByName("LOST").AsString());
    NOTES->setPlainText(ADOQuery1->FieldByName("NOTES").AsString());
    SEASON->setFocus();
}

// Saves through a query of its own, leaving the list's query and its current row untouched. Throws
// when the toss cannot be written, so the caller's steps after it run only for a stored entry.
void TTrainingfrm::writeEntry() {
    Query q(m_db);
    q.setSQL(QStringLiteral("SELECT * FROM training WHERE ID=?"));
    // A new toss needs no stored row, only the table's columns for Append, hence an ID of -1.
    q.setParams({TrainingMode == 2 ? m_loadedId : qint64(-1)});
    q.Open();
    if (TrainingMode == 2) {
        // The toss may have been deleted since it was loaded. Raising an error here keeps the edit
        // from being turned silently into a new toss.
        if (q.IsEmpty())
            throw CorvaneError(QStringLiteral("The toss loaded for editing is no longer in the diary."));
        q.Edit();
    } else {
        q.Append();
    }
    try {
        // The field converts each text as it is set: the first that does not convert stops the
        // save before anything reaches the database.
        setEntryText(q.FieldByName("TRAINDATE"), TRAINDATE->text());
        setEntryText(q.FieldByName("SEASON"), SEASON->text());
        setEntryText(q.FieldByName("POINT"), POINT->text());
        // Whole numbers, also in a loft whose columns were declared before the template said so.
        const auto setWhole = [&q](const char* column, const QString& text) {
            // The converted number is not used; the call is there to refuse a text that is not a
            // whole number. A blank text skips the check and goes to setEntryText as it is.
            if (!text.trimmed().isEmpty())
                Regional::strToInt(text);
            setEntryText(q.FieldByName(QString::fromLatin1(column)), text);
        };
        setWhole("DISTANCE", Distance->text());
        setWhole("NUMBER", number->text());
        setWhole("LOST", lost->text());
        setEntryText(q.FieldByName("NOTES"), NOTES->toPlainText());
        q.Post();
    } catch (...) {
        // Drops the half-filled row, then passes the error on so that the caller does not go on to
        // empty the fields the user still has to correct.
        q.Cancel();
        throw;
    }
}

void TTrainingfrm::OutlookButton1Click() {
    if (Dialogs::instance().messageDlg("\r\nSave this entry? ", MsgType::Information, mbYesNo) != mrYes)
        return;
    // A refused Save writes nothing and changes nothing: mode, loaded row, fields and window stay.
    if (!DiaryRules::SeasonAcceptable(SEASON->text())) {
        Dialogs::instance().messageDlg(SeasonWarning, MsgType::Warning, mbOK);
        SEASON->setFocus();
        return;
    }
    writeEntry();
    ADOQuery1->Requery();
    // A new toss keeps its season for the next one; an edited one gives way to the list's season.
    emptyEntry();
    if (TrainingMode == 2)
        SEASON->setText(edit3->text());
    SEASON->setFocus();
    loadTotals();
    // Reset only now: writeEntry and the season choice above both need the mode of the toss just
    // saved.
    TrainingMode = 1;
    m_loadedId = 0;
    // Opened from the sheet, the window stays for the next toss; otherwise one save ends the
    // visit.
    if (!FromSheet)
        Close();
}

// Deletes the list's current row, not the toss in the entry fields; m_loadedId plays no part.
void TTrainingfrm::Office97Button3Click() {
    if (ADOQuery1->Active() && !ADOQuery1->IsEmpty()) {
        const QString day = ADOQuery1->FieldByName("TRAINDATE").AsString();
        if (Dialogs::instance().messageDlg("Are you sure you want to delete the toss of " + day,
                                           MsgType::Information, mbYesNo) == mrYes) {
            // Deletes by ID because several tosses can share the date shown in the question.
            m_db.ExecSQL(QStringLiteral("DELETE FROM TRAINING\nWHERE ID=?;"),
                         {ADOQuery1->FieldByName("ID").AsLargeInt()});
            ADOQuery1->Requery();
            loadTotals();
        }
    }
    // Runs after a refusal or with an empty list too, so the entry fields are reset whichever way
    // the question went.
    OutlookButton2Click();
}

void TTrainingfrm::ViewClick() {
    auto* report = formOrCreate<TTRAININGREPORT>("TRAININGREPORT", m_db);
    // The heading and the query parameter below both take edit3, so the printed season matches its
    // rows even when SEASON holds another year.
    report->QRLabel2().caption = edit3->text();
    report->ADOQuery1->Close();
    report->ADOQuery1->setSQL(
        QStringLiteral("select * from training\nWHERE SEASON=?\nORDER BY TRAINDATE, distance;"));
    report->ADOQuery1->setParams({edit3->text()});
    report->Print();
}

// Groups the list's season by distance. Tosses at 30, 30 and 45 with 1, 2 and 0 lost give two
// rows: 30 with 2 tosses and 3 lost, 45 with 1 toss and 0 lost.
void TTrainingfrm::PDJButton1Click() {
    auto* summary = formOrCreate<TTSummary>("TSummary", m_db);
    summary->ADOQuery1->Close();
    summary->ADOQuery1->setSQL(QStringLiteral(
        "SELECT DISTANCE, Count(DISTANCE) AS CountOfDISTANCE, Sum(LOST) AS SumOfLOST\nFROM TRAINING\n"
        "where season=?\nGROUP BY DISTANCE\nORDER BY DISTANCE"));
    summary->ADOQuery1->setParams({edit3->text()});
    summary->Preview();
}

// Leaves without asking about unsaved text, after clearing the same flags and queries as
// FormClose.
void TTrainingfrm::OutlookButton7Click() {
    FromPlanner = false;
    FromSheet = false;
    ADOQuery1->Close();
    ADOQuery2->Close();
    Close();
}

void TTrainingfrm::traindateEnter() {
    // Fills only an empty field, so a date from a loaded toss or from the opening is never
    // replaced.
    if (TRAINDATE->text().isEmpty())
        TRAINDATE->setText(Regional::dateToStr(Clock::today()));
}

void TTrainingfrm::SeasonExit() {
    // Only warns: the text stays as it is, and the save makes its own check through
    // SeasonAcceptable before it writes.
    if (!DiaryRules::SeasonInRange(SEASON->text())) {
        Dialogs::instance().messageDlg(SeasonWarning, MsgType::Warning, mbOK);
        SEASON->setFocus();
    }
}
