#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A bird's status note (BIRDS.lostfrom, at most 30 characters) as the upgrade builds it from the
// bird's status code and its race entries.
struct BirdRaceRecord {
    QString status;            // BIRDS.status
    QStringList homeDistances; // DISTANCE of each entry with status "Home"
    bool lost = false;         // the bird has an entry with status "Lost"
    QString lostRacePoint;     // racepoint of the race of its first lost entry; empty when no race
};

// The note for rec; std::nullopt when the note stays the status code. Throws CorvaneError
// ("'x' is not a valid integer value") when a home distance is not a whole number.
std::optional<QString> lostFromText(const BirdRaceRecord& rec);

// The same record as views into texts read for a whole register, the home distances joined by
// DistanceSeparator.
struct BirdRaceView {
    QStringView status;
    bool home = false;         // at least one entry with status "Home"
    QStringView homeDistances; // their DISTANCE texts joined by DistanceSeparator
    bool lost = false;
    QStringView lostRacePoint;
};
inline constexpr QChar DistanceSeparator = QChar(31);

// Writes the note for bird into note, which keeps its capacity from one bird to the next (no
// allocation per bird once it has grown); false when the note stays the status code. Throws as
// above.
bool lostFromText(const BirdRaceView& bird, QString& note);
