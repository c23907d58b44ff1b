/*
 * Builds a small modal-looking choice window: a read-only grid over ADOQuery1 with a Cancel and a
 * Continue button. The constructor ties the grid to the query but gives it no statement and does
 * not open it, so the rows depend on what is put into the public ADOQuery1. Both buttons close the
 * window; the outcome is read from the query's current row and from the spreadsheet form's
 * SelRaceCancelled, which Cancel alone sets here.
 */
#include "TSelRace.h"
#include "Application.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "TColor.h"
#include "TPDJButton.h"
#include "TSSheet.h"
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

TSelRace::TSelRace(Connection& database1, QWidget* parent)
    : TForm(parent), ADOQuery1(std::make_unique<Query>(database1)) {
    setCaption("Select Race");
    resize(360, 260);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBackground.toQColor());
    setPalette(pal);
    setAutoFillBackground(true);

    auto* label = new QLabel("Select Race Entry Sheet to Print", this);
    label->setObjectName("Label1");
    label->setGeometry(12, 8, 336, 20);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    RaceFormParts::onDesktop(label);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(12, 32, 336, 180);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    m_model = new QueryModel(*ADOQuery1, this);
    m_model->setFillsGrid(true);
    m_model->setColumns(
        {{"racepoint", "Racepoint", 160}, {"racedate", "Date", 80}, {"distance", "Dist", 60}});
    m_model->attachView(DBGrid1);
    // Columns count from 0, so 1 and 2 are the date and the distance; racepoint, column 0, keeps
    // its own alignment.
    for (int dateAndDistance : {1, 2})
        RaceFormParts::setColumnLook(DBGrid1, dateAndDistance, Qt::AlignHCenter);

    PDJButton21 = new TPDJButton("Cancel", this);
    PDJButton21->setObjectName("PDJButton21");
    PDJButton21->setGeometry(12, 222, 100, 28);
    PDJButton1 = new TPDJButton("Continue", this);
    PDJButton1->setObjectName("PDJButton1");
    // 248 + 100 ends at 348, the right edge of the grid (12 + 336).
    PDJButton1->setGeometry(248, 222, 100, 28);
    connectHandler(PDJButton1, &QAbstractButton::clicked, this, &TSelRace::PDJButton1Click);
    connectHandler(PDJButton21, &QAbstractButton::clicked, this, &TSelRace::PDJButton21Click);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Query type to
// delete it and the header only declares the class.
TSelRace::~TSelRace() = default;

void TSelRace::FormCreate() {
    ScaleAndCentre(this);
}

void TSelRace::PDJButton1Click() {
    Close();
}

void TSelRace::PDJButton21Click() {
    // A lookup that gives no TSSheet leaves a null pointer, and the window then just closes. The
    // flag is set before Close() so that it already stands when the window goes.
    if (auto* sheet = qobject_cast<TSSheet*>(app().findForm(QStringLiteral("SSheet"))))
        sheet->SelRaceCancelled = true;
    Close();
}
