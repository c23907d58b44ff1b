#pragma once
#include <QString>
#include <QVariant>

class Connection;

// The rows the racing spreadsheet itself writes in racessheet and rssheet2: a bird added to or
// removed from a season, an arrival number. Each change is one transaction: all or nothing.
class SpreadsheetRows {
public:
    explicit SpreadsheetRows(Connection& db) : m_db(db) {}

    // A bird of the register by its ring parts as stored (NULL parts match NULL).
    struct BirdKey {
        QVariant prefix, ringyear, number;
    };
    // The bird's ring text: the three parts joined with "-", a NULL part empty.
    static QString ringText(const BirdKey& bird);

    enum class Added { Nothing, Rows, NoSuchBird };
    // Gives the bird a row of season in each sheet that lacks one (bird, season, colour cut to the
    // sheet's 20 characters, sex); when a row was added, the bird becomes racing ("1").
    Added addBird(const QString& season, const BirdKey& bird);

    enum class Removed { Rows, HasFlown };
    // Deletes the rows of ring in season from both sheets, unless an entry of that season carries
    // the same ring (its parts joined as in ringText): such a bird has flown and stays.
    Removed removeBird(const QString& season, const QString& ring);

    // Writes an arrival number into cell field ("race1".."race60") of the rssheet2 row of key xkey.
    // Returns false when field names no cell.
    bool setArrival(qint64 xkey, const QString& field, const QString& value);

    // The longest arrival number a cell holds.
    static constexpr int ArrivalLength = 3;

private:
    Connection& m_db;
};
