/*
 * Works out the text of each cell from three sources: the member says which values it prints, the
 * layout's cells say which label holds them, and the header values and entries supply the data.
 * header() covers the values that stay the same for the run, page() those that change with the
 * entries. Both return maps from label name to text, the form EntrySheetForm::write takes. A value
 * without a cell in the layout is skipped.
 */
#include "EntrySheetFill.h"
#include "OneLine.h"
#include "PrintedValue.h"

namespace EntrySheetFill {

namespace {
QString textOf(const EntryRow& entry, const QString& column) {
    // The name is lowered to match the keys of EntryRow; a row source that keeps capitals in its
    // keys would read as empty here.
    const auto it = entry.find(column.toLower());
    return it == entry.end() ? QString() : it->second;
}
} // namespace

// Every value prints on its row's line, each one a run of its own (OneLine::shown).
QString cellText(const RowCellFill& cell, const EntryRow& entry) {
    const QString first =
        cell.columns.isEmpty() ? QString() : OneLine::shown(textOf(entry, cell.columns.first()));
    switch (cell.how) {
    case RowCellFill::How::Column: return first;
    case RowCellFill::How::Join: {
        QStringList parts;
        for (const QString& c : cell.columns)
            parts << textOf(entry, c);
        return PrintedValue::join(parts, cell.separator);
    }
    case RowCellFill::How::BlueChequerPied:
        return first == QLatin1String("BLUE CHEQUER PIED") ? QStringLiteral("BCP") : first;
    // Just "C" gives Cock; every other text, the empty one too, prints as Hen.
    case RowCellFill::How::SexWord: return first == QLatin1String("C") ? QStringLiteral("Cock") : QStringLiteral("Hen");
    }
    return first;
}

std::map<QString, QString> header(const EntrySheetMember& member, const EntrySheetCells& cells,
                                  const SheetHeaderValues& v) {
    std::map<QString, QString> out;
    auto put = [&](SheetHeader h, const QString& text) {
        // A layout may lack a cell the member lists; nothing is written then, since
        // EntrySheetForm::write needs every name to be a label.
        if (const auto it = cells.header.find(h); it != cells.header.end())
            out[it->second] = text;
    };
    if (member.title)
        put(SheetHeader::Title, *member.title);
    for (SheetHeader h : member.header) {
        switch (h) {
        // The title comes from the member, not from the header values, and is already written
        // above.
        case SheetHeader::Title: break;
        case SheetHeader::Club: put(h, OneLine::shown(v.club)); break;
        case SheetHeader::NameAndLoft: put(h, PrintedValue::join({v.name, v.loftName}, QStringLiteral(" "))); break;
        case SheetHeader::Address: put(h, PrintedValue::join({v.address1, v.address2}, QStringLiteral(" "))); break;
        case SheetHeader::Address1: put(h, OneLine::shown(v.address1)); break;
        case SheetHeader::Address2: put(h, OneLine::shown(v.address2)); break;
        case SheetHeader::RacePoint: put(h, OneLine::shown(v.racePoint)); break;
        case SheetHeader::RaceDate: put(h, OneLine::shown(v.raceDate)); break;
        case SheetHeader::Cocks: put(h, QString::number(v.cocks)); break;
        case SheetHeader::Hens: put(h, QString::number(v.hens)); break;
        case SheetHeader::Total: put(h, QString::number(v.cocks + v.hens)); break;
        }
    }
    return out;
}

std::map<QString, QString> page(const EntrySheetMember& member, const EntrySheetCells& cells,
                                const SheetHeaderValues& v, const std::vector<EntryRow>& entries) {
    std::map<QString, QString> out;
    // Emptying comes before filling because the same labels serve every page: with 25 rows and 30
    // entries, page two fills rows 1 to 5, and rows 6 to 25 would otherwise still show page one.
    for (const auto& row : cells.grid)
        for (const auto& [role, name] : row)
            out[name].clear();
    for (const QString& name : cells.cleared)
        out[name].clear();
    for (const PoolMark& p : member.poolCounts)
        if (const auto it = cells.poolCounts.find(p.stake); it != cells.poolCounts.end()) {
            const auto count = v.poolCounts.find(p.stake);
            // A stake without a count prints 0, not an empty cell.
            out[it->second] = QString::number(count == v.poolCounts.end() ? 0 : count->second);
        }
    // Entries beyond the layout's rows are left out, so the caller has to cut the list into pages.
    // A negative row count becomes 0 before the cast, which would otherwise make it huge.
    const size_t filled = std::min(entries.size(), size_t(std::max(cells.rows, 0)));
    for (size_t s = 0; s < filled; ++s) {
        const int k = int(s) + 1;
        const EntryRow& e = entries[s];
        // Rows count from 1 and entries from 0. The key's second part stays empty here, as in the
        // grid's ordinary columns; pool cells carry their stake there.
        for (const RowCellFill& c : member.rowCells)
            if (const QString n = cells.name(k, {c.cell, {}}); !n.isEmpty())
                out[n] = cellText(c, e);
        // The field must hold exactly the stake's text to get an X; "50.00" does not match "50".
        for (const PoolMark& p : member.pools)
            if (const QString n = cells.name(k, poolCell(p.stake)); !n.isEmpty())
                out[n] = textOf(e, p.field) == p.stake ? QStringLiteral("X") : QString();
    }
    return out;
}

QStringList columnsRead(const EntrySheetMember& member) {
    QStringList out;
    for (const RowCellFill& c : member.rowCells)
        for (const QString& col : c.columns)
            out << col.toLower();
    for (const PoolMark& p : member.pools)
        out << p.field.toLower();
    // Lowering comes first, so two spellings of one column count once.
    out.removeDuplicates();
    return out;
}

} // namespace EntrySheetFill
