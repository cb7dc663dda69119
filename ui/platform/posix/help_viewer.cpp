/*
 * Opens the help file with the desktop's handler for its type, from a directory fixed at build
 * time.
 */
#include "ui/platform/help_viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui::platform {

void showHelpFile(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString helpFilePath() {
    return QStringLiteral(AGGRESSION_DATA_DIR "/Тальвиса.hlp");
}

} // namespace ui::platform
