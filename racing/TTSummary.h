#pragma once
#include "TDiaryListReport.h"

// "Training Summary" (form variable TSummary): the season's tosses grouped by distance, with the
// number of tosses and the birds lost at each.
class TTSummary : public TDiaryListReport {
    Q_OBJECT
public:
    explicit TTSummary(Connection& database1, QWidget* parent = nullptr)
        : TDiaryListReport(database1, DiaryListLayout::Summary(), parent) {
        setCaption("Training Summary");
    }
};
