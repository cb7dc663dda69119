/*
 * Asks the system on each call, so a changed colour scheme shows at the next call.
 */
#include "ui/platform/window_colour.h"

#include <windows.h>

namespace ui::platform {

QColor windowColour() {
    const COLORREF colour = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace ui::platform
