#pragma once
#include "PoolStake.h"
#include "RaceCalendar.h"
#include <QString>
#include <QVariant>

class Connection;

// The entries of birds in races (table RACEENTRY) as the race entry window changes them. Every
// change that takes more than one statement is one transaction.
class RaceEntries {
public:
    explicit RaceEntries(Connection& db) : m_db(db) {}

    // The entries' key column: "xkey", or "KEY" in the oldest layout.
    QString keyColumn();

    // The bird's values an entry copies, as stored in BIRDS.
    struct Bird {
        QVariant prefix, ringyear, number, color, sex, breeder;
    };

    // Enters the bird into race (its key and copied values as loaded): status "Not Yet Home", no
    // result, no pools. Returns the new entry's key. Nothing checks for an earlier entry.
    qint64 enter(const RaceRow& race, const Bird& bird);

    // Writes the ticked pools of the entry (see PoolStake).
    void setPools(const QVariant& entryKey, const PoolStake::Ticked& ticked);

    // Deletes the entry; when its bird has no other entry in that race, the bird's cell of the race
    // and its Lost flag are cleared in both sheets (in the race's season).
    void remove(const QVariant& entryKey);

    // Deletes a race from the entry side: its entered birds lose their cell and Lost flag in both
    // sheets, then its entries and the race go; the rest of its column stays. Gone when there is no
    // such race.
    RaceCalendar::Outcome deleteRace(qint64 raceKey);

private:
    Connection& m_db;
    QString m_keyColumn;
};
