/*
 * Builds a known loft and the windows that work on it afresh for each test, and offers helpers
 * that act as the user. The constructor sets the clock, fills the tables and only then creates the
 * forms, all of them except the main window on the same database. A test passes a lambda to
 * showRegister, calls select inside it to load a bird, and reads the grids through rows and
 * titles. Printed reports go into jobs through a global hook that the destructor removes.
 */
#pragma once
#include "Application.h"
#include "BirdLoft.h"
#include "PagesLoft.h"
#include "Query.h"
#include "Regional.h"
#include "ReportDocument.h"
#include "ReportOutput.h"
#include "TBirdRpt.h"
#include "TEditPigeon.h"
#include "TMainFormBase.h"
#include "TbirdRacingPrt.h"
#include "TbirdrptRing.h"
#include "Transaction.h"
#include "UiSession.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <vector>

// The register with its three report windows and a main window, on a small loft: a cock whose
// ring prefix holds a double quote, its mate, two sons and a daughter with a hen youngster, race
// entries in two seasons, races (one without a spreadsheet column) and spreadsheet rows in three
// seasons. Print jobs are caught in jobs.
class RecordPagesTest : public UiTest {
public:
    // Rings read prefix-year-number and are split at the dashes, so no part may contain one. The
    // double quote in the prefix puts the quoting of ring texts to the test.
    static inline const QString Cock = "GB\"24-2020-1";
    static inline const QString Hen = "NL-2019-7";
    static inline const QString Son1 = "GB\"24-2022-10";
    static inline const QString Son2 = "GB\"24-2022-11";
    static inline const QString Daughter = "AB-21-5";
    static inline const QString Youngster = "AB-23-1";

protected:

    RecordPagesTest() {
        // Holds the date in the middle of the 2024 season, so that season is the current one
        // whenever the tests run.
        Clock::setNow(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
        fill();
        main = app().CreateForm<TMainFormBase>("mainform");
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        birdRpt = app().CreateForm<TBirdRpt>("BirdRpt", loft.db);
        ringRpt = app().CreateForm<TbirdrptRing>("birdrptRing", loft.db);
        racingRpt = app().CreateForm<TbirdRacingPrt>("birdRacingPrt", loft.db);
        // The hook is global and captures this; each report is copied into jobs, so it can be
        // examined after the print call has ended.
        ReportOutput::setPrintHook([this](const ReportDocument& d) { jobs.push_back(d); });
    }
    ~RecordPagesTest() override {
        // Both settings outlive the object. Left in place, the hook would write into the jobs of a
        // destroyed test.
        ReportOutput::setPrintHook(nullptr);
        Clock::setNow({});
    }

    // Writes all rows in one transaction. Tests compare whole grids and documents with them, so a
    // changed or added row can alter expected texts in several tests.
    void fill() {
        using namespace PagesLoft;
        Transaction t(loft.db);
        auto bird = [&](const QString& ring, const QMap<QString, QVariant>& cols) {
            const QStringList p = ring.split('-');
            loft.addBird(p[0], p[1], p[2], cols);
        };
        bird(Cock, {{"sex", "C"}, {"color", "BB"}, {"status", "2"}, {"notesped", "Foundation cock"},
                    {"sire", "--"}, {"dam", "--"}, {"strain", "JANSSEN"}});
        bird(Hen, {{"sex", "H"}, {"color", "RC"}, {"status", "2"}, {"sire", "--"}, {"dam", "--"}, {"strain", "BOS"}});
        // The apostrophe in the breeder does for single quotes what the ring prefix does for
        // double ones.
        bird(Son1, {{"sex", "C"}, {"color", "BC"}, {"status", "1"}, {"sire", Cock}, {"dam", Hen},
                    {"notesped", "Good son"}, {"lostfrom", ""}, {"strain", "JANSSEN"}, {"breeder", "O'Neill"}});
        bird(Son2, {{"sex", "C"}, {"color", "BB"}, {"status", "0"}, {"sire", Cock}, {"dam", Hen},
                    {"lostfrom", "Lost Toss"}, {"strain", "AARDEN"}});
        bird(Daughter, {{"sex", "H"}, {"color", "RC"}, {"status", "2"}, {"sire", Cock}, {"dam", Hen},
                        {"lostfrom", "Stocked"}, {"strain", "BOS"}});
        // Stands outside the family, so the youngster is tied to the cock only through its dam.
        bird("X-21-9", {{"sex", "C"}, {"color", "MEA"}, {"status", "1"}, {"sire", "--"}, {"dam", "--"}});
        bird(Youngster, {{"sex", "H"}, {"color", "MEA"}, {"status", "0"}, {"sire", "X-21-9"}, {"dam", Daughter}});

        auto entry = [&](const QString& ring, const QMap<QString, QVariant>& cols) {
            const QStringList p = ring.split('-');
            addEntry(loft, p[0], p[1], p[2], cols);
        };
        entry(Son1, {{"season", "2023"}, {"racepoint", "Dover"}, {"distance", "120"}, {"status", "Home"},
                     {"result", "1-3"}, {"sect", "5"}, {"racedate", "2023-05-01"}, {"velocity", "1234.5"}});
        // An empty result, whereas the next entry leaves the column out altogether.
        entry(Son1, {{"season", "2023"}, {"racepoint", "Lille"}, {"distance", "300"}, {"status", "Home"},
                     {"result", ""}, {"racedate", "2023-06-01"}});
        entry(Son1, {{"season", "2024"}, {"racepoint", "Ypres"}, {"distance", "1040"}, {"status", "Lost"},
                     {"racedate", "2024-05-10"}});
        entry(Son1, {{"season", "2024"}, {"racepoint", "Troyes"}, {"distance", "1050"}, {"status", "Home"},
                     {"result", "2-1"}, {"fed", "3"}, {"racedate", "2024-06-20"}});
        entry(Son2, {{"season", "2024"}, {"racepoint", "Dover"}, {"distance", "150"}, {"status", "Not Yet Home"},
                     {"racedate", "2024-05-02"}});
        entry(Youngster, {{"season", "2024"}, {"racepoint", "Dover"}, {"distance", "150"}, {"status", "Home"},
                          {"result", "1-1"}, {"sect", "2"}, {"racedate", "2024-05-02"}});
        // Joined without separators this ring reads as the daughter's: it is no entry of hers.
        addEntry(loft, "A", "B21", "5",
                 {{"season", "2024"}, {"racepoint", "Dover"}, {"distance", "150"}, {"status", "Home"},
                  {"result", "1-9"}, {"racedate", "2024-05-02"}});

        // The ssno of a race tells which spreadsheet column it has. No race of 2024 has number 3,
        // and the one at Ba has none at all.
        addRace(loft, "2024", "Dover", "2024-05-02", 1);
        addRace(loft, "2024", "Ypres", "2024-05-10", 2);
        addRace(loft, "2024", "Ba", "2024-05-20", QVariant());
        addRace(loft, "2024", "Troyes", "2024-06-20", 4);
        addRace(loft, "2023", "Dover", "2023-05-01", 1);
        addRace(loft, "2023", "Lille", "2023-06-01", 2);

        addSheet(loft, "racessheet", Son1, "2023", Cock, Hen, {{"race1", "1"}, {"race2", "X"}});
        // Read against the races of 2024: race1 is Dover, race2 is Ypres, where the entry says
        // Lost, and race4 is Troyes with result 2-1. The 9 in race3 belongs to no race.
        addSheet(loft, "racessheet", Son1, "2024", Cock, Hen,
                 {{"race1", "X"}, {"race2", "L"}, {"race3", "9"}, {"race4", "2"}});
        addSheet(loft, "racessheet", Son2, "2024", Cock, Hen, {{"race1", "L"}, {"Lost", "L"}});
        // A season with a spreadsheet row but neither races nor entries.
        addSheet(loft, "racessheet", Son1, "2025", Cock, Hen, {{"race1", "Q"}});
        addSheet(loft, "rssheet2", Son1, "2024", Cock, Hen, {{"race1", "3"}});
        t.Commit();
    }

    // Shows the register modally; user plays the flyer while it is shown.
    void showRegister(const std::function<void(TEditPigeon&)>& user) {
        // Must be queued first, since ShowModal returns only after user has run.
        dialogs->expectForm<TEditPigeon>(user);
        reg->ShowModal();
    }

public:
    // Makes ring the list's current bird and loads it, as a click in the list does.
    static void select(TEditPigeon& f, const QString& ring) {
        const QStringList p = ring.split('-');
        // Searches the register's current list, so a bird that is filtered out is not found. A
        // failure then leaves only this helper: nothing is clicked, and the caller goes on with
        // the bird loaded before.
        ASSERT_TRUE(f.Query1->Locate("prefix;ringyear;number", {p[0], p[1], p[2]}, false)) << ring.toStdString();
        f.dbGrid1CellClick();
    }

    // The rows of a grid as shown: the texts of its visible columns joined by "|".
    static QStringList rows(const QTableView* grid) {
        const QAbstractItemModel* m = grid->model();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    cells << m->index(r, c).data().toString();
            out << cells.join('|');
        }
        return out;
    }
    // Gives the headings of the visible columns; a count of 0 or more stops after that many.
    // Hidden columns are not counted: with column 0 hidden, a count of 2 gives columns 1 and 2.
    static QStringList titles(const QTableView* grid, int count = -1) {
        const QAbstractItemModel* m = grid->model();
        QStringList out;
        for (int c = 0; c < m->columnCount() && (count < 0 || out.size() < count); ++c)
            if (!grid->isColumnHidden(c))
                out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // Clicks a grid's row as the flyer does: the row becomes current, then the click arrives.
    static void clickRow(QTableView* grid, int row) {
        // Making the row current does not send clicked, so the signal is emitted by hand. Handlers
        // that read the current row need this order.
        grid->setCurrentIndex(grid->model()->index(row, 0));
        emit grid->clicked(grid->model()->index(row, 0));
    }

protected:
    // Constructed before the constructor's body runs, so the tables are there for fill and for the
    // forms.
    BirdLoft loft;
    // The form pointers come from CreateForm; nothing in this class deletes them.
    TMainFormBase* main = nullptr;
    TEditPigeon* reg = nullptr;
    TBirdRpt* birdRpt = nullptr;
    TbirdrptRing* ringRpt = nullptr;
    TbirdRacingPrt* racingRpt = nullptr;
    std::vector<ReportDocument> jobs;
};
