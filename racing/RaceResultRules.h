#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// What the race results write, as pure rules: the entry's text in the lists, the stored result
// split, the longest home distance and each bird's outcome of Save. No widget, no database.
namespace RaceResultRules {

// BIRDS.lostfrom holds 30 characters; a new spreadsheet row's colour 20.
inline constexpr int LostFromLength = 30;
inline constexpr int SheetColorLength = 20;

// EntryText: an entry's colour, sex, prefix, ring year and number joined by "-", as the check list
// and the clock lists show it: each part on one line and, when right to left, isolated, so that an
// Arabic or Hebrew colour stays first and the ring's numbers keep their order after it.
QString entryText(const QString& color, const QString& sex, const QString& prefix, const QString& ringYear,
                  const QString& ringNo);

// A stored EntryResult split at "-": word 1 "1" is the first clock, anything else the second;
// word 2 is the club placing ("3-4" after "1-" gives "3").
struct StoredResult {
    bool first = false;
    QString placing;
};
StoredResult splitResult(const QString& result);

// The longest of the distances of a bird's "Home" entries, as stored: starts at "0" and takes each
// text whose whole-number value is greater; an empty or non-numeric text is skipped. Empty when
// there is no home entry at all.
QString longestHomeDistance(const QStringList& homeDistances);

// The bird's register columns Save reads and writes (NULL read as empty).
struct BirdRow {
    QString status;
    QString notesped;
    QString lostfrom;
    bool operator==(const BirdRow&) const = default;
};

enum class Clock { None, First, Second };

// What Save knows of one bird of the check list.
struct BirdFacts {
    std::optional<BirdRow> row; // none: the bird is not in the register
    bool ticked = false;        // home
    Clock clock = Clock::None;  // the clock that names it (the first when both do)
    bool laterRace = false;     // it has an entry in a race dated after this one
    QString longestHome;        // longestHomeDistance of its home entries (lost birds)
};

// The race as loaded.
struct RaceFacts {
    QString racepoint; // P
    QString distance;  // M, the distance as decimal text
};

struct BirdOutcome {
    std::optional<BirdRow> row; // the register row to write; none when the bird is not there
    QString cell;               // racessheet cell ("1", "2", "X" or "L"); rssheet2 takes "L" only
    bool lost = false;          // Lost flag "L" in both sheets; else NULL
    bool operator==(const BirdOutcome&) const = default;
};

// Home: status "1" unless it is not racing and flies a later race; the first "Lost " + P taken out
// of the notes (and status "1"); lostfrom "Flown " + M; cell "1", "2" or "X".
// Lost: status "0"; " Lost " + P appended to notes that do not hold "Lost " + P; lostfrom
// "Flown " + longest home + " Lost " + P, its first 30 characters; cell and flag "L".
// Notes are compared exactly, with case.
BirdOutcome birdOutcome(const BirdFacts& bird, const RaceFacts& race);

} // namespace RaceResultRules
