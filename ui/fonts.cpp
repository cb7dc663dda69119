/*
 * Registers replacement families with Qt's font matching once per process, and builds fonts by
 * pixel height that keep naming the original face.
 */
#include "ui/fonts.h"

#include <QFontDatabase>

namespace ui {

void installFontSubstitutes() {
    // The static's initializer runs on the first call only, so later calls skip the font database;
    // the Qt application object must exist by then.
    [[maybe_unused]] static const bool installed = [] {
        const struct {
            const char* face;
            const char* substitute;
        } substitutes[] = {
            {"MS Sans Serif", "Liberation Sans"},
            {"Tahoma", "Liberation Sans"},
            {"Calibri", "Carlito"},
        };
        for (const auto& [face, substitute] : substitutes) {
            if (!QFontDatabase::hasFamily(QString::fromLatin1(face))) {
                QFont::insertSubstitution(QString::fromLatin1(face),
                                          QString::fromLatin1(substitute));
            }
        }
        return true;
    }();
}

QFont pixelFont(const QString& face, int pixelSize, FontStyle style) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace ui
