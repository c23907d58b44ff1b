/*
 * Turns the program's arguments into four words by joining them and cutting at single blanks, then
 * tests the race key and the loft number. raceKey() and loftFile() convert without testing again,
 * so both problem texts must be empty first.
 */
#include "EntrySheetCommandLine.h"
#include "Paths.h"
#include <QRegularExpression>

EntrySheetCommandLine EntrySheetCommandLine::parse(const QStringList& arguments) {
    EntrySheetCommandLine c;
    const QString joined = arguments.join(QLatin1Char(' '));
    c.blank = true;
    for (QChar ch : joined)
        if (ch != QLatin1Char(' '))
            c.blank = false;
    if (c.blank)
        return c;
    const QStringList words = joined.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // Fewer than four words leave the rest empty; words after the fourth are ignored.
    auto word = [&words](int i) { return i < words.size() ? words[i] : QString(); };
    c.SheetCode = word(0);
    c.RaceKey = word(1);
    c.SheetOrder = word(2);
    c.LoftNumber = word(3);
    return c;
}

QString EntrySheetCommandLine::raceKeyProblem() const {
    // At most nine digits keep toInt() within int, as 999999999 is below 2147483647; the test
    // above 0 then turns away "0" and "000".
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (digits.match(RaceKey).hasMatch() && RaceKey.toInt() > 0)
        return {};
    return QStringLiteral("The race key \"%1\" is not a race number. Unable to print entry sheet.").arg(RaceKey);
}

QString EntrySheetCommandLine::loftNumberProblem() const {
    static const QStringList lofts{"0", "1", "2", "3", "9"};
    if (lofts.contains(LoftNumber))
        return {};
    return QStringLiteral("The loft number \"%1\" names no loft. Unable to print entry sheet.").arg(LoftNumber);
}

int EntrySheetCommandLine::raceKey() const { return RaceKey.toInt(); }

QString EntrySheetCommandLine::loftFile() const {
    if (LoftNumber == QLatin1String("9"))
        return Paths::installFolder() + QStringLiteral("corvane.mdb");
    return Paths::loftFile(LoftNumber);
}
