/*
 * Keeps a PrinterChoice and a QPrinter for each key in two hashes that live as long as the
 * program. Choices are handed out as copies, and reset() clears them but leaves the printers.
 */
#include "PrinterSettings.h"
#include <QHash>
#include <QPrinter>

namespace {

QHash<QString, PrinterChoice>& choices() {
    static QHash<QString, PrinterChoice> c;
    return c;
}

} // namespace

PrinterChoice PrinterSettings::choice(const QString& key) { return choices().value(key); }

void PrinterSettings::setChoice(const QString& key, const PrinterChoice& choice) { choices()[key] = choice; }

void PrinterSettings::offer(const QString& key, const QString& title, QSizeF paperMm, bool landscape) {
    PrinterChoice& c = choices()[key];
    c.title = title;
    // The title is renewed on every call, but a paper already set keeps its size and orientation.
    if (c.paperSet())
        return;
    c.paperMm = paperMm;
    c.landscape = landscape;
}

QPrinter& PrinterSettings::printer(const QString& key) {
    // Never destroyed: the print support must not be torn down after the application object.
    static auto* const printers = new QHash<QString, QPrinter*>;
    QPrinter*& p = (*printers)[key];
    if (!p)
        p = new QPrinter(QPrinter::HighResolution);
    return *p;
}

void PrinterSettings::reset() { choices().clear(); }
