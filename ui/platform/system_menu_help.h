#pragma once

#include <QString>
#include <memory>

class QAbstractNativeEventFilter;

namespace ui::platform {

/// Answers F1 pressed while a window's system menu is open by showing topic 0 of the help file,
/// for as long as the object lives. Only Windows has such a help request; elsewhere it does
/// nothing.
class SystemMenuHelp {
public:
    explicit SystemMenuHelp(const QString& helpFile);
    ~SystemMenuHelp();

    SystemMenuHelp(const SystemMenuHelp&) = delete;
    SystemMenuHelp& operator=(const SystemMenuHelp&) = delete;

private:
    std::unique_ptr<QAbstractNativeEventFilter> m_filter;
};

} // namespace ui::platform
