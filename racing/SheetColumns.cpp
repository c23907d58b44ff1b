/*
 * Turns the season's races into a fixed set of grid columns and builds the bound query for a
 * sheet's rows. The two halves share no state, and neither one touches the database.
 */
#include "SheetColumns.h"
#include "Graphemes.h"
#include "OneLine.h"
#include "RaceColumns.h"

namespace SheetColumns {

// The result has exactly RaceCells entries, whatever the number of races. A race without a cell is
// skipped and uses up no position, so the next race moves up into it.
std::vector<Column> raceColumns(const std::vector<Race>& races) {
    std::vector<Column> out;
    for (const Race& r : races) {
        if (int(out.size()) == RaceCells)
            break;
        // A race without a cell number of its own has no column: it would show another race's cells.
        const QString field = RaceColumns::name(r.ssno);
        if (field.isEmpty())
            continue;
        // Only a to z are raised, so "syd" becomes "SYD" while an accented letter stays as typed.
        QString title = Graphemes::left(r.racepoint, 3);
        for (QChar& c : title)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 'a' + 'A');
        const QString racepoint = OneLine::shown(r.racepoint);
        out.push_back({field, title, r.dateText.isEmpty() ? racepoint : r.dateText + u' ' + racepoint});
    }
    // The padding title is one space, not an empty string.
    while (int(out.size()) < RaceCells)
        out.push_back({QString(), QStringLiteral(" "), QString()});
    return out;
}

// A table name cannot be a bound parameter, so it goes into the text and must come from the
// program, not from the user. Values are appended to params in the order of their question marks:
// season "2007" and group "A" give "season=? and team=?" with {"2007", "A"}.
Statement sheetRows(const QString& table, const QString& season, const QString& group, bool includeLost) {
    Statement s;
    s.sql = QStringLiteral("select * from %1 where season=?").arg(table);
    s.params << season;
    if (group != QLatin1String("ALL")) {
        s.sql += QStringLiteral(" and team=?");
        s.params << group;
    }
    // In SQL a NULL compared with 'L' is neither true nor false, so without the second test the
    // birds with no lost flag would drop out.
    if (!includeLost)
        s.sql += QStringLiteral(" and (Lost<>'L' or Lost is NULL)");
    s.sql += QStringLiteral(" order by bird");
    return s;
}

} // namespace SheetColumns
