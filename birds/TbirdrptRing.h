#pragma once
#include "BirdReportForm.h"

// "Ring List": the rings of the register's list with colour and sex, four columns across A4
// portrait, under a large centred title.
class TbirdrptRing : public BirdReportForm {
    Q_OBJECT
public:
    explicit TbirdrptRing(Connection& db, QWidget* parent = nullptr);
};
