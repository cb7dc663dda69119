#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace automation::libreoffice {

/// Runs an action on a thread of its own if the deadline passes before the watchdog is stopped;
/// used to break off a call to an office that does not answer.
class Watchdog {
public:
    Watchdog(std::chrono::steady_clock::time_point deadline, std::function<void()> onExpiry);
    ~Watchdog();

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Stops watching; tells whether the action ran, in which case it has finished.
    bool stop();

private:
    void watch(std::chrono::steady_clock::time_point deadline);

    std::function<void()> m_onExpiry;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    bool m_expired = false;
    std::thread m_thread;
};

} // namespace automation::libreoffice
