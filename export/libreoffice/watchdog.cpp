/*
 * Waits on a second thread until stopped or until the deadline, when it runs the action; stop
 * joins that thread, so reading m_expired afterwards needs no lock.
 */
#include "export/libreoffice/watchdog.h"

#include <utility>

namespace automation::libreoffice {

Watchdog::Watchdog(std::chrono::steady_clock::time_point deadline, std::function<void()> onExpiry)
    : m_onExpiry(std::move(onExpiry)), m_thread(&Watchdog::watch, this, deadline) {}

Watchdog::~Watchdog() {
    stop();
}

bool Watchdog::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_expired;
}

void Watchdog::watch(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    if (m_stopped.wait_until(lock, deadline, [this] { return m_stopping; })) {
        return;
    }
    m_expired = true;
    // Released first, so that stop isn't held at the mutex during the action but waits in join.
    lock.unlock();
    m_onExpiry();
}

} // namespace automation::libreoffice
