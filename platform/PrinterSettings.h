#pragma once

class QPrinter;

#include <QString>

// The printers the flyer chose in the printer set-up dialog, kept for the run of the program, one per
// report key (Report::printerKey): the set-up dialog edits the one of its key and the reports of that
// key print on it. The empty key is the one shared by every report without a key of its own. Only
// platform/ includes <QPrinter>.
namespace PrinterSettings {
QPrinter& printer(const QString& key = {});
}
