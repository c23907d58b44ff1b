#pragma once
#include "Application.h"

// The window registered under formVariable when it is of class T; otherwise one is made and
// registered under that name (a window shown before the start-up made it, or in a test).
template <class T, class... Args> T* formOrCreate(const char* formVariable, Args&&... args) {
    const QString name = QString::fromLatin1(formVariable);
    if (auto* f = qobject_cast<T*>(app().findForm(name)))
        return f;
    return app().CreateForm<T>(name, std::forward<Args>(args)...);
}
