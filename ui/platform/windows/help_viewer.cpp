/*
 * Passes the path to WinHelp as UTF-16, with the thread's active window, if it has one, as the
 * owner.
 */
#include "ui/platform/help_viewer.h"

#include <windows.h>

namespace ui::platform {

void showHelpFile(const QString& path) {
    WinHelpW(GetActiveWindow(), reinterpret_cast<const wchar_t*>(path.utf16()), HELP_CONTENTS, 0);
}

QString helpFilePath() {
    return QStringLiteral("C:\\Users\\Public\\Desktop\\Тальвиса\\Тальвиса.hlp");
}

} // namespace ui::platform
