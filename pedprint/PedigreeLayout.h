#pragma once
#include "TForm.h"
#include <memory>

class Report;
class ReportForm;

// A printed pedigree layout: a hidden window holding the Report its table builds. The layout classes
// (PedigreeLayouts.h) are each this over their own table, with no code of their own; fills write them
// by name through PedigreeTexts, and the style window prints or exports report().
class PedigreeLayout : public TForm {
    Q_OBJECT
public:
    PedigreeLayout(const ReportForm& table, QWidget* parent = nullptr);
    ~PedigreeLayout() override;

    Report& report() const { return *m_report; }

private:
    std::unique_ptr<Report> m_report;
};
