/*
 * Reads how the program was launched from the process's startup information and maps it to a
 * ShowRequest.
 */
#include "ui/platform/show_request.h"

#include <windows.h>

namespace ui::platform {

ShowRequest startupShowRequest() {
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    // wShowWindow holds a meaningful value only when this flag is set.
    if ((info.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return ShowRequest::Normal;
    }
    switch (info.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return ShowRequest::Maximized;
    case SW_SHOWMINNOACTIVE:
        return ShowRequest::MinimizedWithoutActivation;
    default:
        return ShowRequest::Normal;
    }
}

} // namespace ui::platform
