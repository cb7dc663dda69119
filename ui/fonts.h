#pragma once

#include <QFont>
#include <QString>

namespace ui {

/// The face most controls of the windows name.
inline const QString SansSerif = QStringLiteral("MS Sans Serif");

/// Where a face the windows name is missing ("MS Sans Serif" and "Tahoma" on Linux, "Calibri"
/// without Office), puts a face with Cyrillic letters of similar widths in its place: Liberation
/// Sans, and Carlito for "Calibri" (metric-compatible with it). The windows keep naming their
/// faces. Called by every window before it builds its controls; calling it again costs nothing.
void installFontSubstitutes();

struct FontStyle {
    bool bold = false;
    bool italic = false;
};

/// A face at a character height in pixels, fully hinted so that its widths come closest to those
/// of the platform the windows were laid out on.
QFont pixelFont(const QString& face, int pixelSize, FontStyle style = {});

} // namespace ui
