/*
 * Talks to the X server directly for window matters that pass between a program and its window
 * manager. Each public method begins with connection(), which is null on any platform but xcb, and
 * then gives an empty or false answer. atom() turns property names into server numbers, propertyOf
 * reads a property, and askManager sends a request. Requests are sent without waiting for the
 * manager to act on them.
 */
#include "NativeWindow.h"
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr uint32_t IconicState = 3;

xcb_window_t windowOf(const QWidget* w) {
    // internalWinId() does not create a native window as winId() would; a widget without one
    // yields XCB_WINDOW_NONE, which callers test for.
    return w->windowHandle() ? xcb_window_t(w->internalWinId()) : XCB_WINDOW_NONE;
}

xcb_window_t rootOf(xcb_connection_t* c) {
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem ? it.data->root : XCB_WINDOW_NONE;
}

// A window's property of the given type, its values as they stand; empty where it has none.
QByteArray propertyOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    QByteArray value;
    // The length is counted in 32-bit units, so at most 4096 bytes are read. A property of another
    // type comes back with no value. The reply belongs to the caller and has to be freed.
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr)) {
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
        free(reply);
    }
    return value;
}

// A request about window to the window manager (a client message to the root window).
void askManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t first) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    // The window manager selects these two masks on the root window, so that is where it receives
    // messages about other windows.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace

xcb_connection_t* NativeWindow::connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

uint32_t NativeWindow::atom(const char* name) {
    xcb_connection_t* c = connection();
    if (!c)
        return XCB_ATOM_NONE;
    // An atom keeps its number as long as the X server runs, so each name costs one round trip. A
    // failed request is not stored and is tried again next time. The table has no lock.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(key.size()), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    free(reply);
    known.insert(key, a);
    return a;
}

QString NativeWindow::managerName() {
    xcb_connection_t* c = connection();
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK"), name = atom("_NET_WM_NAME"),
                     utf8 = atom("UTF8_STRING");
    if (!c || check == XCB_ATOM_NONE)
        return {};
    // Two steps: the root window's property holds the id of a small window owned by the manager,
    // and that window carries the manager's name.
    const QByteArray manager = propertyOf(c, rootOf(c), check, XCB_ATOM_WINDOW);
    if (manager.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t w;
    memcpy(&w, manager.constData(), sizeof w);
    return QString::fromUtf8(propertyOf(c, w, name, utf8));
}

bool NativeWindow::publishesWorkArea() {
    xcb_connection_t* c = connection();
    const xcb_atom_t area = atom("_NET_WORKAREA");
    return c && area != XCB_ATOM_NONE && !propertyOf(c, rootOf(c), area, XCB_ATOM_CARDINAL).isEmpty();
}

bool NativeWindow::minimise(const QWidget* window) {
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowOf(window);
    const xcb_atom_t changeState = atom("WM_CHANGE_STATE");
    if (!c || w == XCB_WINDOW_NONE || changeState == XCB_ATOM_NONE)
        return false;
    // True means only that the request went out; the manager may still ignore it.
    askManager(c, w, changeState, IconicState);
    return true;
}

bool NativeWindow::restore(const QWidget* window) {
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowOf(window);
    if (!c || w == XCB_WINDOW_NONE)
        return false;
    // For an iconified window, a map request is the way back to its normal state.
    xcb_map_window(c, w);
    xcb_flush(c);
    return true;
}

bool NativeWindow::notMinimised(const QWidget* hidden) {
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowOf(hidden);
    const xcb_atom_t state = atom("_NET_WM_STATE"), minimised = atom("_NET_WM_STATE_HIDDEN");
    if (!c || w == XCB_WINDOW_NONE || state == XCB_ATOM_NONE)
        return false;
    // The other states stay as they are.
    const QByteArray states = propertyOf(c, w, state, XCB_ATOM_ATOM);
    // The property is an array of atoms: with maximised and hidden set, only maximised is written
    // back. Writing it directly suits a window that is not mapped; for a mapped one the manager
    // keeps this property and expects a request instead.
    std::vector<xcb_atom_t> kept(size_t(states.size()) / sizeof(xcb_atom_t));
    memcpy(kept.data(), states.constData(), kept.size() * sizeof(xcb_atom_t));
    kept.erase(std::remove(kept.begin(), kept.end(), xcb_atom_t(minimised)), kept.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, uint32_t(kept.size()), kept.data());
    xcb_flush(c);
    return true;
}

// Zero margins are returned until an answer has arrived, so the first call cannot give the real
// frame. Once it has, the margins are kept for the rest of the run.
QMargins NativeWindow::frameOfNewWindows() {
    // The question goes out once, on a window of its own, never mapped: the window manager sets the
    // property on it and on nothing of the program's. The answer is read when a frame is needed;
    // a manager that never answers costs a read of a property per window made meanwhile.
    static xcb_window_t asked = XCB_WINDOW_NONE;
    static QMargins frame;
    static bool answered = false;
    xcb_connection_t* c = connection();
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS"), extents = atom("_NET_FRAME_EXTENTS");
    if (!c || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || answered)
        return frame;
    if (asked == XCB_WINDOW_NONE) {
        // Only a manager that says it takes the request is asked (none running says nothing).
        const QByteArray supported = propertyOf(c, rootOf(c), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
        // While the request is not listed as supported, asked stays unset, so a manager started
        // later is still noticed by a later call.
        std::vector<xcb_atom_t> atoms(size_t(supported.size()) / sizeof(xcb_atom_t));
        memcpy(atoms.data(), supported.constData(), atoms.size() * sizeof(xcb_atom_t));
        if (std::find(atoms.begin(), atoms.end(), xcb_atom_t(request)) == atoms.end())
            return frame;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        asked = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, asked, screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        askManager(c, asked, request, 0);
        return frame;
    }
    const QByteArray answer = propertyOf(c, asked, extents, XCB_ATOM_CARDINAL);
    if (answer.size() == 4 * sizeof(uint32_t)) {
        uint32_t v[4];
        memcpy(v, answer.constData(), sizeof v);
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 4, 5, 24, 6 becomes QMargins(4, 24, 5, 6).
        frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        answered = true;
        // The window was needed only to carry the answer, and answered keeps later calls from
        // reading it again.
        xcb_destroy_window(c, asked);
        xcb_flush(c);
    }
    return frame;
}
