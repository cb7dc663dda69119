/*
 * Checks that text typed by a user gets a leading apostrophe when its first character is =, +, -,
 * @ or an apostrophe, and is otherwise passed on unchanged.
 */
#include "export/automation/unicode_text.h"
#include "export/literal_text.h"

#include <gtest/gtest.h>

namespace {

struct LiteralCase {
    const char* name;
    std::u16string typed;
    std::u16string written;
};

void PrintTo(const LiteralCase& c, std::ostream* out) {
    *out << c.name;
}

class LiteralCellText : public testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralCellText, MarksOnlyWhatASpreadsheetWouldReadAsAFormula) {
    EXPECT_EQ(automation::toUtf8(exporting::asLiteralCellText(GetParam().typed)),
              automation::toUtf8(GetParam().written));
}

// Only the first character counts: "a=b" and " =1" stay as they are. A typed apostrophe is doubled
// because the spreadsheet takes the first one as its text marker, so "''Brien" is shown as
// "'Brien". Empty text gets no marker, which keeps the cell empty.
INSTANTIATE_TEST_SUITE_P(Details, LiteralCellText,
                         testing::Values(LiteralCase{"Formula", u"=1+1", u"'=1+1"},
                                         LiteralCase{"Plus", u"+7 999", u"'+7 999"},
                                         LiteralCase{"Minus", u"-1", u"'-1"},
                                         LiteralCase{"AtSign", u"@home", u"'@home"},
                                         LiteralCase{"OwnApostrophe", u"'Brien", u"''Brien"},
                                         LiteralCase{"PlainText", u"Иванов", u"Иванов"},
                                         LiteralCase{"SignInside", u"a=b", u"a=b"},
                                         LiteralCase{"LeadingBlank", u" =1", u" =1"},
                                         LiteralCase{"Empty", u"", u""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
