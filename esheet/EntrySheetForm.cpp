/*
 * Builds the report once from a layout, then serves page after page: write() replaces captions and
 * printPage() prints what they hold at that moment. Captions not named in a write keep their old
 * text.
 */
#include "EntrySheetForm.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportOutput.h"

EntrySheetForm::EntrySheetForm(const EntrySheetLayout& layout) : m_report(ReportFormBuilder::build(layout.form)) {}

EntrySheetForm::~EntrySheetForm() = default;

ReportLabel& EntrySheetForm::label(const QString& name) {
    ReportLabel*& l = m_labels[name];
    // The reference points into the hash, so the label found here is kept for later pages.
    if (!l)
        l = &m_report->control<ReportLabel>(name);
    return *l;
}

void EntrySheetForm::write(const std::map<QString, QString>& cells) {
    for (const auto& [name, text] : cells)
        label(name).caption = text;
}

void EntrySheetForm::setTitle(const QString& title) { m_report->title = title; }

void EntrySheetForm::printPage() const { ReportOutput::printDirect(*m_report); }
