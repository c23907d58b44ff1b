#pragma once
#include "RaceCalendar.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;

// What the race results write: the entries' statuses as the ticks change, and Save's results, birds
// and spreadsheet cells. Each call is one transaction: all or nothing. Values are bound.
class RaceResultsStore {
public:
    explicit RaceResultsStore(Connection& db);

    // One entry of the loaded race, as the check list holds it.
    struct Item {
        QVariant key; // RACEENTRY's key
        QString prefix, ringyear, ringno, sex, color;
        QString text; // EntryText
        // The bird's RingText, the key of its spreadsheet rows.
        QString ring() const;
        // Both items are entries of one bird (its ring compared as the database compares texts).
        bool sameBird(const Item& other) const;
    };

    // A clock block: the item its clock names (-1: none) and the typed result fields.
    struct ClockBlock {
        int item = -1;
        QString club, section, fed, points, velocity;
    };

    // The entries query of a race, as the window lists it.
    static QString entriesStatement();
    // RACEENTRY's key column ("xkey", or "KEY" in the oldest layout).
    QString keyColumn();

    // Each entry's status becomes "Home" when ticked, else "Lost".
    void writeStatuses(const std::vector<Item>& items, const std::vector<bool>& ticked);

    // Save: the race's results cleared, the two clock blocks written, then per item its spreadsheet
    // rows made when missing and its register row and cells written (see RaceResultRules). race is
    // the race as loaded. Returns the EntryText of each item whose bird is not in the register.
    QStringList save(const RaceRow& race, const std::vector<Item>& items, const std::vector<bool>& ticked,
                     const ClockBlock& clock1, const ClockBlock& clock2);

private:
    Connection& m_db;
    QString m_keyColumn;
};
