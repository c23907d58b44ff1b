#pragma once
#include "ReportForm.h"
#include <QString>
#include <QStringList>
#include <map>
#include <tuple>
#include <vector>

// The cells the sheet printing writes, by what they hold. A layout table names the label of each; the
// members (EntrySheetMembers) say which of them they write and with what.

// Cells written once per run.
enum class SheetHeader {
    Title,       // written only by a member with a title literal; else the layout's own text prints
    Club,        // CLUB
    NameAndLoft, // NAME + " " + LOFTNAME
    Address,     // ADDRESS1 + " " + ADDRESS2
    Address1,    // ADDRESS1 alone (ZAREZ)
    Address2,    // ADDRESS2 alone (ZAREZ)
    RacePoint,
    RaceDate,
    Cocks,
    Hens,
    Total,
};

// Cells of one grid row.
enum class SheetRowCell {
    Colour,
    Sex,
    Prefix,
    Year,
    Number,
    Breeder,
    ColourAndSex, // one cell holding both (SAHPA, DAZ)
    Ring,         // prefix, year and number joined in one cell (SAHPA, ZAREZ)
    Pool,         // "X" under the stake of its column
};

// A row cell: what it holds and, for a pool cell, the stake of its column in cents ("50", "150").
struct RowCellKey {
    SheetRowCell cell = SheetRowCell::Colour;
    QString stake;
    bool operator<(const RowCellKey& o) const { return std::tie(cell, stake) < std::tie(o.cell, o.stake); }
    bool operator==(const RowCellKey& o) const { return cell == o.cell && stake == o.stake; }
};
inline RowCellKey poolCell(const QString& stake) { return {SheetRowCell::Pool, stake}; }

// Which label of a layout is which cell: all the printing needs to know of a layout besides its form.
struct EntrySheetCells {
    int rows = 0; // R: grid rows of one page (both halves)
    std::map<SheetHeader, QString> header;
    std::map<QString, QString> poolCounts;           // stake -> count cell (DAZ)
    std::vector<std::map<RowCellKey, QString>> grid; // grid[k - 1]: the cells of row k
    QStringList cleared; // further cells cleared on every page and never filled (IRPF, PRF, MNCPF)

    // The label of that cell in row k (1..rows), or empty when the row has none.
    QString name(int k, const RowCellKey& cell) const;
    // Every name above, once.
    QStringList allNames() const;
};

// One sheet layout: its form table and its cells. A table file in layouts/ builds one of these (see
// EntrySheetLayoutTables.h); header cells through header(), the grid through EntrySheetGrid::add().
struct EntrySheetLayout {
    // Every sheet's texts fit their room: no cell prints over another text or off the page.
    explicit EntrySheetLayout(const QString& layoutClass = {}) : form(layoutClass) {
        form.fitted = ReportForm::fittingKinds();
    }

    ReportForm form;
    EntrySheetCells cells;

    // A header cell: a label growing right from left (the text is the layout's own, which prints only
    // for a title no member writes). Returns the item for styling (.bold(), .size(12), .centreIn(w)).
    FormItem& header(SheetHeader h, const QString& name, const QString& band, double left, double top,
                     const QString& ownText = {});
    // A header cell of fixed width w printing the first line of its text (left-aligned; .aligned() to
    // centre it).
    FormItem& fixedHeader(SheetHeader h, const QString& name, const QString& band, double left, double top,
                          double w, const QString& ownText = {});
    // DAZ's count of the race's entries in the pool of that stake, fixed width w.
    FormItem& poolCount(const QString& stake, const QString& name, const QString& band, double left, double top,
                        double w);
};
