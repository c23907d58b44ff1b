#include "ScaleAndCentre.h"
#include "Dialogs.h"
#include "OwnFonts.h"
#include "QueryModel.h"
#include <QFont>
#include <QGridLayout>
#include <QLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int scaled(int v, int num, int den) {
    return int(std::lround(double(v) * num / den));
}

// The window's outer size, the frame included as the centring counts it: the window manager's
// frame is known once the window is on the screen; before, the frame it will get.
QSize outerSize(const QWidget* w) {
    if (w->isVisible())
        return w->frameGeometry().size();
    // A window without border icons goes without the window manager's frame (TForm).
    if ((w->windowFlags() & Qt::FramelessWindowHint) || w->windowType() == Qt::SplashScreen)
        return w->size();
    return w->size().grownBy(Dialogs::instance().windowFrame());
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

namespace {

// Whether now is before at the scale already (it followed its parent's scaled font).
bool scaledAlready(const QFont& now, const QFont& before, int num, int den) {
    if (before.pixelSize() > 0)
        return now.pixelSize() == std::max(1, scaled(before.pixelSize(), num, den));
    if (before.pointSizeF() > 0)
        return now.pointSizeF() == std::max(1.0, std::round(before.pointSizeF() * num / den));
    return true;
}

// Fonts first, all read before any is changed: a control whose font follows the window's must
// not be scaled twice. Every font ends scaled once, also where Qt does not pass the window's new
// font on (a grid's column titles keep the font they were made with).
void scaleFonts(QWidget* window, const QList<QWidget*>& children, int num, int den) {
    struct Before {
        QWidget* w;
        QFont f; // a shared copy: only the fonts set below are scaled
        bool own;
    };
    std::vector<Before> fonts;
    fonts.push_back({window, window->font(), true});
    for (QWidget* c : children)
        fonts.push_back({c, c->font(), c->testAttribute(Qt::WA_SetFont)});
    for (const Before& b : fonts)
        if (b.own)
            b.w->setFont(scaledFont(b.f, num, den));
    for (const Before& b : fonts)
        if (!b.own && !scaledAlready(b.w->font(), b.f, num, den))
            b.w->setFont(scaledFont(b.f, num, den));
    const auto scale = [num, den](const QFont& f) { return scaledFont(f, num, den); };
    for (QWidget* c : children)
        if (auto* own = dynamic_cast<OwnFonts*>(c))
            own->scaleOwnFonts(scale);
}

// Grids: row heights and column widths grow with the window. Sizes are read before
// the fonts change (a header works out its default size from its font).
struct GridSizes {
    QTableView* view;
    int rowDefault, rowMinimum;
    std::vector<int> columns;
};

std::vector<GridSizes> readGrids(const QWidget* window) {
    std::vector<GridSizes> grids;
    for (QTableView* v : window->findChildren<QTableView*>()) {
        GridSizes g{v, v->verticalHeader()->defaultSectionSize(), v->verticalHeader()->minimumSectionSize(), {}};
        // A grid of a query keeps its design widths in its model.
        if (!QueryModel::of(v))
            for (int c = 0; c < v->horizontalHeader()->count(); ++c)
                g.columns.push_back(v->columnWidth(c));
        grids.push_back(std::move(g));
    }
    return grids;
}

void scaleGrids(const std::vector<GridSizes>& grids, int num, int den) {
    for (const GridSizes& g : grids) {
        QHeaderView* rows = g.view->verticalHeader();
        rows->setMinimumSectionSize(scaled(g.rowMinimum, num, den));
        rows->setDefaultSectionSize(scaled(g.rowDefault, num, den));
        // A grid of a query takes its design widths at the scale, now and at every reload.
        if (QueryModel* model = QueryModel::of(g.view)) {
            model->setScale(num, den);
            continue;
        }
        for (int c = 0; c < int(g.columns.size()); ++c)
            g.view->setColumnWidth(c, scaled(g.columns[c], num, den));
    }
}

// A window laid out by layouts shrinks with its scale only when its layouts do: their margins and
// spacing, and the least room each control takes. The style's padding around a text does not shrink
// with its font, so a control may take less than the style asks, down to its design least at the scale.
struct LaidOut {
    QWidget* w;
    QSize least; // what its layout gave it at least at the design size
};

struct LayoutRoom {
    QLayout* layout;
    QMargins margins;
    int horizontal, vertical;
};

std::vector<LaidOut> readLaidOut(const QWidget* window, std::vector<LayoutRoom>& rooms) {
    std::vector<LaidOut> controls;
    for (QLayout* l : window->findChildren<QLayout*>()) {
        auto* grid = qobject_cast<QGridLayout*>(l);
        rooms.push_back({l, l->contentsMargins(), grid ? grid->horizontalSpacing() : l->spacing(),
                         grid ? grid->verticalSpacing() : l->spacing()});
        for (int i = 0; i < l->count(); ++i)
            if (QLayoutItem* item = l->itemAt(i); item && item->widget())
                controls.push_back({item->widget(), item->minimumSize()});
    }
    return controls;
}

void shrinkLayouts(const std::vector<LaidOut>& controls, const std::vector<LayoutRoom>& rooms, int num, int den) {
    const auto at = [num, den](int v) { return v > 0 ? scaled(v, num, den) : v; };
    for (const LayoutRoom& r : rooms) {
        const QMargins m = r.margins;
        r.layout->setContentsMargins(at(m.left()), at(m.top()), at(m.right()), at(m.bottom()));
        if (auto* grid = qobject_cast<QGridLayout*>(r.layout)) {
            grid->setHorizontalSpacing(at(r.horizontal));
            grid->setVerticalSpacing(at(r.vertical));
        } else if (r.horizontal >= 0) {
            r.layout->setSpacing(at(r.horizontal));
        }
    }
    // Heights only: a text needs its width whatever the padding, and a control never goes below the
    // least its style shows its text in, nor a container below what its own layout needs.
    for (const LaidOut& c : controls) {
        if (c.w->layout() || qobject_cast<QTabWidget*>(c.w))
            continue;
        const int least = std::max(at(c.least.height()), c.w->minimumSizeHint().height());
        if (least > 0 && least < std::max(c.w->minimumHeight(), c.w->sizeHint().height()))
            c.w->setMinimumHeight(least);
    }
}

} // namespace

void ScaleBy(QWidget* window, int num, int den) {
    if (num == den || den == 0)
        return;
    const auto children = window->findChildren<QWidget*>();
    const std::vector<GridSizes> grids = readGrids(window);
    std::vector<LayoutRoom> rooms;
    const std::vector<LaidOut> laidOut = num < den ? readLaidOut(window, rooms) : std::vector<LaidOut>();
    scaleFonts(window, children, num, den);
    scaleGrids(grids, num, den);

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
    if (num < den)
        shrinkLayouts(laidOut, rooms, num, den);
    scaleLimits(window, num, den);
    window->resize(scaled(window->width(), num, den), scaled(window->height(), num, den));
}

void ScaleAndCentre(QWidget* window) {
    const QSize screen = Dialogs::instance().screenSize();
    const QRect area = Dialogs::instance().workArea();
    int percent = ScalePercent(screen.width(), screen.height());
    // A window made for the screen fits the room the task bars leave: scaled down as far as it
    // must, so that no task bar covers its buttons. One larger than the screen keeps its scale (the
    // frame is not counted: a window made to fill the screen has its frame around it, and the frame
    // is only an estimate before the window is shown).
    const QSize design = window->size();
    const QSize frame = outerSize(window) - design;
    const QSize client = design * percent / 100;
    const QSize outer = client + frame;
    if (client.width() <= screen.width() && client.height() <= screen.height() && design.width() > 0 &&
        design.height() > 0 && (outer.width() > area.width() || outer.height() > area.height())) {
        const double fit = std::min(100.0 * (area.width() - frame.width()) / design.width(),
                                    100.0 * (area.height() - frame.height()) / design.height());
        percent = std::min(percent, std::max(1, int(fit)));
    }
    ScaleBy(window, percent, 100);
    const QSize scaled = outerSize(window);
    if (scaled.width() <= area.width() && scaled.height() <= area.height())
        window->move(area.x() + CentreOffset(area.width(), scaled.width()),
                     area.y() + CentreOffset(area.height(), scaled.height()));
    else
        window->move(ScreenCentreLeft(scaled.width()), ScreenCentreTop(scaled.height()));
}
