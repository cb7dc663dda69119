/*
 * Reports a normal start every time, without asking the system.
 */
#include "ui/platform/show_request.h"

namespace ui::platform {

ShowRequest startupShowRequest() {
    return ShowRequest::Normal;
}

} // namespace ui::platform
