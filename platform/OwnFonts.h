#pragma once
#include <QFont>
#include <functional>

// A control that keeps fonts of its own besides its font() (the flat button's hover font). A
// window's scaling for the screen (ScaleBy) scales them with every other font.
class OwnFonts {
public:
    virtual ~OwnFonts() = default;
    // Replaces each own font f by scale(f).
    virtual void scaleOwnFonts(const std::function<QFont(const QFont&)>& scale) = 0;
};
