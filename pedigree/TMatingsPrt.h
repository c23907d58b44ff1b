#pragma once
#include "TDiaryListReport.h"

// The printed pairs of a season (form variable MatingsPrt): "Matings for season " and the season
// (QRLabel5), then box number, cock, hen and notes of each pair.
class TMatingsPrt : public TDiaryListReport {
    Q_OBJECT
public:
    explicit TMatingsPrt(Connection& database1, QWidget* parent = nullptr);
    ReportLabel& QRLabel5() { return HeadingLabel(); }

    // The pairs of season in box order, titled; the printer set-up dialog, then the print
    // (Cancel prints nothing and returns false).
    bool PrintSeason(const QString& season);
};
