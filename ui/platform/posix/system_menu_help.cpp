/*
 * Leaves m_filter empty; the include completes its type for unique_ptr's deleter.
 */
#include "ui/platform/system_menu_help.h"

#include <QAbstractNativeEventFilter>

namespace ui::platform {

SystemMenuHelp::SystemMenuHelp(const QString&) {}

SystemMenuHelp::~SystemMenuHelp() = default;

} // namespace ui::platform
