/*
 * Returns one fixed light blue: red 185, green 209, blue 234.
 */
#include "ui/platform/window_colour.h"

namespace ui::platform {

QColor windowColour() {
    return QColor(0xB9, 0xD1, 0xEA);
}

} // namespace ui::platform
