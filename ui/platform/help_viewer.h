#pragma once

#include <QString>

namespace ui::platform {

/// Hands a help file, with no topic, to the platform's help viewer; what the viewer does then,
/// for instance when the file is missing, is the viewer's.
void showHelpFile(const QString& path);

/// The fixed absolute path of the program's help file, which the program never reads itself.
QString helpFilePath();

} // namespace ui::platform
