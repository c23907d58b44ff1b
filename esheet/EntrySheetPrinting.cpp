#include "EntrySheetPrinting.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "EntrySheetForm.h"
#include "OneLine.h"
#include "PrintSystem.h"
#include "Query.h"

namespace {

// A page not printed after others were: the flyer must know which pages to print again.
QString partlySent(int sent, int pages, const CorvaneError& e) {
    const auto* refused = dynamic_cast<const PrintSystem::Refused*>(&e);
    const QString why = refused ? refused->reason() : e.message();
    const QString went = sent == 1
                             ? QStringLiteral("Page 1 of %1 was sent to the printer").arg(pages)
                             : QStringLiteral("Pages 1 to %1 of %2 were sent to the printer").arg(sent).arg(pages);
    const QString rest = sent + 1 == pages ? QStringLiteral("page %1 was not").arg(pages)
                                           : QStringLiteral("pages %1 to %2 were not").arg(sent + 1).arg(pages);
    return went + QStringLiteral("; ") + rest + QStringLiteral(": ") + why;
}

} // namespace

namespace EntrySheetPrinting {

QString jobName(const QString& sheet, const QString& racePoint, const QString& raceDate) {
    // One line, as a print queue lists it.
    const QString race =
        QStringList{OneLine::flatten(racePoint).trimmed(), OneLine::flatten(raceDate).trimmed()}
            .join(QLatin1Char(' '))
            .trimmed();
    return race.isEmpty() ? sheet : sheet + QStringLiteral(" - ") + race;
}

void run(const EntrySheetMember& member, const EntrySheetLayout& layout, Query& rows,
         const SheetHeaderValues& header) {
    EntrySheetForm form(layout);
    // Jobs are named as the flyer knows the sheet: its federation's or club's title where the member
    // writes one, else its code; and the race.
    const QString sheet = member.title && !member.title->trimmed().isEmpty()
                              ? member.title->trimmed()
                              : QStringLiteral("Entry Sheet %1").arg(member.code);
    form.setTitle(jobName(sheet, header.racePoint, header.raceDate));
    form.write(EntrySheetFill::header(member, layout.cells, header));

    // Each column once; a column the row source lacks (POOL11 of raceorder) reads as empty.
    std::vector<std::pair<QString, Field>> columns;
    for (const QString& c : EntrySheetFill::columnsRead(member))
        if (const Field f = rows.FindField(c); f.isValid())
            columns.emplace_back(c, f);

    const int n = rows.RecordCount();
    const int r = std::max(layout.cells.rows, 1);
    const int pages = std::max(1, (n + r - 1) / r);
    std::vector<EntryRow> entries;
    for (int p = 0; p < pages; ++p) {
        entries.clear();
        for (int k = 0; k < r && p * r + k < n; ++k) {
            if (p * r + k > 0)
                rows.Next();
            EntryRow e;
            for (const auto& [name, field] : columns)
                e[name] = field.AsString();
            entries.push_back(std::move(e));
        }
        form.write(EntrySheetFill::page(member, layout.cells, header, entries));
        try {
            form.printPage();
        } catch (const CorvaneError& e) {
            if (p == 0)
                throw;
            throw CorvaneError(partlySent(p, pages, e), e.detail());
        }
    }
}

std::map<QString, int> poolCounts(Connection& connection, int raceKey, const EntrySheetMember& member) {
    std::map<QString, int> out;
    if (member.poolCounts.empty())
        return out;
    // The fields come from the member table, never from input; the values are bound.
    QStringList sums;
    QVariantList params;
    for (size_t i = 0; i < member.poolCounts.size(); ++i) {
        sums << QStringLiteral("sum(case when %1=? then 1 else 0 end) as x%2").arg(member.poolCounts[i].field).arg(i);
        params << member.poolCounts[i].stake;
    }
    params << raceKey;
    Query q(connection);
    q.setSQL(QStringLiteral("select ") + sums.join(QStringLiteral(", ")) +
             QStringLiteral(" from raceentry where raceno=?"));
    q.setParams(params);
    q.Open();
    for (size_t i = 0; i < member.poolCounts.size(); ++i)
        out[member.poolCounts[i].stake] = q.FieldByName(QStringLiteral("x%1").arg(i)).AsInteger();
    return out;
}

} // namespace EntrySheetPrinting
