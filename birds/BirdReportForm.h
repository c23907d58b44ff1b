#pragma once
#include "Report.h"
#include "TForm.h"

class Connection;
class Query;
class ReportBand;
class ReportLabel;

// What the three bird reports share: a hidden form made at start-up holding the report QuickRep1
// and its data source ADOQuery1 on the loft's connection. The register gives ADOQuery1 its
// statement, opens it, calls Print and closes it; each detail band prints one row of ADOQuery1.
class BirdReportForm : public TForm {
    Q_OBJECT
public:
    BirdReportForm(Connection& db, const QString& title, QWidget* parent = nullptr);

    Query* ADOQuery1;
    Report QuickRep1;

    // The printer set-up dialog, then the print. False (nothing printed) when the flyer cancels.
    bool Print();

protected:
    // A data label in a fixed box of the band, fitted to it (ReportFit), showing the text that text() gives.
    ReportLabel& addField(ReportBand& band, const QString& name, double leftMm, double widthMm,
                          std::function<QString()> text, ReportAlignment alignment = ReportAlignment::Left);
    // A caption in a fixed box of the band; a caption of its own is only ever narrowed.
    ReportLabel& addCaption(ReportBand& band, const QString& name, double leftMm, double topMm, double widthMm,
                            const QString& caption, bool bold, ReportAlignment alignment = ReportAlignment::Left);
    // The text of a column of ADOQuery1's current row.
    QString field(const char* column) const;
};
