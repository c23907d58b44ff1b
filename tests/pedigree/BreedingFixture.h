#pragma once
#include "Application.h"
#include "BirdWidgets.h"
#include "Guarded.h"
#include "PedigreeEdit.h"
#include "PedigreeLoft.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "Query.h"
#include "Regional.h"
#include "TEditPigeon.h"
#include "TEnterMatings.h"
#include "TEnterProgeny.h"
#include "TMatingsPrt.h"
#include "TNewColor.h"
#include "TPedigree.h"
#include "TProgenyPRT.h"
#include "TProgenyPrint.h"
#include "Transaction.h"
#include "UiSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

// One loft for the breeding windows, season 2026 (today 15/06/2026), flyer "J SMITH":
//
//   cocks  NSW-24-1 (stock; sire NSW-22-5, dam NSW-22-6), NSW-24-12 (stock; sire "--"),
//          NSW-24-30 (racing), NSW-20-99 (dead: no current bird)
//   hens   NSW-24-2 (stock; sire NSW-22-5, dam NSW-22-7), NSW-24-3 (racing)
//   three generations behind them: NSW-22-5 (NSW-20-1 x NSW-20-2), NSW-22-6 (NSW-20-3 x "--"),
//   NSW-22-7 (NSW-20-4 x NSW-20-5), NSW-20-1 (OLD-1-1 x OLD-1-2)
//   a stray row with an empty ring (sire EVIL-1-1) that no "--" may find
//   one youngster already bred: NSW-25-100 of NSW-24-1 x NSW-24-2
//
//   pairs of 2026, in the grid's order (boxno, cock, hen):
//     row 0  box 1  NSW-24-12 x NSW-24-2
//     row 1  box 2  NSW-24-1  x NSW-24-2   (its cock begins like row 0's)
//     row 2  box 3  NSW-24-30 x NSW-24-3
//     row 3  box 3  NSW-24-30 x NSW-24-3   (the same pair twice)
//   and of 2025: box 9 NSW-20-99 x NSW-24-3
class BreedingTest : public UiTest {
public:
    // The tables of cases reach the helpers and the script.
    using UiTest::dialogs;

    BreedingTest() {
        Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
        addLoft();
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        app().CreateForm<TNewColor>("NewColor", loft.db);
        ped = app().CreateForm<TPedigree>("Pedigree", loft.db);
        matingsPrt = app().CreateForm<TMatingsPrt>("MatingsPrt", loft.db);
        matings = app().CreateForm<TEnterMatings>("EnterMatings", loft.db);
        progeny = app().CreateForm<TEnterProgeny>("EnterProgeny", loft.db);
        prt = app().CreateForm<TProgenyPRT>("ProgenyPRT");
        progenyPrint = app().CreateForm<TProgenyPrint>("ProgenyPrint", loft.db);
    }
    ~BreedingTest() override { Clock::setNow({}); }

    void addLoft() {
        Transaction t(loft.db);
        loft.db.ExecSQL("UPDATE params SET NAME = 'J SMITH'");
        loft.db.ExecSQL("INSERT INTO COLOR (COLOR) VALUES ('BB'), ('BC'), ('RC')");
        auto bird = [this](const char* p, const char* y, const char* n, const char* sex, const char* status,
                           const char* sire, const char* dam, const char* strain = "") {
            loft.addBird(p, y, n,
                         {{"sex", sex},
                          {"status", status},
                          {"sire", sire},
                          {"dam", dam},
                          {"color", "BB"},
                          {"strain", strain}});
        };
        bird("NSW", "24", "1", "C", "2", "NSW-22-5", "NSW-22-6", "JANSSEN");
        bird("NSW", "24", "12", "C", "2", "--", "NSW-22-6");
        bird("NSW", "24", "30", "C", "1", "NSW-22-5", "--");
        bird("NSW", "20", "99", "C", "6", "--", "--");
        bird("NSW", "24", "2", "H", "2", "NSW-22-5", "NSW-22-7", "WOODS");
        bird("NSW", "24", "3", "H", "1", "--", "--");
        bird("NSW", "22", "5", "C", "2", "NSW-20-1", "NSW-20-2");
        bird("NSW", "22", "6", "H", "2", "NSW-20-3", "--");
        bird("NSW", "22", "7", "H", "2", "NSW-20-4", "NSW-20-5");
        bird("NSW", "20", "1", "C", "6", "OLD-1-1", "OLD-1-2");
        bird("NSW", "20", "2", "H", "6", "OLD-2-1", "OLD-2-2");
        bird("NSW", "25", "100", "H", "1", "NSW-24-1", "NSW-24-2");
        loft.addBird("", "", "", {{"sire", "EVIL-1-1"}, {"dam", "EVIL-1-2"}, {"status", "2"}, {"sex", "C"}});
        auto pair = [this](const char* season, const char* box, const char* cock, const char* hen,
                           const char* notes) {
            loft.db.ExecSQL("INSERT INTO PAIRS (season, boxno, COCK, HEN, NOTES, layed, hatched) "
                            "VALUES (?, ?, ?, ?, ?, '', '')",
                            {season, box, cock, hen, notes});
        };
        pair("2026", "1", "NSW-24-12", "NSW-24-2", "first");
        pair("2026", "2", "NSW-24-1", "NSW-24-2", "say \"hi\"");
        pair("2026", "3", "NSW-24-30", "NSW-24-3", "twice");
        pair("2026", "3", "NSW-24-30", "NSW-24-3", "twice");
        pair("2025", "9", "NSW-20-99", "NSW-24-3", "old");
        t.Commit();
    }

    // The rows of a statement, each as its values joined by "|" (NULL as "<null>").
    QStringList rows(const QString& sql, const QVariantList& params = {}) {
        Query q(loft.db);
        q.setSQL(sql);
        q.setParams(params);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList values;
            for (int i = 0; i < q.FieldCount(); ++i)
                values << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            out << values.join('|');
        }
        return out;
    }

    // Every table the breeding windows write, row by row.
    QStringList dump() {
        QStringList out;
        for (const char* table : {"BIRDS", "PAIRS", "racessheet", "rssheet2"})
            for (const QString& r : rows(QStringLiteral("select rowid, * from %1 order by rowid").arg(table)))
                out << QString::fromLatin1(table) + ": " + r;
        return out;
    }

    // The bird of a ring: the columns asked for.
    QString birdColumns(const QString& ring, const QString& columns) {
        const QStringList parts = ring.split('-');
        const QStringList r =
            rows("select " + columns + " from birds where prefix = ? and ringyear = ? and number = ?",
                 {parts.value(0), parts.value(1), parts.value(2)});
        return r.isEmpty() ? QStringLiteral("<none>") : r.join(" / ");
    }

    // A click on row of the pairs grid.
    void clickPair(int row) {
        const QModelIndex cell = progeny->DBGrid1->model()->index(row, 1);
        progeny->DBGrid1->setCurrentIndex(cell);
        progeny->DBGrid1CellClick(cell);
    }
    int pairsGridRow() const { return progeny->DBGrid1->currentIndex().row(); }

    void typeYoungster1(const QString& prefix, const QString& year, const QString& number) {
        progeny->Prefix1->setText(prefix);
        progeny->RingYear1->setText(year);
        progeny->Number1->setText(number);
    }
    void typeYoungster2(const QString& prefix, const QString& year, const QString& number) {
        progeny->Prefix2->setText(prefix);
        progeny->ringyear2->setText(year);
        progeny->number2->setText(number);
    }
    void expectSaveQuestion(int answer) {
        dialogs->expectMessage("\r\nDo you want to save this entry? ", MsgType::Information, mbYesNo, answer);
    }

    PedigreeLoft loft;
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    TMatingsPrt* matingsPrt = nullptr;
    TEnterMatings* matings = nullptr;
    TEnterProgeny* progeny = nullptr;
    TProgenyPRT* prt = nullptr;
    TProgenyPrint* progenyPrint = nullptr;
};
