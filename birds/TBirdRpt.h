#pragma once
#include "BirdReportForm.h"

// "Bird List": the birds of the register's list, one line each with a running count, on A4
// landscape; the column header on every page, the print date and page number at the foot.
class TBirdRpt : public BirdReportForm {
    Q_OBJECT
public:
    explicit TBirdRpt(Connection& db, QWidget* parent = nullptr);
};
