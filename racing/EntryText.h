#pragma once
#include "Field.h"
#include <QString>

// A typed text handed to a field: an empty text stores NULL, any other converts as the field's
// type asks (and fails with the field's conversion error).
inline void setEntryText(Field field, const QString& text) {
    if (text.isEmpty())
        field.Clear();
    else
        field.setAsString(text);
}
