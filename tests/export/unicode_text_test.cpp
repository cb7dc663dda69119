/*
 * Checks the conversions between UTF-8 and UTF-16 with tables of named cases. Well-formed texts
 * must come through in both directions, while broken input is checked one way only, because a
 * replacement character no longer tells what it replaced. The lambda closing each table turns a
 * case's name into the test's name, so names must be unique within a table and contain no spaces.
 */
#include "export/automation/unicode_text.h"

#include <gtest/gtest.h>

namespace {

struct WellFormed {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const WellFormed& c, std::ostream* out) {
    *out << c.name;
}

class UnicodeRoundTrip : public testing::TestWithParam<WellFormed> {};

TEST_P(UnicodeRoundTrip, ConvertsBothWays) {
    EXPECT_EQ(automation::toUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(automation::toUtf8(GetParam().utf16), GetParam().utf8);
}

// U+1D11E takes four bytes in UTF-8 and the surrogate pair D834 DD1E in UTF-16, so this case
// covers the longest form of both.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnicodeRoundTrip,
    testing::Values(WellFormed{"Empty", "", u""}, WellFormed{"Ascii", "=1+1", u"=1+1"},
                    WellFormed{"Cyrillic", "Фамилия: Ёж", u"Фамилия: Ёж"},
                    WellFormed{"ThreeBytes", "№ €", u"№ €"},
                    WellFormed{"OutsideTheBasicPlane", "a\U0001D11Eb", u"a\U0001D11Eb"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IllFormedUtf8 {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const IllFormedUtf8& c, std::ostream* out) {
    *out << c.name;
}

class IllFormed : public testing::TestWithParam<IllFormedUtf8> {};

TEST_P(IllFormed, EachBadByteBecomesAReplacementCharacter) {
    EXPECT_EQ(automation::toUtf16(GetParam().utf8), GetParam().utf16);
}

// A rejected sequence costs one U+FFFD per byte, not one in all: ED A0 80 would decode to the
// surrogate U+D800 and gives three. A good byte after a broken sequence is kept, as the z after
// D0.
INSTANTIATE_TEST_SUITE_P(
    Bytes, IllFormed,
    testing::Values(IllFormedUtf8{"StrayContinuation", "a\x80z", u"a\uFFFDz"},
                    IllFormedUtf8{"TruncatedAtTheEnd", "a\xD0", u"a\uFFFD"},
                    IllFormedUtf8{"InterruptedSequence", "\xD0z", u"\uFFFDz"},
                    IllFormedUtf8{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    IllFormedUtf8{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    IllFormedUtf8{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    IllFormedUtf8{"InvalidLead", "\xFF", u"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnicodeToUtf8, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(automation::toUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\uFFFDb");
    EXPECT_EQ(automation::toUtf8(std::u16string{char16_t(0xDC00)}), "\uFFFD");
    EXPECT_EQ(automation::toUtf8(std::u16string{char16_t(0xD800)}), "\uFFFD");
}

} // namespace
