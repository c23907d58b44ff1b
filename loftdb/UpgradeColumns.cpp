/*
 * Builds column lists and layout texts as plain values, without touching a database. The helpers
 * named and numbered give a run of columns one shared type, and withColumns turns such lists into
 * text behind a base layout. The order inside a list matters: the upgrade steps pair some lists
 * with SQL expressions by position and pick columns out by first and last.
 */
#include "UpgradeColumns.h"
#include <QStringList>

namespace UpgradeColumns {

namespace {

Columns named(const QStringList& names, const QString& type) {
    Columns out;
    for (const QString& name : names)
        out << qMakePair(name, type);
    return out;
}

// Both ends are included: 4 to 6 with the stem POOL gives POOL4, POOL5 and POOL6. A from above to
// gives an empty list.
Columns numbered(const QString& stem, int from, int to, const QString& type) {
    Columns out;
    for (int n = from; n <= to; ++n)
        out << qMakePair(stem + QString::number(n), type);
    return out;
}

} // namespace

Columns raceGroup() {
    return {{QStringLiteral("team"), QStringLiteral("text(80)")}};
}

// raceGroupColumn fills these by position from picture, eyepicture1 and eyepicture2, so another
// order here would put paths into the wrong columns.
Columns picturePaths() {
    return named({QStringLiteral("picture1"), QStringLiteral("eyepicture3"), QStringLiteral("eyepicture4")},
                 QStringLiteral("text(250)"));
}

Columns breeder() {
    return {{QStringLiteral("breeder"), QStringLiteral("text(50)")}};
}

Columns morePictures() {
    return named({QStringLiteral("picture4"), QStringLiteral("picture5")}, QStringLiteral("text(250)"));
}

// lostfrom must stay first and ringnoNum last: the status note step takes them by position, and
// declares its temporary notes with the type of the first.
Columns statusNotes() {
    return {{QStringLiteral("lostfrom"), QStringLiteral("text(30)")},
            {QStringLiteral("ringnoNum"), QStringLiteral("integer")}};
}

Columns namesAndNotes() {
    return {{QStringLiteral("birdname"), QStringLiteral("text(80)")},
            {QStringLiteral("notesPed"), QStringLiteral("memo")}};
}

Columns shortNotes() {
    return {{QStringLiteral("shortpednotes"), QStringLiteral("text(80)")}};
}

// raceEntryTypes splits this text at each comma and takes the first word of an item as the
// column's name, so a type must not contain a comma.
QString entryLayout() {
    return QStringLiteral("xkey autoincrement primary key, season text(4), racepoint text(35), status "
                          "text(20), points text(2), "
                          "result text(50), distance text(4), ringno text(50), prefix text(50), ringyear "
                          "text(4), color text(50), "
                          "sex text(4), racedate date");
}

Columns raceKey() {
    return {{QStringLiteral("raceno"), QStringLiteral("integer")}};
}

Columns placings() {
    return named({QStringLiteral("sect"), QStringLiteral("fed")}, QStringLiteral("text(5)"));
}

// Sub-step 15 looks for the first column of a group and adds the group whole or not at all. A loft
// with POOL, POOL1 and POOL4 but no POOL7 gets POOL7 to POOL10.
QList<Columns> poolGroups() {
    const QString type = QStringLiteral("text(5)");
    return {named({QStringLiteral("POOL"), QStringLiteral("POOL2"), QStringLiteral("POOL3")}, type),
            numbered(QStringLiteral("POOL"), 4, 6, type), numbered(QStringLiteral("POOL"), 1, 1, type),
            numbered(QStringLiteral("POOL"), 7, 10, type)};
}

Columns velocity() {
    return {{QStringLiteral("velocity"), QStringLiteral("text(8)")}};
}

Columns pool11() {
    return {{QStringLiteral("POOL11"), QStringLiteral("text(5)")}};
}

// Shared with the register, so a change to breeder() also changes the entries and the entry-sheet
// work table.
Columns entryBreeder() {
    return breeder();
}

QString workTableLayout() {
    return QStringLiteral("xkey autoincrement primary key, prefix text(50), ringyear text(20), "
                          "ringno integer, color text(50), sex text(2)");
}

Columns workTablePools() {
    return Columns{{QStringLiteral("POOL"), QStringLiteral("text(5)")}} +
           numbered(QStringLiteral("POOL"), 1, 10, QStringLiteral("text(5)"));
}

// Lost directly follows race50, so race51 to race60, which are added later, do not continue the
// run: a race column's position cannot be worked out from its number beyond 50.
QString sheetLayout() {
    QStringList columns{QStringLiteral("xkey autoincrement primary key"), QStringLiteral("bird text(80)"),
                        QStringLiteral("season text(4)")};
    for (int n = 1; n <= 50; ++n)
        columns << QStringLiteral("race%1 text(3)").arg(n);
    columns << QStringLiteral("Lost text(3)");
    return columns.join(QStringLiteral(", "));
}

Columns sheetTeam() {
    return {{QStringLiteral("team"), QStringLiteral("text(80)")}};
}

Columns sheetColourAndSex() {
    return {{QStringLiteral("color"), QStringLiteral("text(20)")},
            {QStringLiteral("sex"), QStringLiteral("text(1)")}};
}

Columns sheetParents() {
    return named({QStringLiteral("sire"), QStringLiteral("dam")}, QStringLiteral("text(50)"));
}

Columns sheetRaces51To60() {
    return numbered(QStringLiteral("race"), 51, 60, QStringLiteral("text(3)"));
}

Columns pairDates() {
    return named({QStringLiteral("layed"), QStringLiteral("hatched")}, QStringLiteral("text(12)"));
}

// A layout ending in "sex text(2)" with the list of raceKey() then ends in "sex text(2), raceno
// integer". Names are not compared, so a column in both would appear twice.
QString withColumns(const QString& layout, const QList<Columns>& added) {
    QStringList items{layout};
    for (const Columns& columns : added)
        for (const auto& c : columns)
            items << c.first + QLatin1Char(' ') + c.second;
    return items.join(QStringLiteral(", "));
}

} // namespace UpgradeColumns
