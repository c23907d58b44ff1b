#pragma once
#include <QString>
#include <QVariant>
#include <optional>

class Connection;

// A race as the windows hold it once loaded: the key and the values its entries copy.
struct RaceRow {
    qint64 key = -1;
    QString season;
    QVariant racepoint; // text, or NULL
    QVariant racedate;  // ISO date text, or NULL
    QVariant distance;  // whole number, or NULL
    QVariant ssno;      // the spreadsheet column as stored (see RaceColumns)
    QString dateText;   // the date as the windows show it (short date format)
    QString distanceText;
};

// The race calendar (table races) and what hangs on a race: its entries' copies of its values and
// its spreadsheet column in racessheet and rssheet2. Every change is one transaction: all or nothing.
class RaceCalendar {
public:
    explicit RaceCalendar(Connection& db) : m_db(db) {}

    // The race's values as typed, converted: texts (NULL for an empty one), the date as ISO text or
    // NULL, the distance as a whole number or NULL.
    struct Fields {
        QString season;
        QVariant racepoint, racedate, distance, birds, winner, winvelocity, conditions, notes;
    };

    enum class Outcome {
        Done,
        NoColumn, // the season's sixty spreadsheet columns are all taken: nothing written
        Gone,     // the race is no longer there: nothing written
    };

    // The race of key; nothing when there is none.
    std::optional<RaceRow> read(qint64 key);

    // A new race in the smallest spreadsheet column free in its season; that column is emptied in
    // both sheets for the season. key receives the new race's key.
    Outcome insert(const Fields& fields, qint64* key = nullptr);

    // Writes the race of key from fields and passes its date, racepoint (cut to the entries' 35
    // characters), season and distance on to its entries. Its column stays, unless the race moves
    // into a season where another race holds that number: it then gets the smallest free column
    // there, emptied in both sheets for that season.
    Outcome update(qint64 key, const Fields& fields);

    // Deletes the race: its entered birds lose their cell and Lost flag in both sheets, its entries
    // go, its column is emptied for the whole season, the race goes. All in the race's own season.
    Outcome remove(qint64 key);

    // Entries' copies of a race's values.
    static QVariant entryRacepoint(const QVariant& racepoint);
    static QVariant entryDistance(const QVariant& distance);

private:
    QVariantList seasonColumns(const QString& season, qint64 exceptKey);
    void emptyColumn(int column, const QString& season);

    Connection& m_db;
};

// Both spreadsheets, as the statements name them.
inline constexpr const char* RacingSheets[] = {"racessheet", "rssheet2"};

// The entered birds of a race lose their Lost flag and, when the race has a column, their cell in
// both sheets, in the race's season. Runs inside the caller's transaction.
void clearEnteredBirdsCells(Connection& db, const RaceRow& race);
