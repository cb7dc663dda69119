#pragma once

#include <QIcon>
#include <QString>

namespace ui {

/// The program-wide settings that start-up fixes, as a desktop application object holds them:
/// the title (the caption of the error box and of the information box) and the help file that
/// F1 in the error box hands to the help viewer.
void setTitle(const QString& title);
QString title();

void setHelpFile(const QString& path);
QString helpFile();

/// The program's 32 x 32 icon, on the program and on each of its windows.
QIcon programIcon();

} // namespace ui
