#pragma once
#include "TForm.h"
#include <QString>
#include <memory>

class Report;
class ReportForm;

// A printed pedigree layout: a hidden window holding the Report its table builds. The layout classes
// (PedigreeLayouts.h) are each this over their own table, with no code of their own; fills write them
// by name through PedigreeTexts, and the style window prints or exports report(). The report is built
// at its first use: the program makes every layout at start, and most are never printed in a session.
class PedigreeLayout : public TForm {
    Q_OBJECT
public:
    using Table = ReportForm (*)();
    PedigreeLayout(Table table, QWidget* parent = nullptr);
    ~PedigreeLayout() override;

    Report& report() const;

    // The start of every pedigree table: the form of layoutClass, its jobs named "Pedigree", every
    // text fitted to its room (no text over another, none off the page).
    static ReportForm form(const QString& layoutClass);

private:
    Table m_table;
    mutable std::unique_ptr<Report> m_report;
};
