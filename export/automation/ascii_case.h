#pragma once

#include <algorithm>
#include <string_view>

namespace automation {

/// Automation names (members, ProgIDs) are matched without regard to the case of ASCII letters.
template <typename Char>
bool equalIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    const auto lower = [](Char c) {
        return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](Char x, Char y) { return lower(x) == lower(y); });
}

} // namespace automation
