/*
 * Checks that a calendar date becomes day, month and year text with leading zeros, compared as
 * UTF-8 so that failures are readable.
 */
#include "export/automation/unicode_text.h"
#include "export/date_text.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    exporting::CalendarDate date;
    const char* text;
};

class DateText : public testing::TestWithParam<DateCase> {};

TEST_P(DateText, TwoDigitDayAndMonthFourDigitYearWithFullStops) {
    EXPECT_EQ(automation::toUtf8(exporting::dateText(GetParam().date)), GetParam().text);
}

// The initialisers run day, month, year. Year 987 shows the padding to four digits: "0987".
INSTANTIATE_TEST_SUITE_P(Dates, DateText,
                         testing::Values(DateCase{{1, 2, 2016}, "01.02.2016"},
                                         DateCase{{31, 12, 1999}, "31.12.1999"},
                                         DateCase{{9, 10, 2024}, "09.10.2024"},
                                         DateCase{{5, 6, 987}, "05.06.0987"}));

} // namespace
