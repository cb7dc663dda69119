#include "ui/activation_tracker.h"

namespace ui {

bool ActivationTracker::activate(const QObject* window) {
    if (m_last == window) {
        return false;
    }
    m_last = window;
    return true;
}

ActivationTracker& programActivations() {
    static ActivationTracker tracker;
    return tracker;
}

} // namespace ui
