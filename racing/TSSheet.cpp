#include "TSSheet.h"
#include "Application.h"
#include "TMedDiaryfrm.h"
#include "TTrainingfrm.h"
#include <QLineEdit>
#include <QTabWidget>

TSSheet::TSSheet(QWidget* parent) : TForm(parent) {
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
    for (const char* page : {"Year Planner", "Race Entries/Race Planner", "Loft Arrival Order"})
        PageControl1->addTab(new QWidget, page);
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
