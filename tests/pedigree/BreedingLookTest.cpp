#include "BreedingFixture.h"

#include <QDir>

// Not a check: grabs the breeding windows as the flyer sees them, for a look by eye
// (--gtest_also_run_disabled_tests; the pictures go to $TMPDIR/breeding-look).
TEST_F(BreedingTest, DISABLED_GrabTheWindows) {
    const QString out = QDir::temp().filePath("breeding-look");
    QDir().mkpath(out);
    dialogs->setScreen(1024, 768);
    progeny->show(); // shows run FormShow
    clickPair(1);
    typeYoungster1("NSW", "26", "41");
    progeny->Status1->setCurrentIndex(1);
    progeny->grab().save(out + "/progeny.png");
    progeny->hide();

    matings->show();
    matings->Button1Click();
    matings->bUTTON3Click();
    auto click = [](QTableView* grid, auto handler, int row) {
        const QModelIndex cell = grid->model()->index(row, 0);
        grid->setCurrentIndex(cell);
        handler(cell);
    };
    click(
        matings->DbGrid2, [&](const QModelIndex& c) { matings->DbGrid2CellClick(c); }, 3);
    click(
        matings->DBGrid3, [&](const QModelIndex& c) { matings->DBGrid3CellClick(c); }, 4);
    matings->boxno->setText("12");
    matings->grab().save(out + "/matings.png");
    matings->hide();

    prt->show();
    prt->grab().save(out + "/selector.png");
    prt->hide();

    // Both reports as PDF files there (0001.pdf matings, 0002.pdf progeny).
    for (int i = 0; i < 12; ++i)
        loft.addBird(
            "NSW", "26", QString::number(300 + i),
            {{"sire", "NSW-24-1"}, {"dam", "NSW-24-2"}, {"color", "RC"}, {"sex", i % 2 ? "H" : "C"}});
    qputenv("CORVANE_PRINT_TO", out.toLocal8Bit());
    dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
    prt->PDJButton5Click();
    prt->PDJButton4Click();
    qunsetenv("CORVANE_PRINT_TO");
}
