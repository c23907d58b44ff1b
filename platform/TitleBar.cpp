#include "TitleBar.h"
#include "NativeWindow.h"
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <xcb/xcb.h>

namespace {

// The X platform's own window types (_NET_WM_WINDOW_TYPE), read from this property of the native
// window whenever its flags are set; they come before the type its flags give.
constexpr char TypeProperty[] = "_q_xcb_wm_window_type";
constexpr int ToolbarType = 0x8;

// Set on the native window while its Motif hints are ours rather than those Qt writes from its flags.
constexpr char OwnHintsProperty[] = "_corvane_fixed_title_bar";

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
enum : uint32_t {
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionMove = 1u << 2,
    FunctionClose = 1u << 5,
    DecorBorder = 1u << 1,
    DecorTitle = 1u << 3,
    DecorMenu = 1u << 4,
};

} // namespace

void TitleBar::offerMinMax(QWidget* window, bool offer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // openbox takes minimise and maximise away for the window's type alone (it draws the buttons and
    // offers minimise whatever the Motif hints say): there the window is typed as a toolbar, which it
    // frames and titles like a dialog. Other managers leave a toolbar without a frame.
    const int type = !offer && NativeWindow::managerName() == QLatin1String("Openbox") ? ToolbarType : 0;
    const QWindow* made = window->windowHandle();
    const bool own = made && made->property(OwnHintsProperty).toBool();
    // Shown again as it was last shown: the hints stand.
    if (own != offer && (made ? made->property(TypeProperty).toInt() : 0) == type)
        return;
    window->winId(); // the native window, so that it can take the hints
    QWindow* native = window->windowHandle();
    xcb_connection_t* c = NativeWindow::connection();
    if (!native || !c)
        return;
    // Qt writes the window's type and its own hints again when the flags are set: the same flags,
    // set again.
    native->setProperty(TypeProperty, type);
    const Qt::WindowFlags qtFlags = native->flags();
    native->setFlags(qtFlags ^ Qt::WindowContextHelpButtonHint);
    native->setFlags(qtFlags);
    if (offer) {
        native->setProperty(OwnHintsProperty, false);
        return;
    }
    // Qt's hints from the flags always allow resizing, which openbox takes as leave to maximise.
    const Qt::WindowFlags flags = window->windowFlags();
    const uint32_t hints[5] = {
        HintsFunctions | HintsDecorations,
        FunctionMove | ((flags & Qt::WindowCloseButtonHint) ? FunctionClose : 0u),
        DecorBorder | DecorTitle | ((flags & Qt::WindowSystemMenuHint) ? DecorMenu : 0u),
        0,
        0,
    };
    const xcb_atom_t atom = NativeWindow::atom("_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(native->winId()), atom, atom, 32, 5, hints);
    xcb_flush(c);
    native->setProperty(OwnHintsProperty, true);
}
