#pragma once

namespace ui::platform {

/// How the system asked the program to show its first window (a shortcut's run setting).
enum class ShowRequest {
    Normal,
    Maximized,
    /// Only the taskbar entry; the window comes up in its normal size when the user restores it.
    MinimizedWithoutActivation,
};

/// The request the program was started with; Normal where the platform makes none.
ShowRequest startupShowRequest();

} // namespace ui::platform
