#pragma once

#include <string>

namespace exporting {

/// The spreadsheet's leading apostrophe marks a cell's text as literal and is not shown.
inline constexpr char16_t LiteralMarker = u'\'';

/// A typed detail that a spreadsheet would read as a formula (or whose own first character is the
/// marker) gets the marker in front, so that the cell shows exactly what was typed.
std::u16string asLiteralCellText(std::u16string typed);

} // namespace exporting
