/*
 * Connects to an office over a named pipe, starting one if none is listening, and obtains its
 * desktop through a UNO bridge. The constructor runs the stages in order (connect, start and
 * retry, bridge, desktop) under a single deadline, and either ends with a usable desktop or
 * throws. The process table is shared by all connections, while each connection owns its own
 * bridge.
 */
#include "export/libreoffice/office_connection.h"

#include "export/automation/error.h"
#include "export/libreoffice/local_context.h"
#include "export/libreoffice/office_processes.h"
#include "export/libreoffice/watchdog.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <optional>
#include <thread>

namespace automation::libreoffice {

namespace {

using css::uno::Reference;
using Clock = std::chrono::steady_clock;

constexpr auto RetryInterval = std::chrono::milliseconds(20);

OfficeProcesses& offices() {
    static OfficeProcesses processes;
    return processes;
}

rtl::OUString toOUString(const std::string& text) {
    return rtl::OStringToOUString(rtl::OString(text.c_str()), RTL_TEXTENCODING_UTF8);
}

// An empty reference means that nobody is listening yet, which is worth another try. Other
// exceptions pass through to the caller.
Reference<css::connection::XConnection>
tryConnect(const Reference<css::connection::XConnector>& connector, const rtl::OUString& pipe) {
    try {
        return connector->connect(pipe);
    } catch (const css::connection::NoConnectException&) {
        return {};
    }
}

/// Waits for the office to listen on the pipe. An office that ends cleanly has handed our
/// request to one already running, which will listen instead.
Reference<css::connection::XConnection>
connectToStartedOffice(const Reference<css::connection::XConnector>& connector,
                       const rtl::OUString& pipe, pid_t office, Clock::time_point deadline) {
    for (;;) {
        // Trying before checking the deadline means at least one attempt is made even when
        // starting the office used up the time.
        if (auto connection = tryConnect(connector, pipe); connection.is()) {
            return connection;
        }
        if (offices().poll(office) == OfficeProcesses::State::Failed || Clock::now() >= deadline) {
            return {};
        }
        std::this_thread::sleep_for(RetryInterval);
    }
}

// Must not throw, since it runs in the destructor and in the watchdog's callback.
void dispose(const Reference<css::bridge::XBridge>& bridge) noexcept {
    try {
        Reference<css::lang::XComponent>(bridge, css::uno::UNO_QUERY_THROW)->dispose();
    } catch (const css::uno::Exception&) {
        // A bridge the office already dropped has nothing left to end.
    }
}

} // namespace

OfficeConnection::OfficeConnection(const OfficeSettings& settings) {
    // Fixed once, so time spent waiting for the pipe is taken from what remains for reaching the
    // desktop.
    const auto deadline = Clock::now() + settings.deadline;
    const auto context = localContext();
    const auto connector = css::connection::Connector::create(context);
    const auto pipe = toOUString("pipe,name=" + settings.pipeName);

    // Stays empty when an office was already listening, so that a later failure does not stop a
    // process this constructor did not start.
    std::optional<pid_t> started;
    auto connection = tryConnect(connector, pipe);
    if (!connection.is()) {
        started = offices().start(settings);
        connection = connectToStartedOffice(connector, pipe, *started, deadline);
    }
    if (connection.is()) {
        m_bridge =
            css::bridge::BridgeFactory::create(context)->createBridge({}, "urp", connection, {});
        if (reachDesktop(deadline)) {
            return;
        }
    }
    // Reached when no connection came or the desktop could not be obtained.
    if (started) {
        offices().stop(*started);
    }
    throw Error::fromCode(code::ServerExecutionFailed);
}

bool OfficeConnection::reachDesktop(std::chrono::steady_clock::time_point deadline) {
    // A frozen office accepts the connection and then never answers: disposing the bridge at
    // the deadline breaks the pending call.
    Watchdog watchdog(deadline, [this] { dispose(m_bridge); });
    try {
        // UNO_QUERY_THROW turns an empty answer into an exception, so it takes the same failure
        // path as a broken call.
        const Reference<css::uno::XComponentContext> remote(
            m_bridge->getInstance("StarOffice.ComponentContext"), css::uno::UNO_QUERY_THROW);
        m_desktop = css::frame::Desktop::create(remote);
    } catch (const css::uno::Exception&) {
        watchdog.stop();
        // The bridge has to be ended here: the constructor goes on to throw, and the destructor
        // does not run for an object that was never fully constructed.
        dispose(m_bridge);
        return false;
    }
    // Obtaining the desktop is not enough by itself: a true result from stop() still counts as
    // failure.
    return !watchdog.stop();
}

// Ends the bridge only and stops no office process, so the exported workbook can remain open for
// the user.
OfficeConnection::~OfficeConnection() {
    dispose(m_bridge);
}

} // namespace automation::libreoffice
