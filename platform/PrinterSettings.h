#pragma once

class QPrinter;

#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

// What the flyer chose in a report's printer set-up dialog, kept for the run of the program, one per
// report key (Report::printerKey): the set-up dialog edits the one of its key and the reports of that
// key print with it. Only platform/ includes <QPrinter>.
struct PrinterChoice {
    QString printer;          // the queue; empty: the user's default printer
    QString file;             // Print to File: the PDF's host path (then no printer)
    QSizeF paperMm;           // the paper, portrait; empty until a report or the dialog sets it
    bool landscape = false;
    int copies = 1;
    int fromPage = 0;         // 1-based; 0 and 0: every page
    int toPage = 0;
    // The further choices, as the print system names them.
    QString sides;         // empty or "one-sided", "two-sided-long-edge", "two-sided-short-edge"
    QString pageSet;       // empty: every page; "odd" or "even"
    bool reverse = false;  // last page first
    bool collate = true;   // copies of a job of several pages kept together
    int pagesPerSheet = 0; // 1, 2, 4, 6, 9 or 16; 0: as the printer's saved options say
    QString sheetLayout;   // how they lie on the sheet ("lrtb", ...); empty: the print system's
    // The driver's own options of the printer (keyword, choice), as its Properties page set them.
    std::vector<std::pair<QString, QString>> driverOptions;
    QString title;            // the report's: the name the dialog proposes for a file

    bool paperSet() const { return !paperMm.isEmpty(); }
    bool operator==(const PrinterChoice&) const = default;
};

namespace PrinterSettings {
// The choice kept under key (a default one until set).
PrinterChoice choice(const QString& key);
void setChoice(const QString& key, const PrinterChoice& choice);
// Before a report's set-up dialog: its title, and the first time its paper and orientation, so the
// dialog shows the form's page and a confirmed dialog prints it as laid out. A choice made is kept.
void offer(const QString& key, const QString& title, QSizeF paperMm, bool landscape);
// The printer the set-up dialog of key works on (platform/ only).
QPrinter& printer(const QString& key = {});
// Forgets every choice (tests).
void reset();
} // namespace PrinterSettings
