#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// A bird's status note (BIRDS.lostfrom, at most 30 characters) as the upgrade builds it from the
// bird's status code and its race entries.
struct BirdRaceRecord {
    QString status;              // BIRDS.status
    QStringList homeDistances;   // DISTANCE of each entry with status "Home"
    bool lost = false;           // the bird has an entry with status "Lost"
    QString lostRacePoint;       // racepoint of the race of its first lost entry; empty when no race
};

// The note for rec; std::nullopt when the note stays the status code. Throws CorvaneError
// ("'x' is not a valid integer value") when a home distance is not a whole number.
std::optional<QString> lostFromText(const BirdRaceRecord& rec);
