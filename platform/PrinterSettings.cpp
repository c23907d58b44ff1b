#include "PrinterSettings.h"
#include <QHash>
#include <QPrinter>

QPrinter& PrinterSettings::printer(const QString& key) {
    // Never destroyed: the print support must not be torn down after the application object.
    static auto* const printers = new QHash<QString, QPrinter*>;
    QPrinter*& p = (*printers)[key];
    if (!p)
        p = new QPrinter(QPrinter::HighResolution);
    return *p;
}
