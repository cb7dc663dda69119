/*
 * Converts Windows-1251 bytes to UTF-16 in the machine's byte order with iconv. fromAnsi keeps one
 * Converter per thread, since an iconv descriptor carries state and must not be used by two
 * threads at once.
 */
#include "core/platform/code_page.h"

#include <bit>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace core::platform {

namespace {

// The byte order is named because plain UTF-16 may put a byte order mark first, for which the
// buffer has no room.
constexpr const char* Utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t Replacement = u'\uFFFD';

class Converter {
public:
    Converter() : m_handle(::iconv_open(Utf16, "CP1251")) {
        if (m_handle == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("The Windows-1251 code page is not available");
        }
    }
    ~Converter() { ::iconv_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::u16string convert(std::string_view bytes) {
        // Every Windows-1251 byte becomes exactly one UTF-16 unit.
        std::u16string text(bytes.size(), u'\0');
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = reinterpret_cast<char*>(text.data());
        std::size_t outLeft = text.size() * sizeof(char16_t);
        while (inLeft > 0) {
            // On failure iconv leaves both pointers just after the last converted byte, so the
            // replacement lands in the right place and the loop goes on behind the bad byte.
            if (::iconv(m_handle, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
                break;
            }
            // The one byte the code page leaves undefined shows as a replacement mark.
            std::memcpy(out, &Replacement, sizeof Replacement);
            out += sizeof(char16_t);
            outLeft -= sizeof(char16_t);
            ++in;
            --inLeft;
        }
        text.resize(text.size() - outLeft / sizeof(char16_t));
        return text;
    }

private:
    iconv_t m_handle;
};

} // namespace

std::u16string fromAnsi(std::string_view bytes) {
    thread_local Converter converter;
    return converter.convert(bytes);
}

} // namespace core::platform
