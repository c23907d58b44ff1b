#pragma once
#include "BirdReportForm.h"

// The racing record of one bird on A4 portrait: "Racing Records for:" the bird, its sire and its
// dam (set before printing), then one line per race entry.
class TbirdRacingPrt : public BirdReportForm {
    Q_OBJECT
public:
    explicit TbirdRacingPrt(Connection& db, QWidget* parent = nullptr);

    ReportLabel* QRLabel9;  // the bird: ring, colour and sex
    ReportLabel* QRLabel13; // its sire
    ReportLabel* QRLabel14; // its dam
};
