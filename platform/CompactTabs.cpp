#include "CompactTabs.h"
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The application's style but for the tabs' horizontal padding.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// One for the program: a proxy style makes a style of its own to stand on, which takes time.
QStyle* compactTabStyle() {
    static QPointer<CompactTabStyle> style;
    if (!style) {
        style = new CompactTabStyle;
        style->setParent(qApp); // freed with the application
    }
    return style;
}

} // namespace

void CompactTabs(QTabWidget* tabs) {
    tabs->tabBar()->setStyle(compactTabStyle());
}
