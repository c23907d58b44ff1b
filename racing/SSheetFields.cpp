/*
 * Looks up the application's SSheet form and returns its SSheetFields side; a missing form or one
 * of another type gives nullptr.
 */
#include "SSheetFields.h"
#include "Application.h"

SSheetFields* SSheetFields::find() {
    return dynamic_cast<SSheetFields*>(app().findForm(QStringLiteral("SSheet")));
}
