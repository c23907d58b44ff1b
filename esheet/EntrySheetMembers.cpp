/*
 * Describes each sheet code as data: its layout, title, header cells, row cells and pool columns.
 * Small helpers build the recurring pieces, makeAll() assembles them into members, and all() keeps
 * the finished list for find() to search. The constants come before makeAll() and are copied into
 * the members, so changing a shared list changes every code that names it. The first call of all()
 * needs those constants initialised, so it must not come from another source file's static
 * initialiser.
 */
#include "EntrySheetMembers.h"

namespace {

using H = SheetHeader;
using C = SheetRowCell;
using How = RowCellFill::How;

RowCellFill col(C cell, const char* column) { return {cell, How::Column, {QLatin1String(column)}, {}}; }
// The order of the columns is the order in the printed text. With prefix AB, year 07 and number
// 123, SAHPA's ring cell reads 123-AB-07 and ZAREZ's reads AB-07-123.
RowCellFill join(C cell, QStringList columns, const char* separator) {
    return {cell, How::Join, std::move(columns), QLatin1String(separator)};
}

const std::vector<H> allHeader{H::Club, H::NameAndLoft, H::Address, H::RacePoint,
                               H::RaceDate, H::Cocks, H::Hens, H::Total};
const std::vector<H> noAddressNoCounts{H::Club, H::NameAndLoft, H::RacePoint, H::RaceDate};
const std::vector<H> noClub{H::NameAndLoft, H::Address, H::RacePoint, H::RaceDate, H::Cocks, H::Hens, H::Total};

// Constants of one source file are initialised from top to bottom, so these must stay above usual,
// which copies them.
const RowCellFill colour = col(C::Colour, "color"), sex = col(C::Sex, "sex"), prefix = col(C::Prefix, "prefix"),
                  year = col(C::Year, "ringyear"), number = col(C::Number, "ringno"),
                  breeder = col(C::Breeder, "breeder");
// Colour, sex, prefix, year, number: the usual filling order.
const std::vector<RowCellFill> usual{colour, sex, prefix, year, number};

// Keeps the marks in the order given, which is the filling order. Stakes are texts in cents and
// serve as part of the cell key, so "50" must be spelt the same way in the layout's pool cell.
std::vector<PoolMark> pools(std::initializer_list<std::pair<const char*, const char*>> marks) {
    std::vector<PoolMark> out;
    for (const auto& [field, stake] : marks)
        out.push_back({QLatin1String(field), QLatin1String(stake)});
    return out;
}

// Field numbers do not rise with the stakes: POOL3 is 200 and POOL8 is 500. A field carries the
// same stake in each list of this table, so POOL1 means 50 wherever it appears.
const std::vector<PoolMark> qrpfPools =
    pools({{"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"}, {"POOL8", "500"}, {"POOL9", "1000"}, {"POOL10", "2000"}});
const std::vector<PoolMark> fourPools = pools({{"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"}, {"POOL8", "500"}});
const std::vector<PoolMark> fivePools =
    pools({{"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"}, {"POOL8", "500"}, {"POOL9", "1000"}});
// The 30 cent pool comes first although its field is POOL7, because the list runs by stake.
const std::vector<PoolMark> stdPools = pools({{"POOL7", "30"}, {"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"},
                                              {"POOL8", "500"}, {"POOL9", "1000"}, {"POOL10", "2000"}});

// Turns the literals of one table line into a member. The pool counts stay empty here; makeAll()
// sets them afterwards for the one code that prints them. The row number repeats the layout's own,
// and page division in EntrySheetPrinting::run() uses the layout's, so the two must be kept equal.
EntrySheetMember member(const char* code, const char* layout, int rows, std::optional<QString> title,
                        std::vector<H> header, std::vector<RowCellFill> rowCells, std::vector<PoolMark> marks = {}) {
    EntrySheetMember m;
    m.code = QLatin1String(code);
    m.layout = QLatin1String(layout);
    m.rows = rows;
    m.title = std::move(title);
    m.header = std::move(header);
    m.rowCells = std::move(rowCells);
    m.pools = std::move(marks);
    return m;
}

std::vector<EntrySheetMember> makeAll() {
    const auto none = std::nullopt;
    // Here the ring number is filled before prefix and year, whereas usual ends with it. This sets
    // the filling order only; where a cell stands on the page is up to the layout.
    const std::vector<RowCellFill> landscape{colour, sex, number, prefix, year};
    const std::vector<RowCellFill> titled{colour, sex, number, prefix, year, breeder};
    const std::vector<RowCellFill> federation{colour, sex, prefix, year, number};
    // A changed copy: it still reads the "color" column, and the shared colour used by the other
    // codes keeps printing the plain text.
    RowCellFill vhaColour = colour;
    vhaColour.how = How::BlueChequerPied;
    RowCellFill zodSex = sex;
    zodSex.how = How::SexWord;
    const RowCellFill colourAndSex = join(C::ColourAndSex, {"color", "sex"}, " ");

    // Codes that share a layout, such as STD, NEP and CCF, differ in their title; with none, the
    // layout's own title text prints. Leading blanks in a title are kept in the member, while
    // run() trims them for the job name. A header cell that is not listed for a code is one that
    // code does not write, so SCRPA has no Club.
    std::vector<EntrySheetMember> m{
        member("VHA", "TEntrySheet", 50, none, allHeader, {vhaColour, sex, number, prefix, year}),
        member("SDRPC", "TEsheetSDRPC", 50, none, allHeader, landscape),
        member("BEN", "TEsheetSDRPC", 50, QStringLiteral("ZIZADER HOMING PIGEON CLUB"), allHeader, landscape),
        member("QRPF", "TESheetQRPF", 30, QStringLiteral("VUVEDUROVO RACING PIGEON FEDERATION INC"), noAddressNoCounts,
               titled, qrpfPools),
        member("SBRPF", "TEsheetSBRPF", 30, none, noAddressNoCounts, titled, fourPools),
        member("NBRPA", "TESheetQRPF", 30, QStringLiteral("ROZUR ODODUVAZ RACING PIGEON ASSOCIATION"),
               noAddressNoCounts, titled, qrpfPools),
        member("TOOW", "TESheetToow", 30, none, noAddressNoCounts, {colour, sex, number, prefix, year}, fourPools),
        member("IRPF", "TESHEETIRPF", 25, none, allHeader, federation, fivePools),
        member("PRF", "TESHEETPRF", 25, none, allHeader, federation, fivePools),
        member("MNCPF", "TESHEETMNCPF", 25, none, allHeader, federation, fivePools),
        member("SCRPA", "TESHEETSCRPA", 25, none, noClub, federation, fivePools),
        member("STD", "TeSheetStd", 25, none, allHeader, usual, stdPools),
        member("NEP", "TeSheetStd", 25, QStringLiteral("           DUVEZO DISTRICT RACING PIGEON FEDERATION"),
               allHeader, usual, stdPools),
        member("CCF", "TeSheetStd", 25, QStringLiteral("        DIZEDUD IRUVUREROR RACING PIGEON FEDERATION"),
               allHeader, usual, stdPools),
        member("GMPF", "TEsheetGMPF", 30, none, allHeader, usual, fourPools),
        member("RAZUZ", "TeSheetRAZUZ", 30, none, {H::NameAndLoft, H::RacePoint, H::RaceDate, H::Cocks, H::Hens},
               usual, pools({{"POOL2", "100"}, {"POOL3", "200"}})),
        member("STHF", "TESheetSthF", 15, none, {H::RacePoint, H::RaceDate, H::Cocks, H::Hens}, usual, fivePools),
        // The $1.50 stake is kept in POOL11, which raceorder lacks: in ring-number order no row marks it.
        member("SAHPA", "TeSheetSAHPA", 25, none, {H::Club, H::NameAndLoft, H::Address, H::RacePoint, H::RaceDate},
               {colourAndSex, join(C::Ring, {"ringno", "prefix", "ringyear"}, "-")},
               pools({{"POOL1", "50"}, {"POOL2", "100"}, {"POOL11", "150"}, {"POOL3", "200"}, {"POOL8", "500"}})),
        member("BRPF", "TESheetBRPF", 30, none, allHeader, usual),
        member("WBOL", "TesheetWbol", 26, none, noClub, usual),
        member("COL", "TeSheetVoviz", 30, none, allHeader, usual),
        member("CIPC", "TeSheetVoviz", 30, QStringLiteral("VOVIZ INVITATION HOMING CLUB"), allHeader, usual),
        member("GPF", "TESheetGPF", 30, none, allHeader, usual),
        member("CAS", "TeSheetCASINO", 30, none, noClub, usual),
        member("HSHAM", "TeSheetZuzivid", 30, none, noClub, usual),
        member("PAUG", "TeSheetZUVIDIVIROR", 20, QStringLiteral("DODI ROVARAZ HOMING CLUB"),
               {H::NameAndLoft, H::RacePoint, H::RaceDate}, usual),
        member("FLHC", "TeSheetZUVIDIVIROR", 20, QStringLiteral("ZORIDIZI HOMING CLUB"),
               {H::NameAndLoft, H::RacePoint, H::RaceDate}, usual),
        member("ZAREZ", "TeSheetZAREZ", 20, none,
               {H::NameAndLoft, H::RacePoint, H::RaceDate, H::Address1, H::Address2, H::Club},
               {colour, sex, join(C::Ring, {"prefix", "ringyear", "ringno"}, "-")}),
        member("DAZ", "TESheetDAZ", 30, none, allHeader, {colourAndSex, prefix, year, number},
               pools({{"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"}})),
        member("CHPC", "TESheetCHPC", 30, none, allHeader, usual,
               pools({{"POOL5", "10"}, {"POOL6", "20"}, {"POOL1", "50"}})),
        member("ZOD", "TESheetZOD", 30, none, {H::Club, H::NameAndLoft, H::RacePoint, H::RaceDate, H::Cocks, H::Hens, H::Total},
               {colour, zodSex, prefix, year, number},
               pools({{"POOL6", "20"}, {"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"}})),
    };
    // DAZ counts exactly the pools it marks, so copying the list keeps marks and counts in step.
    // For its three pools, EntrySheetPrinting::poolCounts() sums three columns; for the other
    // codes the list is empty and that function returns without a query.
    for (EntrySheetMember& x : m)
        if (x.code == QLatin1String("DAZ"))
            x.poolCounts = x.pools;
    return m;
}

} // namespace

namespace EntrySheetMembers {

const std::vector<EntrySheetMember>& all() {
    // Built once and never changed, so the pointers find() returns stay valid until the program
    // ends.
    static const std::vector<EntrySheetMember> members = makeAll();
    return members;
}

const EntrySheetMember* find(const QString& code) {
    for (const EntrySheetMember& m : all())
        if (m.code == code)
            return &m;
    return nullptr;
}

} // namespace EntrySheetMembers
