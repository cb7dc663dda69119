#pragma once

#include <QStringList>

namespace ui {
class TForm3;
}

namespace ui::testing {

/// The texts of the results window's values: the eight scores from top to bottom (Label9 to
/// Label16), then the hostility and aggressiveness indices (Label20, Label21) and their levels
/// (Label24, Label25).
QStringList shownResults(const TForm3& form);

} // namespace ui::testing
