/*
 * Decides what a saved race result means for a bird, leaving all reading and writing to the
 * caller. birdOutcome copies the register row it is given, changes the copy for a home or a lost
 * bird, and hands it back with the sheet cell and flag. Both branches use the same "Lost " text,
 * so the note a loss adds is the one a later homecoming takes out.
 */
#include "RaceResultRules.h"
#include "ExtractWord.h"
#include "Graphemes.h"
#include "OneLine.h"
#include "Regional.h"

namespace RaceResultRules {

QString entryText(const QString& color, const QString& sex, const QString& prefix, const QString& ringYear,
                  const QString& ringNo) {
    return QStringList{OneLine::shown(color), OneLine::shown(sex), OneLine::shown(prefix),
                       OneLine::shown(ringYear), OneLine::shown(ringNo)}
        .join(QLatin1Char('-'));
}

StoredResult splitResult(const QString& result) {
    return {ExtractWord(1, result, RingDelims) == QLatin1String("1"), ExtractWord(2, result, RingDelims)};
}

QString longestHomeDistance(const QStringList& homeDistances) {
    if (homeDistances.isEmpty())
        return {};
    QString longest = QStringLiteral("0");
    qint64 longestValue = 0;
    for (const QString& d : homeDistances) {
        int v = 0;
        // Strictly greater, so of equal values the first text stays, and a value of 0 or less
        // never replaces the starting "0".
        if (Regional::tryStrToInt(d, v) && v > longestValue) {
            longest = d;
            longestValue = v;
        }
    }
    return longest;
}

BirdOutcome birdOutcome(const BirdFacts& bird, const RaceFacts& race) {
    const QString lostAt = QStringLiteral("Lost ") + race.racepoint;
    BirdOutcome out;
    // The tick decides alone: a clock that names an unticked bird has no effect on its outcome.
    if (bird.ticked) {
        switch (bird.clock) {
        case Clock::First:
            out.cell = QStringLiteral("1");
            break;
        case Clock::Second:
            out.cell = QStringLiteral("2");
            break;
        case Clock::None:
            out.cell = QStringLiteral("X");
            break;
        }
        if (bird.row) {
            BirdRow row = *bird.row;
            if (row.status != QLatin1String("1") && !bird.laterRace)
                row.status = QStringLiteral("1");
            const qsizetype at = row.notesped.indexOf(lostAt, 0, Qt::CaseSensitive);
            // A note of a loss in this race outranks laterRace: taking it out sets status "1" even
            // where the test above left the status alone.
            if (at >= 0) {
                row.notesped.remove(at, lostAt.size());
                row.status = QStringLiteral("1");
            }
            row.lostfrom =
                Graphemes::leftCodePoints(QStringLiteral("Flown ") + race.distance, LostFromLength);
            out.row = row;
        }
        return out;
    }
    out.cell = QStringLiteral("L");
    out.lost = true;
    if (bird.row) {
        BirdRow row = *bird.row;
        // The distance stands in front so that the cut falls on the race name: "Flown 500 Lost "
        // takes 15 of the 30 characters and leaves 15 for the name.
        row.lostfrom = Graphemes::leftCodePoints(
            QStringLiteral("Flown ") + bird.longestHome + QLatin1Char(' ') + lostAt, LostFromLength);
        row.status = QStringLiteral("0");
        // Keeps a repeated Save from adding the same note twice.
        if (!row.notesped.contains(lostAt, Qt::CaseSensitive))
            row.notesped += QLatin1Char(' ') + lostAt;
        out.row = row;
    }
    return out;
}

} // namespace RaceResultRules
