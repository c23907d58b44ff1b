#pragma once
#include "TDiaryListReport.h"

// The printed list of the season's training tosses (form variable TRAININGREPORT): "Training for
// Season:" and the season (QRLabel2) at the top of every page.
class TTRAININGREPORT : public TDiaryListReport {
    Q_OBJECT
public:
    explicit TTRAININGREPORT(Connection& database1, QWidget* parent = nullptr)
        : TDiaryListReport(database1, DiaryListLayout::Training(), parent) {}
    ReportLabel& QRLabel2() { return HeadingLabel(); }
};
