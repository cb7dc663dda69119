/*
 * Sends the two activation events straight to the window, so its handlers have run when the call
 * returns and no window manager is needed.
 */
#include "tests/ui/support/window_events.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui::testing {

void activateAgain(QWidget& window) {
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

} // namespace ui::testing
