/*
 * Widens a lone two-letter year in the locale's short pattern: dd.MM.yy becomes dd.MM.yyyy, while
 * yyyy stays.
 */
#include "ui/date_format.h"

#include <QRegularExpression>

namespace ui {

QString shortDateFormatWithFullYear(const QLocale& locale) {
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(QLocale::ShortFormat).replace(twoDigitYear, QStringLiteral("yyyy"));
}

} // namespace ui
