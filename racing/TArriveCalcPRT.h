#pragma once
#include "Report.h"
#include "TForm.h"
#include <QStringList>

// The print layout "Arrival Time Estimates" (form variable ArriveCalcPRT): one A4 landscape page
// of the 75 estimated arrivals with the distance and release they were worked out for. Built once
// from ArrivalPageLayout; every variable text is overwritten before each print.
class TArriveCalcPRT : public TForm {
    Q_OBJECT
public:
    explicit TArriveCalcPRT(QWidget* parent = nullptr);
    ~TArriveCalcPRT() override;

    // Sets the variable texts: arrivals[k - 1] beside velocity k (missing ones print empty).
    void Fill(const QStringList& arrivals, const QString& distance, const QString& release);
    // The printer set-up dialog, then one print job; Cancel prints nothing and returns false.
    bool Print();

    Report& report() { return m_report; }

private:
    Report m_report;
};
