#pragma once
#include "Report.h"
#include "TForm.h"

class Connection;
class Query;
class ReportLabel;

// The season results report: every clocked entry of a season whose bird is still in the register,
// by race date. A4 landscape, 10 mm margins; a title band on the first page with the title
// (QRLabel1, bold 12 pt) and the ten column heads (bold 10 pt), one 10 pt line per entry; printed
// also when the season has none. Positions in millimetres. A report layout made at start-up.
class TYearResults : public TForm {
    Q_OBJECT
public:
    explicit TYearResults(Connection& database1, QWidget* parent = nullptr);
    ~TYearResults() override;

    Report QuickRep1;
    Query* ADOQuery1 = nullptr;
    ReportLabel* QRLabel1 = nullptr; // "Season Results " + the season

    // One column of the list: its head, width (mm), alignment and the text of the current entry.
    struct Column {
        const char* head;
        double width;
        ReportAlignment alignment;
        QString (*text)(Query& entry);
    };
    static const std::vector<Column>& columns();

    // Opens the clocked entries of season as the report's records and titles the report.
    void openSeason(const QString& season);
    // openSeason, the preview, then the query is closed.
    void previewSeason(const QString& season);

private:
    void buildLayout();
};

// The racing spreadsheet's "Year Results" entry: asks for the season ("Enter Season"; Cancel does
// nothing) and previews its results. The answer is taken as typed.
void YearResults1Click();
