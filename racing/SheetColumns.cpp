#include "SheetColumns.h"

namespace SheetColumns {

std::vector<Column> raceColumns(const std::vector<Race>& races) {
    std::vector<Column> out;
    for (const Race& r : races) {
        if (int(out.size()) == RaceCells)
            break;
        bool ok = false;
        const int ssno = r.ssno.toInt(&ok);
        // A race without a cell number of its own has no column: it would show another race's cells.
        if (r.ssno.isNull() || !ok || ssno < 1 || ssno > RaceCells)
            continue;
        QString title = r.racepoint.left(3);
        for (QChar& c : title)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 'a' + 'A');
        out.push_back({QStringLiteral("race%1").arg(ssno), title});
    }
    while (int(out.size()) < RaceCells)
        out.push_back({QString(), QStringLiteral(" ")});
    return out;
}

Statement sheetRows(const QString& table, const QString& season, const QString& group, bool includeLost) {
    Statement s;
    s.sql = QStringLiteral("select * from %1 where season=?").arg(table);
    s.params << season;
    if (group != QLatin1String("ALL")) {
        s.sql += QStringLiteral(" and team=?");
        s.params << group;
    }
    if (!includeLost)
        s.sql += QStringLiteral(" and (Lost<>'L' or Lost is NULL)");
    s.sql += QStringLiteral(" order by bird");
    return s;
}

} // namespace SheetColumns
