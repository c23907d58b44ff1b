/*
 * Each list is a function-local static, built on the first call and then shared by later callers,
 * so the returned reference stays valid while the program runs. The three small helpers fill a
 * Column for one kind of placement each, and the accessors combine them with the margin, heading
 * and footer. Columns are listed from left to right as they stand on the paper.
 */
#include "DiaryListLayout.h"

namespace DiaryListLayout {

namespace {

// The braces fill Column by position, so a change to the order of its fields must be followed in
// all three helpers.
Column left(const char* field, const char* title, double leftMm, double widthMm = 0) {
    return {QString::fromLatin1(field), QString::fromLatin1(title), leftMm, 0, widthMm, false};
}
Column right(const char* field, const char* title, double rightMm) {
    return {QString::fromLatin1(field), QString::fromLatin1(title), 0, rightMm, 0, false};
}
Column memo(const char* field, const char* title, double leftMm) {
    return {QString::fromLatin1(field), QString::fromLatin1(title), leftMm, 0, 0, true};
}

} // namespace

const Layout& Training() {
    // The clip widths keep neighbours apart: Date ends at 4.2 + 20 = 24.2 mm, before Training
    // Point at 25.4.
    static const Layout l{
        QStringLiteral("Training"),
        10,
        Heading::PageHeader,
        QStringLiteral("Training for Season:"),
        QStringLiteral("QRLabel2"),
        {left("TRAINDATE", "Date", 4.2, 20), left("POINT", "Training Point", 25.4, 39),
         right("DISTANCE", "Distance", 78.6), right("NUMBER", "Number", 95.5), right("LOST", "Lost", 110.3),
         memo("NOTES", "Notes", 118.5)},
        Footer::RuleAndNumber,
    };
    return l;
}

const Layout& Summary() {
    static const Layout l{
        QStringLiteral("Training Summary"),
        12.7,
        Heading::FirstPageTitle,
        QStringLiteral("Training Summary"),
        QString(),
        {left("DISTANCE", "Training Distance", 4.2), left("CountOfDISTANCE", "Number of Tosses", 63.5),
         left("SumOfLOST", "Number Lost", 91.0)},
        Footer::PageWord,
    };
    return l;
}

const Layout& Medication() {
    // Medication is clipped at 25.4 + 91 = 116.4 mm, short of the notes at 118.5.
    static const Layout l{
        QStringLiteral("Medication"),
        12.7,
        Heading::FirstPageTitle,
        QString(),
        QStringLiteral("QRLabel4"),
        {left("MedDate", "Date", 3.2, 21), left("Medication", "Medication", 25.4, 91),
         memo("NOTES", "Notes", 118.5)},
        Footer::PageWord,
    };
    return l;
}

} // namespace DiaryListLayout
