#include "ScaleAndCentre.h"
#include "Dialogs.h"
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int scaled(int v, int num, int den) {
    return int(std::lround(double(v) * num / den));
}

// The window's outer size: the frame is known only once the window has been shown.
QSize outerSize(const QWidget* w) {
    return w->isVisible() ? w->frameGeometry().size() : w->size();
}

// Size limits set on a widget (a fixed-size window) scale with it, or they would clamp it.
void scaleLimits(QWidget* w, int num, int den) {
    const QSize mn = w->minimumSize(), mx = w->maximumSize();
    const QSize newMin(scaled(mn.width(), num, den), scaled(mn.height(), num, den));
    const QSize newMax(mx.width() == QWIDGETSIZE_MAX ? mx.width() : scaled(mx.width(), num, den),
                       mx.height() == QWIDGETSIZE_MAX ? mx.height() : scaled(mx.height(), num, den));
    // Grow the upper limit first (shrink the lower one first) so the two never cross.
    if (num > den) {
        w->setMaximumSize(newMax);
        w->setMinimumSize(newMin);
    } else {
        w->setMinimumSize(newMin);
        w->setMaximumSize(newMax);
    }
}

QFont scaledFont(QFont f, int num, int den) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(f.pixelSize(), num, den)));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(std::max(1.0, std::round(f.pointSizeF() * num / den)));
    return f;
}

} // namespace

int ScalePercent(int screenWidth, int screenHeight) {
    const long double qx = static_cast<long double>(screenWidth) / 640;
    const long double qy = static_cast<long double>(screenHeight) / 480;
    const double q = static_cast<double>(std::min(qx, qy));
    // The multiplication keeps extended precision, so a quotient a double cannot hold
    // exactly (1.2, 2.4) loses one percent.
    return static_cast<int>(static_cast<long double>(q) * 100);
}

int CentreOffset(int screenExtent, int windowExtent) {
    return (screenExtent - windowExtent) / 2;
}

int ScreenCentreLeft(int width) {
    return CentreOffset(Dialogs::instance().screenSize().width(), width);
}

int ScreenCentreTop(int height) {
    return CentreOffset(Dialogs::instance().screenSize().height(), height);
}

void ScaleBy(QWidget* window, int num, int den) {
    if (num == den || den == 0)
        return;
    // Fonts first, all read before any is changed: a control whose size follows the window's
    // font must not be scaled twice.
    struct FontChange {
        QWidget* w;
        QFont f;
    };
    std::vector<FontChange> fonts;
    fonts.push_back({window, scaledFont(window->font(), num, den)});
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children)
        if (c->testAttribute(Qt::WA_SetFont))
            fonts.push_back({c, scaledFont(c->font(), num, den)});
    for (const FontChange& fc : fonts)
        fc.w->setFont(fc.f);

    // Edges are scaled, not widths, so controls that touch keep touching.
    for (QWidget* c : children) {
        if (c->isWindow())
            continue;
        scaleLimits(c, num, den);
        const QRect g = c->geometry();
        const int left = scaled(g.left(), num, den), top = scaled(g.top(), num, den);
        const int right = scaled(g.left() + g.width(), num, den);
        const int bottom = scaled(g.top() + g.height(), num, den);
        c->setGeometry(left, top, right - left, bottom - top);
    }
    scaleLimits(window, num, den);
    window->resize(scaled(window->width(), num, den), scaled(window->height(), num, den));
}

void ScaleAndCentre(QWidget* window) {
    const QSize screen = Dialogs::instance().screenSize();
    ScaleBy(window, ScalePercent(screen.width(), screen.height()), 100);
    const QSize outer = outerSize(window);
    window->move(ScreenCentreLeft(outer.width()), ScreenCentreTop(outer.height()));
}
