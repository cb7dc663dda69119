#pragma once

#include <string>
#include <string_view>

namespace automation {

/// Ill-formed sequences become U+FFFD, so that text never goes missing silently.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

} // namespace automation
