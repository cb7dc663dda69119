#pragma once

#include <QColor>

namespace ui::platform {

/// The windows' own colour: the system colour of the active caption's gradient where the system
/// has one, a fixed light blue elsewhere.
QColor windowColour();

} // namespace ui::platform
