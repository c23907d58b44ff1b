// The fill of every member worked out without a layout: cells named after their role and row.
#include "EntrySheetFill.h"
#include "EntrySheetMembers.h"
#include "SheetPageProbe.h"
#include <gtest/gtest.h>

namespace {

// Row, role number and stake make the name unique within a page, so a value written to the wrong
// cell is found under a different name. A cell without a stake gives a name that ends in a dot.
QString roleName(int k, const RowCellKey& c) { return QStringLiteral("r%1.%2.%3").arg(k).arg(int(c.cell)).arg(c.stake); }

// Cells for every role the member writes, in every row, plus the given cleared ones and pool counts.
EntrySheetCells cellsFor(const EntrySheetMember& m, QStringList cleared = {}) {
    EntrySheetCells cells;
    cells.rows = m.rows;
    // These eleven header cells exist for whichever member is asked, so a member that writes one
    // it should leave alone is caught by the map comparison in HeaderCellsPerMember.
    cells.header = {{SheetHeader::Title, "title"},       {SheetHeader::Club, "club"},
                    {SheetHeader::NameAndLoft, "name"},  {SheetHeader::Address, "address"},
                    {SheetHeader::Address1, "address1"}, {SheetHeader::Address2, "address2"},
                    {SheetHeader::RacePoint, "point"},   {SheetHeader::RaceDate, "date"},
                    {SheetHeader::Cocks, "cocks"},       {SheetHeader::Hens, "hens"},
                    {SheetHeader::Total, "total"}};
    // Count cells are made just for the stakes the member counts, for example "count50" for stake
    // 50.
    for (const PoolMark& p : m.poolCounts)
        cells.poolCounts[p.stake] = "count" + p.stake;
    cells.grid.resize(size_t(m.rows));
    // Rows are numbered from 1 as on the sheet, while the grid is indexed from 0, so row k sits at
    // k - 1. The same shift is needed wherever the grid is read directly.
    for (int k = 1; k <= m.rows; ++k) {
        for (const RowCellFill& c : m.rowCells)
            cells.grid[size_t(k - 1)][{c.cell, {}}] = roleName(k, {c.cell, {}});
        for (const PoolMark& p : m.pools)
            cells.grid[size_t(k - 1)][poolCell(p.stake)] = roleName(k, poolCell(p.stake));
    }
    // Cells outside the rows that a page must still empty; they have no role, so the caller gives
    // their names.
    cells.cleared = cleared;
    return cells;
}

const EntrySheetMember& member(const char* code) {
    const EntrySheetMember* m = EntrySheetMembers::find(code);
    EXPECT_TRUE(m) << code;
    return *m;
}

// A complete bird without pools, with the given columns laid over it: entry({{"sex", "H"}}) keeps
// the colour and ring but changes the sex. A pool that is not given has no key in the row, which
// is how the tests stand for both a NULL pool and a column the row source lacks.
EntryRow entry(std::initializer_list<std::pair<const char*, const char*>> columns) {
    EntryRow e{{"color", "BLUE BAR"}, {"sex", "C"}, {"prefix", "NSW"}, {"ringyear", "2006"}, {"ringno", "123"}};
    // Keys are stored in lower case, so POOL1 in a case becomes "pool1"; a key left in upper case
    // would add a second column instead of replacing the first.
    for (const auto& [c, t] : columns)
        e[QString::fromLatin1(c).toLower()] = QString::fromUtf8(t);
    return e;
}

// What one member writes into one cell of row 1 for one entry.
struct CellCase {
    // Printed with a failure through SCOPED_TRACE, since the cases share one loop.
    const char* what;
    const char* code;
    EntryRow entry;
    // Looked up by the name roleName gives this key in row 1, so it must be a cell the member
    // really has.
    RowCellKey cell;
    QString expected;
};

TEST(EntrySheetFill, RowCellsOfEveryKindAndMember) {
    const RowCellKey pool50 = poolCell("50"), colour{SheetRowCell::Colour, {}}, sex{SheetRowCell::Sex, {}};
    const RowCellKey colourSex{SheetRowCell::ColourAndSex, {}}, ring{SheetRowCell::Ring, {}};
    const EntryRow noPools = entry({});
    // The pool cases show that a stake is compared as text and not as an amount: "0.50", "050" and
    // " 50" leave the 50 column empty. They also show that the field behind a stake belongs to the
    // member: 100 is read from POOL2 on QRPF and 150 from POOL11 on SAHPA.
    const CellCase cases[] = {
        {"the exact stake marks", "QRPF", entry({{"POOL1", "50"}}), pool50, "X"},
        {"a blank before the stake", "QRPF", entry({{"POOL1", " 50"}}), pool50, ""},
        {"another notation", "QRPF", entry({{"POOL1", "0.50"}}), pool50, ""},
        {"a leading zero", "QRPF", entry({{"POOL1", "050"}}), pool50, ""},
        {"NULL", "QRPF", noPools, pool50, ""},
        {"another stake", "QRPF", entry({{"POOL1", "100"}}), pool50, ""},
        {"the stake in another field", "QRPF", entry({{"POOL2", "50"}}), pool50, ""},
        {"the $1 column reads POOL2", "QRPF", entry({{"POOL2", "100"}}), poolCell("100"), "X"},
        {"STD's 30c reads POOL7", "STD", entry({{"POOL7", "30"}}), poolCell("30"), "X"},
        {"CHPC's 20c reads POOL6", "CHPC", entry({{"POOL6", "20"}}), poolCell("20"), "X"},
        {"VHA's long colour", "VHA", entry({{"color", "BLUE CHEQUER PIED"}}), colour, "BCP"},
        {"VHA's long colour in other case", "VHA", entry({{"color", "Blue Chequer Pied"}}), colour, "Blue Chequer Pied"},
        {"VHA's long colour with a blank", "VHA", entry({{"color", "BLUE CHEQUER PIED "}}), colour, "BLUE CHEQUER PIED "},
        {"VHA's BCP as stored", "VHA", entry({{"color", "BCP"}}), colour, "BCP"},
        {"the long colour elsewhere", "SDRPC", entry({{"color", "BLUE CHEQUER PIED"}}), colour, "BLUE CHEQUER PIED"},
        {"ZOD cock", "ZOD", entry({{"sex", "C"}}), sex, "Cock"},
        {"ZOD hen", "ZOD", entry({{"sex", "H"}}), sex, "Hen"},
        {"ZOD unknown", "ZOD", entry({{"sex", "U"}}), sex, "Hen"},
        {"ZOD empty", "ZOD", entry({{"sex", ""}}), sex, "Hen"},
        {"ZOD lower case", "ZOD", entry({{"sex", "c"}}), sex, "Hen"},
        {"other sheets print the code", "SDRPC", entry({{"sex", "U"}}), sex, "U"},
        {"SAHPA colour and sex", "SAHPA", entry({{"sex", "H"}}), colourSex, "BLUE BAR H"},
        {"DAZ colour and sex", "DAZ", entry({}), colourSex, "BLUE BAR C"},
        {"SAHPA ring: number first", "SAHPA", entry({}), ring, "123-NSW-2006"},
        {"ZAREZ ring: prefix first", "ZAREZ", entry({{"ringno", "42"}}), ring, "NSW-2006-42"},
        {"SAHPA $1.50 from POOL11", "SAHPA", entry({{"POOL11", "150"}}), poolCell("150"), "X"},
        {"SAHPA $1.50 never from POOL6", "SAHPA", entry({{"POOL6", "150"}}), poolCell("150"), ""},
        // raceorder has no POOL11: the row carries no such column, so the column marks nothing.
        {"SAHPA in ring-number order", "SAHPA", noPools, poolCell("150"), ""},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        const EntrySheetMember& m = member(c.code);
        // One entry makes a page whose row 1 is filled; the header values stay empty because none
        // of the cases looks at a header or count cell.
        const auto out = EntrySheetFill::page(m, cellsFor(m), {}, {c.entry});
        const auto it = out.find(roleName(1, c.cell));
        // A cell expected to be empty must still be in the result with an empty text, because that
        // is what wipes the previous page's value from a label that is reused. The check also has
        // to stop here, since the next line reads through the iterator.
        ASSERT_NE(it, out.end());
        EXPECT_EQ(it->second, c.expected);
    }
}

TEST(EntrySheetFill, HeaderCellsPerMember) {
    SheetHeaderValues v = SheetPageProbe::header();
    // The total is not set here; the 5 expected below is 3 cocks and 2 hens added up.
    v.cocks = 3;
    v.hens = 2;
    using Map = std::map<QString, QString>;
    // Whole maps are compared, so an extra cell fails as surely as a missing one. VHA writes no
    // title, ZAREZ splits the address over two cells and leaves out the bird counts, and STHF
    // writes just the race and the counts.
    const struct {
        const char* code;
        Map expected;
    } cases[] = {
        {"VHA", {{"club", "Townsville RPC"}, {"name", "Seán O'Brien Sky Loft"}, {"address", "12 High St Townsville"},
                 {"point", "Penrith"}, {"date", "05/03/2007"}, {"cocks", "3"}, {"hens", "2"}, {"total", "5"}}},
        {"BEN", {{"title", "ZIZADER HOMING PIGEON CLUB"}, {"club", "Townsville RPC"},
                 {"name", "Seán O'Brien Sky Loft"}, {"address", "12 High St Townsville"}, {"point", "Penrith"},
                 {"date", "05/03/2007"}, {"cocks", "3"}, {"hens", "2"}, {"total", "5"}}},
        {"ZAREZ", {{"name", "Seán O'Brien Sky Loft"}, {"point", "Penrith"}, {"date", "05/03/2007"},
                   {"address1", "12 High St"}, {"address2", "Townsville"}, {"club", "Townsville RPC"}}},
        {"NEP", {{"title", "           DUVEZO DISTRICT RACING PIGEON FEDERATION"}, {"club", "Townsville RPC"},
                 {"name", "Seán O'Brien Sky Loft"}, {"address", "12 High St Townsville"}, {"point", "Penrith"},
                 {"date", "05/03/2007"}, {"cocks", "3"}, {"hens", "2"}, {"total", "5"}}},
        {"STHF", {{"point", "Penrith"}, {"date", "05/03/2007"}, {"cocks", "3"}, {"hens", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const EntrySheetMember& m = member(c.code);
        EXPECT_EQ(EntrySheetFill::header(m, cellsFor(m), v), c.expected);
    }
}

TEST(EntrySheetFill, EveryRowCellIsClearedAndOnlyTheEntriesRowsAreFilled) {
    const EntrySheetMember& irpf = member("IRPF");
    // Labels that belong to no row role in these cells; they reach the result solely through the
    // cleared list.
    const QStringList five{"QRLabel326", "QRLabel327", "QRLabel328", "QRLabel329", "QRLabel330"};
    const EntrySheetCells cells = cellsFor(irpf, five);
    // Two entries on a sheet of 25 rows. The first marks the 1000 stake from POOL9 and the second
    // carries ring number 7, so a swap of the rows would show.
    const auto out = EntrySheetFill::page(irpf, cells, {}, {entry({{"POOL9", "1000"}}), entry({{"ringno", "7"}})});
    for (const QString& n : five)
        EXPECT_EQ(out.at(n), "") << n.toStdString();
    EXPECT_EQ(out.at(roleName(1, poolCell("1000"))), "X");
    EXPECT_EQ(out.at(roleName(2, {SheetRowCell::Number, {}})), "7");
    // Rows 3 to 25 have no entry and must be written empty rather than left out, or a short last
    // page would keep the birds of the page before it.
    for (int k = 3; k <= 25; ++k)
        for (const auto& [role, name] : cells.grid[size_t(k - 1)])
            EXPECT_EQ(out.at(name), "") << name.toStdString();
    // 25 rows of 5 bird cells and 5 pools make 250, and the 5 cleared labels bring it to 255.
    EXPECT_EQ(out.size(), size_t(25 * (5 + 5) + 5)) << "every row cell and the cleared ones, nothing else";
    EXPECT_EQ(out.count("club"), 0u) << "the header is not touched by a page";
}

TEST(EntrySheetFill, DazCountsStandOnEveryPage) {
    const EntrySheetMember& daz = member("DAZ");
    SheetHeaderValues v;
    // The counts come in with the header values and cover the race, not the page. A count of zero
    // prints as "0" and not as an empty cell.
    v.poolCounts = {{"50", 4}, {"100", 0}, {"200", 12}};
    const EntrySheetCells cells = cellsFor(daz);
    // An empty page and one of 30 entries must show the same counts. The entries carry no pools,
    // so a count taken from the page would give 0 where 4 is expected.
    for (const auto& entries : {std::vector<EntryRow>{}, std::vector<EntryRow>(30, entry({}))}) {
        const auto out = EntrySheetFill::page(daz, cells, v, entries);
        EXPECT_EQ(out.at("count50"), "4");
        EXPECT_EQ(out.at("count100"), "0");
        EXPECT_EQ(out.at("count200"), "12");
    }
}

} // namespace
