#pragma once
#include "Report.h"
#include "SheetColumns.h"
#include "TForm.h"
#include <vector>

class Connection;
class Query;
class ReportLabel;

// The racing spreadsheet print (form variable SSHEETPRT), a report layout made at start-up and
// refilled before every print: A4 landscape, 12.7 mm margins, Arial 10 pt. Title on the first page
// ("Racing Spreadsheet", the season QRLabel44, the date, "Total Birds:" and the page number), the
// column heads on every page, one framed line per bird (ring, colour, sex, lost flag, 34 race cells)
// and the legend of the race columns at the foot of every page. Printed also without a row. The
// columns come from SheetPrintColumns.
class TSSHEETPRT : public TForm {
    Q_OBJECT
public:
    explicit TSSHEETPRT(Connection& database1, QWidget* parent = nullptr);
    ~TSSHEETPRT() override;

    Report QuickRep1;
    Query* ADOQuery1 = nullptr;
    ReportLabel* QRLabel44 = nullptr; // the season

    // The season, and the race columns as the spreadsheet's grid has them: race column i prints the
    // cell of columns[i - 1] and its legend; a column without a race prints nothing.
    void Fill(const QString& season, const std::vector<SheetColumns::Column>& columns);
    // Opens the rows of a list's statement as the report's records.
    void openRows(const SheetColumns::Statement& rows);
    // openRows, the printer set-up dialog, one print job, then the query is closed. Cancel prints
    // nothing and returns false.
    bool PrintRows(const SheetColumns::Statement& rows);

private:
    void buildLayout();

    std::vector<QString> m_fields; // the field of each race column; empty: prints nothing
};
