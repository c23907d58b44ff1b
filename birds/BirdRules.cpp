/*
 * Turns list positions and typed text into the values stored for a bird, and filter choices into
 * bound select statements. Statuses and sexes follow list order, so the name lists, StatusCode and
 * the conversions depend on one another. BirdStore takes the note, flag and number from here when
 * it writes; BirdSave takes the season offer and its check. The functions share no state, and only
 * the season offers read the clock.
 */
#include "BirdRules.h"
#include "Graphemes.h"

#include "Regional.h"

namespace BirdRules {

// A name's place is the code that is stored, so this order must stay in step with StatusCode.
QStringList registerStatusNames() {
    return {"LOST",    "RACING",       "STOCK",      "SOLD/GIFTED",  "N/A",       "BORROWED",   "DEAD",
            "INJURED", "SPECIAL RACE", "ON LOAN TO", "ON LOAN FROM", "REFERENCE", "UNALLOCATED"};
}

// ALL pushes each code up by one, so the statement builders subtract 1: STOCK is item 3 here and
// code 2 in the table.
QStringList filterStatusNames() {
    return {"ALL",  "LOST",    "RACING",       "STOCK",      "SOLD",         "N/A",       "BORROWED",
            "DEAD", "INJURED", "SPECIAL RACE", "ON LOAN TO", "ON LOAN FROM", "REFERENCE", "UNALLOCATED"};
}

QString ringText(const QString& prefix, const QString& ringYear, const QString& number) {
    return prefix + "-" + ringYear + "-" + number;
}

QString sexLetter(int sexIndex) {
    switch (sexIndex) {
    case 0:
        return QStringLiteral("C");
    case 1:
        return QStringLiteral("H");
    default:
        return QStringLiteral("U");
    }
}

int sexIndexOf(const QString& letter) {
    if (letter == "C")
        return 0;
    if (letter == "H")
        return 1;
    return 2;
}

int statusIndexOf(const QString& stored) {
    if (stored == "Lo")
        return stLost;
    int v = 0;
    if (!Regional::tryStrToInt(stored, v) || v < stLost || v > stUnallocated)
        return stNone;
    return v;
}

namespace {

// Drops from the front, so the newest words survive: a 25-character note plus " Lost Toss" makes
// 35, and the first 5 go.
QString keepLast(const QString& s) {
    return Graphemes::rightCodePoints(s, LostFromMax);
}

// The word a status change appends; empty for the statuses that add none.
QString statusWord(int code) {
    switch (code) {
    case stLost:
        return QStringLiteral("Lost Toss");
    case stStock:
        return QStringLiteral("Stocked");
    case stSold:
        return QStringLiteral("Sold/Gifted");
    case stDead:
        return QStringLiteral("Died/Culled");
    case stInjured:
        return QStringLiteral("Injured");
    case stOnLoanTo:
        return QStringLiteral("Loaned to");
    default:
        return {};
    }
}

} // namespace

QString lostFromForNew(int statusCode) {
    if (statusCode == stSpecialRace)
        return QStringLiteral("Special Race");
    return statusWord(statusCode);
}

QString lostFromForEdit(const QString& storedNote, const QString& storedStatus, int newStatusCode) {
    // An unchanged status returns the note untouched, so repeated saves do not add the same word
    // again.
    if (storedStatus == QString::number(newStatusCode))
        return storedNote;
    // Replaces the note where other words are appended; statusWord has no entry for this code, so
    // without this test the old note would stay.
    if (newStatusCode == stSpecialRace)
        return QStringLiteral("Special Race");
    const QString word = statusWord(newStatusCode);
    if (word.isEmpty())
        return storedNote;
    return keepLast(storedNote + " " + word);
}

std::optional<QString> spreadsheetLostFlag(int statusCode) {
    switch (statusCode) {
    case stRacing:
        // BirdStore::save binds no value as NULL, which clears a flag left by an earlier status.
        return std::nullopt;
    case stStock:
        return QStringLiteral("S");
    case stInjured:
        return QStringLiteral("I");
    default:
        return QStringLiteral("L");
    }
}

std::optional<int> ringNoNum(const QString& number) {
    int v = 0;
    if (!Regional::tryStrToInt(number, v))
        return std::nullopt;
    return v;
}

QString defaultSeason() {
    return "20" + Regional::dateToStr(Clock::today()).right(2);
}

QString seasonFromShortDate(const QString& shortDate) {
    // In 05/07/2024 the year starts at offset 6; in the nine characters of 5/07/2024 it starts at
    // 5.
    return shortDate.mid(shortDate.size() == 10 ? 6 : 5, 4);
}

QString shortDateSeason() {
    return seasonFromShortDate(Regional::dateToStr(Clock::today()));
}

std::optional<QString> validSeason(const QString& answer) {
    int year = 0;
    if (!Regional::tryStrToInt(answer, year) || year < 1900 || year > 2100)
        return std::nullopt;
    return QString::number(year);
}

namespace {

// Joins conditions with " and" after "where"; gives the statement's lines.
struct Conditions {
    // The bare word doubles as the mark for no condition yet: add tests it before writing " and",
    // and finish then leaves the line out.
    QString text = QStringLiteral("where");
    QVariantList values;
    // The column goes into the SQL as it stands, so pass a fixed name; the value is bound, in the
    // order of the marks.
    void add(const QString& column, const QVariant& value) {
        if (text != "where")
            text += " and";
        text += " " + column + "=?";
        values << value;
    }
};

BoundStatement finish(const Conditions& c, const QString& orderLine) {
    QString text = "select * from birds\n";
    if (c.text != "where")
        text += c.text + "\n";
    return {text + orderLine, c.values};
}

} // namespace

BoundStatement applyStatement(int statusIndex, int sexChoice, int colourIndex, const QString& colour) {
    Conditions c;
    if (statusIndex != 0)
        c.add("status", QString::number(statusIndex - 1));
    if (sexChoice == 1)
        c.add("sex", QStringLiteral("C"));
    else if (sexChoice == 2)
        c.add("sex", QStringLiteral("H"));
    if (colourIndex != 0)
        c.add("color", colour);
    return finish(c, "order by prefix, ringyear, number");
}

BoundStatement moreStatement(const FilterChoice& f) {
    Conditions c;
    if (f.statusIndex != 0)
        c.add("status", QString::number(f.statusIndex - 1));
    // The range test also keeps at() inside the three letters; index 2 gives H.
    if (f.sexIndex >= 1 && f.sexIndex <= 3)
        c.add("sex", QString(QString("CHU").at(f.sexIndex - 1)));
    if (f.colourIndex != 0)
        c.add("color", f.colour);
    if (f.breederIndex != 0)
        c.add("breeder", f.breeder);
    if (f.strainIndex != 0)
        c.add("strain", f.strain);
    return finish(c, "order by prefix,ringyear,number");
}

BoundStatement pickerStatement(int statusIndex, const QString& pickSex) {
    QStringList conditions;
    QVariantList values;
    if (statusIndex != 0) {
        conditions << QStringLiteral("status=?");
        values << QString::number(statusIndex - 1);
    }
    if (!pickSex.isEmpty()) {
        conditions << QStringLiteral("sex=?");
        values << pickSex;
    }
    // Status index 2 with sex H gives " where status=? and sex=?" bound to "1" and "H".
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(" and ");
    return {QStringLiteral("select * from birds") + where +
                QStringLiteral("\norder by prefix, ringyear, number"),
            values};
}

} // namespace BirdRules
