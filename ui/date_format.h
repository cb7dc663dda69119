#pragma once

#include <QLocale>
#include <QString>

namespace ui {

/// The locale's short date form with the year in four digits: a two-digit year would be read
/// back into the current century.
QString shortDateFormatWithFullYear(const QLocale& locale);

} // namespace ui
