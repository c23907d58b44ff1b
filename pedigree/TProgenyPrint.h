#pragma once
#include "TDiaryListReport.h"

namespace Breeding {
struct Pair;
}

// The printed youngsters of a pair (form variable ProgenyPrint): "Progeny of " and the pair in
// bold (QRLabel1) at the head of every page, then prefix, ring year, number, colour and sex of each.
class TProgenyPrint : public TDiaryListReport {
    Q_OBJECT
public:
    explicit TProgenyPrint(Connection& database1, QWidget* parent = nullptr);
    ReportLabel& QRLabel1() { return HeadingLabel(); }

    // The youngsters of pair (by its cock and hen) in ring-year order, titled by the pair's
    // display; the printer set-up dialog, then the print (Cancel prints nothing, false).
    bool PrintPair(const Breeding::Pair& pair);
};
