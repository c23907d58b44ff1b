#pragma once
#include "EntrySheetLayout.h"
#include <QHash>
#include <map>
#include <memory>

class Report;
class ReportLabel;

// A layout built once per run: cells written by name, one page per print.
class EntrySheetForm {
public:
    explicit EntrySheetForm(const EntrySheetLayout& layout);
    ~EntrySheetForm();

    // Sets the captions of those cells (every name must be a label of the layout).
    void write(const std::map<QString, QString>& cells);
    // One print job of one page on the default printer (CORVANE_PRINT_TO: the next PDF file); throws
    // CorvaneError when the page cannot be printed.
    void printPage() const;
    // The print jobs' name.
    void setTitle(const QString& title);
    const Report& report() const { return *m_report; }

private:
    ReportLabel& label(const QString& name);

    std::unique_ptr<Report> m_report;
    QHash<QString, ReportLabel*> m_labels;
};
