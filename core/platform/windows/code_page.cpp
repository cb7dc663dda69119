/*
 * Converts text in the system's ANSI code page in two calls, one to measure and one to fill.
 */
#include "core/platform/code_page.h"

#include <windows.h>

namespace core::platform {

std::u16string fromAnsi(std::string_view bytes) {
    // MultiByteToWideChar treats an input length of 0 as an error.
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                          length);
    return text;
}

} // namespace core::platform
