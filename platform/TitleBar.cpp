#include "TitleBar.h"
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// The X platform's own window types (_NET_WM_WINDOW_TYPE), read from this property of the native
// window whenever its flags are set; they come before the type its flags give.
constexpr char TypeProperty[] = "_q_xcb_wm_window_type";
constexpr int ToolbarType = 0x8;

} // namespace

void TitleBar::offerMinMax(QWidget* window, bool offer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const int type = offer ? 0 : ToolbarType;
    const QWindow* made = window->windowHandle();
    if ((made ? made->property(TypeProperty).toInt() : 0) == type)
        return;
    window->winId(); // the native window, so that it can take the type
    QWindow* native = window->windowHandle();
    native->setProperty(TypeProperty, type);
    // The type is written when the flags are set: the same flags, set again.
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags ^ Qt::WindowContextHelpButtonHint);
    native->setFlags(flags);
}
