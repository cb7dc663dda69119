/*
 * Converts text between UTF-8 and UTF-16, with U+FFFD in place of whatever is ill-formed. toUtf16
 * decodes one code point at a time and splits those above U+FFFF into surrogate pairs; toUtf8
 * joins the pairs again and encodes each code point in one to four bytes. Bad input does not stop
 * either conversion.
 */
#include "export/automation/unicode_text.h"

namespace automation {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// What the first byte of a multi-byte sequence tells: how many bytes must follow, the payload bits
// it carries itself, and the smallest code point that needs this length. Zero continuations mark a
// byte that cannot start such a sequence.
struct LeadByte {
    int continuations;
    char32_t bits;
    char32_t minimum;
};

constexpr LeadByte leadByte(unsigned char byte) {
    if ((byte & 0xE0) == 0xC0) {
        return {1, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {2, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {3, byte & 0x07u, 0x10000};
    }
    return {0, 0, 0};
}

/// Decodes the code point at `at` and moves past it; an ill-formed sequence gives the
/// replacement character and moves past its first byte only.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto first = static_cast<unsigned char>(text[at++]);
    if (first < 0x80) {
        return first;
    }
    const LeadByte lead = leadByte(first);
    // The position is already past the first byte, so the difference is what is left for
    // continuations. A sequence cut off by the end of the text stops here, before the loop could
    // read beyond it.
    if (lead.continuations == 0 || text.size() - at < std::size_t(lead.continuations)) {
        return Replacement;
    }
    char32_t point = lead.bits;
    for (int i = 0; i < lead.continuations; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            // The position has not moved, so the byte that broke the sequence is decoded afresh:
            // 0xE2 0x41 0x42 gives U+FFFD, A and B.
            return Replacement;
        }
        // Each continuation adds six bits: 0xC3 0xA9 starts with 3 and gives (3 << 6) | 0x29,
        // which is 0xE9.
        point = (point << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms such as 0xC0 0x80, values past the end of Unicode, and surrogates,
    // which UTF-8 may not carry.
    if (point < lead.minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return Replacement;
    }
    at += lead.continuations;
    return point;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = decodeUtf8(utf8, at);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // Each half takes ten bits: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and
            // 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (isHighSurrogate(unit) && at + 1 < utf16.size() && isLowSurrogate(utf16[at + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[at + 1] - 0xDC00));
            // Skips the low half, which was used up together with the high one.
            ++at;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, Replacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace automation
