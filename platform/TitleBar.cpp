#include "TitleBar.h"
#include "NativeWindow.h"
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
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

// kwin offers a fixed-size window of this type only moving and closing (a fixed-size dialog it
// still lets be minimised).
constexpr int UtilityType = 0x20;

// The name of the object that keeps a window without minimise and maximise at its own size.
constexpr char KeeperName[] = "_corvane_size_keeper";

// Keeps a window that offers no maximise at its size while it is shown: the size is declared
// fixed (equal least and largest size: kwin then offers no maximise), and a window manager that
// maximises it all the same (fluxbox) sees it go back to its own size. Watches the native window,
// which is told it is shown after the window has been laid out for the show and before it goes to
// the screen.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget* window, QWindow* native) : QObject(native), m_window(window) {
        setObjectName(QLatin1String(KeeperName));
        native->installEventFilter(this);
        window->installEventFilter(this);
    }
    ~SizeKeeper() override {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    // Gives the window its own limits back (it offers maximise again, or is going away).
    void release() {
        if (m_window && m_fixed && m_ownLimits) {
            m_window->setMinimumSize(m_min);
            m_window->setMaximumSize(m_max);
        }
        if (QLayout* layout = m_window ? m_window->layout() : nullptr; layout && m_layoutTaken)
            layout->setSizeConstraint(m_constraint);
        m_layoutTaken = false;
        m_fixed = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!m_window)
            return false;
        if (watched == m_window) {
            if (e->type() != QEvent::LayoutRequest || !m_fixed)
                return false;
            // A window that sets its own limits as it lays itself out (a message box) loses its
            // largest size again once it has.
            if (onWayland()) {
                QMetaObject::invokeMethod(this, [this] { if (m_window && m_fixed) declareNoLargest(); },
                                          Qt::QueuedConnection);
                return false;
            }
            // Its own layout needs more room while it is shown (Print Setup's options shown): it
            // takes it, and keeps that size. Not while a window manager has it at another size.
            if (m_window->size() != m_size)
                return false;
            const QSize needed = m_window->minimumSizeHint();
            if (needed.width() > m_size.width() || needed.height() > m_size.height()) {
                release();
                QMetaObject::invokeMethod(this, [this] { if (m_window && m_window->isVisible()) fix(); },
                                          Qt::QueuedConnection);
            }
            return false;
        }
        auto* native = static_cast<QWindow*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            fix();
            break;
        case QEvent::Hide:
            release();
            break;
        case QEvent::WindowStateChange:
            // On Wayland the state changes as it is asked, before the compositor has said it: the
            // size it gives then says so.
            if (!onWayland() && (native->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                putBack();
            break;
        case QEvent::Resize:
            if (m_fixed && native->isVisible() && static_cast<QResizeEvent*>(e)->size() != m_size)
                putBack();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fix() {
        if (m_fixed)
            return;
        m_size = m_window->size();
        m_fixed = true;
        m_min = m_window->minimumSize();
        m_max = m_window->maximumSize();
        // On Wayland the title bar Qt draws offers maximise on every window, and a window with a
        // largest size that the compositor maximises draws itself at that size, not the one it was
        // given: the compositor ends the program's connection (weston). There it declares no largest
        // size while shown and only goes back to its own.
        if (onWayland()) {
            declareNoLargest();
            return;
        }
        // One fixed by its own design keeps its limits.
        m_ownLimits = m_min != m_size || m_max != m_size;
        if (!m_ownLimits)
            return;
        // A layout that sets the window's limits (an input box's) would set them again at its next
        // run: it leaves them to the keeper meanwhile.
        if (QLayout* layout = m_window->layout()) {
            m_constraint = layout->sizeConstraint();
            m_layoutTaken = true;
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        }
        m_window->setFixedSize(m_size);
    }

    static bool onWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

    void declareNoLargest() {
        if (m_window->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            return;
        m_ownLimits = true;
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    // After the window manager's change has been taken in full.
    void putBack() {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                if (!m_window || !m_fixed || !m_window->isVisible())
                    return;
                QWindow* native = m_window->windowHandle();
                if (native && (native->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                    native->setWindowStates(native->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                    // A Wayland window takes the size the compositor gives while it is maximised: its
                    // own comes with the compositor's next word.
                    if (onWayland())
                        return;
                }
                if (m_window->size() != m_size)
                    m_window->resize(m_size);
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_window;
    QSize m_size, m_min, m_max;
    QLayout::SizeConstraint m_constraint = QLayout::SetDefaultConstraint;
    bool m_layoutTaken = false; // m_constraint is the layout's own, to be given back
    bool m_fixed = false;     // kept at m_size
    bool m_ownLimits = false; // m_min and m_max are the window's, to be given back
    bool m_pending = false;
};

// The window's keeper; made when asked for and not there yet.
SizeKeeper* keeperOf(QWidget* window, QWindow* native, bool make) {
    if (auto* k = native->findChild<SizeKeeper*>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly))
        return k;
    return make ? new SizeKeeper(window, native) : nullptr;
}

// The type a window offering no minimise and maximise takes under the running window manager.
int typeWithoutMinMax() {
    const QString manager = NativeWindow::managerName();
    if (manager == QLatin1String("Openbox"))
        return ToolbarType;
    if (manager == QLatin1String("KWin"))
        return UtilityType;
    return 0;
}

} // namespace

void TitleBar::offerMinMax(QWidget* window, bool offer) {
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform == QLatin1String("xcb");
    if (!x11 && platform != QLatin1String("wayland"))
        return; // no window manager (headless)
    // The window's own size, whatever the window manager: made once, kept with the native window.
    window->winId();
    if (QWindow* native = window->windowHandle()) {
        if (!offer)
            keeperOf(window, native, true);
        else if (SizeKeeper* keeper = keeperOf(window, native, false)) {
            keeper->release();
            delete keeper;
        }
    }
    if (!x11)
        return;
    // openbox takes minimise and maximise away for the window's type alone (it draws the buttons and
    // offers minimise whatever the Motif hints say): there the window is typed as a toolbar, which it
    // frames and titles like a dialog. Other managers leave a toolbar without a frame. kwin offers
    // minimise to a dialog whatever its hints: there it is a utility window.
    const int type = offer ? 0 : typeWithoutMinMax();
    const QWindow* made = window->windowHandle();
    const bool own = made && made->property(OwnHintsProperty).toBool();
    // Shown again as it was last shown: the hints stand.
    if (own != offer && (made ? made->property(TypeProperty).toInt() : 0) == type)
        return;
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
