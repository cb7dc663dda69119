/*
 * Looks up the system's own text for a failure code and gives it as trimmed UTF-8. FormatMessageW
 * allocates the wide text, LocalText frees it however the function ends, and toUtf8 converts the
 * part that is kept.
 */
#include "export/automation/system_message.h"

#include <windows.h>

namespace automation {

namespace {

// Owns the buffer FormatMessageW allocates. Copying is deleted because two owners would free it
// twice; LocalFree ignores a null pointer.
class LocalText {
public:
    LocalText() = default;
    ~LocalText() { ::LocalFree(m_text); }
    LocalText(const LocalText&) = delete;
    LocalText& operator=(const LocalText&) = delete;

    wchar_t** out() { return &m_text; }
    const wchar_t* get() const { return m_text; }

private:
    wchar_t* m_text = nullptr;
};

std::string toUtf8(const wchar_t* text, int length) {
    // The first call only measures and the second writes. The length is explicit, so no terminator
    // is counted.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

} // namespace

std::optional<std::string> systemMessage(std::uint32_t code) {
    LocalText text;
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER this parameter takes the address of a pointer, hence the
    // cast.
    DWORD length = ::FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(text.out()),
                                    0, nullptr);
    // The system's texts end in a full stop and a line break, which the error box adds itself.
    while (length > 0 && (text.get()[length - 1] <= L' ' || text.get()[length - 1] == L'.')) {
        --length;
    }
    // Covers a failed lookup, which returns 0, as well as a text that was trimmed away entirely.
    if (length == 0) {
        return std::nullopt;
    }
    return toUtf8(text.get(), static_cast<int>(length));
}

} // namespace automation
