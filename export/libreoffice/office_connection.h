#pragma once

#include "export/libreoffice/office_settings.h"

#include <chrono>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>

namespace automation::libreoffice {

/// A bridge to a running office and its desktop, disposed when the connection ends; the office
/// and its documents stay. Connecting starts an office when none listens on the pipe, and fails
/// with "Server execution failed" when none answers before the deadline.
class OfficeConnection {
public:
    explicit OfficeConnection(const OfficeSettings& settings);
    ~OfficeConnection();

    OfficeConnection(const OfficeConnection&) = delete;
    OfficeConnection& operator=(const OfficeConnection&) = delete;

    const css::uno::Reference<css::frame::XDesktop2>& desktop() const { return m_desktop; }

private:
    /// False when the office fails or does not answer before the deadline; the bridge is then
    /// disposed.
    bool reachDesktop(std::chrono::steady_clock::time_point deadline);

    css::uno::Reference<css::bridge::XBridge> m_bridge;
    css::uno::Reference<css::frame::XDesktop2> m_desktop;
};

} // namespace automation::libreoffice
