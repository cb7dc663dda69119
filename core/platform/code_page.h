#pragma once

#include <string>
#include <string_view>

namespace core::platform {

/// The one conversion of single-byte text (the system's ANSI code page, Windows-1251) to Unicode.
std::u16string fromAnsi(std::string_view bytes);

} // namespace core::platform
