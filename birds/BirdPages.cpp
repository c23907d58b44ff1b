/*
 * Builds the SQL text and the bound values for a bird's races, descendants and season sheets,
 * leaving it to the caller to run them. Values travel beside the text in the order of its question
 * marks; only column and table names are spliced in. Most statements put their ordering on a line
 * of its own, which strainOrder relies on to replace it.
 */
#include "BirdPages.h"
#include "Graphemes.h"

#include <QRegularExpression>

namespace BirdPages {

namespace {

// In SQL a null part would make the whole ring null; ifnull turns it into an empty part, so a bird
// without a year reads GB--123.
const QString RingColumn =
    QStringLiteral("ifnull(prefix,'')||'-'||ifnull(ringyear,'')||'-'||ifnull(number,'') as ring");

QString orderLine(ProgenyOrder order) {
    return order == ProgenyOrder::YearFirst ? QStringLiteral("order by ringyear,prefix,number")
                                            : QStringLiteral("order by prefix,ringyear,number");
}

} // namespace

BoundStatement racingRecord(const BirdRing& bird) {
    return {QStringLiteral("select * from raceentry\nwhere ringno=? and ringyear=? and prefix=?\norder by racedate"),
            {bird.number, bird.ringYear, bird.prefix}};
}

std::optional<BoundStatement> progeny(const BirdRing& bird, const QString& sex, bool currentOnly,
                                      ProgenyOrder order) {
    QString parent;
    if (sex == QLatin1String("C"))
        parent = QStringLiteral("sire");
    else if (sex == QLatin1String("H"))
        parent = QStringLiteral("dam");
    // Birds without a recorded parent can share the same blank ring, so searching for an unknown
    // one would list them as its children.
    if (parent.isEmpty() || bird.isUnknownParent())
        return std::nullopt;
    QString text = "select " + RingColumn + ", sex, sire, dam, lostfrom, status from birds\nwhere " + parent + "=?";
    if (currentOnly)
        text += QStringLiteral(" and (birds.status='1' or birds.status='2')");
    return BoundStatement{text + "\n" + orderLine(order), {bird.text()}};
}

std::optional<BoundStatement> grandchildren(const QString& childRing, const QString& childSex) {
    QString parent;
    if (childSex == QLatin1String("C"))
        parent = QStringLiteral("sire");
    else if (childSex == QLatin1String("H"))
        parent = QStringLiteral("dam");
    // Two dashes alone are a ring whose three parts are all empty, which is what RingColumn gives
    // for such a bird.
    if (parent.isEmpty() || childRing == QLatin1String("--"))
        return std::nullopt;
    return BoundStatement{"select " + RingColumn + ", sex, sire, dam, lostfrom from birds\nwhere " + parent +
                              "=?\norder by ringyear,prefix,number",
                          {childRing}};
}

// The ring is sought as sire and as dam, so the bird's sex is not needed. The three ring columns
// are compared together, and an entry with a null in one of them matches no child.
BoundStatement notablePerformances(const BirdRing& bird) {
    const QString r = bird.text();
    return {QStringLiteral(
                "select result, season, racepoint, distance, velocity, color, sex, sect, fed, prefix, ringyear, "
                "ringno, ifnull(prefix,'')||'-'||ifnull(ringyear,'')||'-'||ifnull(ringno,'') as ring from raceentry\n"
                "where (result IS NOT NULL and result <> '') and (prefix, ringyear, ringno) in "
                "(select prefix, ringyear, number from birds\nwhere sire=? or dam=?)\norder by distance"),
            {r, r}};
}

BoundStatement seasonRaces(const QString& season) {
    return {QStringLiteral("select * from races where season=? order by racedate, racepoint;"), {season}};
}

// The sheet name becomes part of the SQL because a table cannot be a bound value, so it must come
// from the program's own fixed names.
BoundStatement seasonSheet(const QString& sheet, const QString& season, const BirdRing& bird) {
    const QString r = bird.text();
    return {"select * from " + sheet + " where season=? and\n(sire=? or dam=?)\norder by bird", {season, r, r}};
}

QString raceColumnTitle(const QString& racepoint) {
    // Upper-casing comes before the cut because it can lengthen the text, as when ß becomes SS.
    // Tamworth gives TAM.
    return Graphemes::left(racepoint.toUpper(), 3);
}

// Drops whole lines that begin with "order by", in any case and spacing. An ordering that follows
// other text on its line is not recognised, and a dropped line must hold no question mark, since
// the values are passed on unchanged.
BoundStatement strainOrder(const BoundStatement& list) {
    static const QRegularExpression ordering(QStringLiteral("^\\s*order\\s+by\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList kept;
    for (const QString& line : list.text.split(QLatin1Char('\n')))
        if (!ordering.match(line).hasMatch())
            kept << line;
    kept << QStringLiteral("order by strain, prefix, ringyear,number,sex");
    return {kept.join(QLatin1Char('\n')), list.values};
}

} // namespace BirdPages
