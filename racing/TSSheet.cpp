#include "TSSheet.h"
#include "Application.h"
#include "Dialogs.h"
#include "FileOps.h"
#include "Paths.h"
#include "Query.h"
#include "Shell.h"
#include "TMainFormBase.h"
#include "TMedDiaryfrm.h"
#include "TSelRace.h"
#include "TTrainingfrm.h"
#include "TYearPlanner.h"
#include <QLineEdit>
#include <QTabWidget>

const QString TSSheet::EntrySheetProgram = QStringLiteral("C:\\Halvik\\Corvane\\CORVANES.exe");

TSSheet::TSSheet(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    setCaption("Racing Spreadsheet");
    resize(609, 462);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(60, 8, 60, 21);
    Edit1->setReadOnly(true);
    Edit1->setText("2006");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(8, 40, 593, 414);
    YearPlanner1 = new TYearPlanner;
    YearPlanner1->setObjectName("YearPlanner1");
    PageControl1->addTab(YearPlanner1, "Year Planner");
    for (const char* page : {"Race Entries/Race Planner", "Loft Arrival Order"})
        PageControl1->addTab(new QWidget, page);
}

QStringList TSSheet::entrySheetArguments(const QString& raceKey) {
    Query params(m_db);
    params.setSQL(QStringLiteral("SELECT * FROM PARAMS"));
    params.Open();
    const QString sheet = params.Eof() ? QString() : params.FieldByName("esheet").AsString();
    const QString order = params.Eof() ? QString() : params.FieldByName("esheetorder").AsString();
    const QString loft = mainform() ? mainform()->CurrentLoft : QString();
    return {sheet, raceKey, order, loft};
}

void TSSheet::PrintRaceEntrySheet1Click() {
    SelRaceCancelled = false;
    auto* dialog = qobject_cast<TSelRace*>(app().form(QStringLiteral("SelRace")));
    Query& races = *dialog->ADOQuery1;
    races.Close();
    races.setSQL(QStringLiteral("select * from races where season=?"));
    races.setParams({Edit1->text()});
    races.Open();
    dialog->ShowModal();
    if (SelRaceCancelled || races.Eof()) {
        races.Close();
        return;
    }
    const QString raceKey = races.FieldByName("xkey").AsString();
    races.Close();
    const QStringList arguments = entrySheetArguments(raceKey);
    if (!FileOps::exists(EntrySheetProgram)) {
        Dialogs::instance().messageDlg(
            QStringLiteral(
                "\r\nYou must install the Corvane Loft Race Entry Sheet Package to use this function."),
            MsgType::Warning, mbOK);
        return;
    }
    Shell::StartProgram(Paths::host(EntrySheetProgram), arguments);
}

void TSSheet::PrintYearPlanner1Click() {
    YearPlanner1->Print();
}

TSSheet::~TSSheet() = default;

QString TSSheet::Edit1Text() const {
    return Edit1->text();
}
int TSSheet::PageControl1Index() const {
    return PageControl1->currentIndex();
}

QString TSSheet::plannerDateText(const QDate& day) {
    return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

template <class W> void TSSheet::showDiary(const char* formVariable, bool fromPlanner) {
    auto* w = qobject_cast<W*>(app().form(QString::fromLatin1(formVariable)));
    w->FromPlanner = fromPlanner;
    w->FromSheet = !fromPlanner;
    if (fromPlanner)
        PlannerDate = plannerDateText(PlannerDay);
    w->ShowModal();
}

void TSSheet::rainingToss1Click() {
    showDiary<TTrainingfrm>("Trainingfrm", true);
}
void TSSheet::Medication1Click() {
    showDiary<TMedDiaryfrm>("MedDiaryfrm", true);
}
void TSSheet::PDJButton5Click() {
    showDiary<TTrainingfrm>("Trainingfrm", false);
}
void TSSheet::PDJButton7Click() {
    showDiary<TMedDiaryfrm>("MedDiaryfrm", false);
}
void TSSheet::ArrivalTimeCalculator1Click() {
    app().form(QStringLiteral("ArriveCalc"))->ShowModal();
}
void TSSheet::VelocityCalculator1Click() {
    app().form(QStringLiteral("Velocityfrm"))->ShowModal();
}
