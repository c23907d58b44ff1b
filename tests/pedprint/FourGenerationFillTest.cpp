/*
 * Checks the functions that turn a ring and a bird's row into the paragraphs of a four-generation
 * block, without building a report or opening a database. One test passes the same bird through
 * five ways of writing it and compares each list whole, so blanks and empty last lines count. The
 * other cuts the window's colour text into a colour and a sex word.
 */
#include "FourGenerationBlocks.h"
#include "FivePaintingFill.h"
#include "FourGenerationFill.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "QtGtestPrinters.h"
#include "ReportTextMetrics.h"

#include <QMap>
#include <gtest/gtest.h>

using PedigreeTree::Bird;
using namespace FourGenerationFill;

namespace {

Bird bird(const QString& color, const QString& sex, const QString& name, const QString& breeder,
          const QString& notes = {}) {
    Bird b;
    b.color = color;
    b.sex = sex;
    b.birdname = name;
    b.breeder = breeder;
    b.notesped = notes;
    return b;
}

TEST(FourGenerationRules, EachFormPutsTheRowTogetherAsWritten) {
    struct Case {
        const char* what;
        Bird b;
        QStringList formA, formB, grandparent, chartBird, sippetsBird;
    };
    const QString r = QStringLiteral("GB-20-1");
    // The notes close each list even when they are empty, while an empty name or breeder takes no
    // line. formA turns only the capitals C and H into words: "H" gives "BLUE HEN" there and "BLUE
    // H" in the fourth-generation form, and "c" gives no word at all.
    const Case cases[] = {
        {"hen with all", bird("BLUE", "H", "SUE", "Smit", "note"),
         {"GB-20-1 BLUE HEN", "SUE Bred By: Smit", "note"},
         {"GB-20-1 BLUE H", "SUE", "Bred By: Smit", "note"},
         {"GB-20-1 BLUE", "cell name", "Bred By: Smit", "note"},
         {"SUE", "Bred By: Smit", "note"},
         {"SUE", "Bred By Smit", "note"}},
        {"cock, name only", bird("RED", "C", "BOB", ""),
         {"GB-20-1 RED COCK", "BOB", ""}, {"GB-20-1 RED C", "BOB", ""}, {"GB-20-1 RED", "cell name", ""},
         {"BOB", ""}, {"BOB", ""}},
        {"breeder only", bird("RED", "U", "", "O'Neill"),
         {"GB-20-1 RED", "Bred By: O'Neill", ""}, {"GB-20-1 RED U", "Bred By: O'Neill", ""},
         {"GB-20-1 RED", "Bred By: O'Neill", ""}, {"Bred By: O'Neill", ""}, {"Bred By O'Neill", ""}},
        {"lower-case sex", bird("RED", "c", "", ""),
         {"GB-20-1 RED", ""}, {"GB-20-1 RED c", ""}, {"GB-20-1 RED", ""}, {""}, {""}},
        {"colour, empty sex", bird("BB", "", "", ""),
         {"GB-20-1 BB", ""}, {"GB-20-1 BB ", ""}, {"GB-20-1 BB", ""}, {""}, {""}},
        {"sex without colour", bird("", "H", "", ""),
         {"GB-20-1 HEN", ""}, {"GB-20-1", ""}, {"GB-20-1 ", ""}, {""}, {""}},
        {"one blank and two-line notes", bird(" ", "C", " ", "", "one\r\ntwo"),
         {"GB-20-1   COCK", " ", "one\r\ntwo"}, {"GB-20-1   C", " ", "one\r\ntwo"},
         {"GB-20-1  ", "cell name", "one\r\ntwo"}, {" ", "one\r\ntwo"}, {" ", "one\r\ntwo"}},
        {"not found", Bird{}, {"GB-20-1", ""}, {"GB-20-1", ""}, {"GB-20-1 ", ""}, {""}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(formA(r, c.b), c.formA);
        EXPECT_EQ(FivePaintingFill::fourthParagraphs(r, c.b), c.formB);
        // The row decides whether a grandparent has a name line, but the cell supplies its text.
        // "cell name" therefore replaces the row's name in the first case and is absent in
        // "breeder only", although the cell holds it there too.
        PedigreeSnapshot pedigree;
        pedigree.cell(4).line1 = r;
        pedigree.cell(4).line2 = "cell name";
        EXPECT_EQ(grandparentLines(pedigree, 4, c.b), c.grandparent);
        EXPECT_EQ(birdLines(c.b, "Bred By: "), c.chartBird);
        EXPECT_EQ(birdLines(c.b, "Bred By "), c.sippetsBird);
    }
}

TEST(FourGenerationRules, SippetsTakesColourAndSexFromTheColourText) {
    struct Case {
        QString edit17, colour, sex;
    };
    // The expected colours are the text less four characters: "BLUE BAR COCK" has 13 and keeps 9,
    // blank included, while "RED HEN" has 7 and keeps 3, losing its blank.
    const Case cases[] = {
        {"BLUE BAR COCK", "BLUE BAR ", "COCK"}, {"RED HEN", "RED", "HEN"}, {" HEN", "", "HEN"},
        {" COCK", " ", "COCK"},                 {"", "", "UNKNOWN"},       {"HEN", "", "HEN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sippetsColour(c.edit17), c.colour) << c.edit17.toStdString();
        EXPECT_EQ(sippetsSex(c.edit17), c.sex) << c.edit17.toStdString();
    }
}

} // namespace
