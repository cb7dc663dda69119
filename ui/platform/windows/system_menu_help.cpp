/*
 * Watches the application's native messages and answers a help request that comes from a menu by
 * opening the help file in WinHelp. SystemMenuHelp installs the filter on construction and removes
 * it on destruction, so the application object must exist at both times.
 */
#include "ui/platform/system_menu_help.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace ui::platform {

namespace {

// The system sends WM_HELP to the window whose menu is open when F1 is pressed in it.
class MenuHelpFilter final : public QAbstractNativeEventFilter {
public:
    explicit MenuHelpFilter(const QString& helpFile) : m_helpFile(helpFile) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        // This event type guarantees that message points to a MSG, so the check must precede the
        // cast.
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_HELP) {
            return false;
        }
        const auto* info = reinterpret_cast<const HELPINFO*>(msg->lParam);
        // WM_HELP also comes from controls; those requests are left to Qt's usual handling.
        if (info->iContextType != HELPINFO_MENUITEM) {
            return false;
        }
        WinHelpW(msg->hwnd, reinterpret_cast<const wchar_t*>(m_helpFile.utf16()), HELP_CONTEXT, 0);
        *result = TRUE;
        return true;
    }

private:
    QString m_helpFile;
};

} // namespace

SystemMenuHelp::SystemMenuHelp(const QString& helpFile)
    : m_filter(std::make_unique<MenuHelpFilter>(helpFile)) {
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

SystemMenuHelp::~SystemMenuHelp() {
    QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}

} // namespace ui::platform
