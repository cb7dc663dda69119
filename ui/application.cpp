#include "ui/application.h"

namespace ui {
namespace {

struct Settings {
    QString title;
    QString helpFile;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

} // namespace

void setTitle(const QString& title) {
    settings().title = title;
}

QString title() {
    return settings().title;
}

void setHelpFile(const QString& path) {
    settings().helpFile = path;
}

QString helpFile() {
    return settings().helpFile;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/pictures/icon-32.png"));
}

} // namespace ui
