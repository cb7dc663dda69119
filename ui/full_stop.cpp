/*
 * Compares by character code, so letters and digits gain a stop: "Ошибка" becomes "Ошибка.".
 */
#include "ui/full_stop.h"

namespace ui {

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

} // namespace ui
