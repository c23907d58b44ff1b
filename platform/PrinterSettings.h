#pragma once

class QPrinter;

// The printer the flyer chose in the printer set-up dialog, kept for the run of the program
// as one shared object: the set-up dialog edits it and the reports print on it. Only
// platform/ includes <QPrinter>.
namespace PrinterSettings {
QPrinter& printer();
}
