#pragma once
#include <QString>
#include <QVariant>

class Connection;

// Race groups: a group is its name in raceteams.team, in BIRDS.team of its members and in the team
// column of their rows in both spreadsheets (every season). Names are bound, never pasted in.
class RaceGroups {
public:
    explicit RaceGroups(Connection& db) : m_db(db) {}

    // A new current group (status "0").
    void add(const QString& name);
    // The group's birds leave it (BIRDS.team empty) and its rows go; the spreadsheets keep the name.
    void remove(const QString& name);
    // The bird (BIRDS.xkey) joins group, leaving any other; its spreadsheet rows follow.
    void putIn(const QVariant& birdKey, const QString& group);
    // The bird leaves its group: BIRDS.team empty, its spreadsheet rows NULL.
    void takeOut(const QVariant& birdKey);

private:
    void setTeam(const QVariant& birdKey, const QVariant& birdTeam, const QVariant& sheetTeam);

    Connection& m_db;
};
