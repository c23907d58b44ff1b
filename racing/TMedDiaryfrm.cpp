/*
 * Shows a season's medication entries in a list and lets one entry at a time be added, changed,
 * deleted or printed. The field season drives the list and the print, while Selectseason belongs
 * to the entry being typed. MedicationMode tells what Save does, 1 for a new entry and 2 for the
 * one whose key is in m_loadedKey; the two are set together. A click on the list loads an entry
 * and switches to 2, while New, a season step, a delete and a completed save return to 1.
 */
#include "TMedDiaryfrm.h"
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
#include "TMedPrt.h"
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
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

} // namespace

TMedDiaryfrm::TMedDiaryfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();
}

TMedDiaryfrm::~TMedDiaryfrm() = default;

void TMedDiaryfrm::buildUi() {
    setCaption("Medication Diary");
    resize(630, 400);
    setDesignFont(this);

    Panel1 = colourPanel(this, "Panel1", QRect(8, 8, 330, 342));
    caption(Panel1, "Season", QRect(8, 10, 48, 21));
    season = new QLineEdit(Panel1);
    season->setObjectName("season");
    season->setGeometry(58, 10, 56, 21);
    season->setReadOnly(true);
    season->setFocusPolicy(Qt::ClickFocus);
    SpeedButton1 = SeasonStepButton(Panel1, "SpeedButton1", "+", QRect(116, 10, 24, 21));
    SpeedButton2 = SeasonStepButton(Panel1, "SpeedButton2", "--", QRect(142, 10, 24, 21));
    // The list's title shares the season's row, as the totals under the training list share theirs.
    caption(Panel1, "Scheduled Medications", QRect(176, 10, 148, 21), Qt::AlignLeft | Qt::AlignVCenter, true);
    DBGrid1 = new QTableView(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(8, 38, 314, 296);

    Panel2 = colourPanel(this, "Panel2", QRect(346, 8, 276, 342));
    caption(Panel2, "Season", QRect(8, 12, 70, 21));
    Selectseason = new QLineEdit(Panel2);
    Selectseason->setObjectName("Selectseason");
    Selectseason->setGeometry(82, 12, 60, 21);
    caption(Panel2, "Date", QRect(8, 40, 70, 21));
    MEDdate = new QLineEdit(Panel2);
    MEDdate->setObjectName("MEDdate");
    MEDdate->setGeometry(82, 40, 90, 21);
    caption(Panel2, "Medication", QRect(8, 68, 70, 21));
    Medication = new QLineEdit(Panel2);
    Medication->setObjectName("Medication");
    Medication->setGeometry(82, 68, 186, 21);
    caption(Panel2, "Notes", QRect(8, 96, 70, 21));
    notes = new QPlainTextEdit(Panel2);
    notes->setObjectName("notes");
    notes->setGeometry(82, 96, 186, 236);
    notes->setTabChangesFocus(true);

    const char* names[] = {"Button5", "Button4", "OutlookButton1", "PDJButton3", "CloseBtn"};
    const char* captions[] = {"New", "Delete", "Save", "Print", "Close"};
    QPushButton* buttons[5];
    for (int i = 0; i < 5; ++i)
        buttons[i] = commandButton(this, names[i], captions[i], QRect(8 + i * 124, 360, 116, 32));
    Button5 = buttons[0];
    Button4 = buttons[1];
    OutlookButton1 = buttons[2];
    PDJButton3 = buttons[3];
    CloseBtn = buttons[4];

    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    Grid = new DiaryGridModel(*ADOQuery1, this);
    Grid->setColumns({{"MedDate", "Date", 80}, {"Medication", "Medication", 212}});
    Grid->setAlignments({Qt::AlignHCenter, Qt::AlignLeft});
    Grid->attachGrid(DBGrid1);

    setTabOrder(Selectseason, MEDdate);
    setTabOrder(MEDdate, Medication);
    setTabOrder(Medication, notes);
    // The notes are left out: there Enter has to start a new line, and Tab moves on instead.
    EnterMovesFocus({Selectseason, MEDdate, Medication});
    MEDdate->installEventFilter(this);
}

void TMedDiaryfrm::connectSignals() {
    connectHandler(Button5, &QPushButton::clicked, this, &TMedDiaryfrm::Button5Click);
    connectHandler(Button4, &QPushButton::clicked, this, &TMedDiaryfrm::Button4Click);
    connectHandler(OutlookButton1, &QPushButton::clicked, this, &TMedDiaryfrm::OutlookButton1Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TMedDiaryfrm::PDJButton3Click);
    connectHandler(CloseBtn, &QPushButton::clicked, this, &TMedDiaryfrm::CloseBtnClick);
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TMedDiaryfrm::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TMedDiaryfrm::SpeedButton2Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // DBGrid1CellClick reads the current record of ADOQuery1, so the clicked row has to be
        // made current first.
        Grid->setCurrentRow(index.row());
        DBGrid1CellClick();
    });
}

bool TMedDiaryfrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MEDdate && event->type() == QEvent::FocusIn && isEntry(static_cast<QFocusEvent*>(event)))
        guarded([this] { MEDdateEnter(); });
    return TForm::eventFilter(watched, event);
}

void TMedDiaryfrm::FormCreate() {
    ScaleAndCentre(this);
}

void TMedDiaryfrm::FormShow() {
    season->setText(DiaryRules::CurrentSeason());
    // Follows the default season because an opening from the planner or a sheet may replace it.
    // Selectseason and loadList come afterwards, as both take the text left in season.
    SheetOpening::read(FromPlanner, FromSheet).fill(season, MEDdate, Medication);
    Selectseason->setText(season->text());
    loadList();
    MedicationMode = 1;
    m_loadedKey = 0;
}

void TMedDiaryfrm::FormClose() {
    // The flags hold for one showing. Left set, they would make the next ordinary opening act as
    // one from the planner or a sheet.
    FromPlanner = false;
    FromSheet = false;
    ADOQuery1->Close();
}

// Reads the list anew for the text in season, bound as a parameter. A season without entries
// leaves the query open but empty, a state DBGrid1CellClick and Button4Click test for.
void TMedDiaryfrm::loadList() {
    ADOQuery1->Close();
    ADOQuery1->setSQL(QStringLiteral("SELECT * FROM medication\nwhere SEASON=? order by meddate;"));
    ADOQuery1->setParams({season->text()});
    ADOQuery1->Open();
}

void TMedDiaryfrm::SpeedButton1Click() {
    SeasonStep(season, +1, [this] {
        // loadList reads the season field, so it depends on the step having been written there
        // first.
        loadList();
        Button5Click();
    });
}

void TMedDiaryfrm::SpeedButton2Click() {
    SeasonStep(season, -1, [this] {
        loadList();
        Button5Click();
    });
}

// Starts a blank entry dated today in the listed season. Also used after a season step and a
// delete, where it drops any loaded key.
void TMedDiaryfrm::Button5Click() {
    MedicationMode = 1;
    m_loadedKey = 0;
    MEDdate->setText(Regional::dateToStr(Clock::today()));
    Medication->clear();
    notes->clear();
    Selectseason->setText(season->text());
    Selectseason->setFocus();
}

void TMedDiaryfrm::DBGrid1CellClick() {
    if (!ADOQuery1->Active() || ADOQuery1->IsEmpty())
        return;
    MedicationMode = 2;
    // Save finds the record by this key, so changing season or date in the fields still updates
    // the same entry.
    m_loadedKey = ADOQuery1->FieldByName("XKEY").AsLargeInt();
    Selectseason->setText(ADOQuery1->FieldByName("SEASON").AsString());
    MEDdate->setText(ADOQuery1->FieldByName("MEDDATE").AsString());
    Medication->setText(ADOQuery1->FieldByName("MEDICATION").AsString());
    notes->setPlainText(ADOQuery1->FieldByName("notes").AsString());
}

void TMedDiaryfrm::writeEntry() {
    Query q(m_db);
    q.setSQL(QStringLiteral("SELECT * FROM medication WHERE XKEY=?"));
    // A new entry asks for key -1, which is meant to match no row: the query then serves only to
    // give Append the table's columns.
    q.setParams({MedicationMode == 2 ? m_loadedKey : qint64(-1)});
    q.Open();
    if (MedicationMode == 2) {
        // The entry may have been deleted since it was loaded. Throwing here keeps the save from
        // turning into a new entry.
        if (q.IsEmpty())
            throw CorvaneError(
                QStringLiteral("The medication loaded for editing is no longer in the diary."));
        q.Edit();
    } else {
        q.Append();
    }
    try {
        // Each text converts as it is set; a failure leaves the database untouched.
        setEntryText(q.FieldByName("SEASON"), Selectseason->text());
        setEntryText(q.FieldByName("MEDDATE"), MEDdate->text());
        setEntryText(q.FieldByName("MEDICATION"), Medication->text());
        setEntryText(q.FieldByName("notes"), notes->toPlainText());
        q.Post();
    } catch (...) {
        // Drops the half-filled record before the error goes on to the caller, which then skips
        // its clearing and leaves the typed texts in the fields.
        q.Cancel();
        throw;
    }
}

void TMedDiaryfrm::OutlookButton1Click() {
    // A Save refused by a check writes nothing and changes nothing, and the window stays open
    // (also when opened from the planner).
    if (!DiaryRules::SeasonAcceptable(Selectseason->text())) {
        Dialogs::instance().messageDlg("Season must be between 1900 and 2100", MsgType::Warning, mbOK);
        Selectseason->setFocus();
        return;
    }
    if (Dialogs::instance().messageDlg("\r\nSave this entry? ", MsgType::Information, mbYesNo) == mrYes) {
        // Blanks are no date either: the field would store them as none.
        if (MEDdate->text().trimmed().isEmpty()) {
            Dialogs::instance().messageDlg("Must enter a valid date", MsgType::Warning, mbOK);
            MEDdate->setFocus();
            return;
        }
        writeEntry();
        ADOQuery1->Requery();
        // Has to be tested before the mode is set back to 1 below. After a new entry the listed
        // season is offered again for the next one.
        if (MedicationMode == 1)
            Selectseason->setText(season->text());
        else
            Selectseason->clear(); // an edited entry's season is not carried over
        MEDdate->clear();
        Medication->clear();
        notes->clear();
        Selectseason->setFocus();
        MedicationMode = 1;
        m_loadedKey = 0;
    }
    // Reached after a save and also after the answer No; a refused check has returned before this
    // and an error has left the method.
    if (FromPlanner)
        Close();
}

void TMedDiaryfrm::Button4Click() {
    if (!ADOQuery1->Active() || ADOQuery1->IsEmpty())
        return;
    if (Dialogs::instance().messageDlg("Are you sure you want to delete this item", MsgType::Information,
                                       mbYesNo) != mrYes)
        return;
    m_db.ExecSQL(QStringLiteral("DELETE FROM MEDICATION\nWHERE XKEY=?"),
                 {ADOQuery1->FieldByName("XKEY").AsLargeInt()});
    ADOQuery1->Requery();
    // Resets the entry fields as well: if the deleted entry was the loaded one, a Save in mode 2
    // would look for a key that is gone and throw.
    Button5Click();
}

// Prints the listed season, not the one in Selectseason. The report form can be one that already
// exists, so its SQL, parameter and heading are set each time.
void TMedDiaryfrm::PDJButton3Click() {
    auto* report = formOrCreate<TMedPrt>("MedPrt", m_db);
    report->ADOQuery1->Close();
    report->ADOQuery1->setSQL(QStringLiteral("select * from medication\nwhere season=?\norder by meddate;"));
    report->ADOQuery1->setParams({season->text()});
    report->QRLabel4().caption = "Medication for season " + season->text();
    report->Print();
}

void TMedDiaryfrm::CloseBtnClick() {
    FromPlanner = false;
    FromSheet = false;
    Close();
}

// A date already there stays, such as one loaded for editing. A save leaves the field empty, so
// coming into it then offers today.
void TMedDiaryfrm::MEDdateEnter() {
    if (MEDdate->text().isEmpty())
        MEDdate->setText(Regional::dateToStr(Clock::today()));
}
