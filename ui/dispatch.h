#pragma once

#include <QObject>
#include <exception>
#include <utility>

namespace ui {

/// Shows a failure that escaped an event handler in the error box.
void reportFailure(std::exception_ptr failure);

/// The one point through which every event handler runs. A failure that escapes the handler ends
/// the handler only (what it did before stays done), the error box shows it, and the program goes
/// on: Qt never sees an exception. Returns whether the handler ran to its end.
template <typename Handler> bool dispatch(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        reportFailure(std::current_exception());
        return false;
    }
}

/// Binds a signal to a window's handler through the dispatch point; the signal's arguments are
/// not passed on. Use it for every control event:
///     bindHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
template <typename Sender, typename Signal, typename Receiver, typename Owner>
QMetaObject::Connection bindHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                    void (Owner::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { dispatch([&] { (receiver->*handler)(); }); });
}

} // namespace ui
