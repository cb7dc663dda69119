/*
 * Formats a calendar date as zero-padded numbers, so day 5, month 3, year 2024 gives "05.03.2024".
 */
#include "export/date_text.h"

#include <cstdio>

namespace exporting {

std::u16string dateText(const CalendarDate& date) {
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return std::u16string(text, text + length);
}

} // namespace exporting
