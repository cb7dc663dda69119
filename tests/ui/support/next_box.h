#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QMessageBox;

namespace ui::testing {

/// Acts on the next modal box as soon as it is shown. Arm it before the call that opens the box:
/// the box's exec() does not return until the action closes it.
class NextBox : public QObject {
public:
    explicit NextBox(std::function<void(QMessageBox&)> action);

    /// How many boxes the action was run on so far.
    int count() const { return m_count; }

private:
    void poll();

    std::function<void(QMessageBox&)> m_action;
    QTimer m_timer;
    int m_count = 0;
};

/// What a box looked like when it was shown.
struct BoxSeen {
    QString caption;
    QString text;
    int icon = -1;
    QStringList buttons; ///< from left to right
    QString defaultButton;
    QString escapeButton;
    bool centredOnScreen = false;
    bool applicationModal = false; ///< no window of the program takes input meanwhile
};

BoxSeen look(const QMessageBox& box);

/// A NextBox that records each box and then presses a key in it.
class BoxRecorder {
public:
    explicit BoxRecorder(int key = Qt::Key_Return);

    const QList<BoxSeen>& seen() const { return m_seen; }

private:
    QList<BoxSeen> m_seen;
    NextBox m_next;
};

} // namespace ui::testing
