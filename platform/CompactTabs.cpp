#include "CompactTabs.h"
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

} // namespace

void CompactTabs(QTabWidget* tabs) {
    QTabBar* bar = tabs->tabBar();
    auto* style = new CompactTabStyle; // follows the application's style, which it does not own
    style->setParent(bar);
    bar->setStyle(style);
}
