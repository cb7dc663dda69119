#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

/// Decides which activations of the program's windows count as the window being activated: the
/// focus reaching it from another of the program's windows or from none. The standard boxes are
/// not tracked, so the window that opened one is still the last active window when the focus
/// comes back to it; switching to another program and back, or minimizing and restoring, leave
/// it the last active window too.
class ActivationTracker {
public:
    /// Records that the window got the focus; true when the focus came from elsewhere.
    bool activate(const QObject* window);

private:
    QPointer<const QObject> m_last;
};

/// The program's one tracker, shared by all its windows.
ActivationTracker& programActivations();

} // namespace ui
