/*
 * Turns the position numbers of a pedigree into cell names and picture entries, a ring into its
 * parts, and a bird's record into the lines its cells show. The functions keep no results between
 * calls, so they need no set order. Both line builders pass the short fields through cellText but
 * take the notes as they are from noteLines, which yields at least one line, so neither list comes
 * back empty.
 */
#include "PedigreeTree.h"

#include "ExtractWord.h"
#include "OneLine.h"

#include <QRegularExpression>

namespace PedigreeTree {

int generation(int position) {
    int g = 0;
    // Counts the halvings down to zero: 11, 5, 2, 1 gives 4.
    for (int p = position; p > 0; p /= 2)
        ++g;
    return g;
}

QString cellName(int position) {
    if (position == 1)
        return QStringLiteral("Ring");
    if (position <= 11)
        return QStringLiteral("memo%1").arg(position);
    // The subtractions carry on each name's own numbering: 12 is RichEdit2, 16 is Edit1.
    if (position <= 15)
        return QStringLiteral("RichEdit%1").arg(position - 10);
    if (position <= LastPosition)
        return QStringLiteral("Edit%1").arg(position - 15);
    return {};
}

int pictureIndex(int position) {
    return position >= 1 && position <= 7 ? position - 1 : -1;
}

RingParts splitRing(const QString& ring) {
    return {ExtractWord(1, ring, RingDelims), ExtractWord(2, ring, RingDelims),
            ExtractWord(3, ring, RingDelims)};
}

QStringList noteLines(const QString& note) {
    // CR LF is tried first; after a lone CR it would count as two line ends.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return note.split(lineEnd);
}

QString colourAndSex(const Bird& bird) {
    if (bird.sex == QLatin1String("C"))
        return bird.color + QStringLiteral(" COCK");
    if (bird.sex == QLatin1String("H"))
        return bird.color + QStringLiteral(" HEN");
    return {};
}

// A stored value as a cell shows it: a direction control or invisible character pasted into an
// older loft's value changes nothing on screen.
static QString cellText(const QString& value) {
    return OneLine::flatten(value);
}

QStringList detailedLines(const Bird& bird, bool sirePosition) {
    QStringList lines;
    if (!bird.birdname.isEmpty())
        lines << cellText(bird.birdname);
    lines << cellText(bird.color) + (sirePosition ? QStringLiteral(" COCK") : QStringLiteral(" HEN"));
    if (!bird.breeder.isEmpty())
        lines << QStringLiteral("Bred By:") + cellText(bird.breeder);
    if (!bird.strain.isEmpty())
        lines << cellText(bird.strain);
    lines << noteLines(bird.notesped);
    return lines;
}

QStringList shortLines(const Bird& bird) {
    QStringList lines;
    if (!bird.birdname.isEmpty())
        lines << cellText(bird.birdname);
    if (!bird.breeder.isEmpty())
        lines << QStringLiteral("Bred By:") + cellText(bird.breeder);
    lines << noteLines(bird.notesped);
    return lines;
}

} // namespace PedigreeTree
