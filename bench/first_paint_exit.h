#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

/// Ends the program once the watched widget's first paint has been handled, so that a process's
/// run time is its time from start to first paint.
class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

/// Shows a comparison window at the registration window's client size and runs the event loop
/// until its first paint.
inline int runUntilFirstPaint(QWidget& window) {
    window.resize(958, 651);
    FirstPaintExit exit;
    window.installEventFilter(&exit);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
