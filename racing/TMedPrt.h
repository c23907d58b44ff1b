#pragma once
#include "TDiaryListReport.h"

// The printed list of the season's medications (form variable MedPrt), headed by QRLabel4
// ("Medication for season " and the season).
class TMedPrt : public TDiaryListReport {
    Q_OBJECT
public:
    explicit TMedPrt(Connection& database1, QWidget* parent = nullptr)
        : TDiaryListReport(database1, DiaryListLayout::Medication(), parent) {}
    ReportLabel& QRLabel4() { return HeadingLabel(); }
};
