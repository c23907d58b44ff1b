#include "Application.h"
#include "CorvaneError.h"
#include "JetSchema.h"
#include "Paths.h"
#include "PedigreeLoft.h"
#include "Query.h"
#include "Regional.h"
#include "RtfReader.h"
#include "SaleCatalogue.h"
#include "TCataloguefrm.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"
#include "TSelectBirdsCat.h"
#include "Transaction.h"
#include "UiSession.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

const QString CatFile = "c:\\halvik\\corvane\\cat1.rtf";

// The flyer J SMITH pairs NSW-24-1 (a current cock) with NSW-24-2 (a current hen) this year
// (2026); both descend from NSW-20-5 (current), the cock's dam NSW-20-6 is sold (status 3) and the
// hen's dam NSW-20-7 races. Two youngsters of the pair race; the second names its sire in other
// letter case. A pair of 2025 is not this year's.
class CatalogueTest : public UiTest {
protected:
    CatalogueTest() {
        Clock::setNow(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        Transaction t(loft.db);
        loft.db.ExecSQL("update params set NAME=?", {"J SMITH"});
        bird("NSW-24-1", "BB", "C", "2", "JANSSEN", "NSW-20-5", "NSW-20-6",
             {{"notesped", "Fast cock"}, {"breeder", "J SMITH"}});
        bird("NSW-24-2", "RC", "H", "2", "BOS", "NSW-20-5", "NSW-20-7", {{"breeder", "j smith"}});
        bird("NSW-20-5", "BC", "C", "2", "JANSSEN", "--", "--");
        bird("NSW-20-6", "MEA", "H", "3", "AARDEN", "--", "--", {{"notesped", "Old hen"}});
        bird("NSW-20-7", "BB", "H", "1", "BOS", "--", "--", {{"notesped", "Dam line"}, {"breeder", "OTHER"}});
        bird("NSW-26-10", "BB", "C", "1", "", "NSW-24-1", "NSW-24-2", {{"breeder", "J SMITH"}});
        bird("NSW-26-11", "RC", "H", "1", "", "nsw-24-1", "NSW-24-2",
             {{"breeder", "OTHER LOFT"}, {"notesped", "Quick"}});
        pair("2025", "1", "NSW-20-5", "NSW-20-7");
        t.Commit();
        main = app().CreateForm<TMainFormBase>("mainform");
        form = app().CreateForm<TCataloguefrm>("Cataloguefrm", loft.db);
        select = app().CreateForm<TSelectBirdsCat>("SelectBirdsCat", loft.db);
    }
    ~CatalogueTest() override { Clock::setNow({}); }

    void bird(const QString& ring, const QString& color, const QString& sex, const QString& status,
              const QString& strain, const QString& sire, const QString& dam,
              QMap<QString, QVariant> more = {}) {
        const QStringList p = ring.split('-');
        more.insert({{"color", color},
                     {"sex", sex},
                     {"status", status},
                     {"strain", strain},
                     {"sire", sire},
                     {"dam", dam}});
        loft.addBird(p[0], p[1], p[2], more);
    }
    void pair(const QString& season, const QString& box, const QString& cock, const QString& hen) {
        loft.db.ExecSQL("insert into PAIRS (season, boxno, COCK, HEN) values (?, ?, ?, ?)",
                        {season, box, cock, hen});
    }

    // Shows the catalogue form, picks a catalogue and presses Create as the flyer does.
    void create(int index) {
        dialogs->expectForm<TCataloguefrm>([index](TCataloguefrm& f) {
            EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
            f.RadioGroup1->setItemIndex(index);
            f.PDJButton7->click();
        });
        form->ShowModal();
    }
    // Select Birds: shows the dialog from the catalogue form; user plays the flyer in it.
    void createSelected(const std::function<void(TSelectBirdsCat&)>& user) {
        dialogs->expectForm<TCataloguefrm>([this, user](TCataloguefrm& f) {
            EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0); // every showing starts at All Birds In Loft
            f.RadioGroup1->setItemIndex(2);
            dialogs->expectForm<TSelectBirdsCat>(user);
            f.PDJButton7->click();
        });
        form->ShowModal();
    }
    // Ticks the list's items at rows and presses Create in the dialog.
    void tickAndCreate(const QList<int>& rows) {
        createSelected([rows](TSelectBirdsCat& f) {
            for (int row : rows)
                f.CheckListBox1->item(row)->setCheckState(Qt::Checked);
            f.PDJButton7->click();
            EXPECT_EQ(f.ModalResult(), mrNone); // the dialog stays open
        });
    }

    // The lines of the pair's cock (and the closing blank line of his block), and of the hen.
    static QStringList cockBlock(int lot) {
        return {"Lot: " + QString::number(lot) + " BB C NSW-24-1 JANSSEN",
                "Fast cock",
                " ",
                "      SIRE:NSW-20-5",
                "           ",
                "       DAM:MEA H NSW-20-6 AARDEN",
                "Old hen",
                " "};
    }
    static QStringList henBlock(int lot) {
        return {"Lot: " + QString::number(lot) + " RC H NSW-24-2 BOS",
                "Bred By:j smith",
                "      SIRE:NSW-20-5",
                "           ",
                "        DAM:NSW-20-7",
                "           Dam line"};
    }

    QStringList document() const {
        QFile f(Paths::host(CatFile));
        if (!f.open(QIODevice::ReadOnly))
            return {"<no file>"};
        return rtfLines(readRtf(f.readAll()));
    }
    QStringList lots() const { return document().filter(QRegularExpression("^Lot: ")); }
    bool minimized() const { return main->windowState() & Qt::WindowMinimized; }
    // Makes the catalogue of each kind (all, stock, the birds picked) and expects one message box
    // as each ends; then() runs after each.
    void eachCatalogueTells(const QString& message, MsgType type, const std::function<void()>& then = {}) {
        for (int index : {0, 1, 2}) {
            SCOPED_TRACE(index);
            dialogs->expectForm<TCataloguefrm>([&](TCataloguefrm& f) {
                f.RadioGroup1->setItemIndex(index);
                if (index == 2)
                    dialogs->expectForm<TSelectBirdsCat>([&](TSelectBirdsCat& s) {
                        dialogs->expectMessage(message, type, mbOK, mrOk);
                        s.PDJButton7->click();
                    });
                else
                    dialogs->expectMessage(message, type, mbOK, mrOk);
                f.PDJButton7->click();
            });
            form->ShowModal();
            if (then)
                then();
        }
    }

    PedigreeLoft loft;
    TMainFormBase* main = nullptr;
    TCataloguefrm* form = nullptr;
    TSelectBirdsCat* select = nullptr;
};

TEST_F(CatalogueTest, PairWithBothParentsInTheSale) {
    pair("2026", "1", "NSW-24-1", "NSW-24-2");
    create(0);
    const QStringList expected = cockBlock(1) + henBlock(2) +
                                 QStringList{
                                     " ",
                                     "Lot: 3 BB C NSW-26-10 SIRE:LOT 1 DAM:LOT 2",
                                     " ",
                                     "Lot: 4 RC H NSW-26-11 SIRE:LOT 1 DAM:LOT 2",
                                     "Bred By:OTHER LOFT",
                                     "Quick",
                                     " ",
                                     "Lot: 5 BC C NSW-20-5 JANSSEN",
                                     " ",
                                     "Lot: 6 BB H NSW-20-7 BOS",
                                     "Bred By:OTHER",
                                     "Dam line",
                                     " ",
                                 };
    EXPECT_EQ(document(), expected);
    EXPECT_EQ(shell->documents, QStringList{Paths::host(CatFile)});
    EXPECT_TRUE(minimized());

    // The lots stay in the work table, whose texts still compare without regard to case.
    Query q(loft.db);
    q.setSQL(
        "select group_concat(lotno, ',') from (select lotno from cat where prefix='nsw' order by lotno)");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "1,2,3,4,5,6");
}

TEST_F(CatalogueTest, NoPairsThisYearListsEveryCurrentBirdOnce) {
    create(0);
    EXPECT_EQ(lots(), (QStringList{"Lot: 1 BB C NSW-24-1 JANSSEN", "Lot: 2 RC H NSW-24-2 BOS",
                                   "Lot: 3 BC C NSW-20-5 JANSSEN", "Lot: 4 BB H NSW-20-7 BOS",
                                   "Lot: 5 BB C NSW-26-10 ", "Lot: 6 RC H NSW-26-11 "}));
    // A second run starts from a fresh table: no lot of the first is left over.
    loft.db.ExecSQL("update birds set status='3' where ringyear='20' and number='5'");
    create(0);
    EXPECT_EQ(lots().size(), 5);
    EXPECT_EQ(lots().first(), "Lot: 1 BB C NSW-24-1 JANSSEN");
}

// The cock mates twice (a new lot each time), once with a sold hen (REFERENCE lines, no lot); a
// pair's cock found nowhere writes nothing. Youngsters name a parent without a lot in their own
// pair's blocks by its ring, never by a lot it got in an earlier pair.
TEST_F(CatalogueTest, ParentWithoutLotIsNamedByRing) {
    Transaction t(loft.db);
    bird("NSW-23-9", "MEA", "H", "3", "", "NSW-19-1", "--", {{"notesped", "Sold hen"}});
    bird("NSW-26-12", "BB", "U", "1", "", "NSW-24-1", "NSW-23-9");
    bird("NSW-26-13", "RC", "C", "2", "", "XX-20-1", "NSW-24-2");
    pair("2026", "1", "NSW-24-1", "NSW-24-2");
    pair("2026", "2", "NSW-24-1", "NSW-23-9");
    pair("2026", "3", "XX-20-1", "NSW-24-2");
    t.Commit();
    create(0);
    const QStringList doc = document();
    const int second = int(doc.indexOf("Lot: 5 BB C NSW-24-1 JANSSEN"));
    ASSERT_GE(second, 0) << doc.join('|').toStdString();
    const QStringList expected = cockBlock(5) +
                                 QStringList{
                                     "REFERENCE: MEA H NSW-23-9 ",
                                     "NOT IN SALE",
                                     "Sold hen",
                                     "SIRE:NSW-19-1 DAM:--",
                                     " ",
                                     " ",
                                     "Lot: 6 BB U NSW-26-12 SIRE:LOT 5 DAM:NSW-23-9",
                                     " ",
                                     " ",
                                 } +
                                 henBlock(7) +
                                 QStringList{
                                     " ",
                                     "Lot: 8 RC C NSW-26-13 SIRE:XX-20-1 DAM:LOT 7",
                                     " ",
                                     "Lot: 9 BC C NSW-20-5 JANSSEN",
                                     " ",
                                     "Lot: 10 BB H NSW-20-7 BOS",
                                     "Bred By:OTHER",
                                     "Dam line",
                                     " ",
                                 };
    EXPECT_EQ(doc.mid(second), expected);
}

// A pair entered twice is written twice, its birds with new lots the second time.
TEST_F(CatalogueTest, DuplicatePairIsWrittenTwice) {
    pair("2026", "1", "NSW-24-1", "NSW-24-2");
    pair("2026", "1", "NSW-24-1", "NSW-24-2");
    create(0);
    EXPECT_EQ(lots(),
              (QStringList{"Lot: 1 BB C NSW-24-1 JANSSEN", "Lot: 2 RC H NSW-24-2 BOS",
                           "Lot: 3 BB C NSW-26-10 SIRE:LOT 1 DAM:LOT 2",
                           "Lot: 4 RC H NSW-26-11 SIRE:LOT 1 DAM:LOT 2", "Lot: 5 BB C NSW-24-1 JANSSEN",
                           "Lot: 6 RC H NSW-24-2 BOS", "Lot: 7 BB C NSW-26-10 SIRE:LOT 5 DAM:LOT 6",
                           "Lot: 8 RC H NSW-26-11 SIRE:LOT 5 DAM:LOT 6", "Lot: 9 BC C NSW-20-5 JANSSEN",
                           "Lot: 10 BB H NSW-20-7 BOS"}));
}

// A current row with an empty ring (a half-entered bird) is no parent "--": the unknown parents
// of a pair's birds and of a race bird are found nowhere, so no line and no notes of that row.
TEST_F(CatalogueTest, UnknownParentIsNotTheRowWithAnEmptyRing) {
    loft.addBird("", "", "", {{"status", "2"}, {"sex", "C"}, {"notesped", "Stray notes"}});
    pair("2026", "1", "NSW-20-5", "NSW-20-7");
    create(0);
    const QStringList doc = document();
    EXPECT_EQ(doc.mid(0, 6), (QStringList{"Lot: 1 BC C NSW-20-5 JANSSEN", " ", " ",
                                          "Lot: 2 BB H NSW-20-7 BOS", "Bred By:OTHER", "Dam line"}))
        << doc.join('|').toStdString();
    EXPECT_EQ(doc.filter("Stray notes"), QStringList{"Stray notes"}); // its own lot only

    create(1);
    EXPECT_EQ(document().mid(0, 7),
              (QStringList{"Lot: 1 BB H NSW-20-7 BOS", "Dam line", " ", "SIRE: --", " ", "DAM: --", " "}));
}

TEST_F(CatalogueTest, RaceBirdsWithTheirParentsNotes) {
    create(1);
    EXPECT_EQ(document(), (QStringList{
                              "Lot: 1 BB H NSW-20-7 BOS",
                              "Dam line",
                              " ",
                              "SIRE: --",
                              " ",
                              "DAM: --",
                              " ",
                              "Lot: 2 BB C NSW-26-10 ",
                              " ",
                              "SIRE: NSW-24-1",
                              "Fast cock",
                              " ",
                              "DAM: NSW-24-2",
                              " ",
                              "Lot: 3 RC H NSW-26-11 ",
                              "Quick",
                              " ",
                              "SIRE: nsw-24-1",
                              "Fast cock",
                              " ",
                              "DAM: NSW-24-2",
                              " ",
                          }));
    EXPECT_FALSE(JetSchema::tableExists(loft.db, "cat")); // no work table
    EXPECT_TRUE(minimized());
}

// Select Birds lists the current birds unticked at every showing; a ticked item's line keeps the
// words 2, 3, 1, 4 of its text (a colour of two words moves the sex out), while notes and parents
// come from the bird's own row: of two birds with one ring the ticked one, and a ring with a blank.
TEST_F(CatalogueTest, SelectBirdsReadsEachTickedBirdByItsRow) {
    Transaction t(loft.db);
    bird("NSW-24-4", "BLUE BAR", "C", "1", "DE KLAK", "NSW-20-5", "--");
    bird("NSW-24-3", "RC", "H", "2", "", "A-1-1", "--", {{"notes", "first"}});
    bird("NSW-24-3", "RC", "H", "2", "", "B-2-2", "--", {{"notes", "second"}, {"notesped", "not these"}});
    bird("GB 1-24-5", "BB", "C", "1", "X", "C-3-3", "D-4-4", {{"notes", "blank prefix"}});
    t.Commit();

    createSelected([](TSelectBirdsCat& f) {
        f.CheckListBox1->item(0)->setCheckState(Qt::Checked);
        f.PDJButton1->click();
    });
    createSelected([](TSelectBirdsCat& f) {
        QStringList items;
        for (int i = 0; i < f.CheckListBox1->count(); ++i) {
            items << f.CheckListBox1->item(i)->text();
            EXPECT_EQ(f.CheckListBox1->item(i)->checkState(), Qt::Unchecked);
        }
        EXPECT_EQ(items, (QStringList{"NSW-24-1 BB C JANSSEN", "NSW-24-2 RC H BOS", "NSW-20-5 BC C JANSSEN",
                                      "NSW-20-7 BB H BOS", "NSW-26-10 BB C ", "NSW-26-11 RC H ",
                                      "NSW-24-4 BLUE BAR C DE KLAK", "NSW-24-3 RC H ", "NSW-24-3 RC H ",
                                      "GB 1-24-5 BB C X"}));
    });
    tickAndCreate({6, 8, 9});
    EXPECT_EQ(document(), (QStringList{
                              "Lot: 1 BLUE BAR NSW-24-4 C",
                              " ",
                              "  SIRE: NSW-20-5",
                              " ",
                              "  DAM: --",
                              " ",
                              "Lot: 2 RC H NSW-24-3 ",
                              "second",
                              " ",
                              "  SIRE: B-2-2",
                              " ",
                              "  DAM: --",
                              " ",
                              "Lot: 3 1-24-5 BB GB C",
                              "blank prefix",
                              " ",
                              "  SIRE: C-3-3",
                              " ",
                              "  DAM: D-4-4",
                              " ",
                          }));
    EXPECT_EQ(shell->documents.size(), 1);
}

TEST_F(CatalogueTest, SelectBirdsWithNothingTickedWritesAnEmptyDocument) {
    tickAndCreate({});
    EXPECT_TRUE(QFile::exists(Paths::host(CatFile)));
    EXPECT_EQ(document(), QStringList{});
    EXPECT_EQ(shell->documents, QStringList{Paths::host(CatFile)});
    EXPECT_TRUE(minimized());
}

// A ring with a double quote and notes with RTF's own characters and letters beyond ASCII read back
// as stored, in each catalogue.
TEST_F(CatalogueTest, QuotesBracesAndAccentsReadBackAsStored) {
    loft.db.ExecSQL("delete from birds");
    const QString notes = "Éva's {best} \\ bird, façade";
    bird("GB\"24-2026-1", "BB", "C", "1", "MÜLLER", "--", "--", {{"notesped", notes}, {"notes", notes}});
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        if (index == 2)
            tickAndCreate({0});
        else
            create(index);
        const QStringList doc = document();
        ASSERT_FALSE(doc.isEmpty());
        EXPECT_TRUE(doc.first().contains("GB\"24-2026-1")) << doc.first().toStdString();
        EXPECT_TRUE(doc.first().contains("MÜLLER")) << doc.first().toStdString();
        EXPECT_EQ(doc.at(1), notes);
        QFile f(Paths::host(CatFile));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        EXPECT_TRUE(raw.contains("\\{best\\} \\\\ bird")) << raw.constData();
        EXPECT_TRUE(
            std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
        EXPECT_TRUE(raw.contains("\\u201?")) << raw.constData(); // the É
    }
}

// Where cat1.rtf cannot be written the flyer is told; the document is not opened and the program
// stays on the screen, whichever catalogue was asked for.
TEST_F(CatalogueTest, UnwritableFileIsReportedAndNothingOpened) {
    ASSERT_TRUE(QDir().mkpath(Paths::host(CatFile))); // a folder stands where the file goes
    eachCatalogueTells("Cannot create file \"c:\\halvik\\corvane\\cat1.rtf\"", MsgType::Error);
    EXPECT_TRUE(shell->documents.isEmpty());
    EXPECT_FALSE(minimized());
}

// With no program set up for RTF the flyer learns where the catalogue went, and the program stays.
TEST_F(CatalogueTest, NoProgramForTheCatalogueSaysWhereItWasSavedAndStays) {
    shell->documentsOpen = false;
    const QString told =
        "The catalogue was saved as " + Paths::host(CatFile) + ". No program is set up to open it.";
    eachCatalogueTells(told, MsgType::Information, [] { EXPECT_TRUE(QFile::exists(Paths::host(CatFile))); });
    EXPECT_EQ(shell->documents.size(), 3);
    EXPECT_FALSE(minimized());
}

TEST(CatalogueYear, FromTheShortDate) {
    EXPECT_EQ(SaleCatalogue::yearOfShortDate("01/05/2026"), "2026");
    EXPECT_EQ(SaleCatalogue::yearOfShortDate("1/05/2026"), "2026");
    EXPECT_EQ(SaleCatalogue::yearOfShortDate("01/05/0026"), "26");
    for (const char* text : {"1/5/2026", "2026-05-01x", "01/05/20x6"})
        EXPECT_THROW(SaleCatalogue::yearOfShortDate(text), CorvaneError) << text;
}

// The document takes the dialog's font, enlarged with the window.
TEST(CatalogueFont, ScaledWithTheDialog) {
    UiSession ui;
    ui.dialogs->setScreen(1280, 960);
    PedigreeLoft loft;
    auto* s = app().CreateForm<TSelectBirdsCat>("SelectBirdsCat", loft.db);
    EXPECT_EQ(s->editor.fontFamily(), "MS Sans Serif");
    EXPECT_EQ(s->editor.pointSize(), 16);
    ui.finish();
}

} // namespace
