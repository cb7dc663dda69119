#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

/// The named colours of the windows' controls.
namespace colours {
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb Purple = 0x800080;
inline constexpr QRgb Blue = 0x0000FF;
inline constexpr QRgb Silver = 0xC0C0C0;
inline constexpr QRgb Maroon = 0x800000;
inline constexpr QRgb Navy = 0x000080;
inline constexpr QRgb Cream = 0xFFFBF0;
} // namespace colours

/// Sets one colour of a widget's palette (WindowText for a label's text, Text and Base for an
/// edit's text and background, ButtonText for a button's caption, Window for a label's fill).
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

} // namespace ui
