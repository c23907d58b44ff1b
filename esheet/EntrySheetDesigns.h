#pragma once
#include "EntrySheetGrid.h"
#include "EntrySheetLayout.h"
#include <array>
#include <vector>

// What the portrait sheets and the short forms share, family by family: the page and bands, and the
// parts their designs repeat. Their tables (layouts/) give the rest.
namespace EntrySheetDesigns {

// Rows of a grid: count rows from first every pitch on that band.
FormRows rows(const QString& band, int count, double first, double pitch);
// A column of a grid of one half: what its cell holds, and its cell.
EntrySheetGrid::GridColumn column(const RowCellKey& role, const FormRowCell& cell);

// A4 with 12.7 mm margins, millimetres: a title band "title" when titleHeight > 0, the detail band
// "detail" framed on all sides, a page footer band "footer" when footerHeight > 0.
void page(EntrySheetLayout& layout, double detailHeight, double titleHeight = 0, double footerHeight = 0);

// Titled 30-row sheets (QRPF, SBRPF, TOOW).
namespace Titled {
// The column heading block of the title band: a rule across at 16.9 and one down from it to the band's
// foot at each x.
void headingRules(EntrySheetLayout& layout, std::initializer_list<double> xs);
// The page footer: the loft pools line and its six boxes, the print name, the signature line at
// signatureTop, the club secretary and club lines at secretaryTop.
void footer(EntrySheetLayout& layout, double signatureTop, double secretaryTop);
} // namespace Titled

// The 25-row federation forms of one design (IRPF, PRF, MNCPF, SCRPA).
namespace Federation {
// The grid: 25 rows from 58.7 every 6.35, numbered at 2.1; colour, sex, prefix, year and number (8 pt)
// under their headings, and the pool cells of the stakes 1000, 500, 200, 100 and 50 at these lefts.
void grid(EntrySheetLayout& layout, const std::array<double, 5>& poolLefts);
// Under the grid: counts, pool totals, loft pools and totals with their ruling, and the column rules
// and row rules both designs have.
void totals(EntrySheetLayout& layout);
} // namespace Federation

// The 20-row club short forms (PAUG and FLHC, ZAREZ): a detail band 211.9 high whose font is Arial
// 10 pt bold, the race point, 20 rows from 54.2 every 6.09 numbered at 3.2 and 4.2 in 10 pt regular,
// colour and sex cells then these columns, row rules across 184.4 and the member's signature line.
namespace Short {
void form(EntrySheetLayout& layout, bool landscape, std::vector<EntrySheetGrid::GridColumn> more);
} // namespace Short

} // namespace EntrySheetDesigns
