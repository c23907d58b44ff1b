#include "PrinterSettings.h"
#include <QPrinter>

QPrinter& PrinterSettings::printer() {
    // Never destroyed: the print support must not be torn down after the application object.
    static QPrinter* const p = new QPrinter(QPrinter::HighResolution);
    return *p;
}
