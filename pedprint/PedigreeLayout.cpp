/*
 * Turns a layout's table into a Report on the first report() call and keeps it in the window, so
 * the returned reference lasts only as long as the layout.
 */
#include "PedigreeLayout.h"

#include "Report.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"

PedigreeLayout::PedigreeLayout(Table table, QWidget* parent) : TForm(parent), m_table(table) {}

PedigreeLayout::~PedigreeLayout() = default;

Report& PedigreeLayout::report() const {
    if (!m_report)
        m_report = ReportFormBuilder::build(m_table());
    return *m_report;
}

ReportForm PedigreeLayout::form(const QString& layoutClass) {
    ReportForm f(layoutClass);
    f.title = QStringLiteral("Pedigree");
    f.fitted = ReportForm::fittingKinds();
    return f;
}
