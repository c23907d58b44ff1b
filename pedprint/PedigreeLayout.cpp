#include "PedigreeLayout.h"

#include "Report.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"

PedigreeLayout::PedigreeLayout(const ReportForm& table, QWidget* parent)
    : TForm(parent), m_report(ReportFormBuilder::build(table)) {}

PedigreeLayout::~PedigreeLayout() = default;
