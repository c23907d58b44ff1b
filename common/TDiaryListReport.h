#pragma once
#include "DiaryListLayout.h"
#include "Report.h"
#include "TForm.h"

class Connection;
class Query;
class ReportLabel;

// A printed list of the loft diary: a report built from a DiaryListLayout whose detail rows are
// the rows of ADOQuery1, on the loft connection. The caller sets ADOQuery1's statement and
// parameters and the heading label, then prints or previews; the query is opened here.
class TDiaryListReport : public TForm {
    Q_OBJECT
public:
    TDiaryListReport(Connection& database1, const DiaryListLayout::Layout& layout, QWidget* parent = nullptr);
    ~TDiaryListReport() override;

    Query* ADOQuery1 = nullptr;

    // The report (QuickRep1 of the layouts that name it).
    Report& QuickRep1() { return m_report; }
    // The heading label filled at print (QRLabel2, QRLabel4).
    ReportLabel& HeadingLabel();

    // Opens ADOQuery1, shows the printer set-up dialog and prints; Cancel prints nothing and
    // returns false. The query is closed afterwards either way.
    bool Print();
    // Opens ADOQuery1 and shows the report in the preview window.
    void Preview();

private:
    void build(const DiaryListLayout::Layout& layout);

    Report m_report;
    QString m_headingLabel;
};
