#pragma once
#include <QObject>
#include <functional>
#include <type_traits>

// Handlers never let an exception escape into Qt. Every handler connected to a signal goes
// through guarded: a CorvaneError or any std::exception is shown in an error box with OK
// (Dialogs::messageDlg, MsgType::Error) and the window stays open, as the default handler of
// the framework did.

// Runs f; returns false when it raised an error (which has then been shown).
bool guarded(const std::function<void()>& f);

// Connects a signal to a handler through guarded. The handler is a member function of form
// (or any callable); it takes the signal's arguments or none:
//   connectHandler(OKButton, &QPushButton::clicked, this, &TEditPigeon::OKButtonClick);
//   connectHandler(Edit6, &QLineEdit::editingFinished, this, [this] { Edit6Exit(); });
// The connection ends with form.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* form, Handler handler) {
    return QObject::connect(sender, signal, form, [form, handler](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>)
                    std::invoke(handler, form, args...);
                else
                    std::invoke(handler, form);
            } else {
                if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                    std::invoke(handler, args...);
                else
                    std::invoke(handler);
            }
        });
    });
}
